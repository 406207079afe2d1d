/*
 * Draws shapes in the varied ways that people do, from habits listed in a data file. The
 * constructor loads each shape's paths and weights; Draw then picks a path, a size, a point count
 * and a sloppiness, and has Hand::Trace draw the stroke. All chance comes from the caller's
 * RandomStream, so changing the order of the draws changes what a given stream produces.
 */
#include "template_author/habits.h"

#include <algorithm>
#include <cstdio>
#include <istream>

#include "hand/figures.h"
#include "hand/hand.h"
#include "template_author/data_file.h"

namespace rune {
namespace {

// Divides the coordinates in the file, so that 50 becomes 0.5; the ends of a start range are
// likewise hundredths of a lap.
constexpr float GRID = 100;
constexpr int CURVE_STEPS = 8;
constexpr int RING_POINTS = 120;
/// The share of a lap by which a ring may be left open or overlapped.
constexpr float RING_MISS = 0.12f;
/// The share of doodles that are random scribbles rather than listed figures.
constexpr float SCRIBBLE_SHARE = 0.35f;

constexpr float SMALLEST_SIZE = 55;
constexpr float LARGEST_SIZE = 300;
constexpr float FEWEST_POINTS = 16;
constexpr float MOST_POINTS = 200;

/// A point that a curve passes through.
struct Knot {
    Vec2 point;
    bool corner;
};

/// A Catmull-Rom spline, broken at the corners.
Stroke CurveThrough(const std::vector<Knot>& knots) {
    // Needs at least one knot. Three knots give 1 + 2 * 8 = 17 points.
    Stroke curve{knots.front().point};
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const Vec2 from = knots[i].point;
        const Vec2 to = knots[i + 1].point;
        const Vec2 chord = to - from;
        const bool startsRun = i == 0 || knots[i].corner;
        const bool endsRun = i + 2 == knots.size() || knots[i + 1].corner;
        // The curve leaves an inner knot along half the step between its neighbours, and the
        // previous piece arrives the same way, so they join smoothly. At a corner or an end it
        // follows the chord; a piece with both ends like that is straight.
        const Vec2 leaving = startsRun ? chord : (to - knots[i - 1].point) / 2.f;
        const Vec2 arriving = endsRun ? chord : (knots[i + 2].point - from) / 2.f;
        for (int step = 1; step <= CURVE_STEPS; ++step) {
            const float t = static_cast<float>(step) / CURVE_STEPS;
            // The factor t * (1 - t) below is zero at both ends, so the bulge sets the slopes
            // there without moving the curve off its knots.
            const Vec2 bulge = Lerp(leaving - chord, chord - arriving, t);
            curve.push_back(from + chord * t + bulge * (t * (1 - t)));
        }
    }
    return curve;
}

/// Reads knots from `word` on; empty if they are malformed.
Stroke ReadCurve(std::string word, std::istream& words) {
    std::vector<Knot> knots;
    do {
        const bool corner = word.ends_with('!');
        // `corner` counts as 1 here and takes off the exclamation mark.
        const auto point = ParsePoint(word.substr(0, word.size() - corner));
        if (!point) return {};
        knots.push_back({*point / GRID, corner});
    } while (words >> word);
    return CurveThrough(knots);
}

Stroke Scribble(RandomStream& random) {
    std::vector<Knot> knots(random.Range(5, 11));
    for (Knot& knot : knots) knot = {{random.Value(), random.Value()}, random.Value() < 0.3f};
    return CurveThrough(knots);
}

/// About one lap of `ring`, from `start` of the way round.
Stroke Lap(Stroke ring, float start, RandomStream& random) {
    // Closes the ring, so the last of the 121 points repeats the first and 120 steps make a lap.
    ring.push_back(ring.front());
    ring = Resampled(ring, RING_POINTS + 1);
    const float laps = 1 + Hand::Error(random, RING_MISS);
    Stroke lap;
    // At 1.1 laps `i` runs to 132 and the ends overlap; at 0.9 it stops at 108 and leaves a gap.
    for (int i = 0; i <= laps * RING_POINTS; ++i) {
        // Adding 1 keeps the position positive for a start just before the ring's first point:
        // -0.1 becomes 0.9 * 120 = 108.
        lap.push_back(PointAt(ring, std::fmod((start + 1) * RING_POINTS + i, RING_POINTS)));
    }
    return lap;
}

/// As likely to fall in any one doubling as in another.
float RangeByRatio(RandomStream& random, float min, float max) {
    // A random value of 0.5 gives the geometric mean: about 128 for sizes from 55 to 300, not
    // 177.5.
    return min * std::pow(max / min, random.Value());
}

}  // namespace

Habits::Habits() {
    ReadDataFile("habits.txt",
                 [this](SHAPE shape, std::istream& words) { return ReadHabit(shape, words); });
}

bool Habits::ReadHabit(SHAPE shape, std::istream& words) {
    int forwards = 0, backwards = 0;
    std::string word;
    if (!(words >> forwards >> backwards >> word)) return false;

    Habit habit;
    // The start range is optional; if the word does not match, it is already the first of the
    // path.
    if (int from, to; std::sscanf(word.c_str(), "start=%d..%d", &from, &to) == 2) {
        habit.start = Vec2(from, to) / GRID;
        words >> word;
    }
    habit.path = word == "figure" ? Figures::Of(shape) : ReadCurve(word, words);

    // Weights are stored as copies: "3 1" adds three forward and one backward, so an even pick
    // goes backwards one time in four. Counts of zero add no entry, so a listed shape has at least
    // one way.
    for (int i = 0; i < forwards + backwards; ++i) {
        habit.backwards = i >= forwards;
        habits[shape].push_back(habit);
    }
    // A malformed curve is empty and a single knot gives one point; both make ReadDataFile throw,
    // which ends the constructor.
    return habit.path.size() > 1;
}

Stroke Habits::PickPath(SHAPE shape, RandomStream& random) const {
    if (shape == SHAPE::NONE && random.Value() < SCRIBBLE_SHARE) return Scribble(random);
    // A shape without habits is drawn forwards, as its plain figure.
    if (!habits.contains(shape)) return Figures::Of(shape);

    const std::vector<Habit>& ways = habits.at(shape);
    const Habit& habit = ways[random.Range(0, static_cast<int>(ways.size()))];
    Stroke path = habit.path;
    if (habit.start) path = Lap(path, random.Range(habit.start->x, habit.start->y), random);
    // Reversing comes after the lap, so a backward stroke ends at the chosen start.
    if (habit.backwards) std::ranges::reverse(path);
    return path;
}

Stroke Habits::Draw(SHAPE shape, RandomStream& random) const {
    const Stroke path = PickPath(shape, random);
    const float size = RangeByRatio(random, SMALLEST_SIZE, LARGEST_SIZE);
    const int pointCount = static_cast<int>(RangeByRatio(random, FEWEST_POINTS, MOST_POINTS));
    const float sloppiness = random.Range(Hand::TIDY, Hand::CARELESS);
    return Hand::Trace(path, {0, 0}, size, pointCount, random, sloppiness);
}

}  // namespace rune
