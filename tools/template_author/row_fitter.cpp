#include "template_author/row_fitter.h"

#include <cmath>
#include <limits>
#include <map>

#include "recognition/shape_recognition.h"

namespace rune {
namespace {

constexpr int LIMIT = ShapeRecognition::maxShapeVariation;
/// Scores are capped here, where a row has no more bearing on a stroke.
constexpr std::int16_t HOPELESS = LIMIT + 700;
/// A win or a loss by about this much counts as a near thing.
constexpr float MARGIN = 130;
/// How far a row's score for one stroke can be expected to move in polishing.
constexpr int POLISH_REACH = 200;
constexpr int NEWCOMERS_TRIED = 16;

/// Turning is measured in multiples of this, and so are the table's angles.
constexpr int ANGLE_STEP = 8;
/// Stands for 8, but is fair to drawn angles on both sides of straight down.
constexpr int LARGEST_ANGLE = 368;

/// From 0 for a clear win to 1000 for a clear loss, by how far the wanted score is `behind`.
int Risk(int behind) {
    static const auto TABLE = [] {
        std::array<std::int16_t, 2 * HOPELESS + 1> table;
        for (int i = 0; i < std::ssize(table); ++i) {
            table[i] = static_cast<std::int16_t>(1000 / (1 + std::exp((HOPELESS - i) / MARGIN)));
        }
        return table;
    }();
    return TABLE[behind + HOPELESS];
}

/// The harm in a stroke's outcome, from the best scores of its own gesture and of any other. A
/// misreading counts on top of the miss, since it may cast a spell or pop the wrong balloon.
int Harm(int own, int rival) {
    return Risk(own - std::min(rival, LIMIT)) + Risk(std::min(own, LIMIT) - rival);
}

void KeepLower(std::vector<std::int16_t>& best, const std::vector<std::int16_t>& scores) {
    if (best.empty()) best = scores;
    for (std::size_t i = 0; i < best.size(); ++i) best[i] = std::min(best[i], scores[i]);
}

std::int16_t Nudged(int angle, int steps) {
    const int nudged = angle + steps * ANGLE_STEP;
    return nudged > LARGEST_ANGLE ? nudged - 360 : nudged <= ANGLE_STEP ? nudged + 360 : nudged;
}

}  // namespace

/// How one example fares without the row that is being fitted.
struct RowFitter::Contest {
    const Example* example;
    bool wanted;  ///< The row is of the gesture that was meant.
    std::int16_t own = HOPELESS;
    std::int16_t rival = HOPELESS;

    /// The score that the row must beat to make a difference.
    int Bar() const { return wanted ? own : rival; }

    int HarmWith(int score) const {
        score = std::min(score, Bar());
        if (example->drawn.shapeId == SHAPE::NONE) return Risk(LIMIT - score);
        return wanted ? Harm(score, rival) : Harm(own, score);
    }

    int GainFrom(int score) const { return score < Bar() ? HarmWith(Bar()) - HarmWith(score) : 0; }
};

RowFitter::RowFitter(std::vector<Row>& rows, std::vector<Example> examples, RandomStream& random)
    : rows(rows), examples(std::move(examples)), random(random), scores(rows.size()) {
    for (std::size_t row = 0; row < rows.size(); ++row) Rescore(row);
}

void RowFitter::Improve() {
    SHAPE block = SHAPE::NONE;
    std::vector<Contest> ofBlock;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (!rows[row].open) continue;
        if (rows[row].shape.shapeId != block) {
            block = rows[row].shape.shapeId;
            ofBlock = ContestsOfBlock(block);
        }
        Refit(rows[row], ContestsOfRow(row, ofBlock));
        Rescore(row);
    }
}

void RowFitter::Rescore(std::size_t row) {
    scores[row].assign(examples.size(), HOPELESS);
    if (!rows[row].filled) return;
    const RecognitionShape& shape = rows[row].shape;
    for (std::size_t i = 0; i < examples.size(); ++i) {
        if (!shape.Admits(examples[i].turning)) continue;
        scores[row][i] = std::min<int>(HOPELESS, shape.Score(examples[i].drawn));
    }
}

/// A contest for every example, with all the rows of `shape` left out.
std::vector<RowFitter::Contest> RowFitter::ContestsOfBlock(SHAPE shape) const {
    std::map<SHAPE, Scores> bestByShape;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const SHAPE other = rows[row].shape.shapeId;
        if (other != shape) KeepLower(bestByShape[other], scores[row]);
    }

    std::vector<Contest> contests;
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const SHAPE meant = examples[i].drawn.shapeId;
        Contest contest{&examples[i], meant == shape};
        for (const auto& [other, best] : bestByShape) {
            std::int16_t& side = other == meant ? contest.own : contest.rival;
            side = std::min(side, best[i]);
        }
        contests.push_back(contest);
    }
    return contests;
}

