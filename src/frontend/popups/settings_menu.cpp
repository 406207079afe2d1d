/*
 * Connects the settings screens to the values they change. The switches flip a flag, store it and
 * redraw all three buttons from the current state, while the hidden button and the typed words
 * open the developers' options. The speed slider writes through to both the running game and the
 * store, and the knob panel only copies the tuning into its controls when it opens.
 */
#include "frontend/popups/settings_menu.h"

#include <algorithm>
#include <cmath>

#include "frontend/canvas_helpers.h"
#include "game/core/game_controller.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/store.h"
#include "player/developer_settings.h"
#include "player/save_data.h"
#include "player/sound_manager.h"

namespace rune {
namespace {

constexpr const char* SPEED_KEY = "speed_multiplier";

/// Returns whether it is now on.
bool Flip(int& flag, std::string_view key) {
    // A stored value other than 0 or 1 counts as off and becomes 1.
    flag = flag == 1 ? 0 : 1;
    Store::SetInt(key, flag);
    Store::Save();
    return flag == 1;
}

}  // namespace

void SettingsMenu::Switch::Show(bool on) const {
    button->faces = on ? onFaces : offFaces;
    shownWhenOn->SetActive(on);
    shownWhenOff->SetActive(!on);
}

void SettingsMenu::OnActivated() {
    SetCorrectButtonSprites();
    if (toggle) toggle->isOn = SaveData::IsDebugSpellsOn();
}

void SettingsMenu::SetCorrectButtonSprites() const {
    const SoundManager& sound = SoundManager::GetInstance();
    sfxButton.Show(sound.m_SfxEnabled == 1);
    msxButton.Show(sound.m_MusicEnabled == 1);
    hapticButton.Show(SaveData::IsHapticEnabled());
}

void SettingsMenu::SfxButtonPressed() {
    PlaySound("clickstart");
    Flip(SoundManager::GetInstance().m_SfxEnabled, "prefsSfxEnabled");
    SetCorrectButtonSprites();
}

void SettingsMenu::MsxButtonPressed() {
    PlaySound("clickstart");
    SoundManager& sound = SoundManager::GetInstance();
    // Music is stopped before the flip and started after it, so both calls are made while the flag
    // reads 1.
    if (sound.m_MusicEnabled == 1) sound.StopMusic();
    if (Flip(sound.m_MusicEnabled, "prefsMsxEnabled")) sound.PlayMusic(SoundManager::MUSIC::MAIN);
    SetCorrectButtonSprites();
}

void SettingsMenu::HapticButtonPressed() {
    PlaySound("clickstart");
    const bool on = !SaveData::IsHapticEnabled();
    SaveData::SetHapticEnabled(on);
    Log("haptic {}", on ? "ON" : "OFF");
    SetCorrectButtonSprites();
}

void SettingsMenu::HiddenButtonPressed() {
    const DeveloperSettings& developer = DeveloperSettings::current;
    // The gap is measured from the previous press, not from the start of the run. With a gap of
    // 0.5, presses at 0, 0.4 and 0.8 seconds count 1, 2, 3. The very low starting time makes the
    // first press ever begin a run at 1.
    clicks = Time::Unscaled() - firstPress > developer.pressGap ? 1 : clicks + 1;
    firstPress = Time::Unscaled();
    // An exact match, so further presses in the same run do not reveal the entry and flash again.
    if (clicks != developer.presses) return;
    hiddenEntryObject->SetActive(true);
    ScreenFlash::Flash();
}

void SettingsMenu::SetDebugSpells(bool state) {
    Log("DEBUG_SPELLS set to:{}", state);
    SaveData::SetDebugSpells(state, true);
}

void SettingsMenu::TextChanged(const std::string& text) {
    // A word that the settings leave empty is switched off, not typed by clearing the field.
    if (text.empty()) return;
    const DeveloperSettings& developer = DeveloperSettings::current;
    // The words are tried in this order, so one that is set up twice takes its first meaning. An
    // unknown text leaves before the flash, which thus confirms that a word was accepted.
    if (text == developer.makerOnlyWord) {
        SaveData::SetPellmarOnlyBuild(!SaveData::IsPellmarOnlyBuild());
        Log("Pellmar only:{}", SaveData::IsPellmarOnlyBuild());
    } else if (text == developer.wipeWord) {
        ResetSave();
    } else if (const auto choice = developer.Find(text)) {
        // Slot 0 is the first debug spell; any other slot is the second.
        choice->slot == 0 ? SetDebugSpell(choice->spell) : SetDebugSpell2(choice->spell);
    } else {
        return;
    }
    ScreenFlash::Flash();
}

void SettingsMenu::SetDebugSpell(SPELL s) {
    SaveData::spellToDebug = s;
    Log("{}", NameOf(s));
}

void SettingsMenu::SetDebugSpell2(SPELL s) {
    SaveData::spellToDebug2 = s;
    Log("{}", NameOf(s));
}

void SettingsMenu::ResetSave() {
    Store::DeleteAll();
    Log("The save has been wiped");
}

void SettingsPopUp::LoadSpeedMultiplier() {
    const float stored = Store::GetFloat(SPEED_KEY, 1);
    // NaN is tested first because clamp would let it through: every comparison with it is false. A
    // missing key gives 1.
    RunState::globalSpeedMultiplier = std::isnan(stored) ? 1 : std::clamp(stored, SLOWEST, FASTEST);
}

void SettingsPopUp::OnStarted() {
    LoadSpeedMultiplier();
    slider->value = RunState::globalSpeedMultiplier;
    // Fills in the label and writes the value back, so a stored number outside the range is
    // replaced by the one it was held to.
    SliderValueChanged();
}

void SettingsPopUp::SliderValueChanged() {
    labelText->text = fmt::format("MULTIPLIER: {:.2f}", slider->value);
    RunState::globalSpeedMultiplier = slider->value;
    Store::SetFloat(SPEED_KEY, slider->value);
    Store::Save();
}

void SettingsPanel::OnActivated() {
    const Tuning& tuning = GameController::instance->tuning;
    const auto sliders = Sliders();
    // One index serves both the slider array and the tuning, so Sliders() must list them in the
    // order of the knobs.
    for (int knob = 0; knob < Tuning::KNOB_COUNT; ++knob)
        (*sliders[knob])->value = tuning.Get(static_cast<Tuning::Knob>(knob));
    m_Toggle_swipe->isOn = tuning.GetSwipe();
}

void MakersOnly::OnActivated() {
    shown->SetActive(SaveData::IsPellmarOnlyBuild());
}

}  // namespace rune
