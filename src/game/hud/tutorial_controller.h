#pragma once

#include "game/core/anim_base.h"

namespace rune {

class LineRenderer;

/// The hand that shows how to draw the two teaching runes.
class TutorialAnim : public AnimBase {
public:
    Entries tutorialIdleAnim, tutorial1Anim, tutorial2Anim;
    /// The runes that it traces, between the first and the last few frames of each animation.
    std::vector<Vec2> path1, path2;
    Handle<LineRenderer> trail;

private:
    void RegisterAnimations() override;
    void OnPostAnimate(ANIM_ID animationId) override;

    /// Counts the frames in between as well, so that the hand glides.
    float frame = 0;
};

/// The first game's lesson: two knights, one after the other, who wait to be popped.
class TutorialController : public Component {
public:
    enum class STATE { SPAWN_ELEMENT_A, WAIT_FOR_ELEMENT_A, SPAWN_ELEMENT_B, WAIT_FOR_ELEMENT_B };

    static inline Handle<TutorialController> instance;
    static inline STATE state = STATE::SPAWN_ELEMENT_A;
    static inline bool tutorialActive = false;

    Handle<TutorialAnim> anim;
    /// Dims the screen while the hand shows.
    Handle<Graphic> fade;

    static bool IsWaiting();
    /// For each teaching knight: once when it has spawned, and once when it is popped.
    static void AdvanceState();
    static void VisualizeTutorial();

    static void EnableFade();
    static void DisableFade();
    static void PlayAnimIdle() { instance->anim->SetAnim(ANIM_ID::IDLE); }
    static void PlayAnimA() { instance->anim->SetAnim(ANIM_ID::TUTORIAL1); }
    static void PlayAnimB() { instance->anim->SetAnim(ANIM_ID::TUTORIAL2); }

    void OnStarted() override;
};

}  // namespace rune
