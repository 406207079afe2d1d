#pragma once

#include <functional>

namespace rune {

/// The device's vibration. Silent until a motor is attached.
class Haptics {
public:
    enum class Pulse { Light, Heavy };

    static inline std::function<void(Pulse)> motor;

    static void Light() { Play(Pulse::Light); }
    static void Heavy() { Play(Pulse::Heavy); }

private:
    static void Play(Pulse pulse) {
        if (motor) motor(pulse);
    }
};

}  // namespace rune
