#include "game/hud/hud_fade.h"

#include <algorithm>

#include <glm/common.hpp>

#include "game/core/game_controller.h"
#include "platform/core/time.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text.h"

namespace rune {
namespace {

/// The messages that have come and not yet gone.
std::vector<Handle<HudClearing>> clearings;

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
    const Rect covered = Covered();
    float& opacity = GetObject().opacity;
    // A message that clears the row goes first; it makes way for runes itself.
    if (!GetObject().GetInParents<HudClearing>() && HudClearing::Takes(covered)) {
        opacity = 0;
        return;
    }
    const bool makeWay = IsNearARune(covered);
    const float step = (1 - FADED) * Time::UNSCALED_DELTA / (makeWay ? FADE_OUT : FADE_IN);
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

void HudClearing::OnActivated() {
    if (std::ranges::find(clearings, this, &Handle<HudClearing>::Get) == clearings.end())
        clearings.emplace_back(this);
}

bool HudClearing::Takes(const Rect& area) {
    if (area.Size().x <= 0) return false;
    std::erase_if(clearings, [](const Handle<HudClearing>& clearing) { return !clearing; });
    return std::ranges::any_of(clearings, [&](const Handle<HudClearing>& clearing) {
        return clearing->IsActive() &&
               clearing->GetObject().ToWorld().Bounds(clearing->resting).Overlaps(area);
    });
}

}  // namespace rune
