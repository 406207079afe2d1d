/*
 * Turns a recognised shape into its effects on the run. RegisterDrawing is the way in: it narrows
 * the shape to what the level accepts, then hands it to the cannon, the wizard's balloons, the
 * lanes, the falling objects and the spells. The positions of the objects cleared by that one
 * drawing come back from OfferToObjects, and two or more of them make a combo. Combos feed
 * killCount and then split by mode, into coins and bonus time for time attack or a counted chain
 * otherwise. The chain's timer, comboTimeCounter, is shared between RegisterDrawing and
 * CountCombo.
 */
#include <algorithm>
#include <climits>
#include <numeric>

#include "game/backgrounds/background.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/core/spawn_controller.h"
#include "game/effects/effect_controller.h"
#include "game/hud/combo_helper.h"
#include "game/objects/cannon.h"
#include "game/objects/magic_carpet_catcher.h"
#include "game/spells/spell_controller.h"
#include "game/wizard/wizard.h"
#include "game/wizard/wizard_balloons.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/graphics/text.h"
#include "player/services/social_helper.h"
#include "recognition/shape_recognition.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr int SHAPES_FOR_ACHIEVEMENT = 10000;
constexpr int KILLS_FOR_ACHIEVEMENT = 10;
constexpr std::array COMBO_ACHIEVEMENTS{SocialHelper::COMBO_2, SocialHelper::COMBO_3,
                                        SocialHelper::COMBO_4};
// One pulse is given per object cleared, up to this size; larger combos give none.
constexpr int LARGEST_FELT_COMBO = 5;
// Caps the number that goes into the animator triggers, so a combo of 12 plays as 9.
constexpr int LARGEST_COMBO = 9;
constexpr Vec2 COMBO_DISPLAY_OFFSET{0, 30};
constexpr float LANE_CHANGE_SECONDS = 0.25f;

/// Shown two at a time in two-spells levels.
constexpr std::array twoSpellsShapes{SHAPE::VERT_LINE, SHAPE::HORIZ_LINE, SHAPE::GAMMA,
                                     SHAPE::LOOP,      SHAPE::DELTA,      SHAPE::V};

bool IsSpellBubble(const FallingObject& object) {
    return object.CountsAs() == ELEMENT::FLOATING_SPELL_BOLT;
}

/// The lane that an arrow leads to: the same one at the edge.
LANE NextLane(LANE lane, SHAPE arrow) {
    // A rider not yet in a lane enters by the middle one, whichever way the arrow points.
    if (lane == LANE::NONE) return LANE::LANE2;
    const int step = arrow == SHAPE::ARROW_RIGHT ? 1 : -1;
    // The clamp holds the edges: a right arrow in LANE3 gives LANE3 again, which Steer reads as no
    // move.
    return std::clamp(static_cast<LANE>(static_cast<int>(lane) + step), LANE::LANE1, LANE::LANE3);
}

/// The wizard's carpet, or the catcher, once it has arrived.
void SetCarpetAnimToIdle(Handle<MagicCarpetCatcher> carpet) {
    // Tested here because this runs when the tween completes, a quarter of a second after the move
    // began.
    if (carpet) carpet->TriggerIdleAnim();
}

/// Moves `rider` one lane, with `carpet` (if any) banking under it. False at the edge.
bool Steer(Object& rider, Handle<MagicCarpetCatcher> carpet, LANE& lane, SHAPE arrow) {
    const LANE target = NextLane(lane, arrow);
    if (target == lane) return false;
    if (carpet && lane != LANE::NONE)
        arrow == SHAPE::ARROW_RIGHT ? carpet->TriggerMoveRightAnim()
                                    : carpet->TriggerMoveLeftAnim();
    // The lane changes before the tween has finished, so a second arrow drawn during the glide
    // counts from the target and not from the lane being left.
    lane = target;
    Tween::MoveX(rider, SpawnController::GetLaneXPosition(target), LANE_CHANGE_SECONDS)
        .OnComplete([carpet] { SetCarpetAnimToIdle(carpet); });
    return true;
}

Vec2 OnReferenceScreen(Vec2 world) {
    return Util::WorldToReferenceScreenPos(world, REFERENCE_VIEW.x, REFERENCE_VIEW.y);
}

// Pulses start after 0.4 seconds and follow 0.2 apart: three of them fall at 0.4, 0.6 and 0.8.
void PulseHaptics(Object& owner, int pulses) {
    for (int i = 0; i < pulses; ++i) {
        Tween::After(owner, 0.4f + 0.2f * static_cast<float>(i), Util::HapticMedium).Unscaled();
    }
}

}  // namespace

