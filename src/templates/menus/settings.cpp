/*
 * Builds the options menu, and the two panels that lie over a running game with the buttons that
 * lead to them. Small helpers make the switches, fields, sliders and toggles, and the panel
 * builders wire their callbacks to SettingsMenu, to the game's tuning or to LevelFeedback. The
 * game panels start switched off, and their sheets are stored in the GameController, which opens
 * them. The buttons beside the pause button look up GameController::instance at each tap, whereas
 * the panels keep a reference to the game they were built for, which must outlive them.
 */
#include <fmt/core.h>

#include "frontend/menus.h"
#include "frontend/popups/settings_menu.h"
#include "game/core/game_controller.h"
#include "platform/ui/canvas.h"
#include "player/services/level_feedback.h"
#include "templates/game/parts.h"
#include "templates/menus/interface.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

// Builds the looks for on and off at once and returns them with the button, so that SettingsMenu
// can change between them without building anything.
SettingsMenu::Switch AddSwitch(Object& panel, std::string_view name, std::string_view label,
                               float y, std::function<void()> onClick) {
    Button& button = AddButton(panel, name, {0, y}, {220, 56}, "blue", std::move(onClick));
    // The art follows from the switch's name: "sound" needs both "icon/sound" and
    // "icon/sound_off". Renaming a switch means renaming its icons.
    const auto addState = [&](std::string_view iconSuffix, std::string_view toggle) -> Object& {
        Object& state = button.body->AddChild("state", {0, 2});
        AddIcon(state, fmt::format("icon/{}{}", name, iconSuffix), {-80, 0}, 1.1f);
        AddIcon(state, toggle, {72, 0});
        return state;
    };
    // Between the icon and the toggle, a clear gap from each; a long word shrinks to keep it.
    constexpr Vec2 LABEL_BOX{88, 0};
    AddLabel(*button.body, label, {-7, 2}, 20).GetObject().size = LABEL_BOX;
    return {button, FacesOf("blue"), FacesOf("disabled"), addState("", "ui/toggle_on"),
            addState("_off", "ui/toggle_off")};
}

TextField& AddField(Object& parent, std::string_view name, Vec2 position, Vec2 size,
                    std::string_view hint) {
    Object& object = AddImage(parent, "ui/field", position, size);
    object.name = name;
    auto& field = object.Add<TextField>();
    // The text keeps 10 clear at each side and 4 above and below: a field of 220 by 32 leaves 200
    // by 24. The hint lies on the same spot and has to give way once there is text.
    field.label = AddCaption(object, "", {0, 0}, 15, size - Vec2(20, 8));
    field.hint = AddCaption(object, hint, {0, 0}, 15).GetObject();
    field.hint->opacity = 0.4f;
    return field;
}

Slider& AddSlider(Object& parent, Vec2 position) {
    // A gauge is already a Slider, used elsewhere to show progress. The knob and the interactable
    // flag turn it into something the player can move.
    Slider& slider = AddGauge(parent, position, 196);
    slider.knob = AddIcon(slider, "ui/slider_knob", {0, 0});
    slider.interactable = true;
    slider.padding = 12;
    return slider;
}

Toggle& AddToggle(Object& parent, std::string_view name, std::string_view label, float y) {
    AddCaption(parent, label, {-50, y}, 16);
    Object& lever = parent.AddChild(name, {80, y});
    // The lever has no picture of its own to take a size from, so it is given one. The two icons
    // share its centre, and the Toggle shows one of them.
    lever.size = {60, 40};
    auto& toggle = lever.Add<Toggle>();
    toggle.shownWhenOn = AddIcon(lever, "ui/toggle_on", {0, 0});
    toggle.shownWhenOff = AddIcon(lever, "ui/toggle_off", {0, 0});
    return toggle;
}

/// Switched off. It lies over the game and over the pause button.
Object& AddGameSheet(Object& root, std::string_view name) {
    Object& sheet = root.AddChild(name);
    sheet.SetActive(false);
    sheet.Add<Canvas>().SetLayer("Interface", 11);
    AddShade(sheet);
    return sheet;
}

void AddSpeedSlider(Object& parent, Vec2 position) {
    Object& object = parent.AddChild("speed", position);
    auto& popUp = object.Add<SettingsPopUp>();
    popUp.labelText = AddCaption(object, "", {0, 22}, 15);
    Slider& slider = AddSlider(object, {0, 0});
    slider.min = SettingsPopUp::SLOWEST;
    slider.max = SettingsPopUp::FASTEST;
    // The new value is dropped here, as SliderValueChanged takes no argument. It has to come from
    // popUp.slider, so that handle must be set before the slider can move.
    slider.onChanged = [&popUp](float) { popUp.SliderValueChanged(); };
    popUp.slider = slider;
}

void AddDeveloperCard(Object& sheet, SettingsMenu& menu) {
    // The card hangs from the sheet, not from the panel, and fits below it: the panel ends at y =
    // -100 and the card starts at -106. It stays hidden until the menu reveals it through
    // hiddenEntryObject.
    Object& card = AddImage(sheet, "ui/card", {0, -186}, {256, 160});
    card.SetActive(false);
    menu.hiddenEntryObject = card;
    AddField(card, "magic_word", {0, 52}, {220, 32}, "Magic word").onChanged =
        SettingsMenu::TextChanged;

    menu.toggle = AddToggle(card, "debug_spells", "Debug spells", 14);
    menu.toggle->onChanged = SettingsMenu::SetDebugSpells;
    AddSpeedSlider(card, {0, -48});
}

}  // namespace

