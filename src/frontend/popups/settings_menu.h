#pragma once

#include <array>
#include <limits>

#include "game/core/tuning.h"
#include "level/run_state.h"
#include "platform/graphics/text.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "player/choices.h"

namespace rune {

/// The switches for sound, music and haptics, and the developers' hidden way in.
class SettingsMenu : public Component {
public:
    /// A button that shows whether its setting is on.
    struct Switch {
        Handle<Button> button;
        Button::Faces onFaces, offFaces;
        Handle<Object> shownWhenOn, shownWhenOff;

        void Show(bool on) const;
    };

    Switch sfxButton, msxButton, hapticButton;
    Handle<Object> hiddenEntryObject;
    /// Of the debug spells. Optional.
    Handle<Toggle> toggle;

    void SfxButtonPressed();
    void MsxButtonPressed();
    void HapticButtonPressed();
    /// Enough of these in quick succession reveal the hidden entry.
    void HiddenButtonPressed();
    static void SetDebugSpells(bool state);
    /// Acts when the whole text is one of the developers' words.
    static void TextChanged(const std::string& text);
    /// The first forces the random spell, the second the other one.
    static void SetDebugSpell(SPELL s);
    static void SetDebugSpell2(SPELL s);
    /// Wipes the whole store.
    static void ResetSave();

    void OnActivated() override;

private:
    void SetCorrectButtonSprites() const;

    int clicks = 0;
    /// When the hidden button was last pressed.
    float firstPress = std::numeric_limits<float>::lowest();
};

/// The developers' slider for the speed of the whole game.
class SettingsPopUp : public Component {
public:
    static constexpr float SLOWEST = RunState::SLOWEST_SPEED, FASTEST = RunState::FASTEST_SPEED;

    Handle<Slider> slider;
    Handle<Text> labelText;

    /// Puts the stored multiplier to use, held to the slider's range.
    static void LoadSpeedMultiplier();
    void SliderValueChanged();

    void OnStarted() override;
};

/// The designers' knobs, over a paused game.
class SettingsPanel : public Component {
public:
    Handle<Slider> m_Slider_Speed, m_Slider_Coin, m_Slider_Default, m_Slider_Invincible,
        m_Slider_Exploder;
    Handle<Toggle> m_Toggle_swipe;

    /// In the order of the knobs.
    std::array<Handle<Slider>*, Tuning::KNOB_COUNT> Sliders() {
        return {&m_Slider_Speed, &m_Slider_Coin, &m_Slider_Default, &m_Slider_Invincible,
                &m_Slider_Exploder};
    }

    void OnActivated() override;
};

/// Shows an object only where the maker-only flag is set.
class MakersOnly : public Component {
public:
    Handle<Object> shown;

    void OnActivated() override;
};

}  // namespace rune
