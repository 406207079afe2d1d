/*
 * Flattens TOML sheets into recipes ready for drawing. Settings are inherited by copying: Refined
 * takes an outer recipe by value and applies one table on top, from the sheet to a variant to a
 * sprite. Finished then checks the result and fills in defaults, and ReadSheets sorts everything
 * by name and refuses duplicates.
 */
#include "art_baker/sheet.h"

#include <algorithm>
#include <filesystem>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "art_baker/support.h"

namespace rune::art {
namespace {

namespace fs = std::filesystem;

template <class T>
T Value(const toml::node& node) {
    // An integer is accepted where a double is wanted, so a scale of 3 works as well as 3.0.
    if (const std::optional<T> value = node.value<T>()) return *value;
    throw std::runtime_error("wrong kind of value");
}

template <class T>
std::vector<T> List(const toml::node& node) {
    if (!node.is_array()) throw std::runtime_error("must be a list");
    std::vector<T> values;
    for (const toml::node& item : *node.as_array()) values.push_back(Value<T>(item));
    return values;
}

template <class Four>
Four FourNumbers(const toml::node& node) {
    const std::vector<double> n = List<double>(node);
    if (n.size() != 4) throw std::runtime_error("must be four numbers");
    return {n[0], n[1], n[2], n[3]};
}

const toml::table& Table(const toml::node& node) {
    if (!node.is_table()) throw std::runtime_error("must be a table");
    return *node.as_table();
}

// A setting replaces the inherited one, except that classes add up. The tables sprites and
// variants are let through because ReadSheet walks them itself.
void Set(Recipe& recipe, std::string_view key, const toml::node& node) {
    const auto text = [&] { return Value<std::string>(node); };
    // Paths are relative to the sheet: in art/ui/menu.toml, icon.svg means art/ui/icon.svg.
    const auto path = [&] { return fs::path(recipe.sheet).replace_filename(text()).string(); };
    // clang-format off
    if (key == "atlas") recipe.atlas = text();
    else if (key == "source") recipe.source = path();
    else if (key == "css") recipe.css = path();
    else if (key == "element") recipe.element = text();
    else if (key == "classes") recipe.classes += " " + text();
    else if (key == "box") recipe.box = FourNumbers<Box>(node);
    else if (key == "scale") recipe.scale = Value<double>(node);
    else if (key == "trim") recipe.trim = Value<bool>(node);
    else if (key == "slice") recipe.slice = FourNumbers<decltype(recipe.slice)>(node);
    else if (key == "poses") recipe.poses = List<std::string>(node);
    else if (key == "frames") recipe.frames = Value<int>(node);
    else if (key == "loop") recipe.loop = Value<bool>(node);
    else if (key != "sprites" && key != "variants") throw std::runtime_error("unknown setting");
    // clang-format on
}

/// The recipe one level further in: `name` joins its name and `settings` override its own.
Recipe Refined(Recipe recipe, std::string_view name, const toml::node& settings) {
    // A sheet menu with the variant dark and the sprite button yields menu/dark/button.
    recipe.name += fmt::format("{}{}", recipe.name.empty() ? "" : "/", name);
    Within(recipe.Label(), [&] {
        for (const auto& entry : Table(settings)) {
            const std::string key(entry.first.str());
            Within(key, [&] { Set(recipe, key, entry.second); });
        }
    });
    return recipe;
}

// Guarantees what Draw relies on: at least one pose and at least one frame.
Recipe Finished(Recipe recipe) {
    const auto require = [&](bool sound, const char* complaint) {
        if (!sound) throw std::runtime_error(recipe.Label() + ": " + complaint);
    };
    // The checks look at the settings as written. Once poses holds its default, frames without
    // poses could no longer be told apart.
    require(!recipe.source.empty(), "no source");
    require(recipe.frames >= 0, "frames must be positive");
    require(recipe.frames <= 1 || !recipe.poses.empty(), "frames need poses");
    require(recipe.name.find_first_of(" \n") == std::string::npos, "a name must be one word");
    require(!recipe.atlas.empty() && recipe.atlas.find_first_of(" \n/") == std::string::npos,
            "an atlas's name must be one word");

    if (recipe.poses.empty()) recipe.poses = {""};
    // A count of 0, which is also the default, yields one frame for each pose.
    if (recipe.frames == 0) recipe.frames = std::ssize(recipe.poses);
    // Any nonzero slice number keeps the whole box, even if the sheet asks for trimming.
    if (recipe.slice != decltype(recipe.slice){}) recipe.trim = false;
    return recipe;
}

toml::table Parse(const fs::path& path) {
    try {
        return toml::parse(ReadFile(path));
    } catch (const toml::parse_error& error) {
        // The parser is given only the text, so the path has to be added here.
        throw std::runtime_error(fmt::format("{}:{}: {}", path.string(), error.source().begin.line,
                                             error.description()));
    }
}

void ReadSheet(const fs::path& path, std::vector<Recipe>& recipes) {
    const toml::table sheet = Parse(path);
    const toml::table* sprites = sheet["sprites"].as_table();
    if (!sprites) throw std::runtime_error(path.string() + ": no sprites");

    // Runs once for each variant, so 2 variants and 3 sprites give 6 recipes; without variants the
    // same sheet gives 3.
    const auto addSprites = [&](const Recipe& outer) {
        for (const auto& [name, settings] : *sprites) {
            recipes.push_back(Finished(Refined(outer, name, settings)));
        }
    };
    const Recipe top = Refined({.sheet = path, .atlas = path.stem()}, path.stem().string(), sheet);
    if (const toml::table* variants = sheet["variants"].as_table()) {
        for (const auto& [name, settings] : *variants) addSprites(Refined(top, name, settings));
    } else {
        addSprites(top);
    }
}

}  // namespace

std::vector<Recipe> ReadSheets(const std::string& folder) {
    std::vector<Recipe> recipes;
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        if (path.extension() == ".toml") ReadSheet(path, recipes);
    }
    // Directory order is unspecified, so sorting makes the result repeatable. It also brings equal
    // names together for adjacent_find. Sheets in different folders can clash, since names start
    // with the file's stem and leave out its folder.
    std::ranges::sort(recipes, {}, &Recipe::name);
    const auto twin = std::ranges::adjacent_find(recipes, {}, &Recipe::name);
    if (twin != recipes.end()) {
        throw std::runtime_error(twin->Label() + ": also defined in " + twin[1].sheet);
    }
    return recipes;
}

}  // namespace rune::art
