// rune-classify: says which gesture the game would read in each stroke of a file.

#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "hand/stroke_reader.h"

namespace rune {
namespace {

// Run strips the options and chooses the file or standard input. Classify then reads a stroke a
// line, has one StrokeReader judge it and tallies the outcome in a Report, printing either the
// readings as they come or the tallies at the end. Blank lines are skipped, while a malformed one
// ends the run with a failure status.
constexpr std::string_view USAGE =
    "usage: rune-classify [--report] [FILE]\n"
    "Reads strokes, one a line (LABEL x,y x,y ...), and prints the gesture read in each.\n"
    "  --report  print the rate for each label and the commonest confusions instead\n";

struct LabelledStroke {
    std::string label;
    Stroke points;
};

std::optional<LabelledStroke> ParseLine(const std::string& line) {
    std::istringstream words(line);
    LabelledStroke stroke;
    words >> stroke.label;
    for (std::string word; words >> word;) {
        const auto point = ParsePoint(word);
        if (!point) return std::nullopt;
        stroke.points.push_back(*point);
    }
    // A label that parses as a point means the label was left out: in "1,2 3,4" the 1,2 would
    // otherwise vanish from the stroke.
    if (stroke.points.empty() || ParsePoint(stroke.label)) return std::nullopt;
    return stroke;
}

/// Tallies what was read against what was meant.
class Report {
public:
    void Add(const std::string& label, SHAPE read) {
        const bool right = label == NameOf(read);
        byLabel[label].Add(right);
        if (!right) ++confusions[fmt::format("{} -> {}", label, NameOf(read))];
        // Strokes meant as nothing are to be refused, so they have a rate of their own and stay
        // out of the two gesture rates.
        if (label == NameOf(SHAPE::NONE)) {
            refused.Add(right);
        } else {
            recognised.Add(right);
            // A gesture read as NONE is missed but not mistaken. Of ten strokes with seven right,
            // two read as another and one as NONE, `recognised` is 7/10 and `mistaken` 2/10.
            mistaken.Add(!right && read != SHAPE::NONE);
        }
    }

    void Print() const {
        for (const auto& [label, rate] : byLabel) rate.Print(label);
        fmt::print("\n");
        recognised.Print("gestures right");
        mistaken.Print("read as another");
        refused.Print("NONE refused");
        PrintConfusions();
    }

private:
    static constexpr std::size_t CONFUSIONS_SHOWN = 15;

    struct Rate {
        int hits = 0;
        int total = 0;

        void Add(bool hit) {
            hits += hit;
            ++total;
        }
        void Print(std::string_view name) const {
            if (total == 0) return;
            fmt::print("{:<21}{:5.1f} %  {}/{}\n", name, 100.0 * hits / total, hits, total);
        }
    };

    void PrintConfusions() const {
        // Sorts by count, largest first; pairs with equal counts keep the alphabetical order of
        // the map. The views point at keys of `confusions`, which outlive this list.
        std::multimap<int, std::string_view, std::greater<>> commonest;
        for (const auto& [pair, count] : confusions) commonest.emplace(count, pair);
        if (!commonest.empty()) fmt::print("\nCommonest confusions:\n");
        std::for_each_n(commonest.begin(), std::min(commonest.size(), CONFUSIONS_SHOWN),
                        [](auto& entry) { fmt::print("{:5}  {}\n", entry.first, entry.second); });
    }

    std::map<std::string, Rate> byLabel;
    std::map<std::string, int> confusions;
    Rate recognised, mistaken, refused;
};

int Fail(std::string_view why) {
    fmt::print(stderr, "rune-classify: {}\n", why);
    return EXIT_FAILURE;
}

int Classify(std::istream& input, bool wantsReport) {
    StrokeReader reader;
    Report report;
    std::string line;
    for (int number = 1; std::getline(input, line); ++number) {
        if (line.find_first_not_of(" \t\r") == line.npos) continue;
        const auto stroke = ParseLine(line);
        if (!stroke) return Fail(fmt::format("line {}: expected LABEL x,y x,y ...", number));
        const SHAPE read = reader.Read(stroke->points);
        report.Add(stroke->label, read);
        if (!wantsReport) fmt::print("{}\n", NameOf(read));
    }
    // The loop also ends on a read error, which must not pass for the end of the file.
    if (input.bad()) return Fail("cannot read the strokes");
    if (wantsReport) report.Print();
    return EXIT_SUCCESS;
}

int Run(std::vector<std::string> arguments) {
    // std::erase returns how many it removed, so an option works in whatever place it stands, and
    // --help wins over the rest.
    if (std::erase(arguments, "--help")) {
        fmt::print("{}", USAGE);
        return EXIT_SUCCESS;
    }
    const bool wantsReport = std::erase(arguments, "--report");
    if (arguments.empty()) return Classify(std::cin, wantsReport);
    // --report is gone by now, so whatever still starts with two dashes is unknown.
    if (arguments.size() > 1 || arguments[0].starts_with("--")) return Fail(USAGE);

    std::ifstream file(arguments[0]);
    return file ? Classify(file, wantsReport) : Fail("cannot open " + arguments[0]);
}

}  // namespace
}  // namespace rune

int main(int argc, char** argv) {
    return rune::Run({argv + 1, argv + argc});
}
