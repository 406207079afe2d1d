/*
 * Ties each arcade mode to its level, best score key and leaderboard, and loads the level when a
 * mode is chosen. The mode is remembered in the store as its enum value, which Played looks up
 * again.
 */
#include "frontend/arcade.h"

#include <fmt/core.h>

#include "game/core/object_helper.h"
#include "level/level.h"
#include "platform/core/resources.h"
#include "platform/services/notices.h"
#include "platform/storage/store.h"
#include "player/services/social_helper.h"

namespace rune {

const std::array<ArcadeMode, 4> ARCADE_MODES{{
    {MODE::ZEN, "zen", "zenHiscore", SocialHelper::BOARD_ZEN},
    {MODE::CLASSIC, "classic", "classicHiscore", SocialHelper::BOARD_CLASSIC},
    {MODE::INSANE, "insane", "insaneHiscore", SocialHelper::BOARD_INSANE},
    {MODE::TIMEATTACK, "timeattack", "timeAttackHiscore", nullptr},
}};

const ArcadeMode& ArcadeMode::FromStored(int value) {
    for (const ArcadeMode& arcade : ARCADE_MODES) {
        if (static_cast<int>(arcade.mode) == value) return arcade;
    }
    // The second search ends because CLASSIC is in the table; without that entry this would
    // recurse forever.
    return FromStored(static_cast<int>(MODE::CLASSIC));
}

const ArcadeMode& ArcadeMode::Played() {
    return FromStored(Store::GetInt("playedMode", static_cast<int>(MODE::CLASSIC)));
}

int ArcadeMode::Index() const {
    // Works by address, so it holds only for the elements of ARCADE_MODES and not for a copy.
    // INSANE gives 2.
    return static_cast<int>(this - ARCADE_MODES.data());
}

bool ArcadeMode::Load() const {
    // Whichever definition is live: a campaign level replaces the one that the program began with.
    if (!Level::instance || Level::instance->GetObject().IsDoomed())
        Instantiate(Prefabs().genericLevelPrefab);
    // On failure the stored mode is left as it was.
    if (!TryToLoad(levelName, [this] { Level::instance->LoadLevel(levelName, 0); })) return false;
    Store::SetInt("playedMode", static_cast<int>(mode));
    Store::Save();
    return true;
}

bool TryToLoad(std::string_view name, const std::function<void()>& load) {
    try {
        load();
        return true;
    } catch (const ResourceError& error) {
        Notices::Warn(fmt::format("\"{}\" could not be loaded.", name), error.what());
        return false;
    }
}

}  // namespace rune
