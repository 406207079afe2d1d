/*
 * Lists the .ogg recordings beneath a resource folder as sorted resource names, and reads a
 * sound's name off its parent folder.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/resources.h"

namespace rune {

namespace fs = std::filesystem;

std::vector<AudioClip> AudioClip::AllIn(std::string_view folder) {
    const fs::path root = Resources::PathOf(folder);
    std::vector<AudioClip> clips;
    std::error_code error;
    // With an error code, a folder that cannot be opened yields no entries, so it ends in the
    // ResourceError below.
    for (const auto& entry : fs::recursive_directory_iterator(root, error)) {
        if (entry.path().extension() != ".ogg") continue;
        clips.push_back({fs::path(folder) / entry.path().lexically_relative(root)});
    }
    if (clips.empty()) throw ResourceError("missing resource " + root.string());
    std::ranges::sort(clips, {}, &AudioClip::resource);
    return clips;
}

std::string AudioClip::SoundName() const {
    return fs::path(resource).parent_path().filename();
}

}  // namespace rune
