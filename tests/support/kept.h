#pragma once

#include <functional>
#include <ranges>
#include <vector>

namespace rune {

/// Puts the values that it is given, statics that outlive a test, back as it found them when it
/// goes, whether or not the test got to its end.
class Kept {
public:
    template <class... Values>
    explicit Kept(Values&... values) {
        (Keep(values), ...);
    }
    ~Kept() {
        for (const auto& restore : std::views::reverse(restorers)) restore();
    }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

private:
    template <class Value>
    void Keep(Value& value) {
        restorers.push_back([&value, found = value] { value = found; });
    }

    std::vector<std::function<void()>> restorers;
};

}  // namespace rune