void GameController::RegisterDrawing(SHAPE shape) {
    // A drawing made while time stands still is dropped whole, so it costs no spell and moves
    // nobody.
    if (shape == SHAPE::NONE || Time::scale == 0) return;
    Log("RECOGNIZED SHAPE ID:{}", NameOf(shape));

    const Level& level = *currentLevelDefinition;
    const SPELL spell = SpellController::GetSpellFromShape(shape);
    // From here on the shape may be NONE. The cannon and the balloons are still given it, while
    // the branches below test for it.
    if (level.twoSpells) shape = FilterForTwoSpells(shape);
    if (level.cannon) cannonObject->Get<Cannon>()->ProcessShape(shape);
    if (level.balloonWizard) wizardBalloonsObject->Get<WizardBalloons>()->ProcessShape(shape);

    std::vector<Vec2> cleared;
    // Arrows steer and are never offered to the falling objects, so they use up none of the
    // limited spells.
    if (IsArrow(shape)) {
        Log("movement shape! {}", NameOf(shape));
        MoveMagicCarpetCatcher(shape);
        MoveCharacter(shape);
    } else if (shape != SHAPE::NONE && (!level.limitedSpells || spellsLeft > 0)) {
        cleared = OfferToObjects(shape);
        // The drawing is paid for whether or not it cleared anything. At zero the objects are no
        // longer offered shapes, but spell shapes still reach OfferToSpells.
        if (level.limitedSpells) spellsLeftText->text = fmt::format("Left:{}", --spellsLeft);
    }
    if (spell != SPELL::NONE) OfferToSpells(shape, spell);
    if (shape != SHAPE::NONE && !IsArrow(shape)) currentCharacter->Snap();

    // A single clear cannot open a chain, but it refills one that is still running. Two or more go
    // to ScoreCombo instead.
    if (cleared.size() == 1 && comboTimeCounter > 0) comboTimeCounter = COMBO_CHAIN_TIME;
    if (cleared.size() >= 2) ScoreCombo(cleared);
}

// Lets through the two shapes on show, arrows and spell shapes; the rest become NONE. Using a
// shown shape draws a new pair at once, even if the shape then hits nothing.
SHAPE GameController::FilterForTwoSpells(SHAPE shape) {
    if (shape == twoSpellsLeftShape || shape == twoSpellsRightShape) {
        SetTwoRandomSpellShapesInTwoSpells();
        return shape;
    }
    return IsArrow(shape) || SpellController::GetSpellFromShape(shape) != SPELL::NONE ? shape
                                                                                      : SHAPE::NONE;
}

void GameController::SetTwoRandomSpellShapesInTwoSpells() {
    constexpr int PAIRS = twoSpellsShapes.size() / 2;
    // Redrawing until the index differs keeps the same pair from coming up twice running. The
    // initial -1 matches no pair, so the first draw is free.
    const int last = lastTwoSpellsIndex;
    while (lastTwoSpellsIndex == last) lastTwoSpellsIndex = Random::Range(0, PAIRS);

    // Neighbours in the table belong together: index 1 takes entries 2 and 3, GAMMA and LOOP.
    const auto pair = std::span(twoSpellsShapes).subspan(2 * lastTwoSpellsIndex, 2);
    twoSpellsLeftShape = pair[0];
    twoSpellsRightShape = pair[1];
    if (Random::Value() < 0.5f) std::swap(twoSpellsLeftShape, twoSpellsRightShape);

    const auto faceOf = [](SHAPE shown) {
        return ObjectHelper::GetBallonShapeSprite(
            ShapeRecognition::GetBalloonShapeFromShape(shown));
    };
    twoSpellsLeft->sprite = faceOf(twoSpellsLeftShape);
    twoSpellsRight->sprite = faceOf(twoSpellsRightShape);
}

std::vector<Vec2> GameController::OfferToObjects(SHAPE shape) {
    const int drawn = SaveData::GetShapesDrawn();
    // The saved count stops at INT_MAX, as one more would overflow.
    if (drawn < INT_MAX) SaveData::SetShapesDrawn(drawn + 1);
    if (drawn == SHAPES_FOR_ACHIEVEMENT - 1)
        SocialHelper::ReportAchievement(SocialHelper::SHAPES_DRAWN);

    std::vector<Vec2> cleared;
    ForEachNewestFirst([&](FallingObject& object) {
        // Spell bubbles are left to OfferToSpells. An object counts as cleared only if this
        // drawing affected it and no balloon remains, so one with balloons left adds nothing to
        // the combo.
        if (!IsSpellBubble(object) && object.ProcessShapeDrawn(shape) > 0 &&
            object.CheckIfAllBaloonsPopped()) {
            cleared.push_back(object.Position());
        }
    });
    return cleared;
}

