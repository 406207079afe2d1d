/*
 * Plays the opening banner as a chain of steps, each started by the end of the one before: the
 * white fades in, gold takes its place, the bars slide off, the text turns black, and the game is
 * let go. Completion callbacks of tweens carry the long steps, and two counters that run down in
 * OnFrame carry the short ones.
 */
#include "game/hud/ready_go.h"

#include "game/hud/game_bottom_panel.h"
#include "level/run_state.h"
#include "platform/tween/tween.h"

namespace rune {
namespace {

constexpr float SLIDE_DISTANCE = 150;
constexpr float SLIDE_SECONDS = 0.2f;
constexpr int BLACK_FRAMES = 4;

}  // namespace

void ReadyGo::Setup() {
    Tween fade;
    for (SpriteRenderer* white : {readyTopWhite, readyBottomWhite, readyTextWhite}) {
        fade = Tween::Fade(*white, 1, FADE_IN_TIME).SetEase(Ease::Linear).SetDelay(delay);
    }
    // The three fades take equally long, so the callback on the last one stands for all and runs
    // once.
    fade.OnComplete([this] { FadeInCompleted(); });
}

void ReadyGo::FadeInCompleted() {
    for (SpriteRenderer* gold : {readyTopGold, readyBottomGold, readyTextGold})
        gold->GetObject().SetActive(true);
    disableSprites = 1;
}

void ReadyGo::OnFrame() {
    // Acts on the step from 1 to 0 only, so a counter that rests at 0 does nothing.
    if (disableSprites > 0 && --disableSprites == 0) DisableWhiteSprites();
    if (blackSprite > 0 && --blackSprite == 0) DisableBlackSprite();
}

void ReadyGo::DisableWhiteSprites() {
    readyTextWhite->sprite = readyTopWhite->sprite = readyBottomWhite->sprite = nullptr;
    const auto slide = [](Object& bar, Vec2 by) {
        return Tween::Move(bar, bar.Position() + by, SLIDE_SECONDS)
            .SetEase(Ease::InCubic)
            .SetDelay(STAY_DELAY);
    };
    const Vec2 away = (horizontal ? Vec2(1, 0) : Vec2(0, 1)) * SLIDE_DISTANCE;
    slide(*readyBottomGold, -away);
    slide(*readyTopGold, away).OnComplete([this] { SlideOffFinished(); });
}

void ReadyGo::SlideOffFinished() {
    readyTopGold->sprite = readyBottomGold->sprite = nullptr;
    readyTextGold->color = BLACK;
    blackSprite = BLACK_FRAMES;
}

void ReadyGo::DisableBlackSprite() {
    readyTextGold->sprite = nullptr;
    if (chainedObject) chainedObject->SetActive(true);
    if (!enableTimer) return;
    RunState::timerEnabled = true;
    GameBottomPanel::RunTimers(true);
}

}  // namespace rune
