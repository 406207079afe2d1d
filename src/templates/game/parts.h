#pragma once

#include "game/core/anim_base.h"
#include "player/save_data.h"

// The pieces that a game root is assembled from.

namespace rune {

class GameController;
class TextComponent;

/// Everything of one game.
void GameRoot(Object& root);

void HorseAndCart(Object& object);
/// The idle frames of a costume's head, with a blink now and then.
AnimBase::Entries BlinkingHead(WIZARD costume);
/// Where a costume's sprites are: "wizard/<costume>/".
std::string CostumeSheet(WIZARD costume);
/// The costume that the title and the map show: the chosen one, or the classic for a random one,
/// which is only drawn when a game starts.
WIZARD ShownCostume();

/// Every theme, switched off.
void AddThemes(Object& root, GameController& game);
/// The classic theme with nothing moving but its clouds, around the middle of the floor.
void TitleScenery(Object& object);

/// What the special rules of levels show, switched off.
void AddLevelRules(Object& root, GameController& game);
/// The offer of a second life, and the fairy who brings it.
void FairyContinue(Object& object);

void Book(Object& object);
void DragonEgg(Object& object);
/// Shows a spell's stock, and adds to it when pressed.
Template Booster(SPELL spell);
/// The name of a spell's "icon", "symbol" or "page".
std::string SpellArt(SPELL spell, std::string_view picture);
/// Makes `object` one of a theme's two turrets.
void AddTurretParts(Object& object, const std::string& theme, bool onTheLeft,
                    std::string_view layer);

/// The testers' mail form, switched off.
void AddFeedbackPanel(Object& root, GameController& game);
/// The designers' knobs, switched off.
void AddSettingsPanel(Object& root, GameController& game);

void AddHud(Object& root, GameController& game);
void BottomPanel(Object& object);
void ComboBanner(Object& object);
void MissedSign(Object& object);
/// A counter in the "white" or the "gold" digits, which are 40 high at a scale of 1.
TextComponent& AddCounter(Object& parent, Vec2 position, std::string_view digits, float scale);

}  // namespace rune
