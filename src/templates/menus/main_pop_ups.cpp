/*
 * Builds three pop-ups: the choice of mode, the pause menu and the game-over score. Each builder
 * puts the pop-up's component on the sheet, lays out a panel, and gives the buttons handlers that
 * call the component's methods. Whatever changes later, such as digits, mode names, dots and
 * button faces, is handed to the component as objects and sprites, in an order that its indices
 * depend on. MODE_LOOKS supplies the names, icons and colours for both the arcade button and the
 * game-over menu.
 */
#include <fmt/core.h>

#include "frontend/menus.h"
#include "frontend/popups/game_over_pop_up.h"
#include "frontend/popups/mode_select_pop_up.h"
#include "frontend/popups/pause_pop_up.h"
#include "frontend/popups/pop_up_controller.h"
#include "frontend/shop/shop_helpers.h"
#include "templates/menus/interface.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

struct ModeLook {
    const char* name;
    const char* icon;
    // Part of an art path, so it must match a set of button pictures: "teal" leads to
    // "button/teal/up".
    const char* color;
};

// Indexed in two ways: by difficulty, below ArcadeModeButton::DIFFICULTIES, and by mode, below
// GameOverPopUp::MODES. Neither count may pass four, and moving a row changes both menus.
constexpr ModeLook MODE_LOOKS[]{{"Zen", "icon/zen", "teal"},
                                {"Classic", "icon/classic", "green"},
                                {"Insane", "icon/insane", "red"},
                                {"Time Attack", "icon/hourglass", "orange"}};

const Sprite* Face(std::string_view color, std::string_view state) {
    return Art(fmt::format("button/{}/{}", color, state));
}

Object& AddDifficultyName(Button& button, int difficulty) {
    // The names of all difficulties are stacked on this one spot; the caller stores each under its
    // index.
    Object& name = button.body->AddChild("name", {0, 1});
    AddIcon(name, MODE_LOOKS[difficulty].icon, {-70, 0}, 0.95f);
    AddCaption(name, MODE_LOOKS[difficulty].name, {-20, 0}, 18);
    // Fills one star more than the index: Classic, at 1, gets two full stars, and any further ones
    // are empty.
    for (int star = 0; star < ArcadeModeButton::DIFFICULTIES; ++star) {
        AddIcon(name, star <= difficulty ? "icon/star" : "icon/star_empty", {26 + 16 * star, 0},
                0.6f);
    }
    return name;
}

void AddTile(Object& panel, std::string_view name, float x, std::string_view color,
             std::string_view icon, std::string_view text, std::function<void()> onClick) {
    Object& body = *AddButton(panel, name, {x, -26}, {104, 68}, color, std::move(onClick)).body;
    AddIcon(body, icon, {0, 12}, 0.95f);
    AddLabel(body, text, {0, -15}, 15);
}

GameOverPopUp::Digits AddDigits(Object& parent, Vec2 position, float scale) {
    constexpr float DIGIT_SPACING = 31;
    // The frame takes the place and the scale, so the row inside can keep unscaled distances: at
    // scale 1.15 a step of 31 comes out as 35.65.
    Object& frame = parent.AddChild("digits", position);
    frame.localScale = Vec2(scale);
    Object& row = frame.AddChild("row");
    GameOverPopUp::Digits digits;
    // Runs from right to left: index 0 is the rightmost digit, and index 2 stands at -62. A longer
    // number therefore grows leftwards from `position`.
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = AddPart(row, "", {-DIGIT_SPACING * static_cast<float>(i), 0});
    return digits;
}

void AddScores(Object& panel, GameOverPopUp& popUp) {
    Object& well = AddImage(panel, "ui/inset", {0, 110}, {224, 116});
    popUp.bigDigitSprites = SpriteLibrary::Frames("digits/white/figures");
    popUp.smallDigitSprites = SpriteLibrary::Frames("digits/gold/figures");
    popUp.digitImageObjects = AddDigits(well, {0, 22}, 1.15f);
    popUp.smallDigitImageObjects = AddDigits(well, {56, -32}, 0.5f);

    // Two captions share the place beside the small digits: the crown with "Best", and the pulsing
    // picture for a new best. The pop-up holds both.
    popUp.noNewHiscoreImage = well.AddChild("best", {-50, -32});
    AddIcon(*popUp.noNewHiscoreImage, "icon/crown", {-24, 1}, 0.9f);
    AddCaption(*popUp.noNewHiscoreImage, "Best", {14, 0}, 19);
    popUp.newHiscoreImage = AddIcon(well, "title/new_best", {-45, -32}, 0.54f);
    Pulse(*popUp.newHiscoreImage, 1.1f, 0.9f);
}

