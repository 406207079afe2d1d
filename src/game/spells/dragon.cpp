/*
 * The vortex opens with clouds and turning layers, raises a flag when its last layer has grown,
 * and closes after a set time. The dragon then follows a drawn path: it finds an entry point on a
 * screen edge, lines up its pieces outside that edge, and puts the entry in front of the path. In
 * each frame the body trails the piece ahead, the head moves on along the path, and objects near
 * the pieces are destroyed. It is removed when all its pieces are far out of view.
 */
#include "game/spells/dragon.h"

#include <algorithm>

#include "game/backgrounds/background.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "player/sound_manager.h"
#include "recognition/util.h"

namespace rune {
namespace {

constexpr float OPEN_SECONDS = 0.5f;
/// The innermost layer shrinks a hair longer than the others, so that it is the last to go.
constexpr float LAST_LAYER_CLOSE_SECONDS = 0.501f;
constexpr float CLOUDS_AWAY = 250, CLOUDS_IN = 20;
/// Seconds for a turn of each layer; below 0 is clockwise.
constexpr std::array<float, 3> TURN_SECONDS{-7, 6, -4};

constexpr int PIECES = 32;
constexpr float PIECE_SPACING = 16;
constexpr float GONE_BEYOND_VIEW = 100;

struct Piece {
    const Template& prefab;
    int order;
};

// From head to tail. Body pieces lie lower the further back they are, so piece 10 has order 90.
// Arms and legs are set two above what their place would give, 99 for 97 and 73 for 71, and so lie
// over the body pieces next to them.
Piece PieceAt(int index) {
    switch (index) {
        case 0: return {Prefabs().spellDragonHeadPrefab, 200};
        case 3: return {Prefabs().spellDragonArmsPrefab, 99};
        case PIECES - 3: return {Prefabs().spellDragonLegsPrefab, 73};
        case PIECES - 1: return {Prefabs().spellDragonTailPrefab, 69};
        default: return {Prefabs().spellDragonBodyPrefab, 100 - index};
    }
}

/// Belly down, whichever way it flies.
void Face(Object& piece, Vec2 heading) {
    // A piece that has not moved has no direction, so it keeps the one it had.
    if (heading == Vec2(0)) return;
    piece.localRotation = AngleOf(heading);
    // Turning a piece to face left would put it on its back, and the mirrored y scale sets it
    // upright again.
    piece.localScale.y = heading.x < 0 ? -1 : 1;
}

}  // namespace

void DragonVortex::OnStarted() {
    const Background& theme = *GameController::instance->background;
    const Vec2 corner = GameCamera::worldCameraTopRight + Vec2(CLOUDS_AWAY, 0);
    leftClouds->SetPosition({-corner.x, corner.y});
    rightClouds->SetPosition(corner);
    leftClouds->color = rightClouds->color = theme.cloudsColor;
    for (std::size_t i = 0; i < vortexSpriteRenderers.size(); ++i) {
        SpriteRenderer& layer = *vortexSpriteRenderers[i];
        layer.sprite = theme.GetVortexSprites().at(i);
        // The sign gives the direction and the size gives the time: -7 is a turn of -360 degrees
        // in 7 seconds. TURN_SECONDS has three entries, so there can be no more than three layers.
        Tween::Rotate(layer, std::copysign(360.f, TURN_SECONDS[i]), std::abs(TURN_SECONDS[i]))
            .SetEase(Ease::Linear)
            .SetLoops(Tween::FOREVER);
    }
    // The flag waits for the innermost layer to be fully open.
    Animate(CLOUDS_IN, 1, OPEN_SECONDS).OnComplete([this] { RaiseFlag(); });

    Log("DRAGON START:{}", Time::SinceSceneLoad());
    Tween::After(*this, DURATION, [this] { FinishDragonSpell(); });
    Tween::After(*this, 0.2f, PlayVortexSound).Unscaled();
}

void DragonVortex::PlayVortexSound() {
    PlaySound("dragon_vortex");
}

// Moves the clouds and scales the layers together. It returns the tween of the last layer only, so
// that callers can wait for it, which needs at least one layer to exist.
Tween DragonVortex::Animate(float beyondEdge, float scale, float lastLayerSeconds) {
    const float x = GameCamera::worldCameraTopRight.x + beyondEdge;
    Tween::MoveX(*leftClouds, -x, OPEN_SECONDS);
    Tween::MoveX(*rightClouds, x, OPEN_SECONDS);
    for (std::size_t i = 0; i + 1 < vortexSpriteRenderers.size(); ++i)
        Tween::Scale(*vortexSpriteRenderers[i], scale, OPEN_SECONDS);
    return Tween::Scale(*vortexSpriteRenderers.back(), scale, lastLayerSeconds);
}

void DragonVortex::FinishDragonSpell() {
    Log("DRAGON END:{}", Time::SinceSceneLoad());
    // In a level that has its dragon setting on, the vortex is left open and is not destroyed
    // here.
    if (!GameController::currentLevelDefinition->dragon)
        Animate(CLOUDS_AWAY, 0, LAST_LAYER_CLOSE_SECONDS).OnComplete([this] {
            DestroyAndCleanup();
        });
}

void DragonEggAnim::OnAnimationEnd(ANIM_ID) {
    // The objects go only when the egg's animation has ended, and then the egg itself.
    GameController::instance->DestroyAllObjects();
    DestroyObject();
}

// Height at x on the line through both points. From (0, 0) to (10, 20), x = 5 gives 10. A vertical
// line has no single height, so the result is NAN, which callers must expect.
float Dragon::GetY(Vec2 p1, Vec2 p2, float x) {
    return p1.x == p2.x ? NAN : Lerp(p1.y, p2.y, (x - p1.x) / (p2.x - p1.x));
}

void Dragon::OnStarted() {
    // A last stretch of no length would leave it hanging in the air for ever.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    // A direction needs two different points. A tap, or a drawing that never leaves its first
    // point, ends the dragon here, before any piece is made.
    if (path.size() < 2) return DestroyObject();

    const Vec2 entry = FindEntry();
    // Must come before the entry is inserted, because path[0] still has to be the start of the
    // drawing for the outward direction.
    CreateParts(entry, Normalized(entry - path[0]));
    Log("start point:({}, {})", entry.x, entry.y);
    path.insert(path.begin(), entry);
    PlaySound("dragon_roar");
}

/// On the edge that lies behind the start of the drawing.
Vec2 Dragon::FindEntry() const {
    const Vec2 low = GameCamera::worldCameraBottomLeft;
    const Vec2 high = GameCamera::worldCameraTopRight;
    const Vec2 start = path[0];
    // Twice the screen's diagonal backwards from the start, far enough to cross an edge from
    // anywhere in view.
    const Vec2 back = start - Normalized(path[1] - start) * 2.f * Distance(low, high);
    const auto crosses = [&](Vec2 from, Vec2 to) {
        return Util::LinesIntersection(start, back, from, to);
    };

    // The entry keeps the start's own x or y and is not the crossing point itself. A drawing that
    // starts at (20, 30) and goes straight up enters at x = 20 on the bottom edge. The first edge
    // that is crossed wins, and the right edge is what remains when the other three are not.
    if (crosses(low, {high.x, low.y})) return {start.x, low.y};
    if (crosses(low, {low.x, high.y})) return {low.x, start.y};
    if (crosses({low.x, high.y}, high)) return {start.x, high.y};
    return {high.x, start.y};
}

void Dragon::CreateParts(Vec2 entry, Vec2 outward) {
    for (int i = 0; i < PIECES; ++i) {
        const auto [prefab, order] = PieceAt(i);
        // The head starts on the entry point and each piece 16 units further out, which puts the
        // tail 496 units behind it.
        Object& part = Instantiate(prefab, &GetObject(),
                                   entry + outward * PIECE_SPACING * static_cast<float>(i));
        part.Get<SpriteRenderer>()->order = order;
        Face(part, -outward);
        dragonParts.emplace_back(part);
    }
}

void Dragon::OnFrame() {
    // Movement is counted in frames, not seconds, so the dragon stands still whenever time is
    // paused or slowed.
    if (Time::scale != 1 || dragonParts.empty()) return;
    MoveBody();
    MoveHead();
    DestroyEverythingInDragonsWay();
    DestroyDragonIfOffscreen();
}

void Dragon::MoveBody() {
    // From the tail forwards, so that each follows where the one before it was.
    for (std::size_t i = dragonParts.size() - 1; i > 0; --i) {
        // Each piece closes a fixed share of the gap to the one ahead, so the gaps stretch and
        // shrink with the head's speed.
        const Vec2 move =
            (dragonParts[i - 1]->Position() - dragonParts[i]->Position()) * FOLLOWUP_SPEED;
        dragonParts[i]->Translate(move);
        Face(*dragonParts[i], move);
    }
}

void Dragon::MoveHead() {
    headProgressAlongCurrentSegment += SPEED;
    // Has to run before the position is worked out, since it may move headIndex on to another
    // stretch.
    GetCorrectIndex();

    Object& head = *dragonParts.front();
    head.SetPosition(path[headIndex - 1] + Normalized(CurrentSegment()) * GetLengthAlongSegment());
    Face(head, CurrentSegment());
}

void Dragon::GetCorrectIndex() {
    // Stretches that have been passed are used up one by one. With 25 units to go and stretches of
    // 10 and 12, the head ends 3 units into the third. When there is no more path, the rest is
    // kept, and the head flies straight on past the last point.
    float along = GetLengthAlongSegment();
    for (; along >= GetCurrentSegmentLength() && CanTakeMorePath(); ++headIndex)
        along -= GetCurrentSegmentLength();
    // The fraction is cut off, so progress is kept in whole units.
    headProgressAlongCurrentSegment = static_cast<int>(along);
}

void Dragon::DestroyEverythingInDragonsWay() const {
    // The whole body destroys, not just the head, so an object can still be hit by a piece further
    // back.
    for (const Object* part : dragonParts)
        GameController::instance->DestroyObjectsAround(part->Position(), DESTROY_RADIUS);
}

void Dragon::DestroyDragonIfOffscreen() {
    const auto gone = [](const Object* part) {
        return GameCamera::IsFarOffScreen(part->Position(), GONE_BEYOND_VIEW);
    };
    // A single piece in or near the view keeps the dragon alive. At the start that is the head,
    // which waits on the edge while the tail is already far outside.
    if (std::ranges::all_of(dragonParts, gone)) DestroyObject();
}

}  // namespace rune
