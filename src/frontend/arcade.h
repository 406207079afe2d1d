#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "player/save_data.h"

namespace rune {

/// One of the four modes that keep a best score.
struct ArcadeMode {
    MODE mode;
    const char* levelName;
    const char* bestScoreKey;
    /// Null if it has none.
    const char* leaderboard;

    /// A stored value that is no mode reads as classic.
    static const ArcadeMode& FromStored(int value);
    /// That of the last run.
    static const ArcadeMode& Played();

    /// Its place in ARCADE_MODES.
    int Index() const;
    /// Stores it as the played mode and loads its level, ready for the wipe. False, with a notice,
    /// when the level cannot be loaded: the level before it stays.
    bool Load() const;
};

/// Runs `load`, which may throw ResourceError. False if it did: the player is told which level
/// or map could not be loaded, and the standard error why.
bool TryToLoad(std::string_view name, const std::function<void()>& load);

/// The first three are the difficulties.
extern const std::array<ArcadeMode, 4> ARCADE_MODES;

}  // namespace rune
