/*
 * Runs the clock of a time attack: it draws the time left as a wedge and a hand, ticks each
 * second, sends spiders by the kill count, and rings the bell at the end. The drawn angle trails
 * the real time in small steps, while a second, coloured wedge stays where the last bonus or
 * penalty put it. SwingBell starts the ending, which goes on by timers to the banner and then the
 * game over transition.
 */
#include "game/backgrounds/background_clocktower.h"

#include <algorithm>

#include "game/core/front_end.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "game/objects/time_attack_spider.h"
#include "platform/core/log.h"
#include "player/sound_manager.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr float DIAL_SECONDS = 60, DIAL_STEPS = 61;
constexpr int STEPS_PER_QUARTER = 15;
constexpr int KILLS_PER_SPIDER = 11;
constexpr float BANNER_DELAY = 2, GAME_OVER_DELAY = 4;

}  // namespace

void BellAnim::RegisterAnimations() {
    Register(ANIM_ID::IDLE, idleAnim, 10, ONCE);
    Register(ANIM_ID::SWING, swingingAnim, 10, LOOPED);
    SetAnim(ANIM_ID::IDLE);
}

void BellAnim::OnPostAnimate(ANIM_ID animationId) {
    // Two frames of each swing strike, until the rings are used up: with three left, frames 2, 8
    // and 2 again sound, and the swing then goes on in silence.
    if (animationId != ANIM_ID::SWING || bellRings == 0 || !(JustReached(2) || JustReached(8)))
        return;
    --bellRings;
    Util::HapticMedium();
    Log("BING");
    PlaySound("bell");
}

void BackgroundClocktower::OnStarted() {
    // These are static and outlast a game, so a spider left over from the last one would block the
    // next. No kill count equals -1.
    TimeAttackSpider::spiderActive = false;
    TimeAttackSpider::lastSpiderSpawned = -1;
    Background::OnStarted();  // NOLINT(bugprone-parent-virtual-call)
}

void BackgroundClocktower::OnFrame() {
    SendSpiderIfDue();
    const int seconds = static_cast<int>(std::floor(GameController::timeLeft));
    // A bonus raises the seconds and makes no tick; a penalty of several seconds makes one.
    if (seconds < lastTimeLeft && seconds >= 1) PlaySound("tick");
    lastTimeLeft = seconds;

    DrawWedge(Elapsed(), currentAngle);
    DrawHand(currentAngle);
    DrawWedge(Indicator(), indicatorAngle);
    tick = !tick;
    const int targetAngle = CurrentStep();
    // One step every second frame, in either direction, so a jump of 10 steps takes about 20
    // frames.
    if (tick) currentAngle += std::clamp(targetAngle - currentAngle, -1, 1);
}

// Gives the whole seconds gone, except at the very end: 15 seconds make 15.25, cut to 15, but 60
// make 61. All four quarters are then full.
int BackgroundClocktower::CurrentStep() {
    return static_cast<int>(std::floor(DIAL_SECONDS - GameController::timeLeft) / DIAL_SECONDS *
                            DIAL_STEPS);
}

void BackgroundClocktower::SendSpiderIfDue() {
    const int kills = GameController::killCount;
    // Due at 10, 21, 32 kills and so on. The count stays there for many frames, so the last count
    // served is remembered, or a new spider would follow as soon as the first was gone.
    if (kills % KILLS_PER_SPIDER != KILLS_PER_SPIDER - 1) return;
    if (TimeAttackSpider::spiderActive || TimeAttackSpider::lastSpiderSpawned == kills)
        return Log("SPIDER NOT SPAWNED:");
    SpawnSpider();
}

void BackgroundClocktower::SpawnSpider() {
    TimeAttackSpider::spiderActive = true;
    TimeAttackSpider::lastSpiderSpawned = GameController::killCount;
    Instantiate(Prefabs().timeAttackSpiderPrefab, GameController::Root());
}

// Each quarter takes up to 15 steps and passes on the rest. Step 20 fills the first, gives the
// second sprite 5, and leaves the others negative, which is raised to the empty sprite 0.
void BackgroundClocktower::DrawWedge(const Quarters& quarters, int step) const {
    for (SpriteRenderer* quarter : quarters) {
        quarter->sprite = step >= STEPS_PER_QUARTER ? &clockBackgroundSprites.back()
                                                    : &clockBackgroundSprites[std::max(step, 0)];
        step -= STEPS_PER_QUARTER;
    }
}

void BackgroundClocktower::DrawHand(int step) const {
    // The end of the dial is also its start, so step 61 points the hand to 0.
    if (step < 0 || step >= 4 * STEPS_PER_QUARTER) step = 0;
    const Quarters arms = Arms();
    for (SpriteRenderer* arm : arms) arm->sprite = nullptr;
    arms[step / STEPS_PER_QUARTER]->sprite = &clockArmSprites[step % STEPS_PER_QUARTER];
}

void BackgroundClocktower::SetIndicator(Color color) {
    PlaySound("windingclock");
    indicatorAngle = CurrentStep();
    SetIndicatorColor(color);
}

void BackgroundClocktower::SetIndicatorColor(Color color) {
    for (SpriteRenderer* quarter : Indicator()) quarter->color = color;
}

void BackgroundClocktower::AddBonusTime(int seconds) {
    // Marked before the time changes, whereas a penalty is marked after. Either way the mark is at
    // the later time: with 20 seconds left, a bonus of 10 leaves it at step 40 while the wedge
    // goes back to 30.
    SetIndicator(positiveColor);
    GameController::timeLeft =
        std::min(GameController::timeLeft + static_cast<float>(seconds), DIAL_SECONDS);
}

void BackgroundClocktower::AddPenaltyTime(int seconds) {
    GameController::timeLeft =
        std::max(GameController::timeLeft - static_cast<float>(seconds), 0.f);
    SetIndicator(negativeColor);
}

void BackgroundClocktower::SwingBell() {
    Util::HapticMedium();
    bellAnimController->SetAndStartAnim(ANIM_ID::SWING);
    // Both timers start now and run on real time, so the banner has two seconds before the
    // transition, even if the game is stopped.
    Tween::After(*this, BANNER_DELAY, [] { FrontEnd::Get().ShowGameOverBanner(); }).Unscaled();
    Tween::After(*this, GAME_OVER_DELAY, [] { EndTimeAttack(); }).Unscaled();
}

void BackgroundClocktower::EndTimeAttack() {
    FrontEnd::Get().ShowGameOverTransition();
}

}  // namespace rune
