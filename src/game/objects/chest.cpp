/*
 * Flies a winged chest across the view with a sign that shows one rune at a time, and turns it
 * into coins and splinters. A right drawing takes the front rune off selectedShapes; the last one,
 * or a dragon, breaks the chest and leaves a gargoyle to rise and vanish by itself. A bolt spills
 * the coins at once and freezes the chest until OnFrame has counted electrifyCount down and
 * removes it. That counter, -1 until then, keeps the coins from being spilt twice.
 */
#include "game/objects/chest.h"

#include "game/backgrounds/background.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/effects/effect_controller.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "player/sound_manager.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr int HITS = 5, COINS = 25, SPLINTERS = 20;
constexpr float CROSSING_PULL = 20, BOB = 50;
constexpr int FROZEN_FRAMES = 30;
constexpr int FLAP_PERIOD = 32, FLAP_FRAME = 8;
/// From the pivot, which is at the foot of the sign.
constexpr Vec2 SIGN{0, 18}, MIDDLE{0, 43}, GARGOYLE{0, 80};

constexpr float GARGOYLE_RISE = 50;
constexpr int GARGOYLE_PUFF_LEAD = 10, GARGOYLE_PUFFS = 20;

}  // namespace

void ChestAnim::RegisterAnimations() {
    Register(ANIM_ID::IDLE, idleAnim, 60, LOOPED);
    Register(ANIM_ID::HIT, hitAnim, 60, ONCE);
    Register(ANIM_ID::OPEN, openAnim, 60, ONCE);
    Register(ANIM_ID::VANISH, vanishAnim, 60, ONCE);
    Register(ANIM_ID::ELECTRIFY, electrifyAnim, 60, LOOPED);
    SetAnim(ANIM_ID::IDLE);
}

// Tests the animation that ended, not the one now set, so one call makes one step: OPEN goes on to
// VANISH, whose own end destroys the object.
void ChestAnim::OnAnimationEnd(ANIM_ID animationId) {
    if (animationId == ANIM_ID::HIT) SetAnim(ANIM_ID::IDLE);
    if (animationId == ANIM_ID::OPEN) SetAnim(ANIM_ID::VANISH);
    if (animationId == ANIM_ID::VANISH) DestroyObject();
}

void GargoyleAnim::RegisterAnimations() {
    Register(ANIM_ID::VANISH, vanishAnim, 60, ONCE);
    SetAnim(ANIM_ID::VANISH);
}

void GargoyleAnim::OnStarted() {
    Tween::MoveY(*this, Position().y + GARGOYLE_RISE, 0.4f).OnComplete([this] {
        GargoyleInPosition();
    });
}

void GargoyleAnim::GargoyleInPosition() {
    StartCurrentAnim();
}

bool GargoyleAnim::OnUpdate() {
    // With 40 frames the puff comes at frame 30. The test is >= so that a skipped frame can't miss
    // it, and the flag keeps it to one puff.
    if (!puffEmitted && GetCurrentFrame() >= GetCurrentAnimFrameCount() - GARGOYLE_PUFF_LEAD) {
        puffEmitted = true;
        PlaySound("chest_poof");
        EffectController::instance->EmitFrogShiftPuff(Position(), GARGOYLE_PUFFS);
    }
    return false;
}

void Chest::OnStarted() {
    SpecialObject::OnStarted();
    selectedShapes = PickEverydayShapes(HITS);
    shapeSprite->order = objectSortingOrder + 1;
    ShowSign();
    const float height = GameCamera::worldCameraTopRight.y / 2;
    // With the top of the view at 400, it flies in at a height between 140 and 230.
    StartCrossing(Random::Range(height - 60, height + 30), CROSSING_PULL);
}

void Chest::OnPhysicsStep() {
    if (electrifyCount >= 0) return;
    speed.y = Bobbing() * BOB;
    SpecialObject::OnPhysicsStep();
}

void Chest::OnFrame() {
    SpecialObject::OnFrame();
    // The count is tested before it is lowered, so from 30 it takes 31 calls: the one that finds 0
    // removes the chest.
    if (electrifyCount >= 0 && electrifyCount-- == 0) DestroyAndCleanUp();
    if (Time::FrameCount() % FLAP_PERIOD == FLAP_FRAME && Time::scale > 0) PlaySound("wing_flap");
}

Vec2 Chest::GetPosition() const {
    return Position() + MIDDLE;
}

std::vector<BALLOON_SHAPE> Chest::ShownRunes() const {
    if (selectedShapes.empty() || !GameCamera::IsOnScreen(Position())) return {};
    return {selectedShapes.front()};
}

void Chest::AddRuneAreas(std::vector<Rect>& areas) const {
    if (!selectedShapes.empty()) AddArea(areas, shapeSprite);
}

int Chest::PopBalloonsWithShape(BALLOON_SHAPE shape) {
    if (selectedShapes.empty() || shape != selectedShapes.front()) return 0;
    selectedShapes.erase(selectedShapes.begin());
    Get<ChestAnim>()->SetAnim(ANIM_ID::HIT);
    // ShowSign reads the front of the list, so the empty case must leave before it.
    if (selectedShapes.empty()) {
        DestroyChest();
        Util::HapticMedium();
        return 0;
    }
    PlaySound("chest_poof");
    EffectController::instance->EmitFrogShiftPuff(Position() + SIGN, 0);
    GameController::instance->background->ShakeBackground();
    ShowSign();
    Util::HapticLow();
    return 0;
}

void Chest::ShowSign() {
    shapeSprite->sprite = ObjectHelper::GetChestShapeSprite(selectedShapes.front());
}

void Chest::Electrify() {
    if (electrifyCount >= 0) return;  // It has spilt its coins already.
    Get<ChestAnim>()->SetAnim(ANIM_ID::ELECTRIFY);
    electrifyCount = FROZEN_FRAMES;
    selectedShapes.clear();
    shapeSprite->GetObject().SetActive(false);
    // Spilt before the move, since the coins come out at Position(), which is about to be 80
    // higher.
    SpillCoins();
    GetObject().Translate(GARGOYLE);
}

void Chest::ObjectHitByDragon() {
    if (electrifyCount < 0) DestroyChest();
}

void Chest::DestroyChest() {
    PlaySound("chest_breaking");
    Log("gorgoyle transform position:({}, {})", Position().x, Position().y);
    // Placed under the chest's parent, not the chest, so that it outlives the DestroyAndCleanUp
    // below.
    Instantiate(Prefabs().gargoylePrefab, GetObject().Parent(), Position() + GARGOYLE)
        .Get<SpriteRenderer>()
        ->order = objectSortingOrder;
    SpillCoins();
    DestroyAndCleanUp();
}

void Chest::SpillCoins() {
    EffectController::instance->EmitChestParts(Position() + chestExplosionOffset, SPLINTERS);
    EffectController::instance->EmitCoins(Position() + chestExplosionOffset, COINS, false);
}

}  // namespace rune
