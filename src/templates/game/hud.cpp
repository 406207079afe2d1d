/*
 * Builds what is shown over play: scores, coins, banners, combo badges, the star bar, the clock
 * and the bottom panel. AddHud puts the pieces into the tree and stores those that change in the
 * GameController, while RegisterHud supplies the small pictures and characters that are created
 * later. Some pieces are plain sprites placed in the world by the camera's top edge or corner;
 * others sit on a canvas and are placed by anchors. Both kinds use the "HUD" layer, so their order
 * numbers decide what covers what.
 */
#include <fmt/core.h>

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/hud/coin_chest.h"
#include "game/hud/combo.h"
#include "game/hud/combo_helper.h"
#include "game/hud/game_bottom_panel.h"
#include "game/hud/hud_fade.h"
#include "game/hud/ready_go.h"
#include "game/hud/stars_indicator.h"
#include "platform/ui/canvas.h"
#include "templates/game/parts.h"
#include "templates/kit.h"
#include "templates/menus/ui_kit.h"
#include "templates/registry.h"

namespace rune {
namespace {

// Above the plain HUD sprites, whose orders here go up to 6. AddRuleLabel puts its pill one below
// this.
constexpr int HUD_CANVAS_ORDER = 10;

// The sprite is left empty, to be set for each character. The layer is copied into the template,
// so the argument need not outlive the call.
Template Character(const std::string& layer, int order) {
    return [=](Object& object) { AddSprite(object, "", layer, order); };
}

void CoinCounter(Object& object) {
    object.Add<HudFade>();
    // The object rests 22 to the left of the screen's top left corner.
    auto& pill = AddPart(object, "hud/pill", {86, -27}, "HUD");
    pill.fit = SpriteRenderer::Fit::Stretch;
    pill.GetObject().size = {76, 22};
    AddPart(object, "hud/chest", {46, -26}, "HUD", 1);
    object.Add<CoinChest>().tc = AddCounter(object, {66, -27}, "gold", 0.4f);
}

void GoBanner(Object& object) {
    auto& banner = object.Add<ReadyGo>();
    banner.enableTimer = true;
    banner.delay = 1.7f;
    // Makes a picture and its white flash in the same place. They are hidden in different ways:
    // the gold one is switched off, while the flash stays active at zero alpha, ready to be faded
    // in. Pointers are returned so that std::tie can assign both handles at once.
    const auto add = [&](const char* gold, const char* white, float y) {
        auto& lasting = AddPart(object, gold, {0, y}, "HUD");
        lasting.GetObject().SetActive(false);
        auto& flash = AddPart(object, white, {0, y}, "HUD", 1);
        flash.color.a = 0;
        return std::pair(&lasting, &flash);
    };
    std::tie(banner.readyTextGold, banner.readyTextWhite) = add("title/go", "title/go_white", 0);
    std::tie(banner.readyTopGold, banner.readyTopWhite) =
        add("title/bar_gold", "title/bar_white", 44);
    std::tie(banner.readyBottomGold, banner.readyBottomWhite) =
        add("title/bar_gold", "title/bar_white", -44);
}

/// Pops up, floats a little and fades, with what each clip gives it to say.
class Badge {
public:
    // The members are initialized in the order they are declared, and `burst` and `words` are
    // children of `badge`, so it must stay declared before them. The burst is added before the
    // words so that the canvas draws it under them. Without a caption the words are centered and
    // larger: 34 at height 0 rather than 28 at -8.
    Badge(Object& object, std::string_view caption)
        : animator(object.Add<Animator>()),
          badge(object.AddChild("badge")),
          burst(AddPart(badge, "hud/combo", {0, 0})),
          words(AddLabel(badge, "", {0, caption.empty() ? 0 : -8}, caption.empty() ? 34 : 28)) {
        // Hidden until a clip plays. Each clip ends at zero opacity, which hides it again.
        badge.opacity = 0;
        AddLabel(badge, caption, {0, 12}, 16);
    }

