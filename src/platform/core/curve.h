#pragma once

#include <initializer_list>
#include <vector>

namespace rune {

/// A value that runs in straight lines between keys and holds its ends beyond them.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    Curve() = default;
    /// Keys in order of time.
    Curve(std::initializer_list<Key> keys) : keys(keys) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

}  // namespace rune
