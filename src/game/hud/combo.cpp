/*
 * Runs a combo banner as a chain of callbacks between Combo and the ComboAnim beside it.
 * StartCombo plays the burst, whose end shows the number and starts the throbbing, whose end in
 * turn starts the vanishing. Missed stands apart and counts frames.
 */
#include "game/hud/combo.h"

#include "game/core/object_helper.h"

namespace rune {
namespace {

constexpr int THROBS = 5;
constexpr float THROB_SCALE = 1.15f, THROB_SECONDS = 0.35f;
constexpr int MISSED_FRAMES = 30;

}  // namespace

void ComboAnim::RegisterAnimations() {
    Register(ANIM_ID::SPAWN, spawnAnim, 60, ONCE);
    Register(ANIM_ID::VANISH, vanishAnim, 60, ONCE);
    SetAnim(ANIM_ID::SPAWN);
    // Holds the burst until StartCombo starts it.
    StopCurrentAnim();
}

void ComboAnim::OnAnimationEnd(ANIM_ID animationId) {
    if (animationId == ANIM_ID::SPAWN) Get<Combo>()->SetComboNumberAndAnimate();
}

void Combo::StartCombo(int value, Color color) {
    comboValue = value;
    comboColor = color;
    // A new combo may come while the last one still throbs; its sequence would go on scaling the
    // banner and then hide the new number.
    seq.Kill();
    number->GetObject().SetActive(false);
    number->DestroyCharacters();
    GetObject().localScale = Vec2(1);
    Get<ComboAnim>()->SetSpriteColor(color);
    Get<ComboAnim>()->SetAndStartAnim(ANIM_ID::SPAWN);
}

void Combo::SetComboNumberAndAnimate() {
    number->GetObject().SetActive(true);
    number->fontColor = comboColor;
    number->SetText(std::to_string(comboValue), Prefabs().fontCharacterComboPrefab,
                    TextComponent::ALIGNMENT::LEFT, true);
    seq = Tween::Sequence(*this)
              .Append(Tween::Scale(*this, THROB_SCALE, THROB_SECONDS))
              .Append(Tween::Scale(*this, 1, THROB_SECONDS))
              .SetLoops(THROBS)
              .OnComplete([this] { FinishedZooming(); });
}

void Combo::FinishedZooming() {
    Get<ComboAnim>()->SetAnim(ANIM_ID::VANISH);
    Get<ComboAnim>()->SetFirstAnimationSprite();
    number->GetObject().SetActive(false);
}

void Missed::MakeVisible() {
    GetObject().SetActive(true);
    counter = MISSED_FRAMES;
}

void Missed::OnFrame() {
    // Calling MakeVisible again during the countdown starts the 30 frames afresh.
    if (counter > 0 && --counter == 0) GetObject().SetActive(false);
}

}  // namespace rune
