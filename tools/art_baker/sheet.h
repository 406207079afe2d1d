#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace rune::art {

/// A rectangle in units, as SVG has it: y points down.
struct Box {
    double x, y, width, height;
};

/// How to make one sprite of one variant: a sheet's settings, with the outer ones filled in.
struct Recipe {
    std::string sheet;  ///< The path of the file that it comes from.
    std::string name;
    std::string atlas;
    std::string source;
    std::string css;
    std::string element;
    std::string classes;
    std::optional<Box> box;
    double scale = 3;
    bool trim = true;
    std::array<double, 4> slice{};
    std::vector<std::string> poses;
    int frames = 0;
    bool loop = false;

    /// What a message about this sprite starts with.
    std::string Label() const { return sheet + ": " + name; }
};

/// The recipes of every sheet under `folder`, in order of name.
std::vector<Recipe> ReadSheets(const std::string& folder);

}  // namespace rune::art
