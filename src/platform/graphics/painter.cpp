/*
 * Turns the scene into batches of textured triangles for SDL. DrawScene fixes view and scale,
 * paints the background and lets the graphics draw themselves; their shapes pass through AddFan
 * and AddVertex into one shared pair of vertex and index lists. A batch has one texture and one
 * clip, so Use and SetClip flush before they change either. Page textures load at first use, and
 * on request those neither drawn nor held are destroyed after the scene.
 */
#include "platform/graphics/painter.h"

#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "platform/graphics/atlas_hold.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/glyph_cache.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/stack.h"

namespace rune {
namespace {

std::uint8_t ToByte(float component) {
    return static_cast<std::uint8_t>(std::lrint(Clamp01(component) * 255));
}

int Rounded(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

SDL_Texture* CreateTexture(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    // Adds the source colour whole and keeps one minus source alpha of the target. That suits only
    // colours already multiplied by their alpha, as AddVertex makes them.
    const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (!texture || SDL_SetTextureBlendMode(texture, premultiplied) != 0) {
        throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

// The page table gets its size once, and AtlasPage::index is its subscript. The glyph cache is
// made in the body because it takes this painter, whose other members are built by then.
Painter::Painter(SDL_Renderer* renderer)
    : renderer(renderer), pages(SpriteLibrary::Pages().size()) {
    glyphs = std::make_unique<GlyphCache>(renderer, *this);
}

// The textures go with the renderer.
Painter::~Painter() = default;

void Painter::DrawScene(Vec2 pixels) {
    // Set before anything is drawn, since culling and ToPixels read both values. Height alone
    // decides the scale: 9 units over 900 pixels give 100 pixels a unit.
    view = Camera::View();
    pixelsPerUnit = pixels.y / view.Size().y;
    drawCalls = 0;
    for (Page& page : pages) page.drawn = false;
    Use(glyphs->Texture(), GlyphCache::WhiteUv());
    FillRect({}, view, Camera::Main() ? Camera::Main()->clearColor.WithAlpha(1) : BLACK);

    static std::vector<StackEntry> stack;
    CollectStack(stack);
    for (const StackEntry& entry : stack) {
        const auto* graphic = dynamic_cast<const Graphic*>(entry.component);
        if (!graphic || graphic->color.a * entry.opacity <= 0) continue;
        SetClip(entry.clip);
        graphic->Draw(*this, entry.toWorld,
                      graphic->color.WithAlpha(graphic->color.a * entry.opacity));
    }
    // Leaves no clip behind, so the next scene's background fills the whole view. Pages may go
    // only after the flush, as gathered triangles still need their texture.
    SetClip({});
    Flush();

    if (AtlasHold::TakeReleaseRequest()) ReleaseIdlePages();
    LoadHeldPages();
}

void Painter::DrawSprite(const Sprite& sprite, const Transform& toWorld, Color color, Blend blend) {
    DrawQuad(*sprite.page, sprite.uv, toWorld, sprite.bounds, color, blend);
}

void Painter::DrawQuad(const AtlasPage& page, const Rect& uv, const Transform& toWorld,
                       const Rect& rect, Color color, Blend blend) {
    // Tested first, so that a sprite out of view neither loads its page nor marks it as drawn.
    if (!IsInView(toWorld.Bounds(rect))) return;
    Use(TextureOf(page), page.whiteUv);
    pages[page.index].drawn = true;
    DrawQuad(texture, uv, toWorld, rect, color, color, blend);
}

void Painter::DrawQuad(SDL_Texture* source, const Rect& uv, const Transform& toWorld,
                       const Rect& rect, Color top, Color bottom, Blend blend) {
    if (source != texture) Use(source, GlyphCache::WhiteUv());
    AddFan(4);
    AddVertex(toWorld({rect.min.x, rect.max.y}), uv.min, top, blend);
    AddVertex(toWorld(rect.max), {uv.max.x, uv.min.y}, top, blend);
    AddVertex(toWorld({rect.max.x, rect.min.y}), uv.max, bottom, blend);
    AddVertex(toWorld(rect.min), {uv.min.x, uv.max.y}, bottom, blend);
}

void Painter::FillRect(const Transform& toWorld, const Rect& rect, Color color, Blend blend) {
    // Both uv corners are the white spot of the current texture, so a plain shape joins the batch
    // without a change of texture.
    DrawQuad(texture, {whiteUv, whiteUv}, toWorld, rect, color, color, blend);
}

void Painter::FillFan(std::span<const Corner> corners, Blend blend) {
    AddFan(static_cast<int>(corners.size()));
    for (const Corner& corner : corners) AddVertex(corner.world, whiteUv, corner.color, blend);
}

void Painter::Flush() {
    if (indices.empty()) return;
    // The cast also needs the members in SDL_Vertex's order: position, colour, texture coordinate.
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
    SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++drawCalls;
    vertices.clear();
    indices.clear();
}

SDL_Texture* Painter::TextureOf(const AtlasPage& page) {
    SDL_Texture*& loaded = pages[page.index].texture;
    if (!loaded) {
        const std::vector<std::uint8_t> pixels = SpriteLibrary::ReadPixels(page);
        loaded = CreateTexture(renderer, page.width, page.height);
        SDL_UpdateTexture(loaded, nullptr, pixels.data(), page.width * 4);
    }
    return loaded;
}

void Painter::Use(SDL_Texture* wanted, Vec2 wantedWhite) {
    if (wanted != texture) Flush();
    texture = wanted;
    whiteUv = wantedWhite;
}

void Painter::AddFan(int cornerCount) {
    // Indices count from the next vertex, so this must run before the corners are added. Four
    // corners give triangles 0 1 2 and 0 2 3.
    const int first = static_cast<int>(vertices.size());
    for (int i = 2; i < cornerCount; ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void Painter::AddVertex(Vec2 world, Vec2 uv, Color color, Blend blend) {
    // Premultiplies: red 1 at alpha 0.5 is stored as red 128, alpha 128. Additive stores alpha 0,
    // which keeps the target whole under the same blend mode, so both kinds share a batch.
    const Color light = color * Clamp01(color.a);
    vertices.push_back({ToPixels(world), ToByte(light.r), ToByte(light.g), ToByte(light.b),
                        ToByte(blend == Blend::Additive ? 0 : color.a), uv});
}

void Painter::SetClip(const std::optional<Rect>& wanted) {
    if (wanted == clip) return;
    Flush();
    clip = wanted;
    if (!clip) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    const Vec2 topLeft = ToPixels({clip->min.x, clip->max.y});
    const Vec2 size = clip->Size() * pixelsPerUnit;
    // Masks that do not meet give a negative size, which becomes one pixel here.
    const SDL_Rect pixels{Rounded(topLeft.x), Rounded(topLeft.y), std::max(1, Rounded(size.x)),
                          std::max(1, Rounded(size.y))};
    SDL_RenderSetClipRect(renderer, &pixels);
}

Vec2 Painter::ToPixels(Vec2 world) const {
    // Flips y, as pixels count down from the top. With a view from -8, -4.5 to 8, 4.5 at 100
    // pixels a unit, the world's origin lands on 800, 450.
    return Vec2(world.x - view.min.x, view.max.y - world.y) * pixelsPerUnit;
}

void Painter::LoadHeldPages() {
    for (const AtlasPage& page : SpriteLibrary::Pages()) {
        if (AtlasHold::IsHeld(page.atlas)) TextureOf(page);
    }
}

void Painter::ReleaseIdlePages() {
    for (const AtlasPage& page : SpriteLibrary::Pages()) {
        Page& loaded = pages[page.index];
        if (loaded.texture && !loaded.drawn && !AtlasHold::IsHeld(page.atlas)) {
            SDL_DestroyTexture(std::exchange(loaded.texture, nullptr));
        }
    }
}

std::vector<std::string> Painter::LoadedAtlases() const {
    std::vector<std::string> names;
    for (const AtlasPage& page : SpriteLibrary::Pages()) {
        // Compares with the last name only, so an atlas is listed once as long as its pages stand
        // together in the index.
        const bool repeated = !names.empty() && names.back() == page.atlas;
        if (pages[page.index].texture && !repeated) names.push_back(page.atlas);
    }
    return names;
}

}  // namespace rune
