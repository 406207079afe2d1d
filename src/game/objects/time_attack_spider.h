#pragma once

#include "game/core/anim_base.h"
#include "game/objects/falling_object.h"

namespace rune {

class TimeAttackSpider;

/// The countdown of the spider's bomb, and its going off.
class TimeAttackBombAnim : public GenericAnim {
public:
    TimeAttackBombAnim() {
        framerate = 7;
        stopAnimationOnStart = true;
    }

    Handle<TimeAttackSpider> spiderObject;

private:
    void OnAnimationEnd(ANIM_ID animationId) override;
};

/// Comes down with a bomb that costs ten seconds, unless its rune sends it back up in time.
class TimeAttackSpider : public SpecialObject {
public:
    static inline bool spiderActive = false;
    /// The kill count at which the last one came.
    static inline int lastSpiderSpawned = -1;

    /// One of the three purple gestures.
    SHAPE payload = SHAPE::PURPLE_W;
    Handle<SpriteRenderer> bodySymbol;
    std::map<SHAPE, const Sprite*> shapeSprites;
    Handle<TimeAttackBombAnim> bomb;

    std::vector<BALLOON_SHAPE> ShownRunes() const override;
    void AddRuneAreas(std::vector<Rect>& areas) const override;
    int ProcessShapeDrawn(SHAPE shape) override;
    void DestroySpider();

    /// Its parts keep the orders of its template.
    void OnCreated() override {}
    void OnStarted() override;

private:
    /// Once it hangs in place: the countdown runs.
    void StartBomb();

    bool defused = false;
};

}  // namespace rune
