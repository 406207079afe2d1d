// rune-author: makes the recognizer's template table from assets/gestures. See docs/gestures.md.

#include <istream>
#include <utility>

#include <fmt/format.h>
#include <fmt/os.h>

#include "hand/figures.h"
#include "hand/stroke_reader.h"
#include "template_author/data_file.h"
#include "template_author/habits.h"
#include "template_author/row_fitter.h"

namespace rune {
namespace {

// Drawing and fitting share the one stream this starts, so a change in how many numbers either
// takes shifts everything after it.
constexpr std::uint64_t SEED = 1;
constexpr int ROUNDS = 6;
constexpr int EXAMPLES_PER_GESTURE = 2500;
constexpr int DOODLES = 15000;

// Returns false when a word is lacking or isn't a number, though the rows have been appended by
// then.
bool ReadRows(SHAPE id, std::istream& words, std::vector<Row>& rows) {
    Row row;
    RecognitionShape& shape = row.shape;
    shape.shapeId = id;
    // The final std::ws matters: peek() below would otherwise see the blank before "open" and take
    // the row for one with written angles.
    words >> shape.minAngleVariance >> shape.maxAngleVariance >> shape.intersectionCount >> std::ws;

    // Stays 1 for a row with written angles; "open 3" appends three equal rows, which the fitter
    // then fills one after another.
    unsigned count = 1;
    row.open = words.peek() == 'o';
    row.filled = !row.open;
    if (row.open) {
        std::string open;
        words >> open >> count;
    } else {
        for (int i = 0; i < RecognitionShape::SEGMENT_COUNT; ++i) words >> shape.shapeAngle[i];
    }
    rows.insert(rows.end(), count, row);
    return !words.fail();
}

std::vector<Example> DrawExamples(const Habits& habits, RandomStream& random) {
    StrokeReader reader;
    std::vector<Example> examples;
    const auto draw = [&](SHAPE shape, int count) {
        for (int i = 0; i < count; ++i) {
            Example& example = examples.emplace_back();
            example.drawn = reader.Measure(habits.Draw(shape, random), example.turning);
            // Must follow the assignment above, which replaces the whole of `drawn`, its id
            // included.
            example.drawn.shapeId = shape;
        }
    };
    for (const SHAPE shape : Figures::Shapes()) draw(shape, EXAMPLES_PER_GESTURE);
    draw(SHAPE::NONE, DOODLES);
    return examples;
}

void WriteTable(const std::vector<Row>& rows, const char* path) {
    auto file = fmt::output_file(path);
    file.print(
        "// Written by rune-author from assets/gestures; see docs/gestures.md.\n"
        "// {{gesture, {{the direction of each segment}}, least turning, most turning, "
        "crossings}}\n");
    SHAPE block = SHAPE::NONE;
    for (const Row& row : rows) {
        const RecognitionShape& shape = row.shape;
        // exchange() returns the previous row's gesture and stores this one's, so a blank line
        // precedes each change of gesture and `block` is already current for NameOf below.
        if (std::exchange(block, shape.shapeId) != shape.shapeId) file.print("\n");
        const auto angles = std::span(shape.shapeAngle).first(RecognitionShape::SEGMENT_COUNT);
        file.print("{{{}, {{{:3}}}, {}, {}, {}}},\n", NameOf(block), fmt::join(angles, ", "),
                   shape.minAngleVariance, shape.maxAngleVariance, shape.intersectionCount);
    }
}

// Rows keep their angles from round to round, so a later newcomer must beat what is there. The
// table is opened only after the last round, so an exception in reading or fitting leaves an
// existing one untouched.
void Author(const char* path) {
    std::vector<Row> rows;
    ReadDataFile("rows.txt",
                 [&](SHAPE shape, std::istream& words) { return ReadRows(shape, words, rows); });

    const Habits habits;
    RandomStream random(SEED);
    for (int round = 1; round <= ROUNDS; ++round) {
        fmt::print(stderr, "Round {} of {}\n", round, ROUNDS);
        // New examples every round keep the rows from learning particular strokes.
        RowFitter(rows, DrawExamples(habits, random), random).Improve();
    }
    WriteTable(rows, path);
}

}  // namespace
}  // namespace rune

int main(int argc, char** argv) try {
    // Refusing a leading dash makes "--help" print the usage instead of naming an output file.
    if (argc != 2 || argv[1][0] == '-') throw std::invalid_argument("usage: rune-author TABLE.inc");
    rune::Author(argv[1]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
