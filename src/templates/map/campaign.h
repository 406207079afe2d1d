#pragma once

#include "platform/scene/object.h"

// The campaign's screens.

namespace rune {

class GameController;
class MapLoader;

/// The scene "map2".
void CheckpointMap(Object& root);
/// The scene "map".
void LevelList(Object& root);

/// Every tile that assets/levels/map.toml may name.
void AddMapTiles(MapLoader& loader);
/// Builds on an object that fills the canvas.
void Briefing(Object& sheet);
/// What a campaign level adds to a game: the lives, and the panel that it ends at.
void AddCampaignResult(Object& root, GameController& game);
/// A heart with the count of lives, and the time to the next.
Object& AddLivesCounter(Object& parent, Vec2 position);

}  // namespace rune
