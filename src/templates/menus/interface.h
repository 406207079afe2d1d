#pragma once

#include "platform/scene/object.h"

// The screens around a game. Each pop-up builds on an object that fills the canvas.

namespace rune {

/// The persistent canvas's place in the layer "Interface": over the title's canvas.
constexpr int INTERFACE_ORDER = 10;

/// The persistent canvas: pop-ups, pause buttons, wipe and banners.
void Interface(Object& canvas);
void IntroScreen(Object& root);
void TitleScreen(Object& root);

void ModeSelectPanel(Object& sheet);
void PausePanel(Object& sheet);
void GameOverPanel(Object& sheet);

void InventoryPanel(Object& sheet);
void FreeCoinsPanel(Object& sheet);
void WizardsPage(Object& sheet);
void BackgroundsPage(Object& sheet);
void SpellsPage(Object& sheet);
void OptionsPanel(Object& sheet);
void RateOwl(Object& sheet);
void ConsentOwl(Object& sheet);
void MessageOwl(Object& sheet);

/// Notices, the consent dialog, the video, the achievements and the leaderboards.
void AddServiceScreens(Object& canvas);
/// It comes and goes with the pause button. There is none unless mail is configured.
void AddFeedbackButton(Object& pauseButton);
/// Opens the designers' knobs. It too goes with the pause button, on the makers' own devices only.
void AddParametersButton(Object& pauseButton);

/// A wall over everything above the reference view.
void NotchCover(Object& object);
/// For a canvas: a rectangle as large as `model`, centred on the world's origin.
Template WorldCentredSheet(Object& model);
/// Outlives its scene. Its trigger "Play" calls `first` at once, and `second` `seconds` later.
Template CallbackRelay(const std::function<void()>& first, float seconds,
                       const std::function<void()>& second);

}  // namespace rune
