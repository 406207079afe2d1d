/*
 * Compiles a TOML source into the grid file that the game loads. CompileLevel treats a source with
 * a "picture" as a map and any other as a timeline of columns. Both ways refuse unknown keys, fill
 * a single tile layer and then run the game's own checks on the result. The source nodes behind
 * each column and road node are kept alongside, so that an index reported by a check leads back to
 * the line that caused it.
 */
#include "compiler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include <fmt/core.h>
#include <toml++/toml.h>

#include "level/map_file.h"
#include "level/tiles.h"
#include "level/timeline.h"

namespace rune {
namespace {

using File = PellmarEditor::Level;
using Column = std::vector<std::string>;

constexpr int MOST_REPEATS = 999;
constexpr int MAP_TILE = 32;

// Every refusal ends here and reads "path:line: reason", with nothing before the first colon if
// the source has no path.
[[noreturn]] void Refuse(const toml::source_region& where, std::string_view reason) {
    throw std::runtime_error(
        fmt::format("{}:{}: {}", where.path ? *where.path : "", where.begin.line, reason));
}

[[noreturn]] void Refuse(const toml::node& node, std::string_view reason) {
    Refuse(node.source(), reason);
}

template <class T>
const auto& As(const toml::node& node, std::string_view wanted) {
    if (!node.is<T>()) Refuse(node, fmt::format("this should be {}", wanted));
    return *node.as<T>();
}

const toml::node& Member(const toml::table& table, std::string_view key) {
    if (!table.contains(key)) Refuse(table, fmt::format("\"{}\" is missing", key));
    return *table.get(key);
}

const std::string& TextOf(const toml::node& node) {
    return As<std::string>(node, "a text").get();
}

int NumberOf(const toml::node& node) {
    // The value alone is not enough, since toml++ also converts a float such as 2.0 to an int. A
    // number too large for an int is refused as well.
    if (const auto number = node.value<int>(); number && node.is_integer()) return *number;
    Refuse(node, "this should be a whole number");
}

void AllowOnly(const toml::table& table, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, node] : table) {
        if (std::ranges::count(keys, key.str()) == 0)
            Refuse(node, fmt::format("unknown key \"{}\"", key.str()));
    }
}

Column Words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

// The bounds are inclusive, so 4 columns give a maxX of 3. The cells start without a tile.
File EmptyGrid(std::size_t columns, std::size_t rows) {
    File file{.maxX = static_cast<int>(columns) - 1, .maxY = static_cast<int>(rows) - 1};
    file.tileLayers.push_back(
        {"tiles", std::vector<PellmarEditor::TileLayer::Tile>(columns * rows)});
    return file;
}

PellmarEditor::TileLayer::Tile& Cell(File& file, std::size_t x, std::size_t y) {
    return file.tileLayers[0]
        .tiles[file.GetLocationIndex(static_cast<int>(x), static_cast<int>(y))];
}

// Levels

bool IsColumnTile(std::string_view name) {
    return name == Tiles::SAUSAGE || Tiles::FindParameter(name) || Tiles::FindElement(name) ||
           Tiles::FindBalloon(name) || Tiles::FindAttribute(name) || Tiles::FindMarker(name);
}

std::string FullName(const std::string& word, const toml::node& line) {
    // The word as written wins, then the prefixes in this order. A balloon without shapes is
    // refused at once, even if a later prefix would have matched.
    for (const char* prefix : {"", "enemy_", "bal_", "set_"}) {
        std::string name = prefix + word;
        const Tiles::Balloon* balloon = Tiles::FindBalloon(name);
        if (balloon && balloon->shapes.empty())
            Refuse(line, fmt::format("\"{}\" has no shapes", name));
        if (IsColumnTile(name)) return name;
    }
    Refuse(line, fmt::format("unknown tile \"{}\"", word));
}

/// Takes a leading "3x" off the words.
int TakeRepeats(Column& words, const toml::node& line) {
    if (words.empty()) return 1;
    int repeats = 0;
    const std::string& first = words.front();
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), repeats);
    // Exactly an "x" must follow the digits: "3x" is a count, while "3" and "3xy" stay in the line
    // as tile names. A "0x" is refused outright.
    if (error != std::errc() || std::string_view(end) != "x") return 1;
    if (repeats < 1 || repeats > MOST_REPEATS) Refuse(line, "that is no number of repeats");
    words.erase(words.begin());
    return repeats;
}

void CheckSets(const Column& column, const toml::node& line) {
    // The words run from the top of the column down, but the timeline takes them from the bottom
    // up. Checking here, before the column is repeated, lets a bad set be reported at its own
    // line.
    const std::vector<std::string_view> upward(column.rbegin(), column.rend());
    Timeline timeline;
    timeline.ProcessKeyframeNew(upward);
    try {
        Timeline::CheckKeyframe(timeline.keyframes.front());
    } catch (const PellmarEditor::FormatError& error) {
        Refuse(line, error.what());
    }
}

