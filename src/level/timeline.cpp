/*
 * Turns columns of tiles into keyframes and checks that a keyframe can be played. A column is read
 * twice: once in row order for elements and parameters, then from the top down by SetReader for
 * balloons, where a tile takes in the tiles below that belong to it. Equal offers are merged by
 * raising their weight. Group and marker state lives in the Timeline between columns, so columns
 * have to arrive in playing order. The checks are separate from the reading and throw at the first
 * problem.
 */
#include "level/timeline.h"

#include <algorithm>

#include "level/editor/property_value.h"
#include "level/tiles.h"
#include "platform/core/log.h"

namespace rune {
namespace {

/// What one balloon tile offers, together with the tiles below it that belong to it.
struct SCAN_RESULT {
    // Starts at 1 so that a tile without a balloon still moves the reader down a row; with 0 the
    // loop in SetReader::Read would not end.
    int howManyElementsToSkip = 1;
    GROUP_DEF::Slot ballonDefs;  ///< Empty when no balloon is there.
};

/// The tile at row `y` and the unbroken run below it of tiles that `find` knows.
int RunLength(Timeline::Column column, int y, auto find) {
    // The tile at `y` is counted without being tested, and `rows <= y` keeps the index from going
    // below row 0. With y = 3 and matches at rows 2 and 1 but not 0, the result is 3.
    int rows = 1;
    while (rows <= y && find(column[y - rows])) ++rows;
    return rows;
}

int GetNumberOfBalloonTilesToSkip(Timeline::Column column, int y) {
    return RunLength(column, y, Tiles::FindBalloon);
}

int GetNumberOfAttrTilesToSkip(Timeline::Column column, int y) {
    return RunLength(column, y, Tiles::FindAttribute);
}

// Balloon tiles directly below a sausage become its runes instead of balloons of their own. A tile
// with several shapes adds them all: `bal_z` and `bal_group1` below give 1 + 3 = 4 runes over 3
// rows. With none below, extraBalloons stays empty and RunesOf counts the default.
SCAN_RESULT GetSausageBalloonDefAt(Timeline::Column column, int y) {
    BALLOON_DEF sausage{.shape = BALLOON_SHAPE::NONE, .type = BALLOON_TYPE::SAUSAGE};
    const int rows = GetNumberOfBalloonTilesToSkip(column, y);
    for (int below = 1; below < rows; ++below) {
        const auto& shapes = Tiles::FindBalloon(column[y - below])->shapes;
        sausage.extraBalloons.insert(sausage.extraBalloons.end(), shapes.begin(), shapes.end());
    }
    return {rows, {sausage}};
}

/// A plain balloon with the marks of the attribute tiles below it, which take `rows` in all.
BALLOON_DEF GetBalloonDefAt(Timeline::Column column, int y, int rows) {
    BALLOON_DEF balloon;
    for (int below = 1; below < rows; ++below) {
        // The lookup cannot give null, because `rows` comes from a run of tiles that FindAttribute
        // already knew.
        balloon.*Tiles::FindAttribute(column[y - below])->flag = true;
    }
    return balloon;
}

SCAN_RESULT ProcessBalloonNew(Timeline::Column column, int y) {
    // Must come before the table lookup, which does not know the sausage and would treat it as no
    // balloon.
    if (column[y] == Tiles::SAUSAGE) return GetSausageBalloonDefAt(column, y);
    const Tiles::Balloon* tile = Tiles::FindBalloon(column[y]);
    if (!tile) return {};

    SCAN_RESULT result{GetNumberOfAttrTilesToSkip(column, y)};
    BALLOON_DEF balloon = GetBalloonDefAt(column, y, result.howManyElementsToSkip);
    // The shapes share one slot as alternatives, and each carries the same attribute marks.
    for (const BALLOON_SHAPE shape : tile->shapes) {
        balloon.shape = shape;
        result.ballonDefs.push_back(balloon);
    }
    return result;
}

/// Gathers a column's balloon tiles into the sets of its keyframe.
class SetReader {
public:
    explicit SetReader(LevelKeyframe& keyframe) : keyframe(keyframe) {}

