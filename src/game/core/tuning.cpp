/*
 * Holds the knob values and the swipe switch in memory and writes each change through to the store
 * at once. Loading walks the known keys and passes the saved values through the same setters, so a
 * missing key leaves the member's default.
 */
#include "game/core/tuning.h"

#include "platform/storage/store.h"

namespace rune {
namespace {

// Indexed by Knob, so the order must match the enum.
constexpr const char* KEYS[Tuning::KNOB_COUNT]{"speed", "coin timer", "default enemy percent",
                                               "invincible enemy percent",
                                               "exploder enemy percent"};
constexpr const char* SWIPE_KEY = "swipe";

}  // namespace

void Tuning::Load() {
    for (int knob = 0; knob < KNOB_COUNT; ++knob) {
        if (Store::HasKey(KEYS[knob])) Set(static_cast<Knob>(knob), Store::GetFloat(KEYS[knob], 0));
    }
    if (Store::HasKey(SWIPE_KEY)) SetSwipe(Store::GetInt(SWIPE_KEY, 1) == 1);
}

void Tuning::Set(Knob knob, float value) {
    values[knob] = value;
    Store::SetFloat(KEYS[knob], value);
    Store::Save();
}

void Tuning::SetSwipe(bool on) {
    m_Swipe = on;
    Store::SetInt(SWIPE_KEY, on ? 1 : 0);
    Store::Save();
}

}  // namespace rune