// Bubbles have first claim on a spell shape, and all that are listed get the offer. The inventory
// is used only if none of them took it.
void GameController::OfferToSpells(SHAPE shape, SPELL spell) {
    bool taken = false;
    ForEachNewestFirst([&](FallingObject& object) {
        if (IsSpellBubble(object) && object.ProcessShapeDrawn(shape) > 0) taken = true;
    });
    if (!taken) SpellController::TriggerSpellUsingInventory(spell);
}

void GameController::ScoreCombo(std::span<const Vec2> comboObjectsPositions) {
    const int cleared = static_cast<int>(comboObjectsPositions.size());
    if (killCount < KILLS_FOR_ACHIEVEMENT && killCount + cleared - 1 >= KILLS_FOR_ACHIEVEMENT) {
        SocialHelper::ReportAchievement(SocialHelper::KILL_KNIGHTS);
    }
    // The combo's bonus is one less than the objects cleared, times the score factor: four cleared
    // at a factor of 2 add 6.
    killCount += (cleared - 1) * SpellController::ScoreFactor();

    const Vec2 centre =
        std::accumulate(comboObjectsPositions.begin(), comboObjectsPositions.end(), Vec2(0)) /
        static_cast<float>(cleared);
    Log("vsum:({}, {})", centre.x, centre.y);
    if (cleared <= LARGEST_FELT_COMBO) PulseHaptics(*this, cleared);
    IsTimeAttackMode() ? RewardTimeAttackCombo(std::min(cleared, LARGEST_COMBO), centre)
                       : CountCombo(cleared, centre);
}

void GameController::RewardTimeAttackCombo(int cleared, Vec2 centre) {
    SetTimeAttackComboPos(OnReferenceScreen(centre) + COMBO_DISPLAY_OFFSET);
    Log("EMIT COINS:({}, {})", centre.x, centre.y);
    // The lambda copies the centre and the count, since both locals are gone when it runs half a
    // second later.
    Tween::After(*this, 0.5f, [=] {
        EffectController::instance->EmitCoins(centre, cleared, false);
    }).Unscaled();
    background->AddBonusTime(cleared);
    if (ComboHelperTimeAttack::animator)
        ComboHelperTimeAttack::animator->SetTrigger(fmt::format("Add{}", cleared));
}

void GameController::CountCombo(int cleared, Vec2 centre) {
    // Indexing needs at least two cleared, which RegisterDrawing ensures. Two cleared picks entry
    // 0 and four picks entry 2; five or more report nothing here.
    if (cleared - 2 < std::ssize(COMBO_ACHIEVEMENTS))
        SocialHelper::ReportAchievement(COMBO_ACHIEVEMENTS[cleared - 2]);
    comboLevel = std::min(cleared, LARGEST_COMBO);
    comboCountText->text = fmt::format("Combos:{}", ++comboCount);
    Log("COMBO LEVEL:{}", comboLevel);
    comboTimeCounter = COMBO_CHAIN_TIME;

    // Only the display depends on the animator; the count and the chain's timer are already
    // updated.
    if (!ComboHelper::animator) return;
    ComboHelper::animator->GetObject().localPosition =
        OnReferenceScreen(centre) - COMBO_DISPLAY_OFFSET;
    ComboHelper::animator->SetTrigger(fmt::format("Play{}", comboLevel));
}

void GameController::SetTimeAttackComboPos(Vec2 screenPos) {
    if (ComboHelperTimeAttack::animator)
        ComboHelperTimeAttack::animator->GetObject().localPosition = screenPos;
}

void GameController::MoveCharacter(SHAPE shape) {
    // Without a carpet level or the gun hat, arrows leave the wizard where he stands and do not
    // count as moves.
    if (!magicCarpet && !SpellController::spellGunHat) return;
    const bool right = shape == SHAPE::ARROW_RIGHT;
    MagicCarpetCatcher* carpet = currentCharacter->magicCarpet;
    (right ? movedRight : movedLeft) = true;
    // Follows the flags, so the arrow that completes the pair hides the hint at once. An arrow
    // drawn at the edge counts too.
    CheckIfPlayerMovedBothWays();
    if (!Steer(*currentCharacter, carpet, currentLane, shape))
        Log("{}", right ? ">>>>>> NO RIGHT" : "<<<<<< NO LEFT");
}

void GameController::CheckIfPlayerMovedBothWays() {
    MagicCarpetCatcher* carpet = currentCharacter->magicCarpet;
    if (carpet && movedLeft && movedRight) carpet->HideArrows();
}

// The catcher keeps its own lane, so one arrow can move both it and the wizard. Its hint goes
// after the first move that succeeds.
void GameController::MoveMagicCarpetCatcher(SHAPE shape) {
    if (magicCarpetCatcher &&
        Steer(*magicCarpetCatcher, magicCarpetCatcher, currentCatcherLane, shape))
        magicCarpetCatcher->HideArrows();
}

}  // namespace rune
