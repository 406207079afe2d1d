/*
 * Keeps weighted values in a vector and draws one by walking a running sum of the weights until it
 * passes a random number. The weights in use should add up to 1, so callers normalise after the
 * last change and before the first draw. The temporary weights are a second set, refilled from the
 * lasting ones, which can be changed and normalised without losing the originals. Draws of several
 * values ignore both sets and pick from a copy.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/core/random.h"

namespace rune {

/// One entry of a RandomDistribution.
template <class T>
struct RandomDistributedValue {
    RandomDistributedValue(T value, double probability)
        : value(std::move(value)), probability(probability) {}

    T value;
    double probability;
    double tempProbability = 0;
};

/// A list of values to draw from by weight. Asking an empty one for a value throws.
template <class T>
class RandomDistribution {
public:
    using Entry = RandomDistributedValue<T>;

    std::vector<Entry> distribution;

    void NormalizeDistribution() { Normalize(&Entry::probability); }
    void NormalizeTempDistribution() { Normalize(&Entry::tempProbability); }
    void PrepareTempProbability() {
        for (Entry& entry : distribution) entry.tempProbability = entry.probability;
    }

    bool IsEmpty() const { return distribution.empty(); }
    const T& GetRandomValue() const { return Draw(&Entry::probability); }
    const T& GetRandomTempValue() const { return Draw(&Entry::tempProbability); }
    const T& GetValueAtIndex(int index) const { return distribution.at(index).value; }
    double GetProbabilityAtIndex(int index) const { return distribution.at(index).probability; }

    std::vector<T> GetAllValues() const {
        std::vector<T> values;
        for (const Entry& entry : distribution) values.push_back(entry.value);
        return values;
    }

    /// Up to `howmany` distinct entries, whatever their weights.
    std::vector<T> GetMultipleRandomValues(int howmany) const {
        return Take(GetAllValues(), howmany);
    }

    /// The same, leaving out the last entry that equals `itemToRemove`.
    std::vector<T> GetMultipleRandomValuesWithout(int howmany, const T& itemToRemove) const {
        std::vector<T> pool = GetAllValues();
        const auto found = std::find(pool.rbegin(), pool.rend(), itemToRemove);
        // A reverse iterator's base() points one past its element, so stepping on once before
        // converting gives the element itself.
        if (found != pool.rend()) pool.erase(std::next(found).base());
        return Take(std::move(pool), howmany);
    }

private:
    using Weight = double Entry::*;

    // Weights of 0.1 and 0.3 add up to 0.4 and become 0.25 and 0.75. An empty list or weights of
    // all zero stay as they are, which avoids dividing by zero.
    void Normalize(Weight weight) {
        double sum = 0;
        for (const Entry& entry : distribution) sum += entry.*weight;
        if (sum == 0) return;
        for (Entry& entry : distribution) entry.*weight /= sum;
    }

    // With weights of 0.25 and 0.75, a drawn 0.6 passes over the first entry (0.25) and stops at
    // the second (1.0). An entry of weight 0 is passed over, since it leaves the sum unchanged.
    const T& Draw(Weight weight) const {
        if (IsEmpty()) throw std::out_of_range("there is nothing to draw from");
        const double drawn = Random::Value();
        double sum = 0;
        for (const Entry& entry : distribution) {
            sum += entry.*weight;
            if (drawn < sum) return entry.value;
        }
        // Reached when the weights total no more than the drawn number, through rounding or
        // because they were not normalised.
        return distribution.front().value;
    }

    static std::vector<T> Take(std::vector<T> pool, int howmany) {
        std::vector<T> taken;
        // The signed size makes a negative `howmany` give an empty list, as zero does.
        while (std::ssize(taken) < howmany && !pool.empty()) {
            const auto chosen = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
            taken.push_back(*chosen);
            // Erasing keeps an entry from being taken twice, though equal values held by separate
            // entries can both be taken.
            pool.erase(chosen);
        }
        return taken;
    }
};

}  // namespace rune
