/*
 * Holds the fixed tables that link gestures to balloons and to line colours, with the static
 * lookups that read them. The lookups scan from the top and return a fallback when no row matches.
 * They use no recognizer state, so they work without an instance or a recorded stroke.
 */
#include "recognition/shape_recognition.h"
#include "recognition/util.h"

namespace rune {
namespace {

// Each gesture and each balloon appears once, so the two lookups undo each other for these pairs.
// A cast cannot replace the table: BOLT and PURPLE_1 are both 8, yet PURPLE_1 belongs to PURPLE_F,
// which is 18.
constexpr std::pair<SHAPE, BALLOON_SHAPE> BALLOON_GESTURES[] = {
    {SHAPE::VERT_LINE, BALLOON_SHAPE::VERT_LINE},
    {SHAPE::HORIZ_LINE, BALLOON_SHAPE::HORIZ_LINE},
    {SHAPE::Z, BALLOON_SHAPE::Z},
    {SHAPE::GAMMA, BALLOON_SHAPE::GAMMA},
    {SHAPE::LOOP, BALLOON_SHAPE::LOOP},
    {SHAPE::DELTA, BALLOON_SHAPE::DELTA},
    {SHAPE::V, BALLOON_SHAPE::V},
    {SHAPE::EIGHT, BALLOON_SHAPE::EIGHT},
    {SHAPE::PURPLE_F, BALLOON_SHAPE::PURPLE_1},
    {SHAPE::PURPLE_W, BALLOON_SHAPE::PURPLE_2},
    {SHAPE::PURPLE_PENIS, BALLOON_SHAPE::PURPLE_3},
    {SHAPE::INV_3, BALLOON_SHAPE::INV_THREE},
    {SHAPE::S, BALLOON_SHAPE::S},
    {SHAPE::COMPLICATED1, BALLOON_SHAPE::COMPLICATED1},
    {SHAPE::COMPLICATED1_FLIPPED, BALLOON_SHAPE::COMPLICATED1_FLIPPED},
    {SHAPE::COMPLICATED2, BALLOON_SHAPE::COMPLICATED2},
    {SHAPE::COMPLICATED2_FLIPPED, BALLOON_SHAPE::COMPLICATED2_FLIPPED},
    {SHAPE::COMPLICATED3, BALLOON_SHAPE::COMPLICATED3},
};

using Util::ConvertColor;

/// The colour of the line that draws each gesture.
constexpr std::pair<SHAPE, Color> colorList[] = {
    {SHAPE::VERT_LINE, ConvertColor(242, 108, 172)},
    {SHAPE::HORIZ_LINE, ConvertColor(43, 190, 183)},
    {SHAPE::Z, ConvertColor(255, 73, 83)},
    {SHAPE::GAMMA, ConvertColor(255, 222, 48)},
    {SHAPE::LOOP, ConvertColor(188, 172, 134)},
    {SHAPE::DELTA, ConvertColor(144, 225, 238)},
    {SHAPE::V, ConvertColor(255, 193, 91)},
    {SHAPE::BOLT, ConvertColor(2, 156, 207)},
    {SHAPE::SPIRAL, ConvertColor(174, 157, 113)},
    {SHAPE::HEART, ConvertColor(238, 185, 211)},
    {SHAPE::PHI, ConvertColor(95, 176, 48)},
    {SHAPE::DRAGON, ConvertColor(255, 44, 62)},
    {SHAPE::INV_3, ConvertColor(94, 178, 47)},
    {SHAPE::S, ConvertColor(255, 102, 120)},
    {SHAPE::EIGHT, ConvertColor(217, 154, 253)},
    {SHAPE::M, ConvertColor(217, 154, 253)},
    {SHAPE::OMEGA, ConvertColor(217, 154, 253)},
    {SHAPE::PURPLE_PENIS, ConvertColor(217, 154, 253)},
    {SHAPE::PURPLE_F, ConvertColor(217, 154, 253)},
    {SHAPE::PURPLE_W, ConvertColor(217, 154, 253)},
    {SHAPE::ARROW_RIGHT, ConvertColor(255, 235, 4)},
    {SHAPE::ARROW_LEFT, ConvertColor(255, 235, 4)},
};

}  // namespace

BALLOON_SHAPE ShapeRecognition::GetBalloonShapeFromShape(SHAPE id) {
    for (const auto& [gesture, balloon] : BALLOON_GESTURES) {
        if (gesture == id) return balloon;
    }
    // Reached by gestures that pop no balloon, such as BOLT, HEART and the two arrows.
    return BALLOON_SHAPE::NONE;
}

SHAPE ShapeRecognition::GetShapeFromBalloonShape(BALLOON_SHAPE id) {
    for (const auto& [gesture, balloon] : BALLOON_GESTURES) {
        if (balloon == id) return gesture;
    }
    // QUESTIONMARK, INDESTRUCTIBLE and LAST have no row, so no gesture is given for them.
    return SHAPE::NONE;
}

Color ShapeRecognition::GetRawShapeColor(SHAPE shape) {
    for (const auto& [gesture, color] : colorList) {
        if (gesture == shape) return color;
    }
    // BACKWARD_ARROW, N, E_LOOP and the five COMPLICATED gestures end up here, as does NONE.
    return Util::ConvertColor(255, 0, 0);
}

}  // namespace rune
