/*
 * Runs tweens, animator clips, falling bodies and particles frame by frame and compares where
 * things are, or when callbacks ran, with times worked out by hand. A frame lasts a sixtieth of a
 * second, so half a second is 30 frames. Callbacks note the frame count or a tally, which the test
 * reads once the frames have run. The frame pacer and the line helpers are called directly,
 * without an engine.
 */
#include "platform/animation/animator.h"
#include "platform/core/polyline.h"
#include "platform/core/time.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "platform/window/frame_pacer.h"
#include "support/engine_test.h"

namespace rune {
namespace {

using MotionTest = EngineTest;

TEST_F(MotionTest, ATweenEasesOutFromWhereItsTurnFindsIt) {
    Object& object = NewObject();
    int completed = 0;
    Tween::MoveX(object, 120, 1).SetDelay(0.5f).OnComplete([&] { ++completed; });
    // Moved after the tween was made but before its delay is over, so the tween must start from
    // 20.
    object.localPosition.x = 20;
    RunFrames(60);
    // After 60 frames the tween is half a second into its second. Easing out has covered 1 - 0.5 *
    // 0.5 = 0.75 of the way: 20 + 0.75 * 100 = 95.
    EXPECT_NEAR(object.localPosition.x, 95, 0.01);
    RunFrames(30);
    EXPECT_EQ(object.localPosition.x, 120);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(MotionTest, OnlyUnscaledDelaysIgnoreTheTimeScale) {
    // At a quarter of the speed one second takes 240 frames; at zero the scaled delay never ends
    // and its mark stays 0.
    for (auto [scale, dueAt] : {std::pair{1.f, 60}, {0.25f, 240}, {0.f, 0}}) {
        Engine::Reset();
        Time::scale = scale;
        int scaled = 0, unscaled = 0;
        Tween::After(NewObject(), 1, [&] { scaled = Time::FrameCount(); });
        Tween::After(NewObject(), 1, [&] { unscaled = Time::FrameCount(); }).Unscaled();
        RunFrames(300);
        EXPECT_EQ(scaled, dueAt);
        EXPECT_EQ(unscaled, 60);
    }
}

TEST_F(MotionTest, TweensDieWithTheirOwnerAndMayKillEachOther) {
    Object& mortal = NewObject();
    Object& other = NewObject();
    Tween::After(mortal, 0.5f, [] { FAIL(); });
    Tween::Sequence(other).Append(Tween::Scale(mortal, 2, 1));
    Tween::After(other, 0.1f, [&] {
        mortal.Destroy();
        Tween::KillAll(other);
        // Many tweens are added while a tween's callback is still running, so the list may grow
        // under it. Their empty callbacks must be harmless too.
        for (int i = 0; i < 100; ++i) Tween::After(other, 0, {});
    });
    // Due at the same moment as the callback above but created after it, so it must be killed
    // before its turn comes.
    Tween::MoveX(other, 5, 0.1f).OnComplete([] { FAIL(); });
    RunFrames(61);
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(MotionTest, ASequencePlaysItsMembersInTurnOnEveryLoop) {
    Object& object = NewObject();
    std::vector<int> marks;
    Tween::Sequence(object)
        .Append(Tween::MoveX(object, 10, 0.5f).SetLoops(2, LoopType::Yoyo))
        .Join(Tween::Scale(object, 3, 0.25f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { marks.push_back(Time::FrameCount()); })
        .SetLoops(2);
    // Half a second in, the yoyo is at its far end, and the joined scale, half as long, has
    // finished.
    RunFrames(30);
    EXPECT_NEAR(object.localPosition.x, 10, 0.01);
    EXPECT_EQ(object.localScale.x, 3);
    RunFrames(200);
    EXPECT_EQ(object.localPosition.x, 0);
    // One round is two half-second moves and a half-second pause, 1.5 seconds, so the callback
    // runs at frames 90 and 180.
    EXPECT_EQ(marks, (std::vector{90, 180}));
}

TEST_F(MotionTest, OverlappingShakesEndWhereTheyBegan) {
    Object& object = NewObject();
    Tween::Shake(object, 0.5f, {8, 8}, 20);
    RunFrames(4);
    EXPECT_GT(Length(object.localPosition), 0.1);
    // Begins while the first shake still holds the object off its place; taking that spot as home
    // would leave it displaced.
    Tween::Shake(object, 0.5f, {8, 8}, 20);
    RunFrames(40);
    EXPECT_LT(Length(object.localPosition), 1e-3);
}

TEST_F(MotionTest, AnAnimatorKeepsATriggerUntilItCanBeTaken) {
    Object& object = NewObject();
    auto& animator = object.Add<Animator>();
    std::vector<int> events;
    animator.AddClip("In", 1)
        .Move(object, {{0, {0, 0}}, {1, {60, 0}, Ease::Linear}})
        .Event(0.5f,
               [&] {
                   events.push_back(Time::FrameCount());
                   animator.SetTrigger("Proceed");
               })
        .On("Proceed", "Out", true);
    animator.AddClip("Out", 1).Then("Rest");
    animator.AddClip("Rest", 1).Loop();
    EXPECT_THROW(animator.SetTrigger("Misspelt"), std::logic_error);

    // The clip plays on although scaled time stands still.
    Time::scale = 0;
    object.SetActive(false);
    animator.SetTrigger("In");
    RunFrames(10);
    object.SetActive(true);
    RunFrames(45);
    // The object wakes at frame 10 and the event is half a second into the clip: 10 + 30 = 40.
    EXPECT_EQ(events, std::vector{40});
    // The trigger was set 15 frames ago, yet the clip still plays: 45 of its 60 frames give 0.75 *
    // 60 = 45. It is left only at its end, at frame 70.
    EXPECT_NEAR(object.localPosition.x, 45, 0.01);
    RunFrames(20);
    EXPECT_EQ(animator.CurrentClip(), "Out");
    RunFrames(200);
    EXPECT_EQ(animator.CurrentClip(), "Rest");
}

TEST_F(MotionTest, BodiesPassThroughEachOtherAndRestOnTheFloor) {
    struct Listener : Component {
        void OnImpact(Object& other) override { hits.push_back(other.name); }
        std::vector<std::string> hits;
    };
    Object& floor = NewObject();
    floor.name = "floor";
    floor.Add<Collider>().size = {400, 20};
    std::vector<Object*> balls;
    for (const float height : {60.f, 100.f}) {
        balls.push_back(&floor.AddChild("ball", {0, height}));
        balls.back()->Add<RigidBody>().radius = 5;
        balls.back()->Add<Listener>();
    }
    RunFrames(120);
    for (const Object* ball : balls) {
        // The floor's top is at 10 and the radius is 5, so both balls rest at 15, in the same
        // place.
        EXPECT_NEAR(ball->Position().y, 15, 0.5);
        EXPECT_EQ(ball->Get<Listener>()->hits, std::vector<std::string>{"floor"});
    }
}

// A game started again in the same program must look as the first did, down to its shreds.
TEST_F(MotionTest, AfterAResetParticlesScatterAsTheFirstOnesDid) {
    const Sprite dot{};
    const auto burst = [&] {
        Engine::Reset();
        auto& particles = NewObject().Add<ParticleSystem>();
        particles.sprites = {&dot, 1};
        particles.burst = 50;
        particles.lifetime = {0.1f, 2};
        particles.Play();
        std::vector<int> alive;
        // Lifetimes end at two seconds, 120 frames, so 130 frames outlast the longest. The counts
        // along the way reveal the random lifetimes.
        for (int frame = 0; frame < 130; ++frame) {
            alive.push_back(particles.Count());
            RunFrames(1);
        }
        return alive;
    };
    const std::vector<int> first = burst();
    EXPECT_EQ(first.back(), 0);
    EXPECT_EQ(burst(), first);
}

TEST(FramePacer, TheGameRunsAtOneSpeedOnEveryScreen) {
    for (const int hertz : {30, 60, 75, 144}) {
        FramePacer pacer;
        int frames = 0;
        for (int i = 0; i < 10 * hertz; ++i) {
            // The jitter cancels out over each pair of frames, so ten seconds still add up to 600.
            const int due = pacer.FramesDue(1.0 / hertz + (i % 2 ? 0.001 : -0.001));
            EXPECT_TRUE(hertz != 60 || due == 1) << "jitter dropped or doubled a frame";
            frames += due;
        }
        EXPECT_NEAR(frames, 600, 1) << hertz << " Hz";
    }
    // A stall of 30 seconds would be 1800 frames; the pacer gives its maximum instead of catching
    // up.
    EXPECT_EQ(FramePacer().FramesDue(30), FramePacer::MOST_FRAMES_AT_ONCE);
}

TEST(Polyline, SimplifyingKeepsCornersAndASplineIsTravelledEvenly) {
    const std::vector<Vec2> points{{0, 0}, {10, 0.5f}, {100, 0}, {100.5f, 40}, {100, 100}};
    // The second and fourth points lie half a unit off the straight lines, within the tolerance of
    // 1.
    EXPECT_EQ(SimplifyLine(points, 1), (std::vector{points[0], points[2], points[4]}));

    const Spline spline(std::vector<Vec2>{{0, 0}, {20, 0}, {100, 0}});
    // Halfway is measured along the length, so it is near 50 and not at the middle key, 20.
    EXPECT_NEAR(spline.PointAt(0.5f).x, 50, 1);
    EXPECT_EQ(spline.PointAt(7), Vec2(100, 0));
}

}  // namespace
}  // namespace rune
