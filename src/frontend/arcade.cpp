#include "frontend/arcade.h"

#include "game/core/object_helper.h"
#include "level/level.h"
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
    return FromStored(static_cast<int>(MODE::CLASSIC));
}

const ArcadeMode& ArcadeMode::Played() {
    return FromStored(Store::GetInt("playedMode", static_cast<int>(MODE::CLASSIC)));
}

int ArcadeMode::Index() const {
    return static_cast<int>(this - ARCADE_MODES.data());
}

void ArcadeMode::Load() const {
    Store::SetInt("playedMode", static_cast<int>(mode));
    Store::Save();
    // Whichever definition is live: a campaign level replaces the one that the program began with.
    if (!Level::instance || Level::instance->GetObject().IsDoomed())
        Instantiate(Prefabs().genericLevelPrefab);
    Level::instance->LoadLevel(levelName, 0);
}

}  // namespace rune
