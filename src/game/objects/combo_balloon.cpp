/*
 * Runs a balloon with a column of runes that drawings take off from the bottom, one at a time,
 * until the last bursts it. Init fills selectedShapes, and the glyphs, the size and the poppable
 * rune are worked out from that list, so it must change first. An empty list goes with
 * balloonPopped set, which keeps PoppableShape from reading its front.
 */
#include "game/objects/combo_balloon.h"

#include <algorithm>
#include <utility>

#include "game/core/game_camera.h"
#include "game/objects/falling_object.h"
#include "platform/graphics/line_renderer.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr float ROPE = 90;
constexpr Vec2 HEAD_START{0, 60};
/// The skin with no runes in it. It sags a little once one has been drawn.
constexpr Vec2 EMPTY_SKIN{48, 57};
constexpr float SAGGING_SIZE = 25;
constexpr float POP_SECONDS = 0.1f;

}  // namespace

void ComboBalloon::Init(FallingObject& carrier, Vec2 startSpeed, Vec2 startGravity, float,
                        const BALLOON_DEF& def, bool) {
    const Sprite* skin = sr->sprite;
    // The rope is 90 whatever the caller asked for. The skin is put back afterwards, so the
    // prefab's own stays whatever the base does.
    Balloon::Init(carrier, startSpeed, startGravity, ROPE, def, false);
    sr->sprite = skin;
    timed = false;

    using enum rune::BALLOON_SHAPE;
    // Reversed, since a level's list runs from the top down: A, B, C there gives C, B, A here, and
    // C is drawn first.
    selectedShapes.assign(def.extraBalloons.rbegin(), def.extraBalloons.rend());
    if (selectedShapes.empty()) selectedShapes = {LOOP, V, Z, DELTA};
    RecreateBalloonShapes();
    GetObject().size = EMPTY_SKIN + Vec2(0, RuneCount() * SIZE);
    GetObject().Translate(HEAD_START);
}

BALLOON_SHAPE ComboBalloon::PoppableShape() const {
    const Vec2 foot = Position() - Vec2(0, (RuneCount() * SIZE + SIZE / 2) / 2);
    return GameCamera::IsOnScreen(foot) && !balloonPopped ? selectedShapes.front()
                                                          : BALLOON_SHAPE::NONE;
}

bool ComboBalloon::TryToPopBalloon(BALLOON_SHAPE drawn) {
    if (PoppableShape() == BALLOON_SHAPE::NONE) return false;
    if (drawn != PoppableShape()) {
        attachedToObject->WrongSymbolDrawn();
        return false;
    }
    selectedShapes.erase(selectedShapes.begin());
    RecreateBalloonShapes();
    if (selectedShapes.empty()) {
        PopBalloon(false, true);
        return true;
    }
    // From four runes to three, the height goes from 177 to 57 + 3 * 25 = 132.
    GetObject().size = EMPTY_SKIN + Vec2(0, RuneCount() * SAGGING_SIZE);
    return false;
}

void ComboBalloon::PopBalloon(bool, bool) {
    // Flagged at once, though the object lives on for a tenth of a second, so a second call does
    // nothing and the carrier no longer counts it.
    if (std::exchange(balloonPopped, true)) return;
    lr->SetEnabled(false);
    PlaySound("balloon_explosion");
    Tween::After(*this, POP_SECONDS, [this] { DestroyBalloon(); });
}

void ComboBalloon::UpdateRope() {
    lr->points = {Position(), attachedToObject->Position()};
}

void ComboBalloon::RecreateBalloonShapes() {
    ClearAndDestroyShapeObjects();
    // Centres the column: four runes stand at -45, -15, 15 and 45, the next to draw lowest.
    float y = -(RuneCount() - 1) * SIZE / 2;
    for (const BALLOON_SHAPE rune : selectedShapes) {
        auto& glyph =
            *GetObject().AddChild(Prefabs().balloonShapePrefab, {0, y}).Get<SpriteRenderer>();
        glyph.sprite = GetShapeSprite(rune);
        glyph.SetLayer(sr->LayerName(), attachedToObject->objectSortingOrder + 2);
        createdShapeObjects.emplace_back(glyph.GetObject());
        y += SIZE;
    }
}

void ComboBalloon::ClearAndDestroyShapeObjects() {
    for (Object* glyph : std::exchange(createdShapeObjects, {})) glyph->Destroy();
}

const Sprite* ComboBalloon::GetShapeSprite(BALLOON_SHAPE wanted) const {
    const auto found =
        std::ranges::find(shapesToSprites, wanted, &ObjectHelper::SHAPE_SPRITE::shape);
    return found == shapesToSprites.end() ? nullptr : found->sprite;
}

}  // namespace rune