    // Goes from the top row down, because attributes, runes and the balloons of a marker all lie
    // below the tile they belong to. A marker is no balloon, so its scan comes back empty and
    // skips one row.
    void Read(Timeline::Column column) {
        for (int y = static_cast<int>(column.size()) - 1; y >= 0;) {
            SCAN_RESULT scan = ProcessBalloonNew(column, y);
            if (const Tiles::Marker* marker = Tiles::FindMarker(column[y])) Open(*marker);
            if (!scan.ballonDefs.empty()) AddSlot(std::move(scan.ballonDefs));
            y -= scan.howManyElementsToSkip;
        }
        // A marked set is normally offered when the next marker opens; the last one has no marker
        // after it and is offered here, unless it is empty.
        if (!outside && !set->elements.empty()) AddGroupProbability();
    }

private:
    /// Remembers how large a set was when it was first offered: once grown, it is a new offer.
    struct Offered {
        GroupDistribution* destination;
        std::size_t index;
        int hash;
    };

    void Open(const Tiles::Marker& marker) {
        // The finished set has to be offered before `set` and `destination` change, since
        // AddGroupProbability reads both. The new set is a fresh object, so the offered one is not
        // altered through its shared pointer.
        if (!outside) AddGroupProbability();
        set = std::make_shared<GROUP_DEF>();
        destination = &(keyframe.*marker.destination);
        outside = false;
    }

    void AddSlot(GROUP_DEF::Slot slot) {
        // Before any marker, a tile with one shape starts a set of its own, while one with several
        // shapes joins the current set, which is then offered again at its new size.
        if (outside && slot.size() == 1) set = std::make_shared<GROUP_DEF>();
        set->elements.push_back(std::move(slot));
        if (outside) AddGroupProbability();
    }

    // Three equal sets under the same marker type end as one entry of weight 0.3. The hash taken
    // at offer time tells a set from its own grown form, which the comparison of contents alone
    // could not do because both entries share one object. That comparison in turn catches
    // different sets with equal hashes.
    void AddGroupProbability() {
        auto& entries = destination->distribution;
        const int hash = set->GetHashCode();
        for (const Offered& earlier : offered) {
            if (earlier.destination != destination || earlier.hash != hash) continue;
            if (*entries[earlier.index].value != *set) continue;
            entries[earlier.index].probability += Tiles::DEFAULT_PROBABILITY;
            return;
        }
        // The size before the insertion is the index of the new entry, so this line has to precede
        // the emplace. An index stays valid when the vector reallocates; a pointer would not.
        offered.push_back({destination, entries.size(), hash});
        entries.emplace_back(set, Tiles::DEFAULT_PROBABILITY);
    }