void AppendColumns(const toml::node& line, const toml::table* phrases, std::vector<Column>& columns,
                   std::vector<const toml::node*>& lines) {
    Column words = Words(TextOf(line));
    const int repeats = TakeRepeats(words, line);
    Column column;
    for (const std::string& word : words) {
        // A phrase takes precedence over a tile of the same name. Its words must be tiles, since
        // they are not looked up as phrases again, and a bad one is reported at the phrase's line.
        const toml::node* phrase = phrases ? phrases->get(word) : nullptr;
        for (const std::string& tile : phrase ? Words(TextOf(*phrase)) : Column{word}) {
            column.push_back(FullName(tile, phrase ? *phrase : line));
        }
    }
    CheckSets(column, line);
    // Both lists grow by the same count, which keeps lines[i] the source of columns[i]. A line
    // without tiles still makes an empty column.
    columns.insert(columns.end(), repeats, column);
    lines.insert(lines.end(), repeats, &line);
}

PellmarEditor::Properties ReadProperties(const toml::table& table) {
    PellmarEditor::Properties properties;
    for (const auto& [key, node] : table) {
        // Each key decides which field is filled: a float for the time, a text for the notes and
        // an int for the rest. A key that is none of these is refused.
        PellmarEditor::PropertyValue& value = properties[std::string(key.str())];
        if (key == Tiles::TIME) {
            // The game's own check refuses whatever is not a number of minutes that it can play.
            value.f = node.value_or(0.f);
        } else if (key == Tiles::NOTES) {
            value.s = TextOf(node);
        } else if (key == Tiles::SPELL_LIMIT || Tiles::FindNumber(key.str())) {
            value.i = NumberOf(node);
        } else {
            Refuse(node, fmt::format("unknown property \"{}\"", key.str()));
        }
    }
    return properties;
}

/// As the game checks it when it loads, pointing at the property's line where it has one, or at
/// the line that wrote the column.
void CheckLevel(const File& file, const toml::table& properties,
                const std::vector<const toml::node*>& lines) {
    try {
        Level::Check(file);
    } catch (const PropertyError& error) {
        const toml::node* named = properties.get(error.property);
        Refuse(named ? *named : properties, error.what());
    } catch (const ColumnError& error) {
        Refuse(*lines.at(error.column), error.reason);
    }
}

File CompileTimeline(const toml::table& source) {
    AllowOnly(source, {"settings", "columns", "properties", "phrases"});
    // Column 0 is reserved for the settings, so the list of lines starts with the settings as its
    // source.
    std::vector<Column> columns(1);
    const toml::array& settings = As<toml::array>(Member(source, "settings"), "a list");
    std::vector<const toml::node*> lines{&settings};
    for (const toml::node& tile : settings) {
        if (!Tiles::FindSetting(TextOf(tile)))
            Refuse(tile, fmt::format("unknown tile \"{}\"", TextOf(tile)));
        columns[0].push_back(TextOf(tile));
    }
    const toml::array& written = As<toml::array>(Member(source, "columns"), "a list");
    for (const toml::node& line : written)
        AppendColumns(line, source["phrases"].as_table(), columns, lines);
    if (columns.size() < 2) Refuse(written, "a level needs a column besides its settings");

    // A line reads from the top of its column downwards, as balloon sets do.
    const std::size_t rows =
        std::max<std::size_t>(1, std::ranges::max(columns, {}, &Column::size).size());
    File file = EmptyGrid(columns.size(), rows);
    for (std::size_t x = 0; x < columns.size(); ++x) {
        // Row 0 is the bottom one, so columns hang from the top: with 5 rows, a column of 3 words
        // fills rows 4, 3 and 2 and leaves 1 and 0 empty.
        for (std::size_t i = 0; i < columns[x].size(); ++i)
            Cell(file, x, rows - 1 - i).tile = columns[x][i];
    }
    const toml::table& properties = As<toml::table>(Member(source, "properties"), "a table");
    // The properties must be in the file before CheckLevel, which can find fault with them as well
    // as with the columns.
    file.properties = ReadProperties(properties);
    CheckLevel(file, properties, lines);
    return file;
}

// The map

/// The road's corners as the source gives them, one for each node that it makes.
using Corners = std::vector<const toml::node*>;

bool WithinReach(Vec2 point) {
    return std::abs(point.x) <= MapFile::MOST_REACH && std::abs(point.y) <= MapFile::MOST_REACH;
}

