/*
 * The spider descends on a tween and starts its bomb's animation once it hangs in place. When that
 * animation ends, the bomb bursts, adds penalty time and removes the spider. Drawing its rune
 * instead marks it as defused and sends it back up, and it is removed at the top. Both ways end in
 * DestroySpider, which clears the shared spiderActive flag.
 */
#include "game/objects/time_attack_spider.h"

#include "game/backgrounds/background.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/effects/effect_controller.h"
#include "game/hud/combo_helper.h"
#include "player/sound_manager.h"
#include "recognition/shape_recognition.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr float HANGING_Y = 105;
constexpr float DESCENT_SECONDS = 2, RETREAT_SECONDS = 1.5f;
constexpr int PENALTY_SECONDS = 10;

// High enough above the view to start and end the spider's way out of sight.
float AboveView() {
    return GameCamera::worldCameraTopRight.y + 100;
}

}  // namespace

// The end of the countdown is the explosion itself: the spider's parts are thrown from offsets
// around the bomb, and then the penalty is charged.
void TimeAttackBombAnim::OnAnimationEnd(ANIM_ID) {
    const Vec2 at = Position();
    EffectController& effects = *EffectController::instance;
    effects.EmitSpiderLeftParts(at + Vec2(-20, 20));
    effects.EmitSpiderRightParts(at + Vec2(20, 20));
    effects.EmitSpiderHeadPart(at + Vec2(0, 23));
    effects.EmitSpiderBodyPart(at + Vec2(0, 55));
    effects.CreateBalloonExplosion(at);

    GameController::SetTimeAttackComboPos(
        Util::WorldToReferenceScreenPos(at + Vec2(0, -30), REFERENCE_VIEW.x, REFERENCE_VIEW.y));
    GameController::instance->background->AddPenaltyTime(PENALTY_SECONDS);
    // The helper's animator may be unset, and the penalty counts without its display.
    if (ComboHelperTimeAttack::animator) ComboHelperTimeAttack::animator->SetTrigger("Sub9");
    spiderObject->DestroySpider();
    Util::HapticMedium();
}

void TimeAttackSpider::OnStarted() {
    spiderActive = true;
    SetPosition({0, AboveView()});
    Tween::MoveY(*this, HANGING_Y, DESCENT_SECONDS).OnComplete([this] { StartBomb(); });
    // at() throws for a payload without an entry, so each possible payload needs its sprite in the
    // map.
    bodySymbol->sprite = shapeSprites.at(payload);
    SpecialObject::OnStarted();
}

std::vector<BALLOON_SHAPE> TimeAttackSpider::ShownRunes() const {
    // Nothing is reported while it is still above the view or once it has been defused.
    if (defused || !GameCamera::IsOnScreen(Position())) return {};
    return {ShapeRecognition::GetBalloonShapeFromShape(payload)};
}

void TimeAttackSpider::AddRuneAreas(std::vector<Rect>& areas) const {
    if (!defused) AddArea(areas, bodySymbol);
}

int TimeAttackSpider::ProcessShapeDrawn(SHAPE shape) {
    // The flag makes the rune score once, even if it is drawn again during the retreat.
    if (shape != payload || defused) return 0;
    defused = true;
    // spiderActive stays true for the 1.5 seconds of the retreat and is cleared only at its end.
    Tween::MoveY(*this, AboveView(), RETREAT_SECONDS).OnComplete([this] { DestroySpider(); });
    EffectController::instance->SpawnDeadBomb(Position());
    PlaySound("spidersqueak");
    Util::HapticMedium();
    return 1;
}

void TimeAttackSpider::StartBomb() {
    bomb->StartCurrentAnim();
}

void TimeAttackSpider::DestroySpider() {
    spiderActive = false;
    DestroyAndCleanUp();
}

}  // namespace rune
