/*
 * Drives the campaign through its map, briefing, levels and result panel, and reads the outcome
 * from the game's own static state. A test usually opens the map or starts a level through the
 * fixture, lets the driver run a number of frames, then checks the save data, the wagon or the
 * panel. Frames have to pass between an action and its check, since drives, wipes and pop-ups take
 * time. The save data is static and outlives a scene, so tests that overwrite a level slot keep
 * the old value and put it back at the end.
 */
#include <fstream>
#include <functional>

#include "frontend/map/horse_cart_controller.h"
#include "frontend/map/map_controls.h"
#include "frontend/map/map_loader.h"
#include "frontend/map/map_screen.h"
#include "frontend/map/mission_pop_up.h"
#include "level/map_file.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/text.h"
#include "platform/scene/scene.h"
#include "player/lives_controller.h"
#include "player/sound_manager.h"
#include "support/game_test.h"
#include "support/level_folder.h"

namespace rune {
namespace {

class CampaignTest : public GameTest {
protected:
    // The title has to be up before a test loads a scene of its own.
    CampaignTest() { Run({"until screen == title 200"}); }

    void OpenMap() {
        // Every slot is unlocked before the scene loads, so the tests can tap checkpoints far
        // along the road without playing up to them.
        for (int slot = 0; slot < SaveData::LEVEL_COUNT; ++slot) SaveData::UnlockLevel(slot, false);
        Scene::Load("map2");
        driver.Wait(90);
    }

    void Start(int slot) {
        OpenMap();
        // The level is chosen first and the game scene loaded after it, because the scene starts
        // whatever level is current. This path skips the briefing.
        MapTile::LoadLevel(slot);
        Scene::Load("game");
        driver.Wait(3);
    }

    /// With a bottled fairy, and three stars' worth of knights.
    void LoseWithAFairy() {
        StartEmptyLevel("first_watch");
        Spawn(ELEMENT::FAIRY, {BALLOON_SHAPE::V});
        driver.Wait(150);
        Draw(SHAPE::V);
        // Set to the three-star mark so that the outcome alone decides the stars: a win after the
        // revival saves 3, a declined offer saves 0 despite the same count. The 7 coins serve the
        // later checks in the same way.
        GameController::killCount = Level::instance->threeStarsThreshold;
        GameController::coinCount = 7;
        // This knight shows a rune that is never drawn and starts low, so it ends the run and
        // brings up the fairy's offer. The 300 frames after that prove that the result panel stays
        // away while the offer is open.
        Spawn(ELEMENT::REGULAR, {BALLOON_SHAPE::Z}, {100, -190});
        Run({"until buttons has use_fairy 900", "wait 300", "expect count:result == 0"});
    }

    /// Whether an effect source holds that sound.
    static bool Holds(std::string_view name) {
        // Sources without a clip are passed over before their name is asked for. What counts is
        // the clip that a source has, not whether it is sounding at that moment.
        const SoundManager& sound = SoundManager::GetInstance();
        for (int i = 0; i < SoundManager::MAX_SOUNDS; ++i) {
            const AudioClip& clip = sound.EffectSource(i).Clip();
            if (!clip.resource.empty() && clip.SoundName() == name) return true;
        }
        return false;
    }

