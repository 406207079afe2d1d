#include "recognition/shape_recognition.h"
#include "recognition/util.h"

namespace rune {
namespace {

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

}  // namespace

BALLOON_SHAPE ShapeRecognition::GetBalloonShapeFromShape(SHAPE id) {
    for (const auto& [gesture, balloon] : BALLOON_GESTURES) {
        if (gesture == id) return balloon;
    }
    return BALLOON_SHAPE::NONE;
}

SHAPE ShapeRecognition::GetShapeFromBalloonShape(BALLOON_SHAPE id) {
    for (const auto& [gesture, balloon] : BALLOON_GESTURES) {
        if (balloon == id) return gesture;
    }
    return SHAPE::NONE;
}

Color ShapeRecognition::GetRawShapeColor(SHAPE shape) {
    using enum SHAPE;
    using Util::ConvertColor;
    switch (shape) {
        case VERT_LINE: return ConvertColor(242, 108, 172);
        case HORIZ_LINE: return ConvertColor(43, 190, 183);
        case Z: return ConvertColor(255, 73, 83);
        case GAMMA: return ConvertColor(255, 222, 48);
        case LOOP: return ConvertColor(188, 172, 134);
        case DELTA: return ConvertColor(144, 225, 238);
        case V: return ConvertColor(255, 193, 91);
        case BOLT: return ConvertColor(2, 156, 207);
        case SPIRAL: return ConvertColor(174, 157, 113);
        case HEART: return ConvertColor(238, 185, 211);
        case PHI: return ConvertColor(95, 176, 48);
        case DRAGON: return ConvertColor(255, 44, 62);
        case INV_3: return ConvertColor(94, 178, 47);
        case S: return ConvertColor(255, 102, 120);
        case EIGHT:
        case M:
        case OMEGA:
        case PURPLE_PENIS:
        case PURPLE_F:
        case PURPLE_W: return ConvertColor(217, 154, 253);
        case ARROW_RIGHT:
        case ARROW_LEFT: return ConvertColor(255, 235, 4);
        default: return ConvertColor(255, 0, 0);
    }
}

}  // namespace rune