void AddModeCycler(Object& panel, GameOverPopUp& popUp) {
    popUp.modeButton =
        AddButton(panel, "mode", {0, 22}, {224, 44}, "green", [&popUp] { popUp.ChangeMode(); });
    AddIcon(*popUp.modeButton->body, "icon/arrow_right", {92, 2}, 0.7f);
    popUp.dotsOnOffSprites = {Art("ui/dot_on"), Art("ui/dot_off")};
    for (int i = 0; i < GameOverPopUp::MODES; ++i) {
        const ModeLook& look = MODE_LOOKS[i];
        // Appends two faces per mode, up before down, so mode i has them at 2 * i and 2 * i + 1:
        // Insane, mode 2, is at 4 and 5.
        popUp.modeButtonSprites.insert(popUp.modeButtonSprites.end(),
                                       {Face(look.color, "up"), Face(look.color, "down")});
        popUp.modeNames[i] = AddFace(*popUp.modeButton, look.icon, look.name, 19);
        // Steps of 14 from -21 centre four dots, at -21, -7, 7 and 21. Another number of modes
        // would need another start.
        popUp.dotsImageObjects[i] = AddPart(panel, "ui/dot_off", {14 * i - 21, -9});
    }
}

void AddShopButton(Object& panel, GameOverPopUp& popUp) {
    Button& shop =
        AddButton(panel, "shop", {58, -118}, {108, 48}, "pink", GameOverPopUp::InventoryPressed);
    AddFace(shop, "icon/shop", "Shop", 18);
    popUp.newImage = AddIcon(*shop.body, "ui/badge", {47, 20});
    popUp.buttonAnimator = shop.GetObject().Add<Animator>();
    // Sets the button straight, in case "NewStuff" is cut off in mid-swing.
    popUp.buttonAnimator->AddClip("NothingNew", 0).Rotate(shop, {{0, 0}});
    // The wiggle is over after 0.5 seconds; the other 1.3 are a rest before the loop starts again.
    popUp.buttonAnimator->AddClip("NewStuff", 1.8f)
        .Rotate(shop, {{0, 0}, {0.1f, 4}, {0.25f, -4}, {0.4f, 2}, {0.5f, 0}})
        .Loop();
    popUp.coinsText = AddPurse(panel, {-55, -117}, 102);
    panel.Add<ShopCoinAmountUpdater>().coinsText = popUp.coinsText;
}

}  // namespace

void ModeSelectPanel(Object& sheet) {
    constexpr Vec2 PLACE{0, -130};
    Object& panel = AddPanel(sheet, PLACE, {264, 282});
    auto& animator = sheet.Add<Animator>();
    animator.defaultClip = "Rise";
    // Ends at PLACE, where AddPanel has put the panel, so the slide and the layout agree on where
    // it rests.
    animator.AddClip("Rise", 0.42f).Move(panel, {{0, {0, -520}}, {0.42f, PLACE, Ease::OutCubic}});
    sheet.Add<ModeSelectPopUp>();
    // The title's first menu: the title starts again.
    sheet.Add<WayBack>();

    // Added before the buttons, whose handlers hold a reference to it.
    auto& arcade = sheet.Add<ArcadeModeButton>();
    arcade.arcadePlayButton =
        AddButton(panel, "play", {0, 87}, {214, 64}, "green", [&arcade] { arcade.PlayPressed(); });
    AddFace(*arcade.arcadePlayButton, "icon/play", "Play", 38);

    Button& cycler =
        AddButton(panel, "difficulty", {0, 32}, {200, 40}, [&arcade] { arcade.ChangeMode(); });
    cycler.image = AddImage(*cycler.body, "ui/inset", {0, 0}, {200, 38});
    AddIcon(*cycler.body, "icon/arrow_right", {83, 1}, 0.65f);
    arcade.arcadeModeSelectButton = cycler;
    for (int i = 0; i < ArcadeModeButton::DIFFICULTIES; ++i) {
        // These faces take the colour of the difficulty, while the two pictures stored under
        // modeNameUpSprites and modeNameDownSprites are the same for each.
        arcade.modeUpSprites[i] = Face(MODE_LOOKS[i].color, "up");
        arcade.modeDownSprites[i] = Face(MODE_LOOKS[i].color, "down");
        arcade.modeNameUpSprites[i] = Art("ui/inset");
        arcade.modeNameDownSprites[i] = Art("ui/card");
        arcade.modeNames[i] = AddDifficultyName(cycler, i);
    }

    // Two columns, at -55 and 55: tiles 104 wide leave a gap of 6 between them and end 107 from
    // the middle, flush with the play button's width of 214. The buttons below keep the same
    // columns.
    AddTile(panel, "time_attack", -55, "orange", "icon/hourglass", "Time Attack",
            ArcadeModeButton::TimeAttackPlayPressed);
    AddTile(panel, "campaign", 55, "blue", "icon/map", "Campaign",
            ModeSelectPopUp::CampaignPressed);
    AddFace(AddButton(panel, "shop", {-55, -87}, {104, 44}, "pink", ModeSelectPopUp::ShopPressed),
            "icon/shop", "Shop", 16);
    AddFace(AddButton(panel, "settings", {55, -87}, {104, 44}, "purple",
                      PopUpController::OptionsPressed),
            "icon/settings", "Settings", 16);
}