/// With a node in every cell, since a checkpoint stops the cart at the nearest. A corner out of
/// the game's reach, or a road longer than it takes, is refused before its nodes are made.
PellmarEditor::Path CompileRoad(const toml::array& corners, Corners& cornerOfNode) {
    PellmarEditor::Path road;
    float length = 0;
    for (const toml::node& node : corners) {
        const toml::array& pair = As<toml::array>(node, "[column, row]");
        if (pair.size() != 2) Refuse(node, "this should be [column, row]");
        const Vec2 corner = Vec2(NumberOf(pair[0]), NumberOf(pair[1])) * float{MAP_TILE};
        if (!WithinReach(corner)) Refuse(node, "this corner of the road lies out of reach");
        // The first corner is measured from itself, so it adds no length and passes the test for a
        // straight run.
        Vec2 at = road.nodes.empty() ? corner : road.nodes.back().Position();
        if (at.x != corner.x && at.y != corner.y)
            Refuse(node, "the road must run level or upright");
        length += Distance(at, corner);
        if (length > MapFile::MOST_LENGTH)
            Refuse(node, fmt::format("the road is longer than {} units", MapFile::MOST_LENGTH));
        if (road.nodes.empty()) road.nodes.push_back({at.x, at.y});
        // Corners lie on multiples of 32, so whole steps end on the next one: from [0, 0] to [3,
        // 0] the new nodes are at x 32, 64 and 96. The margin of 1 absorbs rounding.
        while (Distance(at, corner) > 1) {
            at += Normalized(corner - at) * float{MAP_TILE};
            road.nodes.push_back({at.x, at.y});
        }
        // Only the entries added by this resize get the current corner, so earlier nodes keep
        // theirs. In that example node 0 belongs to the first corner and nodes 1 to 3 to the
        // second.
        cornerOfNode.resize(road.nodes.size(), &node);
    }
    // An empty list, a single corner or one corner repeated all end up here.
    if (road.nodes.size() < 2) Refuse(corners, "the road leads nowhere");
    road.Recalculate();
    return road;
}

/// What the game's reader would turn down must fail the build, and not the player.
void CheckLoadable(File& file, const toml::table& source) {
    try {
        // This works on the file itself, so whatever it changes stays in the compiled result.
        file.PostprocessAfterUnserialize(nullptr);
    } catch (const PellmarEditor::FormatError& error) {
        Refuse(source, error.what());
    }
}

/// As the game checks the map when it loads, pointing at the corner or the row of the picture at
/// fault, or else at the road or the picture.
void CheckMap(const File& file, const toml::array& picture, const toml::array& road,
              const Corners& cornerOfNode) {
    try {
        MapFile::Check(file);
    } catch (const MapError& error) {
        // A negative index becomes a huge number here, so both uses test error.index first and
        // fall back to the whole road or picture.
        const std::size_t at = static_cast<std::size_t>(error.index);
        if (error.part == MapError::PART::ROAD) {
            Refuse(error.index >= 0 && at < cornerOfNode.size() ? *cornerOfNode[at] : road,
                   error.reason);
        }
        // The grid counts rows from the bottom and the picture from the top: in a picture of 10
        // rows, index 2 means picture[7].
        Refuse(error.index >= 0 && at < picture.size() ? picture[picture.size() - 1 - at] : picture,
               error.reason);
    }
}

File CompileMap(const toml::table& source) {
    AllowOnly(source, {"picture", "road", "legend"});
    const toml::array& picture = As<toml::array>(Member(source, "picture"), "a list");
    const toml::table& legend = As<toml::table>(Member(source, "legend"), "a table");
    if (picture.empty()) Refuse(picture, "the picture is empty");

    // The width is counted in bytes and each byte is one cell, so a legend key has to be a
    // single-byte character.
    const std::size_t width = TextOf(picture.front()).size();
    File file = EmptyGrid(width, picture.size());
    int checkpoints = 0;
    for (std::size_t y = 0; y < picture.size(); ++y) {
        const toml::node& line = picture[picture.size() - 1 - y];
        // This has to come before the cells are read, since the loop below indexes every row up to
        // the width of the first.
        if (TextOf(line).size() != width) Refuse(line, "every row must be as long as the first");
        for (std::size_t x = 0; x < width; ++x) {
            const toml::node* name = legend.get(TextOf(line).substr(x, 1));
            if (!name) Refuse(line, fmt::format("unknown tile '{}'", TextOf(line)[x]));
            auto& cell = Cell(file, x, y);
            cell.tile = TextOf(*name);
            // Checkpoints are numbered from 0 in the order of this loop, from the bottom row up
            // and left to right within a row, whatever way the road runs.
            if (cell.tile->starts_with("checkpoint"))
                cell.properties.emplace()[std::string(MapFileNames::CHECKPOINT_ID_ATTR)].i =
                    checkpoints++;
        }
    }
    const toml::array& road = As<toml::array>(Member(source, "road"), "a list");
    Corners cornerOfNode;
    // CompileRoad also fills cornerOfNode, which CheckMap needs to trace a faulty node to its
    // corner.
    file.pathLayers.push_back({"paths", {CompileRoad(road, cornerOfNode)}});
    CheckLoadable(file, source);
    CheckMap(file, picture, road, cornerOfNode);
    return file;
}

}  // namespace

File CompileLevel(std::string_view source, std::string_view fileName) {
    try {
        // The file name goes into the source regions from which Refuse builds its messages. The
        // lists of lines and corners point into this table, so it has to outlive all the checks.
        const toml::table table = toml::parse(source, fileName);
        if (table.contains("picture")) return CompileMap(table);
        File file = CompileTimeline(table);
        CheckLoadable(file, table);
        return file;
    } catch (const toml::parse_error& error) {
        // Syntax errors are turned into the same form as every other refusal, so a caller sees one
        // kind of message.
        Refuse(error.source(), error.description());
    }
}

}  // namespace rune
