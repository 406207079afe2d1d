#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/stack.h"
#include "platform/scene/object.h"

namespace rune {

/// Reads the baked pixels of shown sprites where they stand in the world.
class SpritePixels {
public:
    /// Clear where it shows nothing: off its sprite, switched off or without one.
    Color At(const SpriteRenderer& part, Vec2 point) {
        const Rect bounds = part.Bounds();
        if (!part.sprite || !part.GetObject().IsActive() || !bounds.Contains(point)) return CLEAR;
        const Sprite& sprite = *part.sprite;
        Vec2 along = (point - bounds.min) / bounds.Size();
        if (part.flipX) along.x = 1 - along.x;
        const AtlasPage& page = *sprite.page;
        const int x = std::clamp(
            static_cast<int>((sprite.uv.min.x + along.x * sprite.uv.Size().x) * page.width), 0,
            page.width - 1);
        const int y = std::clamp(
            static_cast<int>((sprite.uv.max.y - along.y * sprite.uv.Size().y) * page.height), 0,
            page.height - 1);
        const std::uint8_t* rgba = &Of(page)[(static_cast<std::size_t>(y) * page.width + x) * 4];
        if (rgba[3] == 0) return CLEAR;
        const float alpha = rgba[3] / 255.f;  // The pages are premultiplied.
        return Color{rgba[0] / 255.f / alpha, rgba[1] / 255.f / alpha, rgba[2] / 255.f / alpha,
                     alpha} *
               part.color;
    }

    bool Opaque(const SpriteRenderer& part, Vec2 point) { return At(part, point).a > 0.5f; }

    /// What the sprites and fills of the whole scene show at a point, laid one over another.
    Color Seen(Vec2 point) {
        std::vector<StackEntry> stack;
        CollectStack(stack);
        Color seen = BLACK;
        for (const StackEntry& entry : stack) {
            Color over = CLEAR;
            if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(entry.component)) {
                over = At(*sprite, point);
            } else if (const auto* fill = dynamic_cast<const SolidFill*>(entry.component)) {
                if (fill->GetObject().WorldRect().Contains(point)) over = fill->color;
            }
            const float alpha = over.a * entry.opacity;
            seen = over.WithAlpha(1) * alpha + seen * (1 - alpha);
        }
        return seen.WithAlpha(1);
    }

private:
    const std::vector<std::uint8_t>& Of(const AtlasPage& page) {
        auto [found, added] = pages.try_emplace(page.index);
        if (added) found->second = SpriteLibrary::ReadPixels(page);
        return found->second;
    }

    std::map<int, std::vector<std::uint8_t>> pages;
};

}  // namespace rune
