/*
 * Ordinary knights differ from the base in their debris, their layer and their pace in the
 * tutorial. The rainbow knight adds a short cut, where the rune of its first balloon clears all of
 * them. The component classes build one knight from several animated parts, where the main part
 * passes animations, time scale handling and sorting order on to the rest.
 */
#include "game/objects/regular_knight.h"

#include "game/effects/effect_controller.h"
#include "game/hud/tutorial_controller.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "recognition/shape_recognition.h"

namespace rune {

void RegularKnight::OnStarted() {
    Knight::OnStarted();
    FixEnemyLayer();
}

void RegularKnight::EmitDebris(Vec2 position) {
    EffectController::instance->EmitKnightParts(regularKnightType, position);
}

float RegularKnight::TutorialStep() const {
    if (IsFalling()) return Time::FIXED_STEP;
    // Unless he is already falling, he moves only while the tutorial waits and he is above y = 0.
    // At 0 or below the step is 0, which holds him there.
    return TutorialController::IsWaiting() && Position().y > 0 ? Knight::TutorialStep() : 0;
}

void RainbowKnight::SetupBalloonsWithInfo(const Level::SpawnElement& info, int ropeLength) {
    RegularKnight::SetupBalloonsWithInfo(info, ropeLength);
    // With no balloons there is no first one to read, so the shape stays as it was and the box
    // keeps its colour.
    if (info.balloonsDefs.empty()) return;
    rainbowKnightShape =
        ShapeRecognition::GetShapeFromBalloonShape(info.balloonsDefs.front().shape);
    colorBox->color = ShapeRecognition::GetRawShapeColor(rainbowKnightShape);
}

int RainbowKnight::ProcessShapeDrawn(SHAPE shape) {
    // A bolt has already beaten one that it froze; it scores when it thaws.
    if (IsFalling() || HasLanded() || electrifyCount >= 0) return 0;
    // Other runes take the usual way and can still score.
    if (shape != rainbowKnightShape) return RegularKnight::ProcessShapeDrawn(shape);
    LoseAllBalloons();
    return 0;  // The short cut makes no combo.
}

void RainbowKnight::OnStarted() {
    colorBox->order = objectSortingOrder + 10;
    Knight::OnStarted();  // NOLINT(bugprone-parent-virtual-call): it keeps its layer.
}

void RegularComponentKnightAnim::SetAnim(ANIM_ID animId, bool setControlledElements) {
    KnightAnim::SetAnim(animId, setControlledElements);
    // RegisterAnimations passes false here, so starting the main part does not overwrite the
    // starting animation of the others.
    if (mainController && setControlledElements) SetAnimOnObjectList(animId, controlledElements);
}

void RegularComponentKnightAnim::UpdateSpriteSortingOrders(int order) {
    Log("updating sprite sorting for {}", GetObject().name);
    Get<SpriteRenderer>()->order = order + sortingOrderAddValue;
    for (AnimBase* element : controlledElements) {
        // The same base order goes down to each part, which adds its own offset: with a base of
        // 100, a part with an offset of 3 is drawn at 103. Controlled elements must therefore
        // carry a RegularComponentKnightAnim.
        element->Get<RegularComponentKnightAnim>()->UpdateSpriteSortingOrders(order);
    }
}

void RegularComponentKnightAnim::RegisterAnimations() {
    RegisterAt(10);
    SetAnim(startingAnim, false);
}

void RegularComponentKnightAnim::OnAnimationEnd(ANIM_ID animationId) {
    // Only the main part acts on the end of an animation, or each part would repeat what follows
    // from it.
    if (mainController) KnightAnim::OnAnimationEnd(animationId);
}

void RegularComponentKnightAnim::OnPostAnimate(ANIM_ID animationId) {
    // Copied before the parts are animated, so that they obey the same clock as the main part in
    // this very frame.
    for (AnimBase* element : controlledElements) element->ignoreTimescale = ignoreTimescale;
    AnimateObjectList(controlledElements);
    KnightAnim::OnPostAnimate(animationId);
}

void RegularComponentKnight::SetupSpriteSortingOrder() {
    objectSortingOrder = GetSpriteSortingOrder();
    Get<RegularComponentKnightAnim>()->UpdateSpriteSortingOrders(objectSortingOrder);
}

}  // namespace rune
