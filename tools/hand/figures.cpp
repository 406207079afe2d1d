/*
 * Loads the printed figures from figures.json on first use and answers every later lookup from
 * that one map. Shapes and Of both go through All, so whichever is called first may throw for an
 * unreadable file or an unknown name.
 */
#include "hand/figures.h"

#include <fstream>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace rune::Figures {
namespace {

std::map<SHAPE, Stroke> Load() {
    const std::string path = PathOf("figures.json");
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);

    const auto document = nlohmann::json::parse(file);
    std::map<SHAPE, Stroke> figures;
    for (const auto& [name, points] : document.items()) {
        const auto shape = ShapeNamed(name);
        if (!shape) throw std::runtime_error(fmt::format("{}: {} is no gesture", path, name));
        // Only a point creates the map entry, so a name with an empty list is left out of Shapes
        // and makes Of throw.
        for (const auto& point : points) {
            figures[*shape].emplace_back(point.at(0).get<float>(), point.at(1).get<float>());
        }
    }
    return figures;
}

const std::map<SHAPE, Stroke>& All() {
    // The map is not changed after loading, so references returned by Of stay valid.
    static const auto figures = Load();
    return figures;
}

}  // namespace

std::vector<SHAPE> Shapes() {
    std::vector<SHAPE> shapes;
    for (const auto& [shape, figure] : All()) shapes.push_back(shape);
    return shapes;
}

const Stroke& Of(SHAPE shape) {
    const auto found = All().find(shape);
    if (found == All().end()) {
        throw std::invalid_argument(fmt::format("{} has no figure", NameOf(shape)));
    }
    return found->second;
}

std::string PathOf(std::string_view name) {
    return fmt::format("{}/{}", RUNE_GESTURE_DIR, name);
}

}  // namespace rune::Figures
