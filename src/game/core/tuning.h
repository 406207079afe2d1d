#pragma once

namespace rune {

/// The designers' knobs, kept in the save. Setting one writes its key and saves.
class Tuning {
public:
    enum Knob {
        m_Speed,
        m_CoinTimer,
        m_Enemy_default_percent,
        m_Enemy_invincible_percent,
        m_Enemy_exploder_percent,
        KNOB_COUNT
    };

    /// Takes up the keys that the save holds.
    void Load();

    float Get(Knob knob) const { return values[knob]; }
    void Set(Knob knob, float value);
    bool GetSwipe() const { return m_Swipe; }
    void SetSwipe(bool on);

    float GetSpeedFactor() const { return values[m_Speed] * 2 * 0.6f + 0.4f; }

private:
    float values[KNOB_COUNT]{};
    bool m_Swipe = true;
};

}  // namespace rune
