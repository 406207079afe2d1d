#include <fmt/core.h>

#include "frontend/popups/settings_menu.h"
#include "game/core/game_controller.h"
#include "platform/ui/canvas.h"
#include "player/services/level_feedback.h"
#include "templates/game/parts.h"
#include "templates/menus/interface.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

SettingsMenu::Switch AddSwitch(Object& panel, std::string_view name, std::string_view label,
                               float y, std::function<void()> onClick) {
    Button& button = AddButton(panel, name, {0, y}, {220, 56}, "blue", std::move(onClick));
    const auto addState = [&](std::string_view iconSuffix, std::string_view toggle) -> Object& {
        Object& state = button.body->AddChild("state", {0, 2});
        AddIcon(state, fmt::format("icon/{}{}", name, iconSuffix), {-80, 0}, 1.1f);
        AddIcon(state, toggle, {72, 0});
        return state;
    };
    AddLabel(*button.body, label, {-10, 2}, 20);
    return {button, FacesOf("blue"), FacesOf("disabled"), addState("", "ui/toggle_on"),
            addState("_off", "ui/toggle_off")};
}

TextField& AddField(Object& parent, std::string_view name, Vec2 position, Vec2 size,
                    std::string_view hint) {
    Object& object = AddImage(parent, "ui/field", position, size);
    object.name = name;
    auto& field = object.Add<TextField>();
    field.label = AddCaption(object, "", {0, 0}, 15, size - Vec2(20, 8));
    field.hint = AddCaption(object, hint, {0, 0}, 15).GetObject();
    field.hint->opacity = 0.4f;
    return field;
}

void AddSpeedSlider(Object& parent, Vec2 position) {
    Object& object = parent.AddChild("speed", position);
    auto& popUp = object.Add<SettingsPopUp>();
    popUp.labelText = AddCaption(object, "", {0, 22}, 15);
    Slider& slider = AddGauge(object, {0, 0}, 196);
    slider.knob = AddIcon(slider, "ui/slider_knob", {0, 0});
    slider.interactable = true;
    slider.padding = 12;
    slider.min = SettingsPopUp::SLOWEST;
    slider.max = SettingsPopUp::FASTEST;
    slider.onChanged = [&popUp](float) { popUp.SliderValueChanged(); };
    popUp.slider = slider;
}

void AddDeveloperCard(Object& sheet, SettingsMenu& menu) {
    Object& card = AddImage(sheet, "ui/card", {0, -186}, {256, 160});
    card.SetActive(false);
    menu.hiddenEntryObject = card;
    AddField(card, "magic_word", {0, 52}, {220, 32}, "Magic word").onChanged =
        SettingsMenu::TextChanged;

    AddCaption(card, "Debug spells", {-50, 14}, 16);
    Object& lever = card.AddChild("debug_spells", {80, 14});
    lever.size = {60, 36};
    menu.toggle = lever.Add<Toggle>();
    menu.toggle->shownWhenOn = AddIcon(lever, "ui/toggle_on", {0, 0});
    menu.toggle->shownWhenOff = AddIcon(lever, "ui/toggle_off", {0, 0});
    menu.toggle->onChanged = SettingsMenu::SetDebugSpells;
    AddSpeedSlider(card, {0, -48});
}

}  // namespace

void SettingsPanel(Object& sheet) {
    auto& menu = sheet.Add<SettingsMenu>();
    Object& panel = AddPanel(sheet, {0, 56}, {272, 312}, "Settings");
    AddBackButton(sheet);
    menu.sfxButton = AddSwitch(panel, "sound", "Sound", 90, [&menu] { menu.SfxButtonPressed(); });
    menu.msxButton = AddSwitch(panel, "music", "Music", 28, [&menu] { menu.MsxButtonPressed(); });
    menu.hapticButton =
        AddSwitch(panel, "haptics", "Vibration", -34, [&menu] { menu.HapticButtonPressed(); });

    AddIcon(panel, "title/seal", {-62, -98}, 0.4f);
    AddCaption(panel, "Rune Tapper\nby Pellmar", {22, -98}, 15);
    AddButton(panel, "hidden", {-62, -98}, {52, 52}, [&menu] { menu.HiddenButtonPressed(); });
    AddDeveloperCard(sheet, menu);
}

void AddFeedbackButton(Object& pauseButton) {
    const FeedbackSettings& mail = LevelFeedback::settings;
    if (mail.server.host.empty() || mail.to.empty()) return;
    AddRoundButton(pauseButton, "feedback", {0, -48}, "blue", "icon/mail", [] {
        if (!GameController::instance) return;
        GameController::instance->PauseGame();
        GameController::instance->ShowFeedbackPopUp();
    });
}

void AddFeedbackPanel(Object& root, GameController& game) {
    Object& sheet = root.AddChild("feedback panel");
    sheet.SetActive(false);
    sheet.Add<Canvas>().SetLayer("Interface", 11);
    game.feedbackPanel = sheet;
    AddShade(sheet);
    Object& panel = AddPanel(sheet, {0, 60}, {280, 270}, "Feedback");
    AddEntrance(sheet.Add<Animator>(), panel);

    auto& form = sheet.Add<LevelFeedback>();
    form.levelName = [] { return GameController::currentLevelDefinition->levelName; };
    form.inputField = AddField(panel, "message", {0, 32}, {228, 130}, "How is this level?");
    form.inputField->multiline = true;
    form.inputField->maxBytes = 1000;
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
    AddRoundButton(panel, "close", {128, 125}, "red", "icon/close",
                   thenResume(&LevelFeedback::ClosePopUp));
}

}  // namespace rune
