/*
 * Picks the next gesture by summing, for each shape, how urgent the things are that drawing it
 * would deal with, and taking the highest sum. ChooseGesture first gathers the runes on the
 * falling objects, then lets the level's special rules adjust the same map of wishes. Their order
 * matters: the two-spell rule replaces the whole map, so the rules that add wishes come after it,
 * and the forbidden rune is judged last, on the finished sums. All input comes from the game's
 * controllers, and nothing is kept between calls.
 */
#include "tactics.h"

#include <algorithm>
#include <map>

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/spawn_controller.h"
#include "game/objects/balloon.h"
#include "game/objects/hazards.h"
#include "game/objects/princess.h"
#include "game/objects/spell_carriers.h"
#include "game/spells/spell_controller.h"
#include "game/wizard/wizard.h"
#include "game/wizard/wizard_balloons.h"
#include "recognition/shape_recognition.h"

namespace rune::drive {
namespace {

/// How much each gesture is worth drawing just now.
using Wishes = std::map<SHAPE, float>;

/// The worth of what has to be done within that time.
float Within(float seconds) {
    // The cube lets one near danger outweigh several distant ones: 1 s gives 1, 2 s gives 0.125, 3
    // s about 0.037. Anything below 0.1 s, negative times included, counts as 0.1, so the worth
    // stops at about 1000.
    return 1 / std::pow(std::max(seconds, 0.1f), 3.f);
}

const auto& Objects() {
    return GameController::instance->fallingObjects;
}

float SecondsLeft(const FallingObject& object) {
    const float ground =
        GameController::magicCarpet ? GameController::currentCharacter->Position().y : FLOOR_Y;
    const float y = object.Position().y;
    // Anything rising, or sinking slower than 10, is taken to sink at 10, so the time stays
    // finite: 200 units up gives 4 s at a speed of -50 and 20 s at rest. An object already at or
    // below the carpet is measured to the floor instead.
    return (y - (y > ground ? ground : FLOOR_Y)) / std::max(-object.speed.y, 10.f);
}

bool HasVictimBelow(const FallingObject& hazard) {
    return std::ranges::any_of(Objects(), [&](const FallingObject* other) {
        const Vec2 apart = other->Position() - hazard.Position();
        return apart.y < 0 && std::abs(apart.x) < 12 && !other->IsFalling() &&
               SecondsLeft(*other) > 2.5f;
    });
}

void ReadRunes(const FallingObject& object, Wishes& wishes) {
    float worth = Within(SecondsLeft(object));
    // A bomb's own time to the ground is ignored. Each of its runes gains 1 with a victim below,
    // and otherwise loses 8, which outweighs the same rune elsewhere unless that is due in under
    // half a second.
    if (dynamic_cast<const BombTrap*>(&object))
        worth = HasVictimBelow(object) ? Within(1) : -Within(0.5f);
    for (const BALLOON_SHAPE rune : object.ShownRunes())
        wishes[ShapeRecognition::GetShapeFromBalloonShape(rune)] += worth;

    const auto* bubble = dynamic_cast<const FloatingSpell*>(&object);
    if (bubble && GameCamera::IsOnScreen(bubble->Position()))
        wishes[SpellController::GetShapeOfSpell(bubble->spell)] += Within(3);
}

void ConsiderBook(Wishes& wishes) {
    constexpr std::size_t CROWD = 6;
    if (SpellController::currentSpell != SPELL::NONE && Objects().size() >= CROWD)
        wishes[SpellController::GetShapeOfSpell(SpellController::currentSpell)] += Within(2);
}

void SteerCatcher(Wishes& wishes) {
    const auto next = std::ranges::find_if(Objects(), [](const FallingObject* object) {
        const auto* princess = dynamic_cast<const Princess*>(object);
        return princess && princess->freefalling && !princess->landed;
    });
    if (next == Objects().end() || !GameCamera::IsOnScreen((*next)->Position())) return;
    const float gap = (*next)->Position().x -
                      SpawnController::GetLaneXPosition(GameController::currentCatcherLane);
    // Two seconds are held back for the move, so a princess 3 s from the ground counts as due in 1
    // s. A gap of up to 40 units needs no step.
    if (std::abs(gap) > 40)
        wishes[gap > 0 ? SHAPE::ARROW_RIGHT : SHAPE::ARROW_LEFT] += Within(SecondsLeft(**next) - 2);
}

void AimCannon(Wishes& wishes) {
    constexpr float SECONDS_TO_DRAW = 0.35f, SHOT_SPEED = 525;
    const Vec2 muzzle = GameController::instance->cannonObject->Position();
    for (const FallingObject* object : Objects()) {
        for (const Balloon* balloon : object->balloons) {
            if (balloon->balloonPopped || balloon->shape != BALLOON_SHAPE::INDESTRUCTIBLE) continue;
            const Vec2 apart = balloon->Position() - muzzle;
            // A balloon 210 units left of the muzzle is judged where it will be in 0.35 + 0.4 =
            // 0.75 s. Falling at 40, it drops 30 by then, so it must now be between 12 and 48
            // above the muzzle.
            const float above =
                apart.y + object->speed.y * (SECONDS_TO_DRAW - apart.x / SHOT_SPEED);
            if (std::abs(above) < 18) wishes[SHAPE::HORIZ_LINE] += Within(0.5f);
        }
    }
}

/// Drawing a rune that pops nothing still brings another pair.
void KeepToTwoSpells(Wishes& wishes) {
    const GameController& game = *GameController::instance;
    if (wishes.empty()) return;
    // The tiny worth of Within(60) makes the left shape win when neither is needed, and a shape
    // nobody wished for reads as 0.
    wishes = {{game.twoSpellsLeftShape, wishes[game.twoSpellsLeftShape] + Within(60)},
              {game.twoSpellsRightShape, wishes[game.twoSpellsRightShape]}};
}

void ShunForbiddenRune(Wishes& wishes) {
    const auto& balloons = *GameController::instance->wizardBalloonsObject->Get<WizardBalloons>();
    if (balloons.selectedShapes.empty()) return;
    const SHAPE forbidden = balloons.selectedShapes.front();
    // A spare balloon is worth less than a piece of the wall.
    if (balloons.selectedShapes.size() == 1 || wishes[forbidden] < Within(2))
        wishes.erase(forbidden);
}

}  // namespace

SHAPE ChooseGesture() {
    const Level& level = *GameController::currentLevelDefinition;
    if (!GameController::currentCharacter) return SHAPE::NONE;

    Wishes wishes;
    for (const FallingObject* object : Objects()) ReadRunes(*object, wishes);
    wishes.erase(SHAPE::NONE);
    if (level.twoSpells) KeepToTwoSpells(wishes);
    ConsiderBook(wishes);
    if (GameController::magicCarpetCatcher) SteerCatcher(wishes);
    if (level.cannon) AimCannon(wishes);
    if (level.balloonWizard) ShunForbiddenRune(wishes);

    // Where drawings or combos count, it pays to let the knights gather.
    const bool patient =
        level.limitedSpells || level.levelObjective == Level::OBJECTIVE::GET_X_COMBOS;
    const auto best = std::ranges::max_element(wishes, {}, &Wishes::value_type::second);
    // Equal sums go to the lower SHAPE value. Patience asks for more than about 0.057, and
    // otherwise any positive sum will do, so a bomb's negative worth alone means waiting.
    return best != wishes.end() && best->second > (patient ? Within(2.6f) : 0) ? best->first
                                                                               : SHAPE::NONE;
}

}  // namespace rune::drive
