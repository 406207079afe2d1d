/*
 * Checks the life of objects and components by the order in which their hooks run. Witness
 * components write each hook into one shared log, and Named makes templates that carry such a
 * witness; a test runs frames and then compares the log. A witness can also act from inside a
 * hook, which lets the tests create and destroy objects while the scene is being walked. Other
 * tests cover scene loading, physics steps against frames, and placement.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include "platform/core/time.h"
#include "support/engine_test.h"

namespace rune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by every witness, so that the order between different objects shows. The fixture clears
// it before each test.
std::vector<std::string> calls;

/// Writes down each hook, and runs `act` in its frame.
struct Witness : Component {
    void Note(const char* hook) { calls.push_back(GetObject().name + hook); }
    void OnCreated() override { Note(" created"); }
    void OnActivated() override { Note(" on"); }
    void OnStarted() override { Note(" started"); }
    void OnPhysicsStep() override { Note(" step"); }
    void OnDeactivated() override { Note(" off"); }
    void OnRemoved() override {
        Note(" removed");
        if (victim) victim->Destroy();
    }
    void OnFrame() override {
        Note(" frame");
        // Emptied before it is called, so it runs in one frame only and may destroy its own
        // witness.
        if (act) std::exchange(act, {})();
    }

    std::function<void()> act;
    Handle<Object> victim;
};

Template Named(const char* name, bool active = true) {
    // Only the pointer is copied, so `name` must outlive the template, as a string literal does.
    return [=](Object& object) {
        object.Add<Witness>();
        object.name = name;  // After Add: no hook may have run yet.
        object.SetActive(active);
    };
}

struct SceneTest : EngineTest {
    SceneTest() { calls.clear(); }
    // Empties the log as it is read, so each check sees only what came after the last.
    static std::vector<std::string> Calls() { return std::exchange(calls, {}); }
};

TEST_F(SceneTest, HooksRunInTheirOrder) {
    RunFrames(1);  // The first frame is too short for a step.
    Object& a = Instantiate([](Object& object) {
        Named("a")(object);
        object.AddChild(Named("b"));
    });
    // Both objects are created before either is switched on.
    EXPECT_THAT(Calls(), ElementsAre("a created", "b created", "a on", "b on"));

    // Destroy only marks the object: it still starts, steps and gets its frame, and goes when that
    // frame ends.
    a.Destroy();
    EXPECT_THAT(Calls(), IsEmpty());
    RunFrames(1);
    EXPECT_THAT(Calls(), ElementsAre("a started", "b started", "a step", "b step", "a frame",
                                     "b frame", "a off", "b off", "a removed", "b removed"));
}

TEST_F(SceneTest, AnObjectBuiltSwitchedOffSleepsUntilItIsSwitchedOn) {
    Object& a = Instantiate(Named("a", false));
    // Never switched on, so it must not even hear of its own removal.
    Instantiate(Named("never", false)).Destroy();
    RunFrames(6);
    EXPECT_THAT(Calls(), IsEmpty());

    a.SetActive(true);
    a.SetActive(false);
    RunFrames(6);
    a.SetActive(true);
    RunFrames(1);
    // Created and started are heard once each, and started waits for the first frame spent
    // switched on. There is no step: the 12 frames before took exactly 0.2 seconds, ten steps of
    // 0.02, and one more frame is too short for another.
    EXPECT_THAT(Calls(), ElementsAre("a created", "a on", "a off", "a on", "a started", "a frame"));
}

TEST_F(SceneTest, AHandleEmptiesAtTheEndOfTheFrameAndStaysEmptyWhenItsSlotIsReused) {
    const Handle<Object> object = Instantiate(Named("a"));
    const Handle<Witness> component = object->Get<Witness>();
    object->Destroy();
    EXPECT_TRUE(object && component);

    RunFrames(1);
    // Takes a freed slot, which the old handles must not mistake for their own object.
    Instantiate(Named("b"));
    EXPECT_FALSE(object || component);
    EXPECT_THROW(object->Destroy(), std::logic_error);
}

TEST_F(SceneTest, HooksMayCreateAndDestroyAnything) {
    Object& a = Instantiate(Named("a"));
    Object& b = a.AddChild(Named("b"));
    b.Get<Witness>()->victim = Instantiate(Named("c"));
    a.Get<Witness>()->act = [&] {
        b.Destroy();
        a.Destroy();
        a.Destroy();
        // Children given to a parent that is already doomed must go with it.
        for (int i = 0; i < 100; ++i) a.AddChild(Named("lost"));
        Instantiate(Named("d"));
    };
    RunFrames(1);
    // Destroyed both directly and through its parent, yet removed once.
    EXPECT_EQ(std::ranges::count(calls, "b removed"), 1);
    EXPECT_EQ(std::ranges::count(calls, "d frame"), 0);
    // Only d is left; c was destroyed by b's removal hook.
    EXPECT_EQ(Scene::ObjectCount(), 1);
    EXPECT_TRUE(Scene::Find("d"));
}

TEST_F(SceneTest, NothingIsActivatedHalfwayThroughItsOwnCreation) {
    struct Builder : Witness {
        void OnCreated() override {
            // Adding and disabling a component inside the hook must not switch the object on early
            // or twice.
            GetObject().Add<Component>().SetEnabled(false);
            Witness::OnCreated();
        }
    };
    NewObject().Add<Builder>();
    EXPECT_THAT(Calls(), ElementsAre(" created", " on"));
}

TEST_F(SceneTest, AChildThatMovesAwayAsItIsRemovedDoesNotHideItsSiblings) {
    struct Leaver : Component {
        void OnRemoved() override {
            // Leaving changes the parent's list of children while that list is being taken down.
            GetObject().SetParent(nullptr);
            DestroyObject();
        }
    };
    Object& parent = NewObject();
    parent.AddChild("leaver").Add<Leaver>();
    parent.AddChild(Named("b"));
    parent.Destroy();
    RunFrames(1);
    EXPECT_EQ(std::ranges::count(calls, "b removed"), 1);
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(SceneTest, LoadingASceneSparesWhatIsKept) {
    Scene::Register("next", Named("next"));
    // Keeping a child spares the whole tree it belongs to, root included.
    Scene::Keep(Instantiate(Named("kept")).AddChild("inner"));
    Instantiate(Named("old"));
    RunFrames(30);
    Scene::Load("next");
    RunFrames(1);
    EXPECT_TRUE(Scene::Find("kept") && Scene::Find("next"));
    EXPECT_FALSE(Scene::Find("old"));
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
}

TEST_F(SceneTest, StepsFollowTheTimeScaleAndFramesDoNot) {
    Instantiate(Named("a"));
    // 240 frames are four seconds, which hold 200 steps of 0.02 seconds; at a quarter of the
    // speed, 50.
    for (auto [scale, steps] : {std::pair{1.f, 200}, {0.25f, 50}, {0.f, 0}}) {
        calls.clear();
        Time::scale = scale;
        RunFrames(240);
        EXPECT_EQ(std::ranges::count(calls, "a step"), steps);
        EXPECT_EQ(std::ranges::count(calls, "a frame"), 240);
    }
}

TEST_F(SceneTest, SteppedMotionIsDrawnEvenly) {
    struct Mover : Component {
        void OnPhysicsStep() override { GetObject().localPosition.x += 6; }
    };
    Object& object = NewObject();
    object.Add<Mover>();
    RunFrames(2);
    for (int i = 0; i < 12; ++i) {
        const float before = object.ToParentAsDrawn().origin.x;
        RunFrames(1);
        // Six units a step at 50 steps a second are 300 a second, or 5 a frame. The position
        // itself moves in jumps of 6, so what is drawn must be blended between steps.
        EXPECT_NEAR(object.ToParentAsDrawn().origin.x - before, 5, 1e-3);
    }
}

TEST_F(SceneTest, PlacementComposesAndSurvivesAChangeOfParent) {
    Object& panel = NewObject();
    panel.size = {100, 40};
    panel.localScale = Vec2(2);
    panel.localRotation = 90;
    Object& corner = panel.AddChild("corner", {-10, 0});
    corner.anchor = {1, 1};
    // The corner is at (50, 20) from the centre, and the offset makes it (40, 20). Doubled that is
    // (80, 40), and a quarter turn anticlockwise gives (-40, 80).
    EXPECT_LT(Distance(corner.Position(), {-40, 80}), 1e-3);

    corner.SetParent(nullptr);
    EXPECT_LT(Distance(corner.Position(), {-40, 80}), 1e-3);
    EXPECT_FLOAT_EQ(corner.localScale.x, 2);
    EXPECT_FLOAT_EQ(corner.localRotation, 90);
}

}  // namespace
}  // namespace rune