    void AddClip(const std::string& name, const std::string& text, Color color, int level) {
        // Higher levels draw larger: level 2 settles at 0.76 and level 9 at 1.04, before the last
        // swell by a quarter.
        const float size = 0.68f + 0.04f * static_cast<float>(level);
        animator.AddClip(name, 0.95f)
            .Event(0, [&words = words, text] { words.text = text; })
            .Tint(burst, {{0, WHITE}, {0.15f, color}})
            .Scale(badge,
                   {{0, 0.2f}, {0.22f, size, Ease::OutBack}, {0.75f, size}, {0.95f, size * 1.25f}})
            .Rotate(badge, {{0, -20}, {0.4f, 5, Ease::OutElastic}})
            .Move(badge, {{0, {0, 0}}, {0.95f, {0, 16}, Ease::OutQuad}})
            .Opacity(badge, {{0.75f, 1}, {0.95f, 0}});
    }

private:
    Animator& animator;
    Object& badge;
    SpriteRenderer& burst;
    Text& words;
};

void ComboDisplay(Object& object) {
    constexpr std::array COLORS{GOLD, Color::Hex(0xff9a4a), HALO, Color::Hex(0xb58cff),
                                Color::Hex(0x5fe0ff)};
    object.Add<ComboHelper>();
    Badge badge(object, "Combo");
    // Clips exist for 2 to 9 only, so whoever plays one by name must keep the number in that
    // range.
    for (int level = 2; level <= 9; ++level) {
        // Five colors serve eight levels: level 2 takes index 0, level 6 takes index 4, and 7 to 9
        // stay on the last. Starting at 2 keeps the index from going below zero, which as an
        // unsigned number would be huge.
        badge.AddClip(fmt::format("Play{}", level), fmt::format("x{}", level),
                      COLORS[std::min<std::size_t>(level - 2, COLORS.size() - 1)], level);
    }
}

void TimeDisplay(Object& object) {
    object.Add<ComboHelperTimeAttack>();
    Badge badge(object, "");
    for (int seconds = 2; seconds <= 9; ++seconds) {
        badge.AddClip(fmt::format("Add{}", seconds), fmt::format("+{}s", seconds),
                      Color::Hex(0x6fd04a), seconds);
    }
    // The 9 sets only the size here, making the penalty as large as the biggest bonus.
    badge.AddClip("Sub9", "-10s", Color::Hex(0xee4b52), 9);
}

void StarBar(Object& object) {
    object.anchor = {0, 1};
    object.size = {16, 130};
    AddImage(object, "hud/star_bar", {0, 0}, object.size);
    // 114 of the bar's 130, which leaves 8 free at either end for the frame.
    Object& inside = object.AddChild("inside");
    inside.size = {16, 114};
    auto& indicator = object.Add<StarsIndicator>();
    indicator.slider = inside.Add<Slider>();
    indicator.slider->vertical = true;
    // The slider only displays a value; the player can't drag it.
    indicator.slider->interactable = false;
    indicator.slider->fill = AddImage(inside, "hud/star_bar_fill", {0, 0}, {16, 16}).GetObject();

    // Goes through the addresses of the three handles, so that one body builds each star and
    // stores its animator in the right field.
    for (Handle<Animator>* field :
         {&indicator.star1Animator, &indicator.star2Animator, &indicator.star3Animator}) {
        Object& mark = AddIcon(object, "hud/star_off", {0, 0}, 0.8f);
        mark.anchor = {0.5f, 0};
        // The lit star lies over the unlit one at scale 0, so it is there but unseen. It is a
        // child of the mark, so its scale multiplies the mark's 0.8: the 1.9 at the peak of "zoom"
        // draws at 1.52.
        Object& lit = AddIcon(mark, "hud/star_on", {0, 0}, 0);
        Handle<Animator>& animator = *field;
        animator = mark.Add<Animator>();
        animator->AddClip("zoom", 0.5f)
            .Scale(lit, {{0, 0}, {0.2f, 1.9f, Ease::OutQuad}, {0.5f, 1}});
        animator->AddClip("lose", 0.3f).Scale(lit, {{0, 1}, {0.3f, 0, Ease::InBack}});
    }
}

/// What a campaign level adds: the star bar, and the seconds left.
void AddObjective(Object& root, Object& canvas, GameController& game) {
    canvas.AddChild(StarBar, {14, -150}).Add<HudFade>();
    // The clock hangs from the root and not from the canvas, so it is placed from the camera's
    // corner, which must be known by now.
    const Vec2 corner = GameCamera::worldCameraTopRight;
    Object& clock = root.AddChild("time left");
    clock.Add<HudFade>();
    AddLoop(AddPart(clock, "hud/timer", corner + Vec2(-56, -68), "HUD"), "hud/timer", 8);
    // Left-aligned beside the dial; a clock of three or four digits draws smaller to keep on the
    // screen.
    constexpr Vec2 DIGITS{-41, -69};
    constexpr float DIGITS_SCALE = 0.52f, ROOM_TO_THE_EDGE = 37;
    game.gameTimerText = AddCounter(clock, corner + DIGITS, "white", DIGITS_SCALE);
    // The limit is in the counter's own units, before scaling: 37 / 0.52 is about 71. The digits
    // start 41 from the screen's edge, so 4 stay free.
    game.gameTimerText->widest = ROOM_TO_THE_EDGE / DIGITS_SCALE;
}

Template Picture(const std::string& sprite, int order) {
    return [=](Object& object) { AddSprite(object, sprite, "HUD", order); };
}

/// The tally of a level's rule, on a pill under the coins'. The game shows it when the level has a
/// rule to count.
Text& AddRuleLabel(Object& canvas, std::string_view icon, float iconScale, Color tint) {
    // From the screen's top left corner, like the coins.
    constexpr float ROW = -56, LETTERS = 44, PILL_LEFT = 26, PILL_RIGHT = 118, ICON = 24;
    constexpr Vec2 TEXT_SIZE{PILL_RIGHT - LETTERS, 22};
    // A label is placed by its middle: 44 + 74 / 2 = 81 puts its left edge at 44. These columns
    // match the coins', whose object rests 22 further left: digits at 66 - 22 = 44, chest at 46 -
    // 22 = 24, pill from 48 - 22 = 26.
    Text& label = AddLabel(canvas, "", {LETTERS + TEXT_SIZE.x / 2, ROW}, 15);
    label.align = Align::Left;
    Object& object = label.GetObject();
    object.Add<HudFade>();
    object.anchor = {0, 1};
    object.size = TEXT_SIZE;

    // A canvas draws in the order of its tree, which would put these over the letters.
    Object& backing = object.AddChild("backing", {-object.localPosition.x, 0});
    // One below the canvas, so the pill and icon fall behind the letters. The backing is shifted
    // back by the label's own x, so positions in it count from the screen's left edge: the pill's
    // middle is at (26 + 118) / 2 = 72.
    backing.Add<SortingGroup>().SetLayer("HUD", HUD_CANVAS_ORDER - 1);
    AddImage(backing, "hud/pill", {(PILL_LEFT + PILL_RIGHT) / 2, 0},
             {PILL_RIGHT - PILL_LEFT, TEXT_SIZE.y});
    AddIcon(backing, icon, {ICON, 1}, iconScale).Get<SpriteRenderer>()->color = tint;
    // The backing is a child of the label, so switching this one object shows or hides the whole
    // row.
    object.SetActive(false);
    return label;
}

}  // namespace

TextComponent& AddCounter(Object& parent, Vec2 position, std::string_view digits, float scale) {
    Object& object = parent.AddChild("counter", position);
    object.localScale = Vec2(scale);
    auto& counter = object.Add<TextComponent>();
    counter.kerning = -5;
    // The sheet must hold its figures in order from 0, as each picture takes the next character.
    char digit = '0';
    for (const Sprite& figure : SpriteLibrary::Frames(fmt::format("digits/{}/figures", digits))) {
        // Keeps the address of the library's own sprite, hence the loop by reference; a copy would
        // be gone after the round.
        counter.characterDefinitions.push_back({digit++, &figure});
    }
    counter.characterDefinitions.push_back({'x', Art(fmt::format("digits/{}/times", digits))});
    return counter;
}

// Level::instance must be set first, as it decides whether the star bar and clock are added.
void AddHud(Object& root, GameController& game) {
    const float top = GameCamera::worldCameraTopRight.y;
    // Each piece at the top makes way for the runes that come down under it.
    game.mainScoreText = AddCounter(root, {0, top - 36}, "white", 1.05f);
    game.mainScoreText->GetObject().Add<HudFade>();
    // Stands in the same spot as the main score, under an object of its own so that it can be
    // switched as a whole.
    game.timeAttackScoreObject = root.AddChild("time attack score");
    game.timeAttackScoreObject->Add<HudFade>();
    game.timeAttackScoreText =
        AddCounter(*game.timeAttackScoreObject, {0, top - 36}, "white", 1.05f);
    root.AddChild(CoinCounter);
    root.AddChild(GoBanner, {0, 50});

    Object& canvas = root.AddChild("hud");
    canvas.Add<Canvas>().SetLayer("HUD", HUD_CANVAS_ORDER);
    canvas.AddChild(ComboDisplay);
    canvas.AddChild(TimeDisplay);
    if (Level::instance->HasStars()) AddObjective(root, canvas, game);
    // Both tallies take the same row and start hidden. Showing the two at once would draw one over
    // the other.
    game.comboCountText = AddRuleLabel(canvas, "hud/combo", 0.3f, GOLD);
    game.spellsLeftText = AddRuleLabel(canvas, "icon/wizard_hat", 0.9f, WHITE);
}

void BottomPanel(Object& object) {
    AddSprite(object, "hud/clock_plate", "HUD", 1);
    auto& panel = object.Add<GameBottomPanel>();
    panel.digits = SpriteLibrary::Frames("digits/white/figures");
    panel.bothDigits = object.AddChild("digits", {0, 14});
    panel.bothDigits->localScale = Vec2(0.6f);
    panel.leftDigit = AddPart(*panel.bothDigits, "", {-15, 0}, "HUD", 2);
    panel.rightDigit = AddPart(*panel.bothDigits, "", {15, 0}, "HUD", 2);
    // The two dials mirror each other around the digits. They are set up as loops but told to
    // stand still at the start.
    for (auto [timer, x] : {std::pair{&panel.bigTimer, -47.f}, {&panel.smallTimer, 47.f}}) {
        *timer = AddLoop(AddPart(object, "hud/timer", {x, 14}, "HUD", 2), "hud/timer", 8);
        (*timer)->stopAnimationOnStart = true;
    }
    panel.smallTimer->GetObject().localScale = Vec2(0.75f);
}

void ComboBanner(Object& object) {
    AddSprite(object, "", "HUD", 5);
    auto& anim = object.Add<ComboAnim>();
    anim.spawnAnim = Frames("hud/combo_spawn", 2);
    // Ends on an entry without a picture, so the last frame of the clip doesn't stay on the
    // screen.
    anim.vanishAnim = Frames("hud/combo_vanish", 2) + AnimBase::Entries{{1, nullptr}};
    object.Add<Combo>().number = AddCounter(object, {-12, 0}, "white", 0.8f);
}

void MissedSign(Object& object) {
    object.SetActive(false);
    AddSprite(object, "hud/missed", "HUD", 5);
    object.Add<Missed>();
}

void RegisterHud(ObjectHelper& registry) {
    // The bottom panel is layered by these orders: the wall at 0, the plate of BottomPanel at 1,
    // and the icons, stars and digits at 2.
    registry.UIBottomBannerMiddle = Picture("hud/wall_middle", 0);
    registry.UIBottomBannerEdge = Picture("hud/wall_edge", 0);
    registry.UISpellLife = Picture(SpellArt(SPELL::LIFE, "icon"), 2);
    registry.UISpellBolt = Picture(SpellArt(SPELL::BOLT, "icon"), 2);
    registry.UISpellSlowdown = Picture(SpellArt(SPELL::SLOW, "icon"), 2);
    registry.UIStarOn = Picture("hud/star_on", 2);
    registry.UIStarOff = Picture("hud/star_off", 2);

    // Both scores stand above play, like the coins: knights come down under them.
    registry.fontCharacterBigScorePrefab = registry.fontCharacterClockScorePrefab =
        Character("HUD", 1);
    registry.fontCharacterCoinScorePrefab = Character("HUD", 2);
    // One above the sprite of ComboBanner, which is at 5, so the number is drawn over it.
    registry.fontCharacterComboPrefab = Character("HUD", 6);
}

}  // namespace rune
