/*
 * Measures the objective by one counter and turns it into stars, a place on the star bar and a
 * score. Thresholds and the current counter pass through the same BarPosition, so the marks and
 * the fill share one scale. Surviving counts the seconds left, so there a lower value is better.
 */
#include "level/level.h"
#include "level/run_state.h"

namespace rune {
namespace {

constexpr int MOST_STARS = 3;

}  // namespace

int Level::GetStarValue(int starIndex, int oneStarValue, int twoStarsValue, int threeStarsValue) {
    // Out-of-range indexes fall to the nearest star: 0 reads as one star, 4 as three.
    return starIndex >= MOST_STARS ? threeStarsValue
           : starIndex == 2        ? twoStarsValue
                                   : oneStarValue;
}

int Level::Threshold(int star) const {
    return GetStarValue(star, oneStarThreshold, twoStarsThreshold, threeStarsThreshold);
}

bool Level::HasStars() const {
    return levelObjective != OBJECTIVE::CLASSIC_MODE &&
           levelObjective != OBJECTIVE::TIME_ATTACK_MODE;
}

/// What the objective is measured by.
float Level::Counter() const {
    switch (levelObjective) {
        case OBJECTIVE::KILL_X_ENEMIES: return static_cast<float>(RunState::killCount);
        case OBJECTIVE::GET_X_COMBOS: return static_cast<float>(RunState::comboCount);
        case OBJECTIVE::CASTLE_DAMAGE_X_HITS: return static_cast<float>(RunState::castleWall);
        case OBJECTIVE::SURVIVE_X_TIME: return RunState::timeLeft;
        default: return 0;
    }
}

float Level::BarPosition(float counter) const {
    // A whole of 0 counts as full, which avoids dividing by it.
    const auto shareOf = [&](float whole) { return whole == 0 ? 1 : counter / whole; };
    if (!HasStars()) return 0;
    if (levelObjective == OBJECTIVE::SURVIVE_X_TIME) return 1 - shareOf(Seconds());
    const bool castle = levelObjective == OBJECTIVE::CASTLE_DAMAGE_X_HITS;
    // A wall of 2 out of 5 sits at 0.4; for kills and combos the third star sits at 1.
    return shareOf(static_cast<float>(castle ? maxCastleWall : threeStarsThreshold));
}

float Level::GetStarProgressPosition(int whichStar) const {
    return BarPosition(static_cast<float>(Threshold(whichStar)));
}

float Level::GetCurrentProgressOfStars() const {
    return BarPosition(Counter());
}

int Level::GetNumberOfStars() const {
    if (!HasStars()) return 0;
    const bool lessIsBetter = levelObjective == OBJECTIVE::SURVIVE_X_TIME;
    // Starts from the top, so the best star met wins: surviving with thresholds 60, 30 and 10 and
    // 25 seconds left earns two.
    for (int star = MOST_STARS; star > 0; --star) {
        const auto threshold = static_cast<float>(Threshold(star));
        if (lessIsBetter ? Counter() <= threshold : Counter() >= threshold) return star;
    }
    return 0;
}

int Level::GetCurrentScore() const {
    return static_cast<int>(Counter());
}

bool Level::IsCurrentScoreBetterThanSaved(int savedScore) const {
    const int score = GetCurrentScore();
    // A tie is no improvement, and scores drop fractions: 12.9 and 12.1 seconds both count as 12.
    return levelObjective == OBJECTIVE::SURVIVE_X_TIME ? score < savedScore : score > savedScore;
}

}  // namespace rune