void OptionsPanel(Object& sheet) {
    auto& menu = sheet.Add<SettingsMenu>();
    Object& panel = AddPanel(sheet, {0, 56}, {272, 312}, "Settings");
    AddBackButton(sheet);
    menu.sfxButton = AddSwitch(panel, "sound", "Sound", 90, [&menu] { menu.SfxButtonPressed(); });
    menu.msxButton = AddSwitch(panel, "music", "Music", 28, [&menu] { menu.MsxButtonPressed(); });
    menu.hapticButton =
        AddSwitch(panel, "haptics", "Vibration", -34, [&menu] { menu.HapticButtonPressed(); });

    AddIcon(panel, "title/seal", {-62, -98}, 0.4f);
    AddCaption(panel, "Rune Tapper\nby Pellmar", {22, -98}, 15);
    // A button without a colour, exactly over the seal, so the seal looks like plain decoration
    // but can be tapped.
    AddButton(panel, "hidden", {-62, -98}, {52, 52}, [&menu] { menu.HiddenButtonPressed(); });
    AddDeveloperCard(sheet, menu);
}

void AddFeedbackButton(Object& pauseButton) {
    const FeedbackSettings& mail = LevelFeedback::settings;
    // Without a host and a recipient a message could go nowhere, so no button is offered. This is
    // decided once, when the button would be built.
    if (mail.server.host.empty() || mail.to.empty()) return;
    AddRoundButton(pauseButton, "feedback", {0, -48}, "blue", "icon/mail", [] {
        if (!GameController::instance) return;
        // The pause made here is undone by the feedback panel, where both Send and close end in
        // UnpauseGame. A further way out of that panel would have to do the same.
        GameController::instance->PauseGame();
        GameController::instance->ShowFeedbackPopUp();
    });
}

void AddParametersButton(Object& pauseButton) {
    Button& button =
        AddRoundButton(pauseButton, "parameters", {-48, 0}, "purple", "icon/settings", [] {
            if (GameController::instance) GameController::instance->ParametersButtonClicked();
        });
    // The component sits on the pause button rather than on the button that it governs, so it is
    // not switched off along with it.
    pauseButton.Add<MakersOnly>().shown = button.GetObject();
}

void AddSettingsPanel(Object& root, GameController& game) {
    // The labels follow the order of Tuning::Knob. A knob added to the enum without a label would
    // leave a null pointer at the end of this array.
    constexpr const char* LABELS[Tuning::KNOB_COUNT]{"Speed", "Coin timer", "Default enemies",
                                                     "Invincible enemies", "Exploding enemies"};
    Object& sheet = AddGameSheet(root, "settings panel");
    game.m_SettingsPanel = sheet;
    Object& panel = AddPanel(sheet, {0, 0}, {272, 400}, "Parameters");
    AddEntrance(sheet.Add<Animator>(), panel);

    auto& knobs = sheet.Add<SettingsPanel>();
    const auto sliders = knobs.Sliders();
    // One index ties together the label, the panel's handle and the knob, so Sliders() must return
    // its handles in the order of Tuning::Knob as well.
    for (int i = 0; i < Tuning::KNOB_COUNT; ++i) {
        // Five knobs stand at 124, 70, 16, -38 and -92. The swipe toggle at -146 is the next step,
        // so a sixth knob would land on it.
        const Vec2 place{0, 124 - 54 * i};
        AddCaption(panel, LABELS[i], place + Vec2(0, 22), 15);
        // A reference to the panel's own handle, so the assignment below stores the new slider in
        // the panel.
        Handle<Slider>& slider = *sliders[i];
        slider = AddSlider(panel, place);
        slider->onChanged = [&game, i](float value) {
            game.tuning.Set(static_cast<Tuning::Knob>(i), value);
        };
    }
    knobs.m_Toggle_swipe = AddToggle(panel, "swipe", "Swipe", -146);
    knobs.m_Toggle_swipe->onChanged = [&game](bool on) { game.tuning.SetSwipe(on); };
    sheet.Add<WayBack>().button = AddRoundButton(panel, "close", {124, 190}, "red", "icon/close",
                                                 [&game] { game.ToggleSettingsPanel(); });
}

void AddFeedbackPanel(Object& root, GameController& game) {
    Object& sheet = AddGameSheet(root, "feedback panel");
    game.feedbackPanel = sheet;
    Object& panel = AddPanel(sheet, {0, 60}, {280, 270}, "Feedback");
    AddEntrance(sheet.Add<Animator>(), panel);

    auto& form = sheet.Add<LevelFeedback>();
    // A function rather than a string, so the name is looked up when it is asked for and not while
    // the panel is being built.
    form.levelName = [] { return GameController::currentLevelDefinition->levelName; };
    form.inputField = AddField(panel, "message", {0, 32}, {228, 130}, "How is this level?");
    form.inputField->multiline = true;
    // The limit counts bytes, not letters: in UTF-8 an accented letter takes at least two, so such
    // a message ends sooner.
    form.inputField->maxBytes = 1000;
    // Wraps either way out of the form in the same steps. The form's own method runs first, while
    // the text is still in the field; clearing it earlier would leave nothing to send. The cleared
    // field is then ready for the next message, and the game goes on.
    const auto thenResume = [&](void (LevelFeedback::*close)()) {
        return [&form, &game, close] {
            (form.*close)();
            form.inputField->text.clear();
            game.UnpauseGame();
        };
    };
    AddFace(AddButton(panel, "send", {0, -72}, {170, 52}, "green",
                      thenResume(&LevelFeedback::SubmitButtonPressed)),
            "icon/mail", "Send", 22);
    sheet.Add<WayBack>().button = AddRoundButton(panel, "close", {128, 125}, "red", "icon/close",
                                                 thenResume(&LevelFeedback::ClosePopUp));
}

}  // namespace rune
