#pragma once

#include <span>
#include <vector>

#include "platform/core/random.h"
#include "recognition/recognition_shape.h"

namespace rune {

/// A row of the template table in the making.
struct Row {
    RecognitionShape shape;
    /// Whether its angles are ours to choose.
    bool open = false;
    /// Whether it has angles yet.
    bool filled = false;
};

/// A measured stroke. Its `shapeId` is what was meant, which may be NONE.
struct Example {
    RecognitionShape drawn;
    int turning = 0;
};

/// Chooses the angles of the open rows so that the examples are read as meant, with room to spare.
/// One row at a time, with the others held still, it tries examples of the row's gesture in its
/// place and then nudges the best of them angle by angle.
class RowFitter {
public:
    RowFitter(std::vector<Row>& rows, std::vector<Example> examples, RandomStream& random);

    /// Goes once over every open row.
    void Improve();

private:
    /// A score for each example.
    using Scores = std::vector<std::int16_t>;
    struct Contest;

    void Rescore(std::size_t row);
    std::vector<Contest> ContestsOfBlock(SHAPE shape) const;
    std::vector<Contest> ContestsOfRow(std::size_t row, std::span<const Contest> ofBlock) const;
    void Refit(Row& row, std::span<const Contest> contests);
    RecognitionShape BestNewcomer(RecognitionShape row, std::span<const Contest> contests);

    static long Gain(const RecognitionShape& row, std::span<const Contest> contests);
    static void Polish(RecognitionShape& row, std::span<const Contest> contests);

    std::vector<Row>& rows;
    std::vector<Example> examples;
    RandomStream& random;
    std::vector<Scores> scores;  ///< For each row.
};

}  // namespace rune
