/*
 * Plays effects and music by name and reads the result from the manager's audio sources. Effects
 * share a small pool, which Pool spells out in slot order, while music has a source of its own
 * whose volume is checked. The settings come from the store and count once RefreshSettings has
 * read them.
 */
#include "player/sound_manager.h"

#include <set>

#include "platform/scene/scene.h"
#include "platform/storage/store.h"
#include "support/engine_test.h"

namespace rune {
namespace {

constexpr auto MAIN = SoundManager::MUSIC::MAIN;

class SoundManagerTest : public EngineTest {
protected:
    /// The name on each source that has one, in the pool's order.
    std::string Pool() const {
        std::string names;
        for (int i = 0; i < SoundManager::MAX_SOUNDS; ++i) {
            const AudioClip& clip = sound.EffectSource(i).Clip();
            // Slots without a clip are skipped, so a gap in the pool does not show.
            if (!clip.resource.empty()) names += clip.SoundName() + " ";
        }
        return names;
    }

    SoundManager& sound = SoundManager::GetInstance();
};

TEST_F(SoundManagerTest, DropsARepeatWithinEightFrames) {
    sound.PlaySound("tick");
    // After seven frames the repeat is dropped; after one more it plays.
    RunFrames(7);
    sound.PlaySound("tick");
    EXPECT_EQ(Pool(), "tick ");
    RunFrames(1);
    sound.PlaySound("tick");
    EXPECT_EQ(Pool(), "tick tick ");
    // Both earlier ticks give way to a single one, although no frame has passed.
    sound.PlaySound("tick", 1, false, 0, /*stopSameSound=*/true);
    EXPECT_EQ(Pool(), "tick ");
}

TEST_F(SoundManagerTest, TheEighthEffectCutsOffTheFirst) {
    // The pool holds seven, so neigh takes the slot of tick. The two bells share a frame but have
    // another sound between them, and neither is dropped.
    for (auto name : {"tick", "bell", "best", "bell", "skid", "cloth", "woosh", "neigh"}) {
        sound.PlaySound(name);
    }
    EXPECT_EQ(Pool(), "neigh bell best bell skid cloth woosh ");
    sound.StopSound("bell");
    EXPECT_EQ(Pool(), "neigh best skid cloth woosh ");
    EXPECT_THROW(sound.PlaySound("kazoo"), std::out_of_range);
}

TEST_F(SoundManagerTest, VariesItsClipsWithoutTouchingTheGamesRandomNumbers) {
    Random::Seed(7);
    std::set<std::string> heard;
    for (int i = 0; i < 200; ++i) {
        sound.PlaySound("balloon_explosion");
        heard.insert(sound.EffectSource(0).Clip().resource);
    }
    EXPECT_GE(heard.size(), 4u);
    // The first value drawn after seeding must still be the first of a fresh stream, so choosing
    // clips drew nothing from the shared one.
    EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

TEST_F(SoundManagerTest, EachSettingSilencesOnlyItsOwnKind) {
    Store::DeleteAll();
    Store::SetInt("prefsSfxEnabled", 0);
    sound.RefreshSettings();
    sound.PlaySound("bell");
    EXPECT_TRUE(sound.PlayMusic(MAIN));
    sound.StopMusic();

    Store::DeleteAll();
    Store::SetInt("prefsMsxEnabled", 0);
    sound.RefreshSettings();
    sound.PlaySound("tick");
    EXPECT_FALSE(sound.PlayMusic(MAIN));
    // Also proves that the bell above made no sound, as it would be listed here.
    EXPECT_EQ(Pool(), "tick ");
    Store::DeleteAll();
}

TEST_F(SoundManagerTest, MusicRestartsOnlyAfterAStop) {
    EXPECT_TRUE(sound.PlayMusic(MAIN));
    // Already playing, so it does not start again, but the new volume is taken.
    EXPECT_FALSE(sound.PlayMusic(MAIN, 0.5f));
    EXPECT_EQ(sound.MusicSource().Volume(), 0.5f);
    sound.StopMusic();
    EXPECT_EQ(sound.MusicSource().Volume(), 0);
    EXPECT_TRUE(sound.PlayMusic(MAIN));
}

TEST_F(SoundManagerTest, AFadeEndsOnItsTargetAndSilenceStopsTheMusic) {
    sound.PlayMusic(MAIN);
    // The second number is the change in volume per frame: from 1 down to 0.5 by 0.1 takes the
    // five frames run below.
    EXPECT_TRUE(sound.FadeOutMusic(0.5f, 0.1f));
    // Accepted, but the fade under way carries on.
    EXPECT_TRUE(sound.FadeOutMusic(1, 1));
    RunFrames(5);
    EXPECT_EQ(sound.MusicSource().Volume(), 0.5f);
    sound.FadeOutMusic(0, 0.2f);
    // 0.5, 0.3, 0.1, and the last step stops at 0 instead of passing it.
    RunFrames(3);
    EXPECT_EQ(sound.MusicSource().Volume(), 0);
    EXPECT_FALSE(sound.FadeOutMusic(1, 1));
}

TEST_F(SoundManagerTest, OutlivesASceneLoadAndASecondCopy) {
    const Handle<SoundManager> first = sound;
    Scene::Register("with a copy", [](Object& root) { root.Add<SoundManager>(); });
    Scene::Load("with a copy");
    RunFrames(2);
    EXPECT_EQ(&SoundManager::GetInstance(), first.Get());
    // The second copy is gone together with the object that carried it.
    EXPECT_EQ(Scene::ObjectCount(), 1);
}

}  // namespace
}  // namespace rune