    static void ExpectParkedAt(int slot) {
        const HorseCartController& wagon = *HorseCartController::instance;
        const Vec2 lead = wagon.horse->Position() - wagon.cart->Position();
        EXPECT_LT(Distance(wagon.horse->Position(), MapLoader::checkpoints[slot]->Position()),
                  0.1f);
        // Measured in a straight line, not along the road. With a bend between horse and cart the
        // line would come out shorter than CART_DISTANCE, so this also proves that the pair stands
        // straight.
        EXPECT_NEAR(Length(lead), HorseCartController::CART_DISTANCE, 0.1f) << "bent at " << slot;
        // Sixteen sprites cover the circle in steps of 22.5 degrees. Adding 16 before the
        // remainder keeps the index from going negative: -90 gives -4, then 12, while 180 gives 8,
        // then 24, then 8 again.
        const int sector = (static_cast<int>(std::lround(AngleOf(lead) / 22.5f)) + 16) % 16;
        EXPECT_EQ(wagon.horse->Get<SpriteRenderer>()->sprite, wagon.horse->sprites[sector]);
        EXPECT_FALSE(wagon.cart->wheels->IsAnimRunning());
    }
};

TEST_F(CampaignTest, TheCartParksStraightAtEveryCheckpointFromBothSides) {
    OpenMap();
    ASSERT_EQ(MapLoader::checkpoints.size(), SaveData::LEVEL_COUNT);
    const int last = SaveData::LEVEL_COUNT - 1;
    for (int stop = 1; stop <= 2 * last; ++stop) {
        // Runs up the road and back down. With last = 3, the stops 1 to 6 give the slots 1, 2, 3,
        // 2, 1, 0, so the checkpoints between the ends are reached from both directions.
        const int slot = last - std::abs(last - stop);
        MapLoader::checkpoints[slot]->OnPointerDown();
        driver.Wait(100);
        ExpectParkedAt(slot);
    }
}

TEST_F(CampaignTest, TheCartTurnsBackFromAnywhereOnTheRoad) {
    OpenMap();
    // The drive is cut short after 1, 8, 15 and so on up to 85 frames, which catches the wagon in
    // the jolt, on the open road and close to parking. Wherever it was, 100 frames must bring it
    // back and park it.
    for (int frames = 1; frames < 90; frames += 7) {
        MapLoader::checkpoints[2]->OnPointerDown();
        driver.Wait(frames);
        MapLoader::checkpoints[0]->OnPointerDown();
        driver.Wait(100);
        ExpectParkedAt(0);
    }
}

TEST_F(CampaignTest, TheHorseLeadsTowardTheTargetAndEachTapJoltsThePair) {
    OpenMap();
    const HorseCartController& wagon = *HorseCartController::instance;
    const auto driveOffFor = [&](int slot) {
        const float from = wagon.horse->currentDistance;
        MapLoader::checkpoints[slot]->OnPointerDown();
        // The horse does not move at once after a tap, as the jolt comes first. The wait ends on
        // the first frame that changes its distance, or after 60 frames if it never sets off.
        for (int i = 0; i < 60 && wagon.horse->currentDistance == from; ++i) driver.Wait(1);
    };
    // Just off, the checkpoint left lies between the two.
    driveOffFor(2);
    const float cartAt = wagon.cart->currentDistance;
    ASSERT_LT(cartAt, MapLoader::checkpoints[0]->distance);
    MapLoader::checkpoints[0]->OnPointerDown();
    driver.Wait(1);
    // Turning round swaps the pair: the horse takes the place where the cart was, so that it leads
    // toward the new target instead of being pushed backward. The match is exact because the jolt
    // still holds it there.
    EXPECT_EQ(wagon.horse->currentDistance, cartAt);
    driver.Wait(100);
    ExpectParkedAt(0);

    driveOffFor(2);
    driver.Wait(20);
    // The first jolt must have died down, or the check after the second tap would pass on what was
    // left of it. Tapping the same target again must jolt the pair and still let it arrive.
    ASSERT_EQ(wagon.jolt, Vec2(0));
    MapLoader::checkpoints[2]->OnPointerDown();
    driver.Wait(3);
    EXPECT_NE(wagon.jolt, Vec2(0));
    driver.Wait(100);
    ExpectParkedAt(2);
}

TEST_F(CampaignTest, ADragPansTheMapEvenFromAButton) {
    OpenMap();
    for (const std::string button : {"play", "levels_tab"}) {
        const Vec2 from = drive::WhereIs(button);
        const Vec2 camera = PanCamera::instance->Position();
        // The stroke starts on the button and goes down 60 in three steps. The land follows the
        // finger, so the camera must rise by the same 60. Its starting height is read again for
        // the second button, since the first drag has already moved it.
        driver.Stroke(
            std::vector{from, from - Vec2(0, 20), from - Vec2(0, 40), from - Vec2(0, 60)});
        EXPECT_NEAR(PanCamera::instance->Position().y, camera.y + 60, 1) << button;
    }
}

TEST_F(CampaignTest, TheMapsPlayCloseAndShopButtonsAndTheFairysMakeNoClick) {
    const auto onMap = [this](std::string scene, std::vector<std::string> before) {
        // The scene and the lines are captured by copy, because the returned function runs long
        // after this call and its parameters are gone.
        return [this, scene, before] {
            OpenMap();
            Scene::Load(scene);
            driver.Wait(40);
            for (const std::string& line : before) Run({line});
        };
    };
    const auto offered = [this] { LoseWithAFairy(); };
    const struct {
        std::string where;
        std::function<void()> reach;
        std::string button;
    } presses[]{
        // The shop opened last stays open.
        {"fairy", offered, "use_fairy"},
        {"fairy", offered, "no_fairy"},
        {"map2", onMap("map2", {}), "play"},
        {"map2", onMap("map2", {"tap play", "wait 40"}), "close"},
        {"map", onMap("map", {}), "play"},
        {"map", onMap("map", {}), "spell_shop"},
    };
    for (const auto& [where, reach, button] : presses) {
        reach();
        // Getting to the button may itself have clicked, as the tap on play does before close.
        // That sound is stopped first so that it is not taken for one made by the button under
        // test.
        SoundManager::GetInstance().StopSound("clickstart");
        Run({"tap " + button, "wait 2"});
        EXPECT_FALSE(Holds("clickstart")) << where << " " << button;
        // A button may have started a change of scene. The wipe has to finish before the next row
        // loads its own.
        Run({"until wiping == 0 300"});
    }
}

TEST_F(CampaignTest, AnInvalidLevelTakesTheLevelListsPlayButtonAwayUntilAValidOne) {
    // Slot 5 is the button level_6, since the buttons count from 1.
    const std::string kept = SaveData::GetLevelName(5);
    SaveData::levels[5].levelName = "no such level";
    Scene::Load("map");
    driver.Wait(40);
    const MapScreen& screen = *Scene::Find("map")->Get<MapScreen>();
    Run({"tap level_6"});
    EXPECT_EQ(screen.texts[5]->text, "INVALID LEVEL!");
    EXPECT_FALSE(screen.button->IsActiveSelf());
    // The mark is left as it was, out of sight behind the play button that comes back.
    Run({"tap level_1", "expect buttons has play"});
    EXPECT_EQ(screen.texts[5]->text, "INVALID LEVEL!");
    const Rect mark = screen.texts[5]->GetObject().WorldRect();
    const Rect play = screen.button->WorldRect();
    // The rectangles have upright sides, so holding two opposite corners means holding the whole
    // mark.
    EXPECT_TRUE(play.Contains(mark.min) && play.Contains(mark.max));
    SaveData::levels[5].levelName = kept;
}

TEST_F(CampaignTest, TheBriefingShowsOnlyTheSetOfItsLayoutWithThatManyTexts) {
    OpenMap();
    SaveData::LEVEL_INFO& slot = SaveData::levels.at(MapTile::clickedCheckpointId);
    // The whole entry is copied, because both the layout and the three texts are overwritten
    // through the reference.
    const SaveData::LEVEL_INFO kept = slot;
    slot.text1 = "first", slot.text2 = "second", slot.text3 = "third";
    const std::vector<std::string> expected[]{
        {"first"}, {"first", "second"}, {"first", "second", "third"}};
    for (int layout = 0; layout < 3; ++layout) {
        // Layout 0 shows one text, layout 1 two and layout 2 three, so the number serves as the
        // index of the set and of the expected list alike.
        slot.layout = static_cast<SaveData::LAYOUT>(layout);
        Run({"tap play", "wait 40"});
        const MissionPopUpController& mission = *MissionPopUpController::instance;
        for (int set = 0; set < 3; ++set)
            EXPECT_EQ(mission.sets[set]->IsActiveSelf(), set == layout) << layout;
        const std::span<const Handle<Text>> texts[]{mission.set1Texts, mission.set2Texts,
                                                    mission.set3Texts};
        std::vector<std::string> shown;
        for (const Text* text : texts[layout]) shown.push_back(text->text);
        EXPECT_EQ(shown, expected[layout]);
        // The pop-up must be gone before the next round taps play again.
        Run({"tap close", "wait 60"});
    }
    slot = kept;
}

TEST_F(CampaignTest, TheMapCanOpenAtACheckpointWhereTheRoadStarts) {
    OpenMap();
    MovingMapElement &horse = *HorseCartController::instance->horse,
                     &cart = *HorseCartController::instance->cart;
    // As the map opens: the horse draws ahead of the cart, and the first checkpoint is tapped.
    horse.PutAt(0);
    horse.targetDistance = HorseCartController::CART_DISTANCE;
    cart.PutAt(0);
    MapLoader::checkpoints[0]->distance = 0;
    MapLoader::checkpoints[0]->OnPointerDown();
    driver.Wait(100);
    // Parking the horse at distance 0 would put the cart before the start of the road, at minus
    // CART_DISTANCE. So the cart stops at 0 and the horse stays one length ahead of the
    // checkpoint.
    EXPECT_EQ(horse.currentDistance, HorseCartController::CART_DISTANCE);
    EXPECT_EQ(cart.currentDistance, 0);
    EXPECT_FALSE(cart.wheels->IsAnimRunning());
}

TEST_F(CampaignTest, TheCartDrivesToTheFarEndOfTheLongestRoadAndBack) {
    // Two checkpoints side by side, the second at the end of a road that runs out as far as the
    // map may reach and back.
    PellmarEditor::Level file{.maxX = 2};
    const auto checkpoint = [](int id) {
        // The properties begin as an empty set rather than as nothing, because the next line
        // dereferences them to add the id.
        PellmarEditor::TileLayer::Tile tile{.tile = "checkpoint_meadow", .properties = {{}}};
        (*tile.properties)["checkpoint_id"].i = id;
        return tile;
    };
    // The plain tile in the middle puts the second checkpoint two tile widths along, which is
    // where the last node of the road lies.
    file.tileLayers.push_back({"tiles", {checkpoint(0), {.tile = "meadow"}, checkpoint(1)}});
    const float far = MapFile::MOST_REACH - 2 * MapLoader::TILEW;
    PellmarEditor::Path road;
    for (const Vec2 node : {Vec2(0, 0), Vec2(0, far), Vec2(2 * MapLoader::TILEW, 0)})
        road.nodes.push_back({node.x, node.y});
    road.Recalculate();
    file.pathLayers.push_back({"paths", {road}});
    const LevelFolder resources;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // OpenMap reads the map. The folder object has to live until then.
    std::ofstream(resources.AddResource("map"), std::ios::binary) << file.SerializeToBytes();
    OpenMap();
    ASSERT_EQ(MapLoader::checkpoints.size(), 2u);
    // Together with the check on the second checkpoint below, this pins the road between 99% of
    // the longest length and the longest itself.
    ASSERT_LE(MapFile::RoadOf(MapLoader::ReadMap()).length, MapFile::MOST_LENGTH);

    MovingMapElement& horse = *HorseCartController::instance->horse;
    const float end = MapLoader::checkpoints[1]->distance;
    ASSERT_GT(end, 0.99f * MapFile::MOST_LENGTH);
    // Two seconds short of it, as if it had driven there. Each frame takes it a step further.
    horse.PutAt(end - 2 * MovingMapElement::VELOCITY);
    HorseCartController::instance->cart->PutAt(horse.currentDistance -
                                               HorseCartController::CART_DISTANCE);
    MapLoader::checkpoints[1]->OnPointerDown();
    // The distance covered in one frame at 60 frames a second. Far along the road a float can't
    // hold every sum exactly: between 2^20 and 2^21 neighbouring values lie 0.125 apart. A step
    // that rounded to nothing would leave the horse stuck, hence the check on every frame.
    const float step = MovingMapElement::VELOCITY / 60;
    for (int frame = 0; frame < 300 && horse.currentDistance != end; ++frame) {
        const float from = horse.currentDistance;
        driver.Wait(1);
        // Past the jolt, and short of the last step.
        if (horse.currentDistance != from && horse.currentDistance != end) {
            ASSERT_NEAR(horse.currentDistance - from, step, 0.125f) << frame;
        }
    }
    // Exact on purpose: the last step has to end on the checkpoint, neither short of it nor
    // beyond.
    EXPECT_EQ(horse.currentDistance, end);

    // And back toward the first, horse first: from where the cart stood, past the jolt.
    const float cartAt = HorseCartController::instance->cart->currentDistance;
    MapLoader::checkpoints[0]->OnPointerDown();
    driver.Wait(100);
    EXPECT_TRUE(horse.IsMoving());
    // Counted from the cart's old place, as the horse starts there after turning. Of the 100
    // frames the jolt may use up to 40, and the rest must each bring a full step.
    EXPECT_LT(horse.currentDistance, cartAt - 60 * step);
}

TEST_F(CampaignTest, KeepsTheBestResultAndPaysEachRunOnce) {
    constexpr int SLOT = 3;
    const auto finishWith = [&](int stars) {
        Start(SLOT);
        const Level& level = *Level::instance;
        EXPECT_EQ(level.levelObjective, Level::OBJECTIVE::SURVIVE_X_TIME);
        const int secondsLeft = stars == 2 ? level.twoStarsThreshold : level.oneStarThreshold;
        // The clock is set right on a star threshold and the wizard is killed at once, so the run
        // ends with a known result. The whole seconds left are also the score that is expected in
        // the save.
        GameController::timeLeft = static_cast<float>(secondsLeft);
        GameController::coinCount = 7;
        GameController::KillWizard();
        driver.Wait(400);
        return secondsLeft;
    };
    // The best run comes second. The first must be replaced by it, and the third, being worse,
    // must not replace it.
    finishWith(1);
    const int best = finishWith(2);
    finishWith(1);

    // Three runs at 7 coins, each paid once. Coins add up even for a run that does not improve the
    // score.
    EXPECT_EQ(SaveData::GetCoinsAmount(), 21);
    EXPECT_EQ(SaveData::GetStarsAchieved(SLOT), 2);
    EXPECT_EQ(SaveData::GetScore(SLOT), best);
    EXPECT_EQ(LivesController::GetSaveDataForLevel(SLOT).starsAchieved, 2);
    EXPECT_EQ(LivesController::GetSaveDataForLevel(SLOT).score, best);
}

TEST_F(CampaignTest, ALevelCanStillBeWonAfterTheFairysRevival) {
    LoseWithAFairy();
    // The run goes on after the revival and ends in a win with the preset kills: three stars, the
    // next level unlocked and no life lost.
    Run({"tap use_fairy", "until gameOver == 0 600", "expect count:result == 0",
         "until count:result == 1 3000", "wait 400", "expect popup == NONE",
         "expect store:level0stars == 3", "expect store:level1unl == 1", "expect lives == 5"});
    // The save holds exactly the coins of this run, so the interrupted ending did not pay them a
    // first time.
    EXPECT_EQ(SaveData::GetCoinsAmount(), GameController::coinCount);
}

TEST_F(CampaignTest, DecliningTheFairyLosesTheLevelAndOneLife) {
    LoseWithAFairy();
    // The stars stay at 0 although the kills would be enough for three, while the 7 coins are
    // kept. Retry must also clear the game over and set time running again.
    Run({"tap no_fairy", "until count:result == 1 200", "wait 400", "expect popup == NONE",
         "expect store:level0stars == 0", "expect coins == 7", "expect lives == 4", "tap retry",
         "wait 5", "expect gameOver == 0", "expect timeScale == 1", "expect count:result == 0"});
}

TEST_F(CampaignTest, EscapeDeclinesTheFairyAndLeavesTheResultForTheMap) {
    LoseWithAFairy();
    // The first escape answers the fairy's offer, the second leaves the result panel. The 60
    // frames between them let the panel settle.
    Run({"escape", "until count:result == 1 200", "expect store:level0stars == 0", "wait 60",
         "escape", "until screen == map2 300"});
}

// The program started again leads back from a level to the map that it first would.
TEST_F(CampaignTest, AGameStartedAgainReturnsToTheCheckpointMap) {
    GameController::previousSceneName = "map";  // As the level list leaves it.
    Run({"restart"});
    EXPECT_EQ(GameController::previousSceneName, "map2");
}

TEST_F(CampaignTest, EveryLevelLeftAloneEndsAtTheResultPanel) {
    for (int slot = 0; slot < SaveData::LEVEL_COUNT; ++slot) {
        SCOPED_TRACE(SaveData::GetLevelName(slot));
        Start(slot);
        // The limit of 9000 frames is what fails the test if a level never comes to an end by
        // itself.
        Run({"until count:result == 1 9000", "expect popup == NONE"});
    }
}

TEST_F(CampaignTest, ADragPassesOverPositionsThatAreNotFinite) {
    OpenMap();
    const Vec2 middle = Camera::View().Center(), start = PanCamera::instance->Position();
    constexpr float INF = std::numeric_limits<float>::infinity(), STEP = 40;
    // The real positions are the middle, 40 below it and 80 below it, with the others mixed in
    // between. Had one of those reached the camera, its position would have become NaN or infinite
    // and stayed that way.
    const Vec2 drag[] = {middle,   {NAN, NAN},  middle - Vec2(0, STEP),
                         {INF, 0}, {-INF, INF}, middle - Vec2(0, 2 * STEP)};
    driver.Stroke(drag);
    // The land follows the finger, as far as it went between real positions.
    const Vec2 end = PanCamera::instance->Position();
    ASSERT_TRUE(IsFinite(end));
    // Two steps of 40 make 80, as if the positions in between had not been there.
    EXPECT_NEAR(end.y - start.y, 2 * STEP, 0.01f);
    EXPECT_EQ(end.x, start.x);
    // The map must still take a tap after such a drag.
    Run({"tap checkpoint_1"});
}

TEST_F(CampaignTest, ALevelThatCannotBeLoadedLeavesTheChosenOneInPlay) {
    OpenMap();
    MapLoader::checkpoints[2]->OnPointerDown();
    driver.Wait(100);
    const Handle<Level> chosen = Level::instance;

    // A knight that has no balloons to draw from, and a level that is not there at all.
    PellmarEditor::Level file{.maxX = 1};
    file.tileLayers.push_back({"tiles", {{}, {"enemy_regular"}}});
    file.properties["time"].f = 1;
    const LevelFolder levels;
    const std::string broken = "broken";
    std::ofstream(levels.Add(broken)) << file.SerializeToBytes();
    const std::string kept = SaveData::GetLevelName(5);
    // The first name has a file whose knight cannot be set up, the second has no file. Both must
    // leave the level, its index, the clicked checkpoint and the wagon at slot 2.
    for (const std::string& name : {broken, std::string("no such level")}) {
        SaveData::levels[5].levelName = name;
        MapLoader::checkpoints[5]->OnPointerDown();
        driver.Wait(100);
        EXPECT_EQ(Level::instance, chosen);
        EXPECT_EQ(Level::instance->levelIndex, 2);
        EXPECT_EQ(MapTile::clickedCheckpointId, 2);
        ExpectParkedAt(2);
    }
    SaveData::levels[5].levelName = kept;

    MapLoader::instance->PlayPressed();
    Scene::Load("game");
    // Playing on proves that the earlier choice is not merely still recorded but can be started.
    Run({"wait 600", "expect screen == game", "expect level == " + SaveData::GetLevelName(2)});
}

}  // namespace
}  // namespace rune