    LevelKeyframe& keyframe;
    GroupDistribution* destination = &keyframe.groupsDistribution;
    std::shared_ptr<GROUP_DEF> set = std::make_shared<GROUP_DEF>();
    std::vector<Offered> offered;
    bool outside = true;  ///< No marker has been met yet.
};

}  // namespace

// Tiles that are neither elements nor parameters are passed over in the loop; balloons and markers
// are picked up by SetReader. The distributions are prepared after that, once all weights are in.
// The keyframe is appended last, as ReadStructure takes the current size of `keyframes` as the
// index of the one being built.
void Timeline::ProcessKeyframeNew(Column column) {
    LevelKeyframe keyframe{.keyframeGroupID = currentKeyframeGroupID};
    for (const std::string_view tile : column) {
        if (const Tiles::Element* offer = Tiles::FindElement(tile)) {
            Tiles::Offer(keyframe.thingsToSpawnDistribution, offer->element);
        } else if (const Tiles::Parameter* parameter = Tiles::FindParameter(tile)) {
            parameter->apply ? parameter->apply(keyframe) : ReadStructure(tile, keyframe);
        }
    }
    SetReader(keyframe).Read(column);
    keyframe.PrepareDistributions();
    keyframes.push_back(std::move(keyframe));
}

int Timeline::ProcessBalloon(Column column, int y, RandomDistribution<BALLOON_DEF>& balloons) {
    const SCAN_RESULT scan = ProcessBalloonNew(column, y);
    for (const BALLOON_DEF& balloon : scan.ballonDefs) {
        // Repeated balloons get separate entries instead of a merged one, and the weights are left
        // for the caller to normalise.
        balloons.distribution.emplace_back(balloon, Tiles::DEFAULT_PROBABILITY);
    }
    return scan.howManyElementsToSkip;
}

void Timeline::CheckKeyframe(const LevelKeyframe& keyframe) {
    CheckBalloonSets(keyframe);
    CheckSize(keyframe);
    CheckLocks(keyframe);
}

void Timeline::CheckBalloonSets(const LevelKeyframe& keyframe) {
    using Tile = Tiles::Element;
    // One empty set among several is enough to fail, because a draw could land on it.
    const auto lacks = [](const GroupDistribution& sets) {
        return sets.IsEmpty() || std::ranges::any_of(sets.GetAllValues(), [](const auto& set) {
                   return set->elements.empty();
               });
    };
    const std::pair<int, const GroupDistribution*> needs[] = {
        {Tile::PRIMARY, &keyframe.groupsDistribution},
        {Tile::SECONDARY, &keyframe.secondaryGroupsDistribution},
        {Tile::TERTIARY, &keyframe.tertiaryGroupsDistribution},
    };
    constexpr std::string_view WHICH[] = {"first", "second", "third"};
    for (const ELEMENT offered : keyframe.thingsToSpawnDistribution.GetAllValues()) {
        // The dereference relies on each offered element having a row in the tile table, which
        // holds for those read by ProcessKeyframeNew.
        const Tile& element = *Tiles::FindElement(offered);
        for (std::size_t i = 0; i < std::size(needs); ++i) {
            if (!(element.sets & needs[i].first) || !lacks(*needs[i].second)) continue;
            throw PellmarEditor::FormatError(
                fmt::format("\"{}\" lacks a balloon set that it draws from (its {} set)",
                            element.name, WHICH[i]));
        }
    }
}

void Timeline::CheckSize(const LevelKeyframe& keyframe) {
    if (keyframe.grid && keyframe.dataValue > MOST_GRID_ROWS) {
        throw PellmarEditor::FormatError(
            fmt::format("a grid of {} rows is more than the {} that one tick may spawn",
                        keyframe.dataValue, MOST_GRID_ROWS));
    }
    for (const GroupDistribution* sets :
         {&keyframe.groupsDistribution, &keyframe.secondaryGroupsDistribution,
          &keyframe.tertiaryGroupsDistribution}) {
        for (const auto& set : sets->GetAllValues()) {
            if (std::ssize(set->elements) > MOST_BALLOONS_IN_A_SET) {
                throw PellmarEditor::FormatError(fmt::format(
                    "a set of {} balloons is more than the {} that one carrier may hold",
                    set->elements.size(), MOST_BALLOONS_IN_A_SET));
            }
            if (const int runes = RunesOf(*set); runes > MOST_RUNES_IN_A_SET) {
                throw PellmarEditor::FormatError(
                    fmt::format("a set of {} runes is more than the {} that one carrier may bear",
                                runes, MOST_RUNES_IN_A_SET));
            }
        }
    }
}

int Timeline::RunesOf(const BALLOON_DEF& balloon) {
    if (balloon.type != BALLOON_TYPE::SAUSAGE) return 1;
    return balloon.extraBalloons.empty() ? DEFAULT_SAUSAGE_RUNES
                                         : static_cast<int>(balloon.extraBalloons.size());
}

// A draw takes one balloon from each slot, so the largest of each is summed. A slot offering a
// plain balloon or a sausage of three, beside a slot with a plain one, gives 3 + 1 = 4.
int Timeline::RunesOf(const GROUP_DEF& set) {
    int runes = 0;
    for (const GROUP_DEF::Slot& slot : set.elements) {
        int most = 0;
        for (const BALLOON_DEF& balloon : slot) most = std::max(most, RunesOf(balloon));
        runes += most;
    }
    return runes;
}

// The locks are the slots of the second balloon set, so that set is limited just when a
// HOSTAGE_KNIGHT is on offer.
void Timeline::CheckLocks(const LevelKeyframe& keyframe) {
    if (std::ranges::count(keyframe.thingsToSpawnDistribution.GetAllValues(),
                           ELEMENT::HOSTAGE_KNIGHT) == 0) {
        return;
    }
    for (const auto& locks : keyframe.secondaryGroupsDistribution.GetAllValues()) {
        if (locks->elements.size() > MOST_LOCKS)
            throw PellmarEditor::FormatError("a princess has room for three locks");
    }
}

void Timeline::ReadStructure(std::string_view tile, LevelKeyframe& keyframe) {
    const int index = static_cast<int>(keyframes.size());
    if (tile == "mark") {
        markedKeyframe = index;
        Log("Marker added at:{}", index);
    } else if (tile == "rewind") {
        rewindKeyframe = index;
    } else if (tile == "groupstart") {
        // The counter is shared by all timelines, so ids do not repeat between them, and 0 is left
        // for keyframes outside a group. With `groupstart` in column 2 and `groupend` in column 4,
        // columns 2 to 4 share an id and column 5 has 0 again.
        keyframe.keyframeGroupID = currentKeyframeGroupID = ++staticKeyframeGroupID;
    } else if (tile == "groupend") {
        keyframe.keyframeGroupID = currentKeyframeGroupID;
        currentKeyframeGroupID = 0;
    }
}

}  // namespace rune
