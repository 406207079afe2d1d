/*
 * Steps a lesson through four states held in statics, and moves a hand along the rune to be drawn.
 * The first advance also books the dimming and the hand for later, and the last one undoes both
 * and saves that the lesson was shown. The static methods reach the scene through the instance
 * that OnStarted sets, so it has to run before them.
 */
#include "game/hud/tutorial_controller.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/graphics/line_renderer.h"
#include "platform/tween/tween.h"
#include "player/save_data.h"

namespace rune {
namespace {

constexpr float HAND_DELAY = 2;
constexpr float DIMMED = 0.5f;
constexpr float FADE_SECONDS = 1;
constexpr int HAND_FPS = 10;
/// The hand rests this long before and after a rune.
constexpr float REST_FRAMES = 4;
// Indexed by STATE, so the order must follow the enum.
constexpr const char* STATE_NAMES[]{"SPAWN_ELEMENT_A", "WAIT_FOR_ELEMENT_A", "SPAWN_ELEMENT_B",
                                    "WAIT_FOR_ELEMENT_B"};

void FadeTo(Graphic& fade, float alpha) {
    // A fade still under way would go on pulling the alpha towards its own goal.
    Tween::KillAll(fade);
    Tween::Fade(fade, alpha, FADE_SECONDS);
}

}  // namespace

void TutorialAnim::RegisterAnimations() {
    Register(ANIM_ID::IDLE, tutorialIdleAnim, HAND_FPS, ONCE);
    Register(ANIM_ID::TUTORIAL1, tutorial1Anim, HAND_FPS, LOOPED);
    Register(ANIM_ID::TUTORIAL2, tutorial2Anim, HAND_FPS, LOOPED);
    SetAnim(ANIM_ID::IDLE);
}

void TutorialAnim::OnPostAnimate(ANIM_ID animationId) {
    trail->points.clear();
    if (animationId == ANIM_ID::IDLE) return;
    // A new sprite sets the count right, and the frames between add their share: 0.05 seconds adds
    // half a frame.
    frame =
        spriteChanged ? static_cast<float>(GetCurrentFrame()) : frame + Time::Delta() * HAND_FPS;

    const std::vector<Vec2>& path = animationId == ANIM_ID::TUTORIAL1 ? path1 : path2;
    // With 28 frames, 20 are left for drawing. At frame 14 the hand is half way, which on a path
    // of 5 points is the end of its second leg.
    const float drawingFrames = static_cast<float>(GetCurrentAnimFrameCount()) - 2 * REST_FRAMES;
    const float legs =
        Clamp01((frame - REST_FRAMES) / drawingFrames) * static_cast<float>(path.size() - 1);
    // At the very end legs equals the number of legs, and this keeps the last leg with a full lerp
    // instead of reading past the path. A path needs two points or more.
    const std::size_t leg = std::min(static_cast<std::size_t>(legs), path.size() - 2);
    SetPosition(Lerp(path[leg], path[leg + 1], legs - static_cast<float>(leg)));
    trail->points.assign(path.begin(), path.begin() + static_cast<int>(leg) + 1);
    trail->points.push_back(Position());
}

void TutorialController::OnStarted() {
    instance = this;
    state = STATE::SPAWN_ELEMENT_A;
    tutorialActive = !SaveData::IsTutorialShown();
}

bool TutorialController::IsWaiting() {
    return state == STATE::WAIT_FOR_ELEMENT_A || state == STATE::WAIT_FOR_ELEMENT_B;
}

void TutorialController::AdvanceState() {
    const int before = static_cast<int>(state);
    if (state == STATE::SPAWN_ELEMENT_A)
        Tween::After(*instance, HAND_DELAY, VisualizeTutorial).Unscaled();
    if (state != STATE::WAIT_FOR_ELEMENT_B) {
        state = static_cast<STATE>(before + 1);
    } else {
        DisableFade();
        PlayAnimIdle();
        SaveData::SaveTutorialShown();
        // The state stays at WAIT_FOR_ELEMENT_B from here on, so this flag alone tells that the
        // lesson is over.
        tutorialActive = false;
    }
    Log("ADVANCING STATE:{}=>{}", STATE_NAMES[before], STATE_NAMES[static_cast<int>(state)]);
}

void TutorialController::VisualizeTutorial() {
    // A quick player is already past the first rune, and must not be shown it for the second.
    if (!tutorialActive) return;
    EnableFade();
    if (state == STATE::WAIT_FOR_ELEMENT_A) PlayAnimA();
}

void TutorialController::EnableFade() {
    FadeTo(*instance->fade, DIMMED);
}

void TutorialController::DisableFade() {
    FadeTo(*instance->fade, 0);
}

}  // namespace rune
