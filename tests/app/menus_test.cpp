/*
 * Plays the game through scripted taps and waits, then compares the screen, the static state and
 * the store with what each menu, pop-up, owl or notice should have done. What a player would have
 * earned or received is planted first, by store steps or by setting static fields. Those fields
 * are set between reaching the title and pressing start where an owl is wanted, since the press is
 * what brings it up. A restart step drops what is only in memory, so checks after it prove what
 * was saved.
 */
#include <cmath>
#include <set>

#include <fmt/core.h>
#include <fmt/format.h>

#include "frontend/map/map_loader.h"
#include "frontend/map/map_screen.h"
#include "frontend/menus.h"
#include "frontend/popups/fairy_pop_up.h"
#include "frontend/popups/pop_up.h"
#include "frontend/popups/pop_up_controller.h"
#include "frontend/popups/settings_menu.h"
#include "frontend/service_screens.h"
#include "frontend/shop/shop_helpers.h"
#include "frontend/shop/shop_pages.h"
#include "game/hud/coin_chest.h"
#include "game/spells/spell_book.h"
#include "game/wizard/wizard.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text.h"
#include "platform/scene/scene.h"
#include "platform/services/adverts.h"
#include "platform/services/games_service.h"
#include "platform/services/notices.h"
#include "platform/storage/store.h"
#include "player/lives_controller.h"
#include "player/services/level_feedback.h"
#include "player/services/remote_settings_manager.h"
#include "player/services/social_helper.h"
#include "player/sound_manager.h"
#include "support/game_test.h"

namespace rune {
namespace {

// The helpers build on each other: PressStart needs the title to be up, and OpenSettings does both
// before it taps. Since a restart throws the player out of the menus, tests call them again after
// one.
class MenusTest : public GameTest {
protected:
    void ReachTitle() { Run({"until screen == title 400", "wait 90"}); }
    void PressStart() { Run({"tap start", "wait 60"}); }

    void OpenSettings() {
        ReachTitle();
        PressStart();
        Run({"tap settings", "wait 35"});
    }

    // The gap follows every press, the last one too, so a tap straight after this call comes
    // framesApart frames after the final press and can still count as part of the series.
    void PressHiddenButton(int times, int framesApart) {
        for (int i = 0; i < times; ++i) Run({"tap hidden", "wait " + std::to_string(framesApart)});
    }

    /// Loses a run with no points, which equals the best of a fresh save, and asks for another.
    void LoseAndPlayAgain() {
        // The pop-up and its button are waited for separately, so the tap does not depend on how
        // long the button takes to follow the pop-up.
        Run({"level classic", "until popup == GAME_OVER 6000", "until buttons has play_again 400",
             "tap play_again", "wait 60"});
    }

    // Silence can come from either side: a volume of zero, or a source with no clip to play. Both
    // have to be ruled out.
    static bool MusicIsHeard() {
        const AudioSource& music = SoundManager::GetInstance().MusicSource();
        return music.Volume() > 0 && music.Clip() != AudioClip();
    }

    // Has to run after the title is reached and before start is pressed, because that press
    // decides which pop-up comes first.
    static void RestoreConsentQuestion() {
        Adverts::Reset(true);
        Adverts::LoadConsentDialog();
    }