void PausePanel(Object& sheet) {
    auto& popUp = sheet.Add<PausePopUp>();
    AddShade(sheet);
    Object& panel = AddPanel(sheet, {0, 10}, {236, 250}, "Paused");
    Button& resume =
        AddButton(panel, "continue", {0, 56}, {182, 60}, "green", PausePopUp::ContinuePressed);
    AddFace(resume, "icon/play", "Continue", 25);
    sheet.Add<WayBack>().button = resume;
    AddFace(AddButton(panel, "restart", {0, -6}, {182, 50}, "orange",
                      [&popUp] { popUp.RestartPressed(); }),
            "icon/restart", "Restart");
    AddFace(
        AddButton(panel, "quit", {0, -63}, {182, 50}, "purple", [&popUp] { popUp.ExitPressed(); }),
        "icon/home", "Quit");

    auto& animator = sheet.Add<Animator>();
    AddEntrance(animator, panel);
    // Both clips shrink the panel alike and differ in the callback that runs at 0.22 seconds, once
    // the panel is gone. The callback for quitting belongs to the clip named "Close".
    for (const auto& [clip, then] : {std::pair{"Restart", &PausePopUp::AfterRestartAnimCallback},
                                     {"Close", &PausePopUp::AfterQuitAnimCallback}}) {
        animator.AddClip(clip, 0.22f)
            .Scale(panel, {{0, 1}, {0.22f, 0, Ease::InBack}})
            .Event(0.22f, then);
    }
}

void GameOverPanel(Object& sheet) {
    auto& popUp = sheet.Add<GameOverPopUp>();
    // It dims the title that it opens over, not the title's settings button in the corner.
    AddShade(sheet).Add<SortingGroup>().SetLayer("Interface", INTERFACE_ORDER - 1);
    Object& panel = AddPanel(sheet, {0, 0}, {276, 440}, "Score");
    panel.localPosition.y = -14;
    // What hangs on this child sits 20 higher than its own numbers say. The close button is added
    // to the panel itself, so it does not shift.
    Object& content = panel.AddChild("content", {0, 20});
    AddScores(content, popUp);
    AddModeCycler(content, popUp);
    AddFace(AddButton(content, "play_again", {0, -54}, {224, 64}, "green",
                      [&popUp] { popUp.PlayAgainPressed(); }),
            "icon/restart", "Play again", 28);
    AddShopButton(content, popUp);
    AddRoundButton(content, "achievements", {-64, -176}, "blue", "icon/trophy",
                   GameOverPopUp::AchievementsPressed);
    AddRoundButton(content, "leaderboards", {0, -176}, "blue", "icon/leaderboard",
                   GameOverPopUp::LeaderboardsPressed);
    AddRoundButton(content, "share", {64, -176}, "blue", "icon/share", GameOverPopUp::SharePressed);
    // The close button doubles as the way back, so leaving by either route ends in ClosePressed.
    sheet.Add<WayBack>().button = AddRoundButton(panel, "close", {126, 210}, "red", "icon/close",
                                                 GameOverPopUp::ClosePressed);
}

}  // namespace rune
