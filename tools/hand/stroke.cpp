/*
 * Holds the geometry that strokes share: finding a point along one, spacing its points anew and
 * reading a point from text. Spacing by distance is the general cost-based resampling with each
 * step's length as its cost.
 */
#include "hand/stroke.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace rune {
namespace {

bool ParseNumber(std::string_view text, float& number) {
    // The whole text must be the number, so an empty text or "1.5x" fails.
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end;
}

}  // namespace

Vec2 PointAt(const Stroke& stroke, float index) {
    const int step = std::clamp(static_cast<int>(index), 0, static_cast<int>(stroke.size()) - 2);
    return Lerp(stroke[step], stroke[step + 1], index - step);
}

Stroke Resampled(const Stroke& stroke, const std::vector<float>& costs, int count) {
    const float total = std::accumulate(costs.begin(), costs.end(), 0.f);
    Stroke points;
    points.reserve(count);
    std::size_t step = 0;
    float spent = 0;
    for (int i = 0; i < count; ++i) {
        // Targets only grow, so the search never steps back. Costs 1 and 3 with a count of 3 give
        // targets 0, 2 and 4, and the middle point lies (2 - 1) / 3 along the second step.
        const float wanted = total * i / std::max(1, count - 1);
        while (step + 1 < costs.size() && spent + costs[step] < wanted) spent += costs[step++];
        // A step between two equal points costs nothing and must not be divided by.
        const float share = costs[step] > 0 ? (wanted - spent) / costs[step] : 0;
        points.push_back(Lerp(stroke[step], stroke[step + 1], share));
    }
    return points;
}

Stroke Resampled(const Stroke& stroke, int count) {
    std::vector<float> lengths(stroke.size() - 1);
    std::transform(stroke.begin(), stroke.end() - 1, stroke.begin() + 1, lengths.begin(), Distance);
    return Resampled(stroke, lengths, count);
}

std::optional<Vec2> ParsePoint(std::string_view text) {
    const std::size_t comma = text.find(',');
    Vec2 point;
    const bool read = comma != text.npos && ParseNumber(text.substr(0, comma), point.x) &&
                      ParseNumber(text.substr(comma + 1), point.y);
    return read ? std::optional(point) : std::nullopt;
}

}  // namespace rune
