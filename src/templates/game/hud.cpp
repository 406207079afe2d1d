#include <fmt/core.h>

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/hud/coin_chest.h"
#include "game/hud/combo_helper.h"
#include "game/hud/ready_go.h"
#include "platform/ui/canvas.h"
#include "templates/game/parts.h"
#include "templates/kit.h"
#include "templates/registry.h"

namespace rune {
namespace {

Template Character(std::string layer, int order) {
    return [=](Object& object) { AddSprite(object, "", layer, order); };
}

void CoinCounter(Object& object) {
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

void ComboDisplay(Object& object) {
    constexpr std::array COLORS{GOLD, Color::Hex(0xff9a4a), HALO, Color::Hex(0xb58cff),
                                Color::Hex(0x5fe0ff)};
    object.Add<ComboHelper>();
    auto& animator = object.Add<Animator>();
    Object& badge = object.AddChild("combo");
    badge.opacity = 0;
    auto& burst = AddPart(badge, "hud/combo", {0, 0});
    AddLabel(badge, "Combo", {0, 12}, 16);
    Text& count = AddLabel(badge, "", {0, -8}, 28);

    for (int level = 2; level <= 9; ++level) {
        const float size = 0.68f + 0.04f * static_cast<float>(level);
        const Color color = COLORS[std::min<std::size_t>(level - 2, COLORS.size() - 1)];
        animator.AddClip(fmt::format("Play{}", level), 0.95f)
            .Event(0, [&count, level] { count.text = fmt::format("x{}", level); })
            .Tint(burst, {{0, WHITE}, {0.15f, color}})
            .Scale(badge,
                   {{0, 0.2f}, {0.22f, size, Ease::OutBack}, {0.75f, size}, {0.95f, size * 1.25f}})
            .Rotate(badge, {{0, -20}, {0.4f, 5, Ease::OutElastic}})
            .Move(badge, {{0, {0, 0}}, {0.95f, {0, 16}, Ease::OutQuad}})
            .Opacity(badge, {{0.75f, 1}, {0.95f, 0}});
    }
}

Text& AddRuleLabel(Object& canvas, float y) {
    Text& label = AddLabel(canvas, "", {10, y}, 17);
    label.align = Align::Left;
    label.GetObject().anchor = {0, 1};
    label.GetObject().SetActive(false);
    return label;
}

}  // namespace

TextComponent& AddCounter(Object& parent, Vec2 position, std::string_view digits, float scale) {
    Object& object = parent.AddChild("counter", position);
    object.localScale = Vec2(scale);
    auto& counter = object.Add<TextComponent>();
    counter.kerning = -5;
    char digit = '0';
    for (const Sprite& figure : SpriteLibrary::Frames(fmt::format("digits/{}/figures", digits))) {
        counter.characterDefinitions.push_back({digit++, &figure});
    }
    counter.characterDefinitions.push_back({'x', Art(fmt::format("digits/{}/times", digits))});
    return counter;
}

void AddHud(Object& root, GameController& game) {
    const float top = GameCamera::worldCameraTopRight.y;
    game.mainScoreText = AddCounter(root, {0, top - 36}, "white", 1.05f);
    game.timeAttackScoreObject = root.AddChild("time attack score");
    game.timeAttackScoreText =
        AddCounter(*game.timeAttackScoreObject, {0, top - 36}, "white", 1.05f);
    root.AddChild(CoinCounter);
    root.AddChild(GoBanner, {0, 50});

    Object& canvas = root.AddChild("hud");
    canvas.Add<Canvas>().SetLayer("HUD", 10);
    canvas.AddChild(ComboDisplay);
    game.comboCountText = AddRuleLabel(canvas, -58);
    game.spellsLeftText = AddRuleLabel(canvas, -80);
}

void RegisterHud(ObjectHelper& registry) {
    registry.fontCharacterBigScorePrefab = Character("Dim", 1);  // Balloons pass in front of it.
    registry.fontCharacterClockScorePrefab = Character("Background", 100);
    registry.fontCharacterCoinScorePrefab = Character("HUD", 2);
    registry.fontCharacterComboPrefab = Character("HUD", 6);
}

}  // namespace rune
