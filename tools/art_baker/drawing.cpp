/*
 * Turns a recipe into one standalone SVG text per frame. Rig loads the source once, while its
 * Loader resolves includes and gathers all CSS into one string; Draw then calls Posed for each
 * frame. A pose is just class names on a wrapper element, so the style sheet decides how it looks.
 * Between poses, Tween evaluates the sheet under both and writes the blend into style attributes.
 */
#include "art_baker/drawing.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "art_baker/figures.h"
#include "art_baker/style_sheet.h"
#include "art_baker/support.h"
#include "art_baker/tween.h"

namespace rune::art {
namespace {

namespace fs = std::filesystem;

constexpr int MAX_NESTING = 16;

pugi::xml_attribute Attribute(pugi::xml_node element, const char* name) {
    return element.attribute(name) ? element.attribute(name) : element.append_attribute(name);
}

/// Replaces every stretch from `open` to `close` by what `replace` makes of its inside.
template <class Replace>
std::string Replaced(std::string text, std::string_view open, std::string_view close,
                     Replace replace) {
    // The search resumes where the replacement starts, so any `open` in the new text is processed
    // as well.
    for (auto start = text.find(open); start != text.npos; start = text.find(open, start)) {
        const std::size_t inside = start + open.size();
        const std::size_t end = text.find(close, inside);
        if (end == text.npos) throw std::runtime_error(fmt::format("unfinished {}", open));
        text.replace(start, end + close.size() - start, replace(text.substr(inside, end - inside)));
    }
    return text;
}

/// Reads a source with all that it includes, lifting the styles out into one text.
struct Loader {
    fs::path artFolder;
    std::string css;

    fs::path Resolve(const fs::path& from, const std::string& name, int depth) const {
        if (depth > MAX_NESTING) throw std::runtime_error(name + " includes itself");
        const fs::path beside = from.parent_path() / name;
        return fs::exists(beside) || !fs::exists(artFolder / name) ? beside : artFolder / name;
    }

    std::string Expanded(std::string text, const fs::path& from, int depth) const {
        // Comments go first, so that an @import inside one is not followed.
        text = Replaced(std::move(text), "/*", "*/", [](const std::string&) { return ""; });
        return Replaced(std::move(text), "@import", ";", [&](const std::string& url) {
            // Splitting at brackets and quotes turns url("a.css") into url and a.css, and a plain
            // quoted name into itself; the last word is the file.
            const std::vector<std::string> words = Split(url, "(\"')");
            if (words.empty()) throw std::runtime_error("an @import names no file");
            const fs::path path = Resolve(from, words.back(), depth);
            return Expanded(ReadFile(path), path, depth + 1);
        });
    }

    void Load(pugi::xml_document& document, const fs::path& path, int depth) {
        const std::string text =
            path.extension() == ".json" ? FiguresAsSvg(ReadFile(path)) : ReadFile(path);
        const auto parsed = document.load_string(text.c_str());
        if (!parsed) {
            const auto line = 1 + std::count(text.begin(), text.begin() + parsed.offset, '\n');
            throw std::runtime_error(
                fmt::format("{}:{}: {}", path.string(), line, parsed.description()));
        }
        // The matches are collected before the tree changes, so copied elements are not visited.
        // The nested Load has already expanded them and added their styles.
        for (const auto& found :
             document.select_nodes("//*[name()='style' or name()='xi:include']")) {
            const pugi::xml_node node = found.node();
            if (const pugi::xml_attribute href = node.attribute("href")) {
                pugi::xml_document included;
                Load(included, Resolve(path, href.value(), depth), depth + 1);
                node.parent().insert_copy_before(included.document_element(), node);
            } else {
                for (const auto piece : node) css += Expanded(piece.value(), path, depth);
            }
            node.parent().remove_child(node);
        }
    }
};

Box ViewBox(pugi::xml_node svg) {
    const std::vector<std::string> n = Split(svg.attribute("viewBox").value(), " ,");
    if (n.size() != 4) throw std::runtime_error("no box, and the source has no viewBox");
    return {std::stod(n[0]), std::stod(n[1]), std::stod(n[2]), std::stod(n[3])};
}

/// Leaves only one element to be drawn. The rest stays within reach of references.
void Isolate(pugi::xml_node root, const std::string& id) {
    const pugi::xml_node element =
        root.find_node([&](pugi::xml_node node) { return id == node.attribute("id").value(); });
    if (!element) throw std::runtime_error("the source has no element " + id);
    // Everything moves into a new defs, which SVG does not draw directly, and then the element
    // moves back out. It leaves its old parents behind, so their transforms and inherited styles
    // no longer reach it.
    pugi::xml_node hidden = root.prepend_child("defs");
    while (hidden.next_sibling()) hidden.append_move(hidden.next_sibling());
    root.append_move(element);
}

/// The source, ready to be posed.
class Rig {
public:
    Rig(const Recipe& recipe, const std::string& artFolder) : loader{artFolder} {
        loader.Load(source, recipe.source, 0);
        // The recipe's own CSS comes last, so it wins over equally specific rules in the source.
        if (!recipe.css.empty()) loader.css += loader.Expanded(ReadFile(recipe.css), recipe.css, 0);
        pugi::xml_node root = source.document_element();
        box = recipe.box ? *recipe.box : ViewBox(root);
        // Left as a nested svg, the root would open its own viewport and apply its viewBox a
        // second time.
        root.set_name("g");
        if (!recipe.element.empty()) Isolate(root, recipe.element);
    }

