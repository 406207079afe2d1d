/*
 * Blends two transform strings function by function. Parse turns each string into a queue of named
 * steps, AlignFronts pads whichever queue lacks the other's front function, and Between writes the
 * blended pair before both fronts are dropped. An opacity is one number and skips all that.
 */
#include "art_baker/tween.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>

#include <fmt/format.h>

#include "art_baker/support.h"

namespace rune::art {
namespace {

/// One function of a transform, such as rotate(9deg).
struct Step {
    std::string name;
    std::vector<double> numbers;
};

// Takes what strtod can read and steps over other characters one at a time, so units and commas
// fall away: "5px, -2" gives 5 and -2.
std::vector<double> NumbersIn(const std::string& text) {
    std::vector<double> numbers;
    for (const char* at = text.c_str(); *at;) {
        char* end = nullptr;
        const double number = std::strtod(at, &end);
        if (end != at) numbers.push_back(number);
        at = end != at ? end : at + 1;
    }
    return numbers;
}

/// Spells out the short forms, so that steps of one name have as many numbers.
std::deque<Step> Parse(const std::string& transform) {
    std::deque<Step> steps;
    for (const std::string& call : Split(transform, ")")) {
        const std::vector<std::string> halves = Split(call, "(");
        if (halves.size() != 2) continue;
        const std::string& name = halves[0];
        std::vector<double> n = NumbersIn(halves[1]);
        if (n.size() == 1 && name == "translate") n.push_back(0);
        if (n.size() == 1 && name == "scale") n.push_back(n[0]);
        if (n.size() == 3 && name == "rotate") {
            // Turning about a point is a turn between two shifts: rotate(9 5 6) becomes
            // translate(5,6) rotate(9) translate(-5,-6), so its turn can pair with a plain rotate.
            steps.insert(
                steps.end(),
                {{"translate", {n[1], n[2]}}, {name, {n[0]}}, {"translate", {-n[1], -n[2]}}});
        } else {
            steps.push_back({name, n});
        }
    }
    return steps;
}

// A step that changes nothing: factor 1 for scales, 0 elsewhere and the identity for a matrix,
// whose numbers are not all alike.
Step Neutral(Step step) {
    std::ranges::fill(step.numbers, step.name.starts_with("scale") ? 1 : 0);
    if (step.name == "matrix") step.numbers = {1, 0, 0, 1, 0, 0};
    return step;
}

std::string Between(const Step& from, const Step& to, double t) {
    const std::string& name = from.name;
    // The names match by now, but the counts can still differ, as with a matrix of five numbers
    // against one of six.
    if (from.numbers.size() != to.numbers.size()) throw std::runtime_error("malformed " + name);
    const bool angle = name == "rotate" || name.starts_with("skew");
    const char* unit = angle ? "deg" : name.starts_with("translate") ? "px" : "";
    std::vector<std::string> values;
    for (std::size_t i = 0; i < from.numbers.size(); ++i) {
        values.push_back(
            fmt::format("{:.4f}{}", std::lerp(from.numbers[i], to.numbers[i], t), unit));
    }
    return fmt::format("{}({}) ", name, fmt::join(values, ","));
}

/// Gives one of the lists a neutral step, if need be, so that both start with the same function.
void AlignFronts(std::deque<Step>& a, std::deque<Step>& b) {
    if (!a.empty() && !b.empty() && a[0].name == b[0].name) return;
    // With translate against rotate translate, the first list gets a rotate(0), so that the two
    // translates meet in the next pass.
    if (a.empty() || std::ranges::count(b, a[0].name, &Step::name) > 0) {
        a.push_front(Neutral(b[0]));
    } else {
        b.push_front(Neutral(a[0]));
    }
}

}  // namespace

std::string TweenTransform(const std::string& from, const std::string& to, double t) {
    std::string transform;
    // AlignFronts leaves both fronts filled before they are popped, and the list it did not pad
    // gets shorter, so the loop ends.
    for (auto a = Parse(from), b = Parse(to); !a.empty() || !b.empty();
         a.pop_front(), b.pop_front()) {
        AlignFronts(a, b);
        transform += Between(a[0], b[0], t);
    }
    return transform;
}

std::string TweenOpacity(const std::string& from, const std::string& to, double t) {
    const auto opacity = [](const std::string& text) { return text.empty() ? 1 : std::stod(text); };
    return fmt::format("{:.4f}", std::lerp(opacity(from), opacity(to), t));
}

}  // namespace rune::art
