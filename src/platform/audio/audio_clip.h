#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rune {

/// Names one packaged recording. It is only a name, so it means the same with or without a device.
struct AudioClip {
    std::string resource;

    /// Every clip in a folder of the resources and below it, in order of name. Throws
    /// ResourceError.
    static std::vector<AudioClip> AllIn(std::string_view folder);

    /// The folder that holds it: "tick" for "sounds/effects/tick/1.ogg".
    std::string SoundName() const;

    bool operator==(const AudioClip&) const = default;
};

/// Short clips, which are held decoded.
inline constexpr std::string_view EFFECTS_FOLDER = "sounds/effects";
/// Long clips, which are decoded as they play.
inline constexpr std::string_view MUSIC_FOLDER = "sounds/music";

}  // namespace rune
