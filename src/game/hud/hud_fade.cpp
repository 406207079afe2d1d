#include "game/hud/hud_fade.h"

#include <algorithm>

#include <glm/common.hpp>

#include "game/core/game_controller.h"
#include "platform/core/time.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text.h"

namespace rune {
namespace {

/// Adds what `object` and everything below it draw to `covered`.
void AddDrawn(const Object& object, Rect& covered) {
    if (!object.IsActive()) return;
    const auto add = [&](const Rect& drawn) {
        covered = {glm::min(covered.min, drawn.min), glm::max(covered.max, drawn.max)};
    };
    if (const auto* sprite = object.Get<SpriteRenderer>(); sprite && sprite->sprite) {
        add(sprite->Bounds());
    }
    if (object.Get<Text>()) add(object.WorldRect());
    for (const Object* child : object.Children()) AddDrawn(*child, covered);
}

}  // namespace

void HudFade::OnFrame() {
    const bool makeWay = IsNearARune(Covered());
    const float step = (1 - FADED) * Time::UNSCALED_DELTA / (makeWay ? FADE_OUT : FADE_IN);
    float& opacity = GetObject().opacity;
    opacity = makeWay ? std::max(opacity - step, FADED) : std::min(opacity + step, 1.f);
}

bool HudFade::IsNearARune(const Rect& area) {
    if (!GameController::instance || area.Size().x <= 0) return false;
    const Rect reach{area.min - REACH, area.max + REACH};
    return std::ranges::any_of(RuneAreas(), [&](const Rect& rune) { return rune.Overlaps(reach); });
}

const std::vector<Rect>& HudFade::RuneAreas() {
    // Every piece asks each frame, and a crowded field holds thousands of balloons: they are
    // measured once a frame for all of them.
    static std::vector<Rect> runes;
    static int measuredAt = -1;
    static const GameController* measuredIn = nullptr;
    const GameController* game = GameController::instance;
    if (measuredAt == Time::FrameCount() && measuredIn == game) return runes;
    measuredAt = Time::FrameCount();
    measuredIn = game;
    runes.clear();
    for (const FallingObject* object : game->fallingObjects) object->AddRuneAreas(runes);
    return runes;
}

Rect HudFade::Covered() const {
    Rect covered{Vec2(1e9f), Vec2(-1e9f)};
    AddDrawn(GetObject(), covered);
    return covered;
}

}  // namespace rune
