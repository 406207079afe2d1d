#pragma once

#include <cstdint>

namespace rune {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    /// In [0, 1].
    float Value();
    /// In [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [min, max); `min` when that is empty.
    int Range(int min, int max);

private:
    std::uint32_t Next();

    std::uint64_t state;
};

/// The one source that the game's rules draw from.
class Random {
public:
    static void Seed(std::uint64_t seed) { stream = RandomStream(seed); }
    static float Value() { return stream.Value(); }
    static float Range(float min, float max) { return stream.Range(min, max); }
    static int Range(int min, int max) { return stream.Range(min, max); }

    /// One of `items`, which must not be empty.
    template <class Items>
    static const auto& Pick(const Items& items) {
        return items[Range(0, static_cast<int>(items.size()))];
    }

    /// `count` of `items`, none twice.
    template <class Items>
    static Items PickDistinct(Items items, std::size_t count) {
        Items picked;
        while (picked.size() < count && !items.empty()) {
            const auto item = items.begin() + Range(0, static_cast<int>(items.size()));
            picked.push_back(*item);
            items.erase(item);
        }
        return picked;
    }

private:
    static inline RandomStream stream{0};
};

}  // namespace rune
