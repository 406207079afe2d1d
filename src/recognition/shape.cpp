/*
 * Converts the two shape enums to and from their spelt names. Each enum has a table indexed by its
 * value, and one pair of helpers serves both: NameAt indexes a table and ValueOf searches it. NONE
 * is -1 and so has no slot, which is why both helpers treat it apart from the tables.
 */
#include "recognition/shape.h"

#include <algorithm>
#include <span>

namespace rune {
namespace {

using Names = std::span<const std::string_view>;

constexpr std::string_view NONE_NAME = "NONE";

// The position of a name is its enumerator's value, so the order must follow SHAPE exactly. The
// slots at 20 to 22, which the enum skips, keep E_LOOP at 23.
constexpr std::string_view SHAPE_NAMES[] = {"VERT_LINE",
                                            "HORIZ_LINE",
                                            "Z",
                                            "GAMMA",
                                            "LOOP",
                                            "DELTA",
                                            "V",
                                            "EIGHT",
                                            "BOLT",
                                            "SPIRAL",
                                            "BACKWARD_ARROW",
                                            "HEART",
                                            "M",
                                            "OMEGA",
                                            "PHI",
                                            "DRAGON",
                                            "N",
                                            "PURPLE_PENIS",
                                            "PURPLE_F",
                                            "PURPLE_W",
                                            "",
                                            "",
                                            "",
                                            "E_LOOP",
                                            "INV_3",
                                            "S",
                                            "ARROW_RIGHT",
                                            "ARROW_LEFT",
                                            "COMPLICATED1",
                                            "COMPLICATED1_FLIPPED",
                                            "COMPLICATED2",
                                            "COMPLICATED2_FLIPPED",
                                            "COMPLICATED3"};
// Checks the length alone: 33 entries for values 0 to 32. Two names that changed places would
// still compile.
static_assert(std::size(SHAPE_NAMES) == static_cast<int>(SHAPE::COMPLICATED3) + 1);

// Numbered apart from SHAPE_NAMES although many names are shared: S is 13 here and 25 there, and
// INV_THREE here is not spelt like INV_3.
constexpr std::string_view BALLOON_SHAPE_NAMES[] = {"VERT_LINE",
                                                    "HORIZ_LINE",
                                                    "Z",
                                                    "GAMMA",
                                                    "LOOP",
                                                    "DELTA",
                                                    "V",
                                                    "EIGHT",
                                                    "PURPLE_1",
                                                    "PURPLE_2",
                                                    "PURPLE_3",
                                                    "QUESTIONMARK",
                                                    "INV_THREE",
                                                    "S",
                                                    "INDESTRUCTIBLE",
                                                    "COMPLICATED1",
                                                    "COMPLICATED1_FLIPPED",
                                                    "COMPLICATED2",
                                                    "COMPLICATED2_FLIPPED",
                                                    "COMPLICATED3",
                                                    "LAST"};
// LAST is the highest value, so an enumerator added before it without a name here stops the build.
static_assert(std::size(BALLOON_SHAPE_NAMES) == static_cast<int>(BALLOON_SHAPE::LAST) + 1);

// Accepts any integer, since an enum read from data may hold a value outside its table. The range
// is tested before the slot is read, so -1, a value past the end and an unnamed slot all give
// "NONE".
std::string_view NameAt(Names names, int value) {
    const bool named = value >= 0 && value < std::ssize(names) && !names[value].empty();
    return named ? names[value] : NONE_NAME;
}

// Matching is exact and respects case: "Z" is found at index 2 and becomes the enumerator with
// value 2, while "z" gives nullopt. A caller can thus tell the valid answer NONE from an unknown
// name.
template <class Enum>
std::optional<Enum> ValueOf(Names names, std::string_view name) {
    if (name == NONE_NAME) return Enum::NONE;
    const auto found = std::ranges::find(names, name);
    // Empty input is refused whatever the search found, so it can never select an unnamed slot.
    if (name.empty() || found == names.end()) return std::nullopt;
    return static_cast<Enum>(found - names.begin());
}

}  // namespace

std::string_view NameOf(SHAPE shape) {
    return NameAt(SHAPE_NAMES, static_cast<int>(shape));
}

std::string_view NameOf(BALLOON_SHAPE shape) {
    return NameAt(BALLOON_SHAPE_NAMES, static_cast<int>(shape));
}

std::optional<SHAPE> ShapeNamed(std::string_view name) {
    return ValueOf<SHAPE>(SHAPE_NAMES, name);
}

std::optional<BALLOON_SHAPE> BalloonShapeNamed(std::string_view name) {
    return ValueOf<BALLOON_SHAPE>(BALLOON_SHAPE_NAMES, name);
}

}  // namespace rune