/// The contests that `row` may enter, with the rest of its block put back.
std::vector<RowFitter::Contest> RowFitter::ContestsOfRow(std::size_t row,
                                                         std::span<const Contest> ofBlock) const {
    const RecognitionShape& shape = rows[row].shape;
    Scores siblings(examples.size(), HOPELESS);
    for (std::size_t other = 0; other < rows.size(); ++other) {
        if (other != row && rows[other].shape.shapeId == shape.shapeId) {
            KeepLower(siblings, scores[other]);
        }
    }

    std::vector<Contest> contests;
    for (std::size_t i = 0; i < examples.size(); ++i) {
        if (!shape.Admits(examples[i].turning)) continue;
        Contest& contest = contests.emplace_back(ofBlock[i]);
        std::int16_t& side = contest.wanted ? contest.own : contest.rival;
        side = std::min(side, siblings[i]);
    }
    return contests;
}

void RowFitter::Refit(Row& row, std::span<const Contest> contests) {
    RecognitionShape newcomer = BestNewcomer(row.shape, contests);
    Polish(newcomer, contests);
    if (row.filled) Polish(row.shape, contests);
    if (!row.filled || Gain(newcomer, contests) > Gain(row.shape, contests)) row.shape = newcomer;
    row.filled = true;
}

/// The best of a few examples as `row`, tried the more often the worse they are served.
RecognitionShape RowFitter::BestNewcomer(RecognitionShape row, std::span<const Contest> contests) {
    std::vector<const Example*> pool;
    std::vector<int> need;
    int totalNeed = 0;
    for (const Contest& contest : contests) {
        if (!contest.wanted) continue;
        pool.push_back(contest.example);
        need.push_back(totalNeed += 1 + contest.GainFrom(0));
    }

    RecognitionShape best = row;
    long bestGain = std::numeric_limits<long>::min();
    for (int i = 0; i < NEWCOMERS_TRIED && !pool.empty(); ++i) {
        const auto pick = std::ranges::upper_bound(need, random.Range(0, totalNeed)) - need.begin();
        row.shapeAngle = pool[pick]->drawn.shapeAngle;
        // Written as 360 or 368, an angle just past straight down escapes the lopsided cost.
        for (std::int16_t& angle : row.shapeAngle) angle = Nudged(angle, angle == 16 ? -1 : 0);
        if (const long gain = Gain(row, contests); gain > bestGain) {
            best = row;
            bestGain = gain;
        }
    }
    return best;
}

long RowFitter::Gain(const RecognitionShape& row, std::span<const Contest> contests) {
    long gain = 0;
    for (const Contest& contest : contests) {
        gain += contest.GainFrom(row.Score(contest.example->drawn));
    }
    return gain;
}

void RowFitter::Polish(RecognitionShape& row, std::span<const Contest> contests) {
    struct Close {
        Contest contest;
        int score;
    };
    std::vector<Close> close;
    for (const Contest& contest : contests) {
        const int score = row.Score(contest.example->drawn);
        if (score < contest.Bar() + POLISH_REACH) close.push_back({contest, score});
    }

    for (int slot = 0; slot < RecognitionShape::SEGMENT_COUNT; ++slot) {
        const std::int16_t old = row.shapeAngle[slot];
        const auto scoreWith = [&](const Close& entry, std::int16_t angle) {
            const std::int16_t drawn = entry.contest.example->drawn.shapeAngle[slot];
            return entry.score - row.AngleCost(old, drawn) + row.AngleCost(angle, drawn);
        };

        const std::array<std::int16_t, 6> angles{
            old, Nudged(old, -1), Nudged(old, 1), Nudged(old, -3), Nudged(old, 3), LARGEST_ANGLE};
        std::array<long, angles.size()> harm{};
        for (const Close& entry : close) {
            for (std::size_t i = 0; i < angles.size(); ++i) {
                harm[i] += entry.contest.HarmWith(scoreWith(entry, angles[i]));
            }
        }
        row.shapeAngle[slot] = angles[std::ranges::min_element(harm) - harm.begin()];
        for (Close& entry : close) entry.score = scoreWith(entry, row.shapeAngle[slot]);
    }
}

}  // namespace rune