    // The name stays the same on every call, so posting the same body again after a restart stands
    // for the same message arriving in a later session.
    static void PostMessage(const std::string& body) {
        RemoteSettingsManager::RS_loaded = RemoteSettingsManager::RS_PopUpEnabled = true;
        RemoteSettingsManager::RS_PopUpSaveDataName = "news";
        RemoteSettingsManager::RS_PopUpBody = body;
    }
};

TEST_F(MenusTest, WhatIsBoughtAppearsInTheNextGame) {
    Run({"store coins 3000"});
    ReachTitle();
    PressStart();
    // The spell is bought on the page as it opens, while the wizard and the background below are
    // bought after one step of next. The 3000 coins have to cover all three.
    Run({"tap shop", "wait 35", "tap spells", "wait 35", "tap buy", "tap back", "wait 35"});
    EXPECT_EQ(SaveData::lastUnlockedSpell, SPELL::SLOW);
    for (const std::string page : {"wizards", "backgrounds"})
        Run({"tap " + page, "wait 35", "tap next", "wait 30", "tap buy", "tap back", "wait 35"});
    // From here on only the save can know of the purchases.
    Run({"restart"});

    StartEmptyLevel();
    EXPECT_TRUE(GameController::instance->backgroundDrumlock->IsActive());
    const Object& wizard = *GameController::currentCharacter;
    EXPECT_EQ(wizard.GetInChildren<SpriteRenderer>()->sprite->page->atlas, "wizard_wicked_witch");
    // The draw is random, yet a single value can be expected, because SLOW is the only spell that
    // this save has bought.
    EXPECT_EQ(SpawnController::GetRandomSpell(), SPELL::SLOW);
}

// A locked item is dimmed on the counter as in its frame, and neither is dimmed once it is bought.
TEST_F(MenusTest, TheShopShowsEveryLockedItemOneWay) {
    Run({"store coins 30000"});
    ReachTitle();
    PressStart();
    Run({"tap shop", "wait 35"});
    // The face of the random wizard. The page has to show some other face, so that the dimming is
    // judged on a particular wizard.
    const Sprite* surprise = SpriteLibrary::Get("wizard_shop/random/face");
    for (const auto& [name, popUp] : {std::pair{"wizards", "SHOP_WIZARDS"},
                                      {"spells", "SHOP_SPELLS"},
                                      {"backgrounds", "SHOP_BACKGROUNDS"}}) {
        Run({std::string("tap ") + name, "wait 35", "tap next", "wait 40"});
        const auto& page = *Scene::Find(popUp)->GetInChildren<ShopPage>();
        // Copied before the purchase, and taken from the page itself, so the test holds whatever
        // shade the page uses.
        const Color locked = page.lockedColor;
        EXPECT_EQ(page.toyImage->color, locked) << name;
        // The extra pictures differ by page type. The cast gives null on the other pages, which
        // then have only their toy checked.
        if (const auto* wizards = dynamic_cast<const ShopPopUp*>(&page)) {
            EXPECT_EQ(wizards->bodyImage->color, locked);
            EXPECT_NE(wizards->faceImage->sprite, surprise);
        }
        // Kept outside the condition because the flask is looked at again after the purchase.
        const auto* spells = dynamic_cast<const ShopSpellsPopUp*>(&page);
        if (spells) {
            EXPECT_EQ(spells->silhouetteImage->color, locked);
            EXPECT_EQ(spells->flaskImage->color, locked);
        }

        // The page stays open through the purchase, so the references taken above still show its
        // present state. It is left only by the back tap at the end of the round.
        Run({"tap buy", "wait 60"});
        EXPECT_EQ(page.toyImage->color, WHITE) << name;
        if (spells) {
            EXPECT_EQ(spells->flaskImage->color, WHITE);
        }
        Run({"tap back", "wait 35"});
    }
}

/// Where a label's letters and their outline are drawn: the text shrinks to the box it is given,
/// and with no box it takes the room it measures.
Rect DrawnLetters(const Text& label) {
    // With a box 100 wide and letters 40 wide, left comes to -50, -20 and 10 for a side of 0, 0.5
    // and 1: flush left, centred and flush right. With a box of 0 the letters hang from the origin
    // by the same share of their own width.
    const Vec2 letters = label.Measure();
    const float box = label.GetObject().Size().x;
    // Relies on the alignments being numbered 0, 1 and 2 from left to right; another order would
    // put the letters in the wrong place.
    const float side = static_cast<float>(label.align) / 2;
    const float left = (side - 0.5f) * box - side * letters.x;
    const Rect local{{left, -letters.y / 2}, {left + letters.x, letters.y / 2}};
    // The outline is added before the transform, so it grows and shrinks with the label's scale.
    return label.GetObject().ToWorld().Bounds(
        Rect{local.min - label.outline, local.max + label.outline});
}

// Touching edges count as inside. The order of the arguments matters: the first has to lie within
// the second.
bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

// A label stays on its tile, with room beside its icon and its toggle, or, as a count, on the
// icon's corner and inside the well whatever the number.
TEST_F(MenusTest, EveryLabelKeepsToItsTileAndClearOfItsIcon) {
    constexpr float ROOM = 8;
    OpenSettings();
    for (const char* name : {"sound", "music", "haptics"}) {
        Object& body = *Scene::Find(name)->Find("body");
        const Text& label = *body.Find("label")->Get<Text>();
        const Object& state = *body.Find("state");
        // Depends on the order of the children: the icon is the first under state and the toggle
        // the last.
        const Rect icon = state.Children().front()->Get<SpriteRenderer>()->Bounds();
        const Rect toggle = state.Children().back()->Get<SpriteRenderer>()->Bounds();
        const Rect letters = DrawnLetters(label);
        EXPECT_TRUE(Inside(letters, body.WorldRect())) << label.text;
        // The row runs icon, label, toggle from left to right. An icon that ends at 10 asks for
        // letters that start at 18 or later, and the same room is kept before the toggle.
        EXPECT_GE(letters.min.x - icon.max.x, ROOM) << label.text;
        EXPECT_GE(toggle.min.x - letters.max.x, ROOM) << label.text;
    }

    // One, three and four digits, with zero among them, since the text's width is what could push
    // it out of the well.
    for (const int stock : {0, 9, 100, 9999}) {
        Run({"store BOLT " + std::to_string(stock)});
        // The map is loaded anew for each number, so its labels are built from the stock just
        // stored.
        Scene::Load("map");
        Run({"wait 30"});
        // The counts of all boosters are checked, though only BOLT's stock changes.
        for (const Handle<Text>& count : Scene::Find("map")->Get<MapScreen>()->boosterTexts) {
            const Rect well = count->GetObject().Parent()->WorldRect();
            EXPECT_TRUE(Inside(DrawnLetters(*count), well)) << fmt::format("{}", count->text);
        }
    }
}

TEST_F(MenusTest, SwitchesSilenceAndSurviveARestart) {
    OpenSettings();
    // Without music at the start, the silence expected below would prove nothing.
    ASSERT_TRUE(MusicIsHeard());
    // The switch is only expected to flip, so the test does not depend on whether haptics start on
    // or off.
    const bool haptic = SaveData::IsHapticEnabled();
    Run({"tap sound", "tap music", "tap haptics"});
    EXPECT_FALSE(MusicIsHeard());
    // The settings are left and opened again first, to see that the music button is still there
    // once it is off.
    Run({"tap back", "wait 35", "tap settings", "wait 35", "expect buttons has music", "restart"});

    OpenSettings();
    EXPECT_EQ(SoundManager::GetInstance().m_SfxEnabled, 0);
    EXPECT_FALSE(MusicIsHeard());
    EXPECT_NE(SaveData::IsHapticEnabled(), haptic);
    // Sound is still off here, so the music's return shows that the two switches work apart.
    Run({"tap music"});
    EXPECT_TRUE(MusicIsHeard());
}

TEST_F(MenusTest, OnlySevenQuickPressesRevealTheDeveloperWords) {
    OpenSettings();
    // Nine presses 35 frames apart are too slow to count, and the six quick ones after them are
    // one too few. If slow presses were added to quick ones, the button would show too early. The
    // single tap that follows is the seventh quick press.
    PressHiddenButton(9, 35);
    PressHiddenButton(6, 20);
    // The word is typed short of its last letter, and nothing may have changed by then.
    Run({"expect buttons lacks magic_word", "tap hidden", "tap magic_word", "type j8kve"});
    EXPECT_EQ(SaveData::spellToDebug2, SPELL::NONE);
    Run({"type x", "tap debug_spells", "tap 98,-234"});
    EXPECT_EQ(SaveData::spellToDebug2, SPELL::BOLT);
    EXPECT_EQ(SaveData::spellToDebug, SPELL::NONE);
    EXPECT_TRUE(SaveData::IsDebugSpellsOn());
    // About 2 is the top of the range that the test of the stored speed below expects.
    EXPECT_NEAR(Store::GetFloat("speed_multiplier"), 2, 0.01);
}

TEST_F(MenusTest, OneWordTogglesTheMakersBuildAndAnotherWipesTheSave) {
    Run({"store coins 700"});
    for (const char* word : {"SilentOwlet", "plonk"}) {
        // Checked at the start of both rounds, so in the second it proves that the first word left
        // the save alone.
        Run({"expect store:coins == 700"});
        OpenSettings();
        PressHiddenButton(7, 20);
        Run({"tap magic_word", std::string("type ") + word, "restart"});
        // True after the first word and false after the second, when the flag has gone with the
        // rest of the save.
        EXPECT_EQ(SaveData::IsPellmarOnlyBuild(), word == std::string("SilentOwlet"));
    }
    Run({"expect store:coins == 0"});
}

TEST_F(MenusTest, TheStoredSpeedIsHeldToTheSlidersRange) {
    // Values below, above and within the range, and one that is no number. NaN compares false with
    // everything, so a plain clamp would let it through; it has to become 1. The results can be
    // compared exactly, since floats hold 0.5, 1, 1.5 and 2 without rounding.
    for (const auto& [stored, used] :
         {std::pair{0.f, 0.5f}, {-3.f, 0.5f}, {90.f, 2.f}, {1.5f, 1.5f}, {NAN, 1.f}}) {
        // Each value is stored in a fresh session, so the speed used cannot be left over from the
        // case before.
        driver.Restart();
        Store::SetFloat("speed_multiplier", stored);
        driver.Wait(2);
        EXPECT_EQ(RunState::globalSpeedMultiplier, used) << stored;
    }
}

TEST_F(MenusTest, TheConsentOwlComesBeforeTheMessageAndOnlyUntilAccepted) {
    ReachTitle();
    RestoreConsentQuestion();
    // Question and message are both pending now, so the order in which the owls come is really put
    // to the test.
    PostMessage("Hello");
    PressStart();
    // The dialog lies over the owl, so there is no ok until it is answered. Refusing is an answer
    // too, and the ok after it is what stores the acceptance.
    Run({"expect popup == INFO_OWL_A", "expect buttons lacks ok", "tap refuse", "tap ok", "wait 40",
         "expect buttons has play", "expect store:GDPRAccepted == 1", "restart"});

    ReachTitle();
    // The question is pending again, and only the stored acceptance keeps the owl away.
    RestoreConsentQuestion();
    PressStart();
    Run({"expect popup == MODE_SELECT"});
}

TEST_F(MenusTest, AMessageIsShownOnceAndFitsItsSign) {
    // A body that is hard to lay out: a sprite tag, 300 wide letters without a place to break the
    // line, then 200 short words, 1312 characters in all.
    std::string body = "<sprite=99> " + std::string(300, 'W');
    for (int i = 0; i < 200; ++i) body += " news";
    ReachTitle();
    PostMessage(body);
    PressStart();
    Run({"expect popup == INFO_OWL_B"});
    const Text& shown = *PopUpController::instance->bodyText;
    // The text has to be whole, so it may fit by being drawn smaller but not by being cut. The
    // 0.01 below allows for rounding.
    EXPECT_EQ(shown.text, body);
    EXPECT_LE(shown.Measure().x, shown.GetObject().size.x + 0.01f);
    EXPECT_LE(shown.Measure().y, shown.GetObject().size.y + 0.01f);
    Run({"tap ok", "wait 40", "expect buttons has play", "restart"});

    ReachTitle();
    // The same name and body in a new session: start has to lead straight to the mode choice.
    PostMessage(body);
    PressStart();
    Run({"expect popup == MODE_SELECT"});
}

TEST_F(MenusTest, TheRateOwlAsksOnceInASessionAndNeverAfterARating) {
    // The stored count of sessions makes the owl due. It is moved on to 9 and 14 after the later
    // restarts, so that only the earlier answer can keep the owl away.
    Run({"store gameSession 4"});
    ReachTitle();
    LoseAndPlayAgain();
    Run({"tap not_now", "until screen == game 300", "expect store:gameRated == 0"});
    // A second loss without a restart: the session is the same, so the owl must not ask again,
    // although the game is still unrated.
    LoseAndPlayAgain();
    Run({"expect popup != OWL_INFO", "restart", "store gameSession 9"});

    ReachTitle();
    LoseAndPlayAgain();
    // The go button has to stay away for the first 340 frames after the tap and be there 30 frames
    // later.
    Run({"tap rate", "wait 340", "expect buttons lacks go", "wait 30", "tap go",
         "until screen == game 300", "restart", "store gameSession 14"});

    ReachTitle();
    LoseAndPlayAgain();
    Run({"expect popup != OWL_INFO"});
}

TEST_F(MenusTest, ABannerMakesRoomAtItsOwnEnd) {
    ReachTitle();
    RemoteSettingsManager::RS_loaded = RemoteSettingsManager::RS_ShowBanner = true;
    PopUpController& popUps = *PopUpController::instance;
    // Both ends are tried on the same objects, so the second round also shows that the room made
    // in the first is given back.
    for (const bool onTop : {true, false}) {
        RemoteSettingsManager::RS_BannerOnTop = onTop;
        // The flags have to be set before this call, which works out the places from them. A
        // banner on top moves the pause button from -25 down to -62.5 and the chest by 37; one at
        // the bottom moves only the spell book, by 50.
        popUps.PlaceInGamePauseButton();
        EXPECT_FLOAT_EQ(popUps.inGamePauseObject->localPosition.y, onTop ? -62.5f : -25);
        EXPECT_EQ(CoinChest::bannerOffset.y, onTop ? 37 : 0);
        EXPECT_EQ(SpellBook::bannerOffset.y, onTop ? 0 : 50);
    }
}

TEST_F(MenusTest, FeedbackIsOfferedOnlyWithMailAndHoldsTheGame) {
    StartEmptyLevel();
    Run({"expect buttons has pause", "expect buttons lacks feedback", "restart"});
    // A host and a recipient are what make the feedback button appear. They are set after the
    // restart and before the level starts, so the level finds them in place.
    LevelFeedback::settings.server.host = "localhost";
    LevelFeedback::settings.to = "makers@example.org";
    StartEmptyLevel();
    // Escape closes the form as its close button does, and brings no pause up behind it.
    Run({"tap feedback", "wait 30", "expect timeScale == 0", "expect buttons has close", "escape",
         "wait 2", "expect buttons lacks close", "expect timeScale == 1", "expect popup == NONE"});
}

TEST_F(MenusTest, OnlyTheMakersGetTheKnobsWhichHoldTheGameAndAreKept) {
    StartEmptyLevel();
    Run({"expect buttons lacks parameters", "restart", "store PellmarOnly 1"});
    StartEmptyLevel();
    // The first tap goes to a point, because a slider's value depends on where it is touched. The
    // restart then leaves only what was saved.
    Run({"tap parameters", "wait 30", "expect timeScale == 0", "tap 49,124", "tap swipe",
         "tap close", "expect timeScale == 1", "restart"});

    StartEmptyLevel();
    Run({"tap parameters"});
    const auto& panel = *GameController::instance->m_SettingsPanel->Get<SettingsPanel>();
    // The tolerance allows for a value that comes from the place of a tap.
    EXPECT_NEAR(panel.m_Slider_Speed->value, 0.75f, 0.02f);
    EXPECT_FALSE(panel.m_Toggle_swipe->isOn);
}

// The title's settings button is on whatever menu is open. It is pressed where it shows, even over
// the menu that it opened, and the wall of the deeper menus covers it to the finger as to the eye.
TEST_F(MenusTest, TheTitlesCornerIsLiveWhereItShowsAndWalledOffBelow) {
    ReachTitle();
    const PopUpController& popUps = *PopUpController::instance;
    Run({"tap options", "wait 40", "expect popup == CREDITS", "tap options", "wait 40"});
    // The second tap on options fell on the menu it had already opened. A size of 2 would mean
    // that the same menu was stacked on itself and needed two steps back.
    EXPECT_EQ(popUps.menuStack.size(), 1);
    Run({"tap back", "wait 40", "tap start", "until popup == MODE_SELECT 60", "wait 30",
         "expect buttons has options", "tap shop", "wait 40", "tap wizards", "wait 40"});
    // The button has to be there, only covered, or the tap below would miss for the wrong reason.
    ASSERT_TRUE(popUps.inTitlePauseObject->IsActive());
    const Vec2 corner = popUps.inTitlePauseObject->Position();
    // Tapped by place, as a finger would, so that whatever lies on top gets the press. The shop
    // page staying open shows that the wall took it.
    Run({fmt::format("tap {},{}", corner.x, corner.y), "wait 40", "expect popup == SHOP_WIZARDS"});

    StartEmptyLevel();
    GameController::KillWizard();
    Run({"until popup == GAME_OVER 900", "until buttons has close 400", "tap options", "wait 40",
         "expect popup == CREDITS", "tap back", "wait 40", "expect popup == GAME_OVER"});
}

// Escape finds its way back where each pop-up and screen says it is, so every one must say: by a
// button of its own, or, for these, that it has none.
TEST_F(MenusTest, EveryPopUpAndScreenSaysWhichOfItsButtonsLeadsBack) {
    const std::set<std::string_view> withoutWayBack{"MODE_SELECT", "INFO_OWL_A", "videos"};
    // An ASSERT leaves only this lambda, so one bad pop-up does not stop the others from being
    // checked. The trace adds the owner's name to each failure.
    const auto expectWayBack = [&](const Object& owner) {
        SCOPED_TRACE(owner.name);
        const auto* way = owner.Get<WayBack>();
        ASSERT_TRUE(way);
        if (withoutWayBack.contains(owner.name)) {
            EXPECT_FALSE(way->button);
            return;
        }
        ASSERT_TRUE(way->button);
        // Climbs from the button towards the root. It ends at the owner if the button is its own,
        // and at null if the button belongs to something else.
        const Object* above = &way->button->GetObject();
        while (above && above != &owner) above = above->Parent();
        EXPECT_EQ(above, &owner) << way->button->GetObject().name << " is not its own";
    };
    // Everything under the holder is taken for a pop-up or screen, so nothing else may hang there.
    // Each is destroyed after its check to leave the holder clear.
    const auto expectEach = [&](Object& holder) {
        for (Object* child : holder.Children()) {
            expectWayBack(*child);
            child->Destroy();
        }
    };

    ReachTitle();
    for (const auto& entry : PopUpController::instance->popUps) expectWayBack(*entry.popUpObject);
    auto& services = *Scene::Find("services")->Get<ServiceScreens>();
    services.ShowConsentDialog();
    services.ShowVideo();
    services.ShowAchievements();
    services.ShowLeaderboards();
    expectEach(services.GetObject());
    PopUp::ShowNoMoreLivesPopUp();
    // Empty arguments will do, since only the way back is looked at and not the contents.
    PopUp::ShowReceivedGiftPopUp({});
    PopUp::ShowShopPopUp({});
    expectEach(*PopUp::MainCanvas);

    StartEmptyLevel("first_watch");
    const GameController& game = *GameController::instance;
    for (const Object* sheet :
         {game.gameOverStarsPanel.Get(), game.m_SettingsPanel.Get(), game.feedbackPanel.Get(),
          FairyPopUp::instance->GetObject().Find("sheet")})
        expectWayBack(*sheet);

    Scene::Load("map2");
    driver.Wait(5);
    expectWayBack(*Scene::Find("controls"));
    expectWayBack(*MapLoader::instance->briefing);
    Scene::Load("map");
    driver.Wait(5);
    expectWayBack(*Scene::Find("map"));
}

// The owls' way back is what the player would choose to be left alone: not rating, having read
// the message. The consent has none, and the title starts again; the dialog over it waits for its
// answer.
TEST_F(MenusTest, EscapeLeavesEachOwlItsOwnWay) {
    ReachTitle();
    RestoreConsentQuestion();
    PressStart();
    // The first escape must leave the dialog up, since it waits for an answer. Once that is given,
    // the second takes the owl away without storing an acceptance.
    Run({"expect buttons has refuse", "escape", "wait 5", "expect buttons has refuse", "tap refuse",
         "wait 5", "expect popup == INFO_OWL_A", "escape", "wait 5", "expect popup == NONE",
         "expect store:GDPRAccepted == 0", "restart"});

    ReachTitle();
    PostMessage("Hello");
    PressStart();
    // Escape leads to the mode choice, just as ok does after a message.
    Run({"expect popup == INFO_OWL_B", "escape", "wait 40", "expect popup == MODE_SELECT",
         "restart", "store gameSession 4"});

    ReachTitle();
    LoseAndPlayAgain();
    // The same outcome as a tap on not_now: the next game starts and no rating is stored.
    Run({"expect popup == OWL_INFO", "escape", "until screen == game 300",
         "expect store:gameRated == 0"});
}

TEST_F(MenusTest, ARunsBestIsPostedOnceHoweverOftenItsModeComesRound) {
    StartEmptyLevel();
    // Set directly, so the run has a score to post without any knight being fought.
    GameController::killCount = 39;
    GameController::KillWizard();
    Run({"until popup == GAME_OVER 900", "until buttons has mode 400"});
    // The taps lead through the modes and back, so the run's own mode is shown again, and its
    // score must not be posted a second time.
    for (int i = 0; i < 4; ++i) Run({"tap mode", "wait 10"});
    const auto board =
        std::ranges::find(GamesService::Leaderboards(), std::string(SocialHelper::BOARD_CLASSIC),
                          &GamesService::Leaderboard::id);
    // Stops here if the board is not found, since the end iterator must not be dereferenced.
    ASSERT_NE(board, GamesService::Leaderboards().end());
    EXPECT_EQ(board->Scores().size(), 1);
    Run({"expect store:classicHiscore == 39"});
}

TEST_F(MenusTest, AGrantAddsToWhatIsStored) {
    Run({"store BOLT 2", "store DRAGON 3"});
    ReachTitle();
    // Set in memory and not in the store, so the stored result has to be reckoned from here: 2
    // lives and 3 more make 5. The four presses also add one BOLT to the 2 and leave DRAGON at 3.
    LivesController::lives = 2;
    for (const int item : {0, 1, 5, -1}) Shop::ShopItemPressed(item);
    Run({"expect store:lives == 5", "expect store:BOLT == 3", "expect store:DRAGON == 3"});
}

// A notice slides down into the row of the score and the coins, at every size: it leaves the
// field, the wizard, the castle's shields and the pause button in sight.
TEST(Notices, ANoticeShowsItsKindInTheTopRowClearOfPlayAndTheShields) {
    AtEverySize("hold_the_wall", [](drive::Driver& driver, Vec2 size) {
        const Rect pause = Scene::Find("pause")->WorldRect();
        const Rect wizard =
            GameController::currentCharacter->GetObject().GetInChildren<SpriteRenderer>()->Bounds();
        std::vector<Rect> shields;
        for (const Object* object : GameController::Root()->Children()) {
            // The shields are found by the name of their objects; renaming those would leave the
            // list empty, which the assertion below catches.
            if (object->name == "wall_indicator")
                shields.push_back(object->GetInChildren<SpriteRenderer>()->Bounds());
        }
        ASSERT_FALSE(shields.empty());
        for (const bool award : {true, false}) {
            // Takes the notice of the first round away, so that the one looked at is the one
            // posted next.
            Notices::Clear();
            // The kind is told by the start of the text: with the unlocked prefix it is an award,
            // without it news.
            Notices::Post(award ? std::string(GamesService::UNLOCKED_NOTICE) + "Grand Gesture"
                                : "Your score could not be copied.");
            driver.Wait(40);
            Object& notice = *Scene::Find("notice");
            const std::string where = fmt::format("at {}x{}", size.x, size.y);
            EXPECT_EQ(notice.Find("award")->IsActive(), award);
            EXPECT_EQ(notice.Find("news")->IsActive(), !award);
            const Rect pill = notice.GetInChildren<SpriteRenderer>()->Bounds();
            // Upwards is positive, so the notice may not reach lower than the bottom of the pause
            // button.
            EXPECT_GE(pill.min.y, pause.min.y) << where;
            EXPECT_FALSE(pill.Overlaps(pause)) << where;
            EXPECT_FALSE(pill.Overlaps(wizard)) << where;
            for (const Rect& shield : shields) EXPECT_FALSE(pill.Overlaps(shield)) << where;
        }
    });
}

}  // namespace
}  // namespace rune