    /// What cannot be interpolated follows the nearer pose.
    std::string Posed(const std::string& from, const std::string& to, double t) const {
        pugi::xml_document document;
        pugi::xml_node svg = document.append_child("svg");
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        // Rounding to whole pixels can change the proportions, so the box is stretched to fill the
        // bitmap exactly.
        svg.append_attribute("preserveAspectRatio") = "none";
        svg.append_attribute("viewBox") =
            fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height).c_str();
        svg.append_child("style").text() = loader.css.c_str();
        pugi::xml_node wrapper = svg.append_child("g");
        wrapper.append_copy(source.document_element());
        if (t > 0) {
            Tween(wrapper, from, to, t, {loader.css, "transform"}, TweenTransform);
            Tween(wrapper, from, to, t, {loader.css, "opacity"}, TweenOpacity);
        }
        // Tween leaves the wrapper with the classes of `to`, so the final ones must be set after
        // it. At exactly 0.5 `from` wins.
        Attribute(wrapper, "class") = (t <= 0.5 ? from : to).c_str();
        return Text(document);
    }

    Box box;

private:
    static void Tween(pugi::xml_node wrapper, const std::string& from, const std::string& to,
                      double t, const StyleSheet& styles, decltype(TweenOpacity) between) {
        for (const auto& found : wrapper.select_nodes("descendant-or-self::*")) {
            // Selectors also look at ancestors, so changing the wrapper's classes is enough to
            // learn what an element gets in either pose.
            const auto valueIn = [&](const std::string& pose) {
                Attribute(wrapper, "class") = pose.c_str();
                return styles.ValueFor(found.node());
            };
            const std::string a = valueIn(from), b = valueIn(to);
            if (a == b) continue;
            pugi::xml_attribute style = Attribute(found.node(), "style");
            // An inline style outranks the sheet's ordinary rules. The old style text cannot
            // override the blend before it: had it set the property, both values would have come
            // from it and been equal.
            style =
                fmt::format("{}:{};{}", styles.Property(), between(a, b, t), style.value()).c_str();
        }
    }

    static std::string Text(const pugi::xml_document& document) {
        struct : pugi::xml_writer {
            std::string text;
            void write(const void* bytes, std::size_t size) override {
                text.append(static_cast<const char*>(bytes), size);
            }
        } writer;
        document.save(writer, "", pugi::format_raw);
        return std::move(writer.text);
    }

    Loader loader;
    pugi::xml_document source;
};

}  // namespace

std::vector<Drawing> Draw(const Recipe& recipe, const std::string& artFolder) {
    const Rig rig(recipe, artFolder);
    const int width = std::lround(rig.box.width * recipe.scale);
    const int height = std::lround(rig.box.height * recipe.scale);

    const int poseCount = std::ssize(recipe.poses);
    // Wraps round, since a loop's last span leads back to the first pose. Without a loop the last
    // frame also asks for the pose past the end, but its t is 0.
    const auto classes = [&](int pose) {
        return recipe.classes + " " + recipe.poses[pose % poseCount];
    };
    // Without a loop both ends are shown: 3 poses in 5 frames make 2 spans over 4 steps, so poses
    // 0, 0, 1, 1, 2 with t at 0, 0.5, 0, 0.5, 0. A loop does not repeat its start: 2 poses in 4
    // frames end halfway from pose 1 back to pose 0.
    const int spans = recipe.loop ? poseCount : poseCount - 1;
    const int steps = recipe.loop ? recipe.frames : std::max(1, recipe.frames - 1);

    std::vector<Drawing> drawings;
    for (int frame = 0; frame < recipe.frames; ++frame) {
        const int pose = frame * spans / steps;
        const double t = double(frame * spans % steps) / steps;
        drawings.push_back(
            {rig.Posed(classes(pose), classes(pose + 1), t), rig.box, width, height, recipe.trim});
    }
    return drawings;
}

}  // namespace rune::art
