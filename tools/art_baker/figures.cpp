/*
 * Maps each point from the unit square to SVG's downward y axis, so that Loader can read a JSON
 * file as if it were a drawing.
 */
#include "art_baker/figures.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace rune::art {

std::string FiguresAsSvg(const std::string& json) {
    constexpr double SIZE = 20;
    const auto figures = nlohmann::json::parse(json);
    std::string svg = "<defs>";
    for (const auto& [name, points] : figures.items()) {
        svg += fmt::format(R"(<polyline id="figure-{}" points=")", name);
        for (const auto& point : points) {
            // (0, 0) becomes -10,10 and (1, 1) becomes 10,-10.
            svg += fmt::format("{:.2f},{:.2f} ", (point.at(0).get<double>() - 0.5) * SIZE,
                               (0.5 - point.at(1).get<double>()) * SIZE);
        }
        svg += R"("/>)";
    }
    return svg + "</defs>";
}

}  // namespace rune::art
