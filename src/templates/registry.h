#pragma once

#include "game/core/object_helper.h"

// Each of these fills its share of the registry. They are defined beside their templates.

namespace rune {

void RegisterBalloons(ObjectHelper& registry);

void RegisterCampaign(ObjectHelper& registry);

void RegisterEffects(ObjectHelper& registry);

void RegisterHud(ObjectHelper& registry);

void RegisterKnights(ObjectHelper& registry);

void RegisterSpecialObjects(ObjectHelper& registry);

void RegisterSpells(ObjectHelper& registry);

void RegisterTimeAttack(ObjectHelper& registry);

void RegisterWizards(ObjectHelper& registry);

}  // namespace rune
