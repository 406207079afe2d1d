#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/graphic.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rune {

struct AtlasPage;
struct Sprite;
class GlyphCache;

/// Gathers triangles in world units, and hands them to the graphics card in as few calls as it can.
class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();

    /// Draws the scene into a picture of so many pixels.
    void DrawScene(Vec2 pixels);
    /// Of the last DrawScene.
    int DrawCalls() const { return drawCalls; }
    std::vector<std::string> LoadedAtlases() const;
    float PixelsPerUnit() const { return pixelsPerUnit; }
    bool IsInView(const Rect& world) const { return world.Overlaps(view); }
    GlyphCache& Glyphs() { return *glyphs; }

    /// At its own size, around its pivot.
    void DrawSprite(const Sprite& sprite, const Transform& toWorld, Color color,
                    Blend blend = Blend::Normal);
    /// The part `uv` of a page over `rect`.
    void DrawQuad(const AtlasPage& page, const Rect& uv, const Transform& toWorld, const Rect& rect,
                  Color color, Blend blend);
    void DrawQuad(SDL_Texture* texture, const Rect& uv, const Transform& toWorld, const Rect& rect,
                  Color top, Color bottom, Blend blend = Blend::Normal);
    void FillRect(const Transform& toWorld, const Rect& rect, Color color,
                  Blend blend = Blend::Normal);

    struct Corner {
        Vec2 world;
        Color color;
    };
    /// A plain convex polygon, or a fan around its first corner.
    void FillFan(std::span<const Corner> corners, Blend blend);

    /// Sends what has been gathered.
    void Flush();

private:
    struct Vertex {
        Vec2 position;
        std::uint8_t r, g, b, a;
        Vec2 uv;
    };

    SDL_Texture* TextureOf(const AtlasPage& page);
    void Use(SDL_Texture* wanted, Vec2 wantedWhite);
    void AddFan(int cornerCount);
    void AddVertex(Vec2 world, Vec2 uv, Color color, Blend blend);
    void SetClip(const std::optional<Rect>& wanted);
    Vec2 ToPixels(Vec2 world) const;
    void LoadHeldPages();
    void ReleaseIdlePages();

    struct Page {
        SDL_Texture* texture = nullptr;
        bool drawn = false;
    };

    SDL_Renderer* renderer;
    std::unique_ptr<GlyphCache> glyphs;
    std::vector<Page> pages;

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* texture = nullptr;
    /// Where `texture` is plain white.
    Vec2 whiteUv{0};
    std::optional<Rect> clip;
    Rect view;
    float pixelsPerUnit = 1;
    int drawCalls = 0;
};

/// An empty texture for premultiplied RGBA bytes, filtered smoothly.
SDL_Texture* CreateTexture(SDL_Renderer* renderer, int width, int height);

}  // namespace rune
