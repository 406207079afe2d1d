#include <climits>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <glm/common.hpp>

#include "drive/state.h"
#include "frontend/popups/pop_up_controller.h"
#include "frontend/transition.h"
#include "game/core/game_camera.h"
#include "game/core/object_helper.h"
#include "game/core/text_component.h"
#include "game/hud/hud_fade.h"
#include "game/hud/stars_indicator.h"
#include "game/objects/balloon.h"
#include "game/spells/spell_book.h"
#include "game/spells/spell_controller.h"
#include "platform/core/time.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/stack.h"
#include "platform/graphics/text.h"
#include "platform/scene/scene.h"
#include "platform/services/games_service.h"
#include "platform/services/notices.h"
#include "support/game_test.h"

namespace rune {
namespace {

using HudTest = GameTest;
using Rune = BALLOON_SHAPE;
using Spells = SpellController;

bool IsWithin(const Object* object, const Object& ancestor) {
    for (; object; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

class EachScore : public HudTest, public testing::WithParamInterface<const char*> {};

TEST_P(EachScore, AndThePauseButtonAreDrawnOverPlay) {
    StartEmptyLevel(GetParam());
    const Vec2 corner = GameCamera::worldCameraTopRight;
    Spawn(ELEMENT::KING, {Rune::Z, Rune::V, Rune::S}, {0, corner.y - 40});
    Spawn(ELEMENT::REGULAR, {Rune::Z}, {corner.x - 25, corner.y - 30});
    Spawn(ELEMENT::EXPLODING_BARREL, {Rune::V}, {0, corner.y - 60});
    driver.Wait(2);

    const GameController& game = *GameController::instance;
    const Object& score =
        (game.IsTimeAttackMode() ? game.timeAttackScoreText : game.mainScoreText)->GetObject();
    const Object& pause = *PopUpController::instance->inGamePauseObject;
    std::vector<StackEntry> stack;
    CollectStack(stack);
    int lastOfPlay = -1, firstOfHud = INT_MAX;
    for (int i = 0; i < std::ssize(stack); ++i) {
        const Object& object = stack[i].component->GetObject();
        if (object.GetInParents<FallingObject>() || object.GetInParents<Balloon>()) lastOfPlay = i;
        if (IsWithin(&object, score) || IsWithin(&object, pause))
            firstOfHud = std::min(firstOfHud, i);
    }
    ASSERT_GE(lastOfPlay, 0);
    ASSERT_LT(firstOfHud, INT_MAX);
    EXPECT_LT(lastOfPlay, firstOfHud);
}

INSTANTIATE_TEST_SUITE_P(HudTest, EachScore, testing::Values("classic", "timeattack"));

struct HudPiece {
    const char* name;
    const char* level;
    Object& (*find)();
    /// Under the slow-down, which leaves the fade to real time.
    bool slowed = false;
};

void PrintTo(const HudPiece& piece, std::ostream* out) {
    *out << piece.name;
}

Object& ParentOf(const Component& component) {
    return *component.GetObject().Parent();
}

const HudPiece PIECES[]{
    {"score", "classic",
     []() -> Object& { return GameController::instance->mainScoreText->GetObject(); }},
    {"coins", "classic", []() -> Object& { return ParentOf(*GameController::chestCoinsObject); }},
    {"pause", "classic", []() -> Object& { return *PopUpController::instance->inGamePauseObject; }},
    {"slowed_pause", "classic",
     []() -> Object& { return *PopUpController::instance->inGamePauseObject; }, true},
    {"time_attack_score", "timeattack",
     []() -> Object& { return *GameController::instance->timeAttackScoreObject; }},
    {"heart", "the_big_king",
     []() -> Object& { return ParentOf(*GameController::instance->livesText); }},
    {"time_left", "the_big_king",
     []() -> Object& { return ParentOf(*GameController::instance->gameTimerText); }},
    {"stars", "the_big_king",
     []() -> Object& {
         return Transition::GetGameRoot()->GetInChildren<StarsIndicator>()->GetObject();
     }},
};

class EachPiece : public HudTest, public testing::WithParamInterface<HudPiece> {};

// A knight comes down through the heads-up display: its rune shows through each piece that it
// passes, and the piece is whole again once the rune has gone, on real time.
TEST_P(EachPiece, MakesWayForARuneThatPassesUnderIt) {
    // As far out as knights come.
    constexpr float WIDEST_LANE = 120;
    const HudPiece& piece = GetParam();
    StartEmptyLevel(piece.level);
    Object& shown = piece.find();
    if (piece.slowed) Spells::TriggerSpellWithoutUsingInventory(SPELL::SLOW);
    driver.Wait(60);
    ASSERT_EQ(shown.opacity, 1);

    const float x = std::clamp(shown.GetInChildren<SpriteRenderer>()->Bounds().Center().x,
                               -WIDEST_LANE, WIDEST_LANE);
    const auto comeDown = [&] {
        return Spawn(ELEMENT::REGULAR, {Rune::Z}, {x, GameCamera::worldCameraTopRight.y + 40});
    };
    const int frames = piece.slowed ? 600 : 200;
    ASSERT_TRUE(comeDown());
    float faintest = 1;
    int hidden = 0;  // Frames with a rune under the display.
    for (int frame = 0; frame < frames; ++frame) {
        driver.Wait(1);
        faintest = std::min(faintest, shown.opacity);
        hidden += std::get<double>(drive::Look(driver, "runesUnderHud")) > 0;
    }
    EXPECT_EQ(faintest, HudFade::FADED);
    EXPECT_EQ(hidden, 0);
    Draw(SHAPE::Z);  // Wherever it has got to.
    driver.Wait(30);
    EXPECT_EQ(shown.opacity, 1);

    // Gone from under the piece while time stands still, as after a fatal landing.
    const auto knight = comeDown();
    ASSERT_TRUE(knight);
    for (int frame = 0; frame < frames && shown.opacity > HudFade::FADED; ++frame) driver.Wait(1);
    const float scale = std::exchange(Time::scale, 0.f);
    knight->DestroyAllBalloons(false);
    driver.Wait(30);
    EXPECT_EQ(shown.opacity, 1);
    Time::scale = scale;
    Spells::spellSlowdownActive = false;
}

INSTANTIATE_TEST_SUITE_P(HudTest, EachPiece, testing::ValuesIn(PIECES),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(HudTest, TheClockKeepsEveryDigitOnTheScreenHoweverLongTheLevel) {
    for (const float minutes : {1.5f, 2.f, 60.f}) {
        StartEmptyLevel("first_watch").levelTime = minutes;
        Scene::Load("game");
        driver.Wait(200);
        const TextComponent& clock = *GameController::instance->gameTimerText;
        ASSERT_EQ(clock.GetText(), std::to_string(static_cast<int>(minutes * 60) - 1)) << minutes;
        Rect drawn{Vec2(1e9f), Vec2(-1e9f)};
        for (const Object* digit : clock.GetObject().Children()) {
            const Rect bounds = digit->Get<SpriteRenderer>()->Bounds();
            drawn = {glm::min(drawn.min, bounds.min), glm::max(drawn.max, bounds.max)};
            // Two digits, as the packaged levels' clocks have, keep their full size.
            if (minutes < 2) {
                EXPECT_EQ(digit->localScale, Vec2(1));
            }
        }
        EXPECT_LT(drawn.max.x, GameCamera::worldCameraTopRight.x) << clock.GetText();
    }
}

TEST_F(HudTest, ANoticeInTheTopRowMakesWayForAKnightThatComesDownThroughIt) {
    StartEmptyLevel();
    Notices::Post(std::string(GamesService::UNLOCKED_NOTICE) + "Grand Gesture");
    driver.Wait(30);
    Object& pill = Scene::Find("notice")->GetInChildren<SpriteRenderer>()->GetObject();
    ASSERT_EQ(pill.opacity, 1);
    const float x = pill.GetInChildren<SpriteRenderer>()->Bounds().Center().x;
    Spawn(ELEMENT::REGULAR, {Rune::Z}, {x, GameCamera::worldCameraTopRight.y + 40});
    float faintest = 1;
    for (int frame = 0; frame < 120 && Scene::Find("notice"); ++frame) {
        driver.Wait(1);
        faintest = std::min(faintest, pill.opacity);
    }
    EXPECT_EQ(faintest, HudFade::FADED);
}

/// What an object and everything below it draw, switched on, in the world.
void AddDrawn(const Object& object, Rect& drawn) {
    if (!object.IsActive()) return;
    const auto add = [&](const Rect& more) {
        drawn = {glm::min(drawn.min, more.min), glm::max(drawn.max, more.max)};
    };
    if (const auto* sprite = object.Get<SpriteRenderer>(); sprite && sprite->sprite)
        add(sprite->Bounds());
    if (const auto* text = object.Get<Text>(); text && !text->text.empty()) add(object.WorldRect());
    for (const Object* child : object.Children()) AddDrawn(*child, drawn);
}

/// How much of what the object draws shows, after every fade above it.
float ShownOpacity(const Object& object) {
    float opacity = 1;
    for (const Object* at = &object; at; at = at->Parent()) opacity *= at->opacity;
    return opacity;
}

/// Every piece of the heads-up display that makes way for runes, but the notice.
void AddHudPieces(Object& object, const Object* notice, std::vector<Object*>& pieces) {
    if (&object == notice) return;
    if (object.Get<HudFade>()) pieces.push_back(&object);
    for (Object* child : object.Children()) AddHudPieces(*child, notice, pieces);
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// Where a piece hangs in the scene, to name it by.
std::string PathTo(const Object& object) {
    return object.Parent() ? PathTo(*object.Parent()) + "/" + object.name : object.name;
}

/// The pieces seen in each way that the top row can be jumbled while a notice shows.
struct Jumbles {
    std::set<std::string> stubs;        ///< Covered by the notice, and showing round its edge.
    std::set<std::string> overWords;    ///< Showing, and covering the notice's words.
    std::set<std::string> throughFade;  ///< Showing through the notice where it fades for a rune.

    void Look(Object& notice) {
        const Object& pill = notice.GetInChildren<SpriteRenderer>()->GetObject();
        Rect covered{Vec2(1e9f), Vec2(-1e9f)};
        AddDrawn(notice, covered);
        const Rect words = notice.GetInChildren<Text>()->GetObject().WorldRect();
        const bool faded = pill.opacity < 1;
        std::vector<Object*> pieces;
        for (Object* root : Scene::Roots()) AddHudPieces(*root, &notice, pieces);
        for (const Object* piece : pieces) {
            Rect drawn{Vec2(1e9f), Vec2(-1e9f)};
            AddDrawn(*piece, drawn);
            if (ShownOpacity(*piece) <= 0 || drawn.Size().x <= 0) continue;
            if (drawn.Overlaps(covered) && !Inside(drawn, covered)) stubs.insert(PathTo(*piece));
            if (drawn.Overlaps(words)) overWords.insert(PathTo(*piece));
            if (faded && drawn.Overlaps(covered)) throughFade.insert(PathTo(*piece));
        }
    }
};

class NoticeInTheTopRow : public GameTest,
                          public testing::WithParamInterface<std::tuple<Vec2, const char*>> {
protected:
    NoticeInTheTopRow() : GameTest({.size = std::get<0>(GetParam())}) {}
};

// From the moment a notice comes to the moment it has gone, and while it fades for a knight that
// comes down through it, the top row reads cleanly: nothing that it covers shows round it or
// through it, nothing that stays covers its words, and all of it comes back once it has gone.
TEST_P(NoticeInTheTopRow, LeavesTheRowReadingCleanlyAtEveryMoment) {
    StartEmptyLevel(std::get<1>(GetParam()));
    Notices::Clear();
    Notices::Post(std::string(GamesService::UNLOCKED_NOTICE) + "Grand Gesture");
    constexpr int KNIGHT_AT = 30, LONGEST = 400;
    Jumbles jumbles;
    Handle<FallingObject> knight;
    bool fadedForTheKnight = false;
    int shown = 0;
    for (; shown < LONGEST; ++shown) {
        driver.Wait(1);
        Object* notice = Scene::Find("notice");
        if (!notice) break;
        jumbles.Look(*notice);
        Object& pill = notice->GetInChildren<SpriteRenderer>()->GetObject();
        fadedForTheKnight |= pill.opacity == HudFade::FADED;
        if (shown == KNIGHT_AT) {
            const float x = pill.Get<SpriteRenderer>()->Bounds().Center().x;
            knight =
                Spawn(ELEMENT::REGULAR, {Rune::Z}, {x, GameCamera::worldCameraTopRight.y + 40});
            ASSERT_TRUE(knight);
        }
    }
    ASSERT_GT(shown, KNIGHT_AT);
    ASSERT_LT(shown, LONGEST);
    EXPECT_TRUE(fadedForTheKnight);
    EXPECT_THAT(jumbles.stubs, testing::IsEmpty()) << "show round the notice's edge";
    EXPECT_THAT(jumbles.overWords, testing::IsEmpty()) << "cover the notice's words";
    EXPECT_THAT(jumbles.throughFade, testing::IsEmpty()) << "show through the faded notice";

    // Gone, with the knight: the whole row is back.
    if (knight) knight->DestroyAllBalloons(false);
    driver.Wait(60);
    std::vector<Object*> pieces;
    for (Object* root : Scene::Roots()) AddHudPieces(*root, nullptr, pieces);
    for (const Object* piece : pieces) {
        if (piece->IsActive()) {
            EXPECT_EQ(piece->opacity, 1) << piece->name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, NoticeInTheTopRow,
                         testing::Combine(testing::ValuesIn(WINDOW_SIZES),
                                          testing::Values("hold_the_wall", "classic",
                                                          "short_of_ink")),
                         [](const auto& test) {
                             const Vec2 size = std::get<0>(test.param);
                             return fmt::format("{}x{}_{}", static_cast<int>(size.x),
                                                static_cast<int>(size.y), std::get<1>(test.param));
                         });

/// What the castle wall's indicators cover, together, and how many there are.
void AddWallIndicators(const Object& object, Rect& row, int& count) {
    if (object.name == "wall_indicator" && !object.IsDoomed()) {
        const Rect drawn = object.GetInChildren<SpriteRenderer>()->Bounds();
        row = {glm::min(row.min, drawn.min), glm::max(row.max, drawn.max)};
        ++count;
    }
    for (const Object* child : object.Children()) AddWallIndicators(*child, row, count);
}

TEST_F(HudTest, TheCastleWallRowStaysClearOfTheBookAsItShrinks) {
    StartEmptyLevel("hold_the_wall");
    const Rect book = GameController::GetSpellBook()->GetObject().Get<SpriteRenderer>()->Bounds();
    const int full = GameController::castleWall;
    ASSERT_GT(full, 1);
    for (const int wall : {full, full - 1}) {
        if (wall < full) {
            Spawn(ELEMENT::REGULAR, {Rune::Z}, {-60, -190});
            Run({fmt::format("until castleWall == {} 300", wall)});
        }
        Rect row{Vec2(1e9f), Vec2(-1e9f)};
        int count = 0;
        AddWallIndicators(*Transition::GetGameRoot(), row, count);
        ASSERT_EQ(count, wall);
        EXPECT_LT(row.max.x, book.min.x) << wall << " left";
    }
}

using HudInWindow = GameInWindow;

// Shut, opening, turning its leaf or open at any page, it is all in view, its ribbon too.
TEST_P(HudInWindow, TheSpellBookStandsClearOfTheEdges) {
    // Less than this and its ink looks cut, at a phone's few pixels a unit.
    constexpr float AIR = 1.5f;
    StartEmptyLevel();
    auto& book = *GameController::GetSpellBook()->Get<SpriteRenderer>();
    const Sprite* const shown = book.sprite;
    std::vector<const Sprite*> pictures;
    for (const char* clip : {"book/open", "book/turn", "book/close"}) {
        for (const Sprite& picture : SpriteLibrary::Frames(clip)) pictures.push_back(&picture);
    }
    for (int spell = 0; spell <= static_cast<int>(SPELL::UNICORN); ++spell)
        pictures.push_back(ObjectHelper::GetSpellBookSprite(static_cast<SPELL>(spell)));

    const Rect view{GameCamera::worldCameraBottomLeft, GameCamera::worldCameraTopRight};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        book.sprite = pictures[i];
        const Rect drawn = book.Bounds();
        EXPECT_GE(drawn.min.y - view.min.y, AIR) << "picture " << i;
        EXPECT_GE(view.max.x - drawn.max.x, AIR) << "picture " << i;
    }
    book.sprite = shown;
}

INSTANTIATE_TEST_SUITE_P(Windows, HudInWindow, testing::ValuesIn(WINDOW_SIZES), WindowName);

}  // namespace
}  // namespace rune
