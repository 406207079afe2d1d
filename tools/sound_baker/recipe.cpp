/*
 * Parses a recipe line by line into the struct that the baker works from. The first word of a line
 * picks a setting or else names a layer, whose remaining words are KEY=VALUE pairs. Errors are
 * thrown deep down without a position, and Read adds the line number on their way out.
 */
#include "recipe.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace rune {
namespace {

double Number(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Empty text needs its own test, as strtod would leave `end` on the terminator and pass it as
    // 0.
    if (text.empty() || *end) throw std::runtime_error("'" + text + "' is not a number");
    return value;
}

std::vector<double> Numbers(const std::string& text) {
    std::vector<double> values;
    // getline drops an empty last item, so the added comma makes "440," and "" fail in Number. The
    // result thus has at least one value, which Glide relies on for `hz`.
    std::istringstream stream(text + ",");
    for (std::string item; std::getline(stream, item, ',');) values.push_back(Number(item));
    return values;
}

Wobble ReadWobble(const std::string& text) {
    const auto values = Numbers(text);
    if (values.size() != 2) throw std::runtime_error("'" + text + "' is not RATE,DEPTH");
    return {values[0], values[1]};
}

void SetField(Layer& layer, const std::string& key, const std::string& value) {
    // Pointers to members let one branch set any plain number; a new numeric field needs just an
    // entry here.
    static const std::map<std::string, double Layer::*> numbers{
        {"at", &Layer::at},         {"length", &Layer::length}, {"gain", &Layer::gain},
        {"attack", &Layer::attack}, {"decay", &Layer::decay},   {"q", &Layer::q},
        {"every", &Layer::every},   {"fade", &Layer::fade},     {"throat", &Layer::throat},
        {"breath", &Layer::breath}};

    if (numbers.contains(key)) {
        layer.*numbers.at(key) = Number(value);
    } else if (key == "hz" || key == "steps") {
        (key == "hz" ? layer.hz : layer.steps) = Numbers(value);
    } else if (key == "vibrato" || key == "tremolo") {
        (key == "vibrato" ? layer.vibrato : layer.tremolo) = ReadWobble(value);
    } else if (key == "vowels" && !value.empty()) {
        // An empty value falls through to the error, because Glide needs at least one vowel.
        layer.vowels = value;
    } else {
        throw std::runtime_error("cannot read '" + key + "=" + value + "'");
    }
}

Layer ReadLayer(const std::string& kind, std::istream& words) {
    Layer layer{kind};
    for (std::string word; words >> word;) {
        const auto equals = word.find('=');
        // Without an equals sign, `equals + 1` wraps to 0 and the whole word is both key and
        // value: "loud" is reported as 'loud=loud'.
        SetField(layer, word.substr(0, equals), word.substr(equals + 1));
    }
    return layer;
}

void ReadLine(Recipe& recipe, const std::string& line) {
    static const std::map<std::string, double Recipe::*> numbers{
        {"level", &Recipe::level}, {"room", &Recipe::room}, {"loop", &Recipe::loop}};

    std::istringstream words(line.substr(0, line.find('#')));
    std::string first, value;
    // Blank lines and lines with only a comment end here, but still count towards the line number.
    if (!(words >> first)) return;

    if (first == "score") {
        recipe.score = true;
    } else if (first == "clips") {
        // If the value is missing, `value` stays empty and Number throws.
        words >> value;
        recipe.clips = Numbers(value);
    } else if (numbers.contains(first)) {
        words >> value;
        recipe.*numbers.at(first) = Number(value);
    } else {
        // Any other word is taken as a layer's kind, which is checked only when a note is
        // rendered. Layers keep the order of their lines, and their noise seeds depend on it.
        recipe.layers.push_back(ReadLayer(first, words));
    }
}

}  // namespace

Recipe Recipe::Read(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot be read");

    Recipe recipe;
    int number = 1;
    for (std::string line; std::getline(file, line); ++number) {
        try {
            ReadLine(recipe, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return recipe;
}

}  // namespace rune
