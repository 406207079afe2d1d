#pragma once

#include "platform/scene/object.h"

// The screens around a game. Each pop-up builds on an object that fills the canvas.

namespace rune {

/// The persistent canvas: pop-ups, pause buttons, wipe and banners.
void Interface(Object& canvas);
void IntroScreen(Object& root);
void TitleScreen(Object& root);

void ModeSelectPanel(Object& sheet);
void PausePanel(Object& sheet);
void GameOverPanel(Object& sheet);

}  // namespace rune
