#include "level/crowd.h"

#include <algorithm>
#include <cmath>

#include "level/run_state.h"
#include "level/tiles.h"
#include "platform/core/time.h"

namespace rune {
namespace {

/// What an element brings at once, and what a spawner throws again each time it has reloaded.
struct Pieces {
    int carriers = 0;  ///< With a princess, or a spawner's first two projectiles.
    int runes = 0;     ///< The most that they bear.
    int thrown = 0;    ///< A spawner's next pair of projectiles and their runes; 0 for others.
};

Pieces PiecesOf(ELEMENT offered, const LevelKeyframe& keyframe) {
    const Tiles::Element& element = *Tiles::FindElement(offered);
    const std::pair<int, const GroupDistribution*> drawn[] = {
        {Tiles::Element::PRIMARY, &keyframe.groupsDistribution},
        {Tiles::Element::SECONDARY, &keyframe.secondaryGroupsDistribution},
        {Tiles::Element::TERTIARY, &keyframe.tertiaryGroupsDistribution},
    };
    Pieces pieces;
    int sets = 0;
    for (const auto& [flag, distribution] : drawn) {
        if (!(element.sets & flag)) continue;
        ++sets;
        int most = 0;
        for (const auto& set : distribution->GetAllValues())
            most = std::max(most, Timeline::RunesOf(*set));
        pieces.runes += most;
        // The projectiles bear the second and third sets.
        if (flag != Tiles::Element::PRIMARY) pieces.thrown += 1 + most;
    }
    pieces.carriers = std::max(1, sets);
    if (offered != ELEMENT::SPAWNER && offered != ELEMENT::CONTINUOUS_SPAWNER) pieces.thrown = 0;
    return pieces;
}

float SlowestSpeed(const LevelKeyframe& keyframe) {
    const auto speeds = keyframe.speedMultiplierDistribution.GetAllValues();
    return speeds.empty() ? keyframe.speedMultiplier : std::ranges::min(speeds);
}

std::string Thousands(double number) {
    std::string digits = fmt::format("{:.0f}", number);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return digits;
}

}  // namespace

Crowd::Crowd(const LevelSettings& settings, const Timeline& timeline)
    : keyframes(timeline.keyframes) {
    const int period = std::min(settings.spawnRateStartValue, settings.spawnRateEndValue);
    const int gravity = std::min(settings.gravityStartValue, settings.gravityEndValue);
    constexpr double SLOWEST = RunState::SLOWEST_SPEED;
    // The spawner waits the whole frames that cover its period, and at least one.
    const double frames = std::max(
        1.0, std::ceil(std::trunc(SLOWEST * period) / TICKS_PER_SECOND * Time::FRAME_RATE));
    secondsPerTick = frames / Time::FRAME_RATE;
    // Without friction a carrier's speed settles a step's drag below its gravity.
    fall = std::max(1, gravity) * SLOWEST * (1 - double{Time::FIXED_STEP});

    const int count = static_cast<int>(keyframes.size());
    // A keyframe group is walked to its last member, which the spawner then reads.
    std::vector<int> groupEnd(count);
    std::vector<Step> members(count);
    for (int i = count - 1; i >= 0; --i) {
        const LevelKeyframe& keyframe = keyframes[i];
        const bool sameGroup = keyframe.keyframeGroupID != 0 && i + 1 < count &&
                               keyframes[i + 1].keyframeGroupID == keyframe.keyframeGroupID;
        groupEnd[i] = sameGroup ? groupEnd[i + 1] : i;
        Step& member = members[i];
        if (sameGroup) member = members[i + 1];
        for (const ELEMENT offered : keyframe.thingsToSpawnDistribution.GetAllValues()) {
            const auto [carriers, runes, thrown] = PiecesOf(offered, keyframe);
            const double speed = SlowestSpeed(keyframe);
            member.carriers = std::max(member.carriers, carriers);
            member.pieces = std::max(member.pieces, carriers + runes);
            member.slowest = std::max(member.slowest, (carriers + runes) / speed);
            member.throwing = std::max(member.throwing, thrown / speed);
            member.throwingLong = std::max(member.throwingLong, thrown / (speed * speed));
        }
    }
    for (int i = 0; i < count; ++i) {
        Step step;
        const LevelKeyframe& keyframe = keyframes[i];
        step.next = (i + 1) % count;
        if (keyframe.stopSpawningIfMoreThan == -1 &&
            !keyframe.thingsToSpawnDistribution.IsEmpty()) {
            step = members[i];
            step.element = true;
            step.group = keyframes[groupEnd[i]].group;
            step.sameLine = keyframes[groupEnd[i]].sameLine;
            step.next = (groupEnd[i] + 1) % count;
        }
        steps.push_back(step);
    }
    // The spawner leaves the rewind for the mark before it reads the keyframe.
    if (timeline.rewindKeyframe >= 0 && timeline.rewindKeyframe < count &&
        timeline.markedKeyframe != -1) {
        steps[timeline.rewindKeyframe] = steps[timeline.markedKeyframe];
    }
}

double Crowd::InTheAir(const Step& step, float height) const {
    const double seconds = (SPAWN_POS_Y + height - GONE_Y) / fall;
    // Each tick brings another while the first is still falling: on average as many as ticks
    // come while one falls, and just after a tick one more.
    const double crowd = step.slowest * seconds / secondsPerTick + step.pieces;
    // A spawner that hangs for T seconds throws a pair each time it has reloaded, at most T / R
    // pairs. The one thrown at kR flies for a while and then falls from where the spawner was,
    // quicker than it: THROW + (T - kR) / THROWN_GRAVITY. Together at most
    // T / R * (THROW + T / (2 * THROWN_GRAVITY)), where T is `seconds` over the speed multiplier.
    const double thrown = step.throwing * seconds * THROW_SECONDS / RELOAD +
                          step.throwingLong * seconds * seconds / (2 * THROWN_GRAVITY * RELOAD);
    return crowd + thrown / secondsPerTick;
}

Crowd::Tick Crowd::From(int start) const {
    Tick tick;
    int at = start;
    const auto spawn = [&](const Step& step, float height) {
        tick.carriers += step.carriers;
        tick.runes += step.pieces - step.carriers;
        tick.inTheAir += InTheAir(step, height);
    };
    const LevelKeyframe& first = keyframes[start];
    if (first.grid) {
        for (int cell = 0; cell < LANES * first.dataValue; ++cell) {
            const Step& step = steps[at];
            if (step.element) spawn(step, GRID_ROW_HEIGHT * static_cast<float>(cell / LANES));
            at = step.next;
        }
    }
    int extra = first.group;
    bool sameLine = first.sameLine;
    float height = 0;
    const int count = static_cast<int>(steps.size());
    for (int i = 0; i <= extra && i < count; ++i) {
        const Step& step = steps[at];
        at = step.next;
        if (!step.element) continue;
        if (i == extra) {
            extra += step.group;
            sameLine = step.sameLine;
        }
        spawn(step, height);
        if (!sameLine) height += STACK_HEIGHT;
    }
    return tick;
}

std::pair<Crowd::Tick, int> Crowd::Worst() const {
    std::pair<Tick, int> worst{{}, 0};
    for (int start = 0; start < std::ssize(steps); ++start) {
        const Tick tick = From(start);
        if (tick.inTheAir > worst.first.inTheAir) worst = {tick, start};
        if (tick.inTheAir > MOST_IN_THE_AIR) break;
    }
    return worst;
}

void Crowd::Check(const LevelSettings& settings, const Timeline& timeline) {
    if (timeline.keyframes.empty()) return;
    const auto [tick, start] = Crowd(settings, timeline).Worst();
    if (tick.inTheAir <= MOST_IN_THE_AIR) return;
    // The first column holds the settings.
    throw ColumnError(
        start + 1,
        fmt::format("a tick from here may spawn {} carriers bearing {} runes, which at the slowest "
                    "settings keep some {} of them in the air, more than the {} that the game "
                    "plays at frame rate",
                    Thousands(tick.carriers), Thousands(tick.runes), Thousands(tick.inTheAir),
                    Thousands(MOST_IN_THE_AIR)));
}

}  // namespace rune
