#pragma once

#include <array>
#include <map>

#include "level/editor/level.h"
#include "level/map_file.h"
#include "platform/graphics/sprite_renderer.h"

namespace rune {

class LineRenderer;
class Text;

/// One cell of the checkpoint map: scenery, or a checkpoint that chooses its level when tapped.
class MapTile : public Component {
public:
    static inline int clickedCheckpointId = -1;
    /// Whether taps are taken.
    static inline bool enabled = true;

    int checkpointId = -1;
    /// Along the road.
    float distance = 0;
    Handle<SpriteRenderer> checkpointSprite;
    /// Open, then completed.
    std::array<const Sprite*, 2> checkpointSprites{};
    Handle<Text> number;
    std::array<Handle<Object>, 3> stars;

    /// Makes a campaign slot the level that the next game plays. False if it cannot be loaded.
    static bool LoadLevel(int levelIndex);

    Vec2 GetTileCenter() const { return checkpointSprite->Bounds().Center(); }
    /// The badge with its three places for stars, earned or not.
    Rect BadgeBounds() const;
    void UpdateTileSprite();

    void OnStarted() override { UpdateTileSprite(); }
    void OnPointerDown() override;
};

/// Draws its sprite in front of whatever stands higher on the map.
class MapSetSorting : public Component {
public:
    int extraSortingOrderOffset = 0;

    static int OrderAt(float y) { return 16000 - static_cast<int>(y); }

    void OnStarted() override;
};

/// Builds the checkpoint map from its file.
class MapLoader : public Component, public MapFileNames {
public:
    static constexpr int TILEW = 32, TILEH = 32;

    static inline Handle<MapLoader> instance;
    static inline PellmarEditor::Path path;
    /// In slot order.
    static inline std::vector<Handle<MapTile>> checkpoints;

    std::map<std::string, Template> mapTiles;
    Handle<LineRenderer> road;
    /// Names the chosen level.
    Handle<Text> chosenText;
    Handle<Object> briefing;

    /// Throws ResourceError if the file is refused by ReadMap, or has a tile that has no template.
    void LoadMap();
    /// The packaged map, if MapFile::Read takes it. Throws ResourceError.
    static PellmarEditor::Level ReadMap();
    static void UpdateAllCheckpoints();
    /// A new copy, or null if there is no such template.
    Object* GetTileByName(const std::string& tileName, Vec2 position);

    /// Opens the briefing.
    void PlayPressed() const;
    void CloseBriefing() const;

    void OnStarted() override;

private:
    void PlaceTile(int column, int row);
    /// Scenery that reaches over a badge or its stars is drawn beneath the badges instead.
    void TuckSceneryUnderBadges() const;
    void SetBriefingOpen(bool open) const;

    PellmarEditor::Level loadedLevel;
};

/// Replaces the level definition with a fresh one for a campaign slot. False, with a notice, when
/// the level cannot be loaded: the definition before it stays.
bool LoadCampaignLevel(const std::string& name, int index);

}  // namespace rune
