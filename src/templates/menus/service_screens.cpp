/*
 * Builds the screens that belong to the platform services: a short notice, the question about
 * counting videos, the video screen, the achievements and the leaderboards. AddServiceScreens
 * hands the builders to a ServiceScreens component as plain functions, and each fills the object
 * that it is given. The notice, the consent and the two lists end by destroying their own object,
 * while the video screen leaves through Adverts::Close. The lists copy what GamesService reports
 * while they are being built, so an open list does not follow later changes.
 */
#include "frontend/service_screens.h"

#include <fmt/core.h>
#include <glm/common.hpp>

#include "frontend/menus.h"
#include "frontend/popups/inventory_pop_up.h"
#include "game/hud/hud_fade.h"
#include "platform/core/time.h"
#include "platform/services/adverts.h"
#include "platform/services/games_service.h"
#include "player/sound_manager.h"
#include "templates/menus/interface.h"
#include "templates/menus/shop.h"

namespace rune {
namespace {

constexpr Vec2 LIST_SIZE{296, 470};

/// Fills the canvas, and opens a panel over a shade.
Object& AddDialog(Object& screen, std::string_view heading, Vec2 size) {
    screen.name = Lowercase(heading);
    screen.stretch = {1, 1};
    AddShade(screen);
    Object& panel = AddPanel(screen, {0, -8}, size, heading);
    AddEntrance(screen.Add<Animator>(), panel);
    return panel;
}

Object& AddList(Object& screen, std::string_view heading) {
    Object& panel = AddDialog(screen, heading, LIST_SIZE);
    // Destroy comes last because the button that holds this callback goes down with the screen.
    // The screen is captured by reference, which holds for as long as the button exists.
    const auto close = [&screen] {
        PlaySound("clickstart");
        screen.Destroy();
    };
    // The corner of the panel is at (148, 235), so the button lands at (134, 225). WayBack gets
    // the same button, so going back closes the list as a tap on it does.
    screen.Add<WayBack>().button =
        AddRoundButton(panel, "close", LIST_SIZE / 2.f - Vec2(14, 10), "red", "icon/close", close);
    return panel;
}

Text& AddLine(Object& parent, std::string_view text, Vec2 position, float fontSize, Vec2 size) {
    Text& line = AddCaption(parent, text, position, fontSize, size);
    line.align = Align::Left;
    return line;
}

/// A pill that slides down from the top edge into the row of the score and the coins, left of the
/// pause button: the field, the wizard and the castle's shields stay in sight below it. What it
/// covers in the row hides until it has gone, and it makes way for a rune that comes down through
/// the row, as the score does.
void Notice(Object& object) {
    // Both places are measured from the middle of the top edge. At 40 the pill, 36 high, ends 22
    // above the edge and is out of sight; at -24 it spans -6 to -42.
    constexpr Vec2 HIDDEN{-14, 40}, SHOWN{-14, -24}, SIZE{240, 36};
    constexpr float SECONDS = 3.5f;
    object.name = "notice";
    object.anchor = {0.5f, 1};
    Object& pill = AddImage(object, "ui/notice", HIDDEN, SIZE).GetObject();
    pill.Add<HudFade>();  // Knights come down through the top row.
    Object& medal = AddIcon(pill, "ui/medal", {-SIZE.x / 2 + 8, 1});
    // At rest it covers the pill, and the medal that stands out of the pill's end.
    const Rect pillAtRest = Rect::Around(SHOWN, SIZE);
    // The sprite is read here and now, so the medal's art must be loaded by the time the notice is
    // built. Its bounds are relative to the medal and need the medal's place added.
    const Rect& disc = medal.Get<SpriteRenderer>()->sprite->bounds;
    const Vec2 discAtRest = SHOWN + medal.localPosition;
    // This is the smallest rectangle around both. The pill alone covers (-134, -42) to (106, -6),
    // and the medal's centre rests at (-126, -23), so its disc can reach past the pill's left end.
    object.Add<HudClearing>().resting = {glm::min(pillAtRest.min, disc.min + discAtRest),
                                         glm::max(pillAtRest.max, disc.max + discAtRest)};
    // Both icons lie on the same spot, so one of them has to be hidden for the other to be read.
    // Their names tell them apart.
    AddIcon(medal, "icon/trophy", {0, 0}, 0.9f).name = "award";
    AddIcon(medal, "icon/info", {0, 0}, 0.9f).name = "news";
    AddCaption(pill, "", {14, 1}, 14, {186, 30});
    // The pill is in place by 0.3, rests until 3.2 because two keys in a row hold the same place,
    // is gone at 3.5, and then the notice destroys itself.
    auto& animator = object.Add<Animator>();
    animator.defaultClip = "Show";
    // It settles without dipping past its place onto the clock and the tallies below the row.
    animator.AddClip("Show", SECONDS)
        .Move(pill, {{0, HIDDEN},
                     {0.3f, SHOWN, Ease::OutCubic},
                     {SECONDS - 0.3f, SHOWN},
                     {SECONDS, HIDDEN}})
        .Event(SECONDS, [&object] { object.Destroy(); });
}

void Consent(Object& screen) {
    Object& panel = AddDialog(screen, "Videos", {272, 260});
    AddIcon(panel, "icon/video", {0, 76}, 1.4f);
    AddCaption(panel, "May we count the videos that you watch? They pay the same coins either way.",
               {0, 8}, 17, {216, 84});
    // Makes one callback for each answer. The answer is captured by value, since the outer call is
    // long over when the button is tapped, and it is recorded before the screen goes.
    const auto answer = [&screen](bool granted) {
        return [&screen, granted] {
            PlaySound("clickstart");
            Adverts::AnswerConsent(granted);
            screen.Destroy();
        };
    };
    AddFace(AddButton(panel, "refuse", {-56, -70}, {106, 50}, "blue", answer(false)), "", "No");
    AddFace(AddButton(panel, "allow", {56, -70}, {106, 50}, "blue", answer(true)), "", "Yes");
    // An answer is wanted.
    screen.Add<WayBack>();
}

/// Two of the spells' films, one after the other.
void AddTrailer(Object& screen) {
    // The stage is itself the button, so a tap anywhere on the film counts as a click on the
    // advert. The films and the frame are its children and grow with its scale.
    Object& stage = AddButton(screen, "picture", {0, 20}, STAGE_SIZE, Adverts::Click);
    stage.localScale = Vec2(1.55f);
    Animator& films = AddSpellFilms(stage);
    AddStageFrame(stage);
    Text& name = AddLabel(screen, "", {0, -114}, 26);
    Text& description = AddLabel(screen, "", {0, -143}, 15);

    auto& animator = screen.Add<Animator>();
    animator.defaultClip = "Trailer";
    Clip& trailer = animator.AddClip("Trailer", Adverts::VIDEO_SECONDS);
    // The frame count serves as a cheap varying start, so that the trailer need not open with the
    // same spell each time. With 5 blurbs, frame 1203 would begin at 1203 % 5 = 3, go on to 4 and
    // then wrap to 0.
    std::size_t next = Time::FrameCount();
    for (float time = 0; time < Adverts::VIDEO_SECONDS; time += FILM_SECONDS) {
        // The blurb is chosen and copied while the clip is being built, so next may go out of
        // scope. The other captures refer to parts of the screen, which live as long as the clip
        // does.
        trailer.Event(time, [&, blurb = SPELL_BLURBS[next++ % std::size(SPELL_BLURBS)]] {
            films.SetTrigger(NameOf(blurb.spell));
            name.text = blurb.name;
            description.text = blurb.description;
        });
    }
}

void Video(Object& screen) {
    screen.name = "video screen";
    screen.stretch = {1, 1};
    screen.Add<HitArea>();
    AddCover(screen, Color::Hex(0x34418f));
    Spin(AddIcon(screen, "title/rays", {0, 20}, 1.6f), 50);
    AddIcon(screen, "title/logo", {0, 200}, 0.7f);
    AddTrailer(screen);

    auto& video = screen.Add<VideoScreen>();
    Object& playing = screen.AddChild("playing", {0, -205});
    video.shownWhilePlaying = playing;
    video.gauge = AddGauge(playing, {-10, 0}, 220);
    AddIcon(playing, "icon/coins", {112, 2}, 1.2f);
    AddLabel(playing, "Watch to the end for your coins", {0, -30}, 14);

    // The button takes the place of the gauge and its caption, so it starts hidden. The sum on it
    // comes from the constant that the shop's rows of free coins also print, which keeps the two
    // promises equal.
    Button& collect = AddButton(screen, "collect", {0, -212}, {220, 62}, "green", Adverts::Close);
    AddFace(collect, "icon/coins", fmt::format("+{}", FreeCoinsPopUp::REWARD), 28);
    video.shownWhenEarned = collect.GetObject();
    video.shownWhenEarned->SetActive(false);
    screen.Add<WayBack>().button =
        AddRoundButton(screen, "close", {132, 257}, "red", "icon/close", Adverts::Close);
}

void Achievements(Object& screen) {
    constexpr float ROW = 56;
    Object& panel = AddList(screen, "Achievements");
    // Rows go down in steps of 56 from 170, each 52 high. Seven fit: the seventh ends at -192,
    // while an eighth would end at -248, below the panel's edge at -235.
    float y = 170;
    for (const GamesService::Achievement& achievement : GamesService::Achievements()) {
        const bool won = achievement.IsUnlocked();
        Object& row = AddImage(panel, won ? "ui/card" : "ui/inset", {0, y}, {250, ROW - 4});
        AddIcon(row, won ? "icon/trophy" : "icon/lock", {-100, 1}, won ? 1.15f : 0.9f);
        Object& words = row.AddChild("words", {22, 1});
        words.opacity = won ? 1 : 0.65f;
        AddLine(words, achievement.title, {0, 10}, 16, {192, 20});
        AddLine(words, achievement.description, {0, -9}, 11, {192, 22}).font = Font::Body;
        y -= ROW;
    }
}

// Draws a fixed number of places, whatever the board holds. Places without a score stay as dim,
// numbered rows, and scores beyond PLACES are not shown. The crown goes to index 0, which relies
// on the scores coming best first.
void AddScores(Object& page, const GamesService::Leaderboard& board) {
    constexpr float ROW = 33;
    const std::vector<GamesService::Score> scores = board.Scores();
    for (std::size_t i = 0; i < GamesService::Leaderboard::PLACES; ++i) {
        const bool taken = i < scores.size();
        Object& row = AddImage(page, taken ? "ui/card" : "ui/inset",
                               {0, 124 - ROW * static_cast<float>(i)}, {250, ROW - 1});
        row.opacity = taken ? 1 : 0.5f;
        AddCaption(row, fmt::format("{}.", i + 1), {-104, 1}, 15);
        // Beyond this point scores[i] is read, which is valid for taken places alone.
        if (!taken) continue;
        if (i == 0) AddIcon(row, "icon/crown", {-76, 2}, 0.7f);
        AddLabel(row, fmt::format("{}", scores[i].value), {-16, 2}, 18).color = GOLD;
        AddCaption(row, scores[i].date, {76, 1}, 11).font = Font::Body;
    }
}

void Leaderboards(Object& screen) {
    constexpr float TAB = 84;
    Object& panel = AddList(screen, "Best scores");
    Object& tabs = panel.AddChild("tabs", {0, 172});
    Object& pages = panel.AddChild("pages");
    // Shows one page and lights its tab. Pages and tabs are paired by child index, so each board
    // must add exactly one of both, in the same order, and nothing else may be added to either
    // parent. A tab that looks disabled can still be tapped.
    const auto open = [&tabs, &pages](std::size_t shown) {
        for (std::size_t i = 0; i < pages.Children().size(); ++i) {
            pages.Children()[i]->SetActive(i == shown);
            tabs.Children()[i]->Get<Button>()->faces = FacesOf(i == shown ? "orange" : "disabled");
        }
    };
    const auto boards = GamesService::Leaderboards();
    const std::size_t middle = boards.size() / 2;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        // The casts come before the subtraction because the indices are unsigned: 0 - 1 would wrap
        // to a huge number. Three boards give x = -84, 0 and 84.
        const float x = TAB * (static_cast<float>(i) - static_cast<float>(middle));
        AddFace(AddButton(tabs, Lowercase(boards[i].title), {x, 0}, {TAB - 2, 44}, "orange",
                          [open, i] {
                              PlaySound("clickstart");
                              open(i);
                          }),
                "", boards[i].title, 16);
        AddScores(pages.AddChild("page"), boards[i]);
    }
    // Runs after the loop, when the pages and tabs exist, and directly rather than through a tab,
    // so that no click sounds on opening. Without any boards it does nothing.
    open(middle);
}

}  // namespace

// Nothing is built here. The functions are stored, and a screen comes into being when one of them
// is called on an object.
void AddServiceScreens(Object& canvas) {
    auto& screens = AddSheet(canvas, "services").Add<ServiceScreens>();
    screens.noticePrefab = Notice;
    screens.consentPrefab = Consent;
    screens.videoPrefab = Video;
    screens.achievementsPrefab = Achievements;
    screens.leaderboardsPrefab = Leaderboards;
}

}  // namespace rune
