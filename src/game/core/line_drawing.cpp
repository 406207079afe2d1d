/*
 * Grows a polyline for as long as the pointer is held and, on release, asks the recognizer which
 * shape it makes and passes the answer to GameController. Points go two ways: to the line
 * renderer, which shows them, and to the recognizer, which judges them. After the release the same
 * line stays for a while in the shape's color and fades out, timed by releaseTimer.
 */
#include "game/core/line_drawing.h"

#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/spells/spell_controller.h"
#include "platform/core/polyline.h"
#include "platform/core/time.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/input/pointer.h"
#include "player/services/social_helper.h"
#include "recognition/game_registered_shapes.h"
#include "recognition/shape_recognition.h"

namespace rune {
namespace {

// The alpha is (20 - releaseTimer) / 8, clamped to 1. It stays full up to a timer of 12, then
// loses an eighth each frame: 16 gives 0.5.
constexpr int LINGER_FRAMES = 20;
constexpr float FADE_FRAMES = 8;
constexpr float SIMPLIFY_TOLERANCE = 1;
constexpr int SPARK_SPACING = 30;
constexpr int SPARKS_PER_POINT = 2;
constexpr float SPARK_SPEED = 120;
/// The share of the way to the screen's edges that earns the achievement.
constexpr Vec2 HUGE_SHAPE{0.7f, 0.8f};

}  // namespace

void LineDrawing::OnCreated() {
    recognition = Get<ShapeRecognition>();
    lr = Get<LineRenderer>();
    ps = Get<ParticleSystem>();
    GameRegisteredShapes::RegisterShapes(*recognition);
    lr->SetLayer("DrawingLines");
}

// The press is handled before the release, so a tap that does both in one frame ends with holding
// false. The release comes before ExtendStroke, so the frame of the release adds no point.
void LineDrawing::OnFrame() {
    if (Pointer::WentDown()) BeginStroke();
    if (Pointer::WentUp()) EndStroke();
    if (releaseTimer > 0) FadeStroke();
    if (holding) ExtendStroke();
    if (tip) tip->SetActive(holding);
}

void LineDrawing::BeginStroke() {
    // Cancels the fade of the previous line, which would otherwise go on to clear the points of
    // this one.
    releaseTimer = 0;
    holding = true;
    lr->points.clear();
    lr->color = WHITE;
    recognition->Init();
    pointer.Reset(GameCamera::PointerPosition());
}

void LineDrawing::ExtendStroke() {
    const Vec2 point = pointer.Follow(GameCamera::PointerPosition());
    // Only the drawn line skips a resting finger's repeats; the recognizer is given the point
    // every frame.
    if (lr->points.empty() || lr->points.back() != point) lr->points.push_back(point);
    recognition->Add(point);
    if (tip) tip->SetPosition(point);
}

void LineDrawing::EndStroke() {
    holding = false;
    releaseTimer = 1;
    const SHAPE shape = recognition->Evaluate();
    const std::vector<Vec2> path = SimplifyLine(lr->points, SIMPLIFY_TOLERANCE);

    if (!IsArrow(shape) && SpellController::spellDragonActive && Time::scale == 1)
        SpellController::SpawnDragon(path);

    lr->color = ShapeRecognition::GetRawShapeColor(shape);
    if (shape != SHAPE::NONE) {
        if (HasCoveredTheScreen()) SocialHelper::ReportAchievement(SocialHelper::HUGE_SHAPE);
        // Starting at 1 means that a path with fewer than two points emits nothing.
        for (std::size_t i = 1; i < path.size(); ++i)
            EmitParticlesAlongSegment(path[i - 1], path[i], shape);
    }
    // Reached for NONE as well, so the controller also hears of strokes that matched no shape.
    GameController::instance->RegisterDrawing(shape);
}

void LineDrawing::FadeStroke() {
    lr->color.a = Clamp01(static_cast<float>(LINGER_FRAMES - releaseTimer) / FADE_FRAMES);
    if (++releaseTimer < LINGER_FRAMES) return;
    releaseTimer = 0;
    lr->points.clear();
}

/// The recognizer's extent is never cleared, so all the strokes of this game count together.
bool LineDrawing::HasCoveredTheScreen() const {
    // The bounds are mirrored about the origin. With a top right corner of (100, 200), the extent
    // must pass 70 on both sides and 160 both up and down.
    const Vec2 reach = GameCamera::worldCameraTopRight * HUGE_SHAPE;
    const Vec2 min = recognition->GetMin();
    const Vec2 max = recognition->GetMax();
    return max.x > reach.x && max.y > reach.y && min.x < -reach.x && min.y < -reach.y;
}

void LineDrawing::EmitParticlesAlongSegment(Vec2 point1, Vec2 point2, SHAPE shape) {
    const Vec2 along = Normalized(point2 - point1);
    // A segment 70 long gets sparks at 0, 30 and 60; one of zero length gets none.
    for (int f = 0; static_cast<float>(f) < Distance(point1, point2); f += SPARK_SPACING) {
        for (int i = 0; i < SPARKS_PER_POINT; ++i) {
            // They scatter in the level plane, so on screen they fly only left and right.
            const float across = Direction(static_cast<float>(Random::Range(0, 360))).x;
            ps->Emit(point1 + along * static_cast<float>(f), {SPARK_SPEED * across, 0},
                     ShapeRecognition::GetRawShapeColor(shape));
        }
    }
}

}  // namespace rune
