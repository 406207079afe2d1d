#pragma once

/// Runs the engine's parts in their order. Needs no window.
namespace rune::Engine {

/// One sixtieth of a second of game.
void Frame();
/// Destroys every object and tween and winds the clocks and the particles' stream back.
void Reset();

}  // namespace rune::Engine
