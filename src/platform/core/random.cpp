#include "platform/core/random.h"

namespace rune {

float RandomStream::Value() {
    constexpr float LARGEST = (1 << 24) - 1;  // A float holds 24 bits exactly.
    return static_cast<float>(Next() >> 8) / LARGEST;
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

// SplitMix64. The standard distributions differ between libraries, which would break replays.
std::uint32_t RandomStream::Next() {
    std::uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((z ^ z >> 31) >> 32);
}

}  // namespace rune
