/*
 * Turns the packaged map into tiles, a road and tappable checkpoints, and makes the tapped
 * checkpoint's level the one to be played. MapLoader::OnStarted resets the shared flags, loads the
 * map and only then hands the camera its limits, which are measured from the placed checkpoints. A
 * tap goes through MapTile::OnPointerDown to LoadCampaignLevel, and on success moves the horse and
 * cart and renames the chosen level. The static checkpoint list, the clicked id and the enabled
 * flags are shared between tiles, loader and camera.
 */
#include "frontend/map/map_loader.h"

#include <algorithm>

#include <glm/common.hpp>

#include "frontend/arcade.h"
#include "frontend/map/horse_cart_controller.h"
#include "frontend/map/map_controls.h"
#include "frontend/map/mission_pop_up.h"
#include "frontend/transition.h"
#include "game/core/game_controller.h"
#include "game/core/object_helper.h"
#include "level/map_file.h"
#include "platform/core/log.h"
#include "platform/core/resources.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/text.h"
#include "platform/ui/button.h"
#include "player/campaign.h"

namespace rune {
namespace {

constexpr Color LOCKED{1, 1, 1, 0.25f};
/// Sea kept in view beside the outermost checkpoints.
constexpr float SHORE = 4;
constexpr float LOCKED_NUMBER_OPACITY = 0.6f;

}  // namespace

// The name is loaded twice: into a temporary Level that is thrown away, then into the instantiated
// one. A level refused in the trial returns false before the current definition is cleared.
bool LoadCampaignLevel(const std::string& name, int index) {
    // Tried on a definition of its own first, since the new one destroys the one before it.
    if (!TryToLoad(name, [&] { Level().LoadLevel(name, index); })) return false;
    GameController::currentLevelDefinition = nullptr;
    Object& level = Instantiate(Prefabs().genericLevelPrefab);
    level.name = name;
    return TryToLoad(name, [&] { level.Get<Level>()->LoadLevel(name, index); });
}

bool MapTile::LoadLevel(int levelIndex) {
    if (!LoadCampaignLevel(SaveData::GetLevelName(levelIndex), levelIndex)) return false;
    // Reached only once the level has loaded, so a refused one is not recorded as last played.
    // MapLoader::PlayPressed does the saving.
    SaveData::SetLastPlayedLevelIndex(levelIndex, false);
    return true;
}

Rect MapTile::BadgeBounds() const {
    Rect bounds = checkpointSprite->Bounds();
    for (const Object* star : stars) {
        const Rect drawn = star->Get<SpriteRenderer>()->Bounds();
        bounds = {glm::min(bounds.min, drawn.min), glm::max(bounds.max, drawn.max)};
    }
    return bounds;
}

void MapTile::UpdateTileSprite() {
    // Scenery keeps the default id of -1 and has nothing to refresh.
    if (checkpointId < 0) return;
    Log("id:{}", checkpointId);
    const bool unlocked = SaveData::IsLevelUnlocked(checkpointId);
    const bool completed = unlocked && SaveData::IsLevelCompleted(checkpointId);
    checkpointSprite->sprite = checkpointSprites[completed ? 1 : 0];
    checkpointSprite->color = unlocked ? WHITE : LOCKED;
    number->text = std::to_string(checkpointId + 1);
    number->GetObject().opacity = unlocked ? 1 : LOCKED_NUMBER_OPACITY;
    // With two stars achieved, indexes 0 and 1 are shown and 2 is hidden.
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->SetActive(i < SaveData::GetStarsAchieved(checkpointId));
    GetObject().name = fmt::format("checkpoint_{}", checkpointId + 1);
    Get<Button>()->interactable = unlocked;

    // Refreshing the first checkpoint also chooses it, so the map starts with a level selected.
    // UpdateAllCheckpoints comes through here too and brings the choice back to the first level.
    if (checkpointId == 0) OnPointerDown();
}

void MapTile::OnPointerDown() {
    if (checkpointId < 0 || !enabled || !SaveData::IsLevelUnlocked(checkpointId)) return;
    // Loading comes before any change to the choice: if it fails, the clicked id, the horse's
    // target and the title still belong to the level chosen before.
    if (!LoadLevel(checkpointId)) return;
    clickedCheckpointId = checkpointId;
    HorseCartController::instance->SetNewTarget(distance);
    MapLoader::instance->chosenText->text =
        fmt::format("{}. {}", checkpointId + 1, TitleOfLevel(Level::instance->levelName));
}

void MapSetSorting::OnStarted() {
    // Lower tiles get the larger order: y 64 gives 15936 and y 320 gives 15680, before the offset
    // is added.
    Get<SpriteRenderer>()->order = OrderAt(Position().y) + extraSortingOrderOffset;
}

void MapLoader::OnStarted() {
    instance = this;
    // This id and the flags set by the next call are static, so they would otherwise carry over
    // from an earlier visit to the map.
    MapTile::clickedCheckpointId = -1;
    SetBriefingOpen(false);
    if (!SaveData::IsLevelUnlocked(0)) SaveData::UnlockLevel(0, true);
    // The title tried the file already; it can only have changed since.
    if (!TryToLoad("map", [this] { LoadMap(); })) return Transition::instance->WipeToScene("title");

    // Up and down the camera roams the land; across, it keeps every checkpoint whole in view
    // where the screen is wide enough for all of them, and a cut one nowhere.
    const Vec2 farCorner{(loadedLevel.Columns() - 1) * TILEW, (loadedLevel.Rows() - 1) * TILEH};
    Rect roam{{0, 0}, farCorner};
    // Across, the range starts as a single point on a checkpoint and is widened by each badge in
    // the loop. Starting from the map's own width would keep empty land at the sides in the range.
    roam.min.x = roam.max.x = checkpoints.front()->GetTileCenter().x;
    for (const Handle<MapTile>& checkpoint : checkpoints) {
        const Rect drawn = checkpoint->checkpointSprite->Bounds();
        roam.min.x = std::min(roam.min.x, drawn.min.x - SHORE);
        roam.max.x = std::max(roam.max.x, drawn.max.x + SHORE);
    }
    // A negative index turns into a huge unsigned one, so the single comparison below sends both
    // negative and too large values to the first checkpoint.
    const auto last = static_cast<std::size_t>(SaveData::GetIndexOfLastPlayedLevel());
    PanCamera::instance->Open(
        roam, checkpoints.at(last < checkpoints.size() ? last : 0)->GetTileCenter());
}

PellmarEditor::Level MapLoader::ReadMap() {
    return MapFile::Read(Resources::Read("map", PellmarEditor::Level::MAX_FILE_BYTES));
}

// The order matters: placing the tiles fills the checkpoint list, which the tucking and the
// distances both read, and the distances also need the road in place. The list is static and is
// emptied first, so that a reload does not add to the old handles. Checkpoints join it as the
// cells are scanned, lowest row first and left to right.
void MapLoader::LoadMap() {
    loadedLevel = ReadMap();
    path = MapFile::RoadOf(loadedLevel);
    checkpoints.clear();
    for (int row = 0; row < loadedLevel.Rows(); ++row) {
        for (int column = 0; column < loadedLevel.Columns(); ++column) PlaceTile(column, row);
    }

    TuckSceneryUnderBadges();

    road->points.clear();
    for (const auto& node : path.nodes) road->points.push_back(node.Position());
    // A checkpoint takes the distance of the road node nearest to its centre, so the horse is sent
    // to a node of the road and not to the badge itself.
    for (MapTile* checkpoint : checkpoints) {
        checkpoint->distance =
            path.DistanceAtNodeIndex(path.NearestNodeIndexTo(checkpoint->GetTileCenter()));
    }
}

void MapLoader::TuckSceneryUnderBadges() const {
    // Above the road, below the clearings and the badges.
    constexpr std::string_view BENEATH_BADGES = "BackgroundFront";
    for (const Object* tile : GetObject().Children()) {
        // Only tiles that carry a MapSetSorting are candidates; the others keep their layer.
        MapSetSorting* scenery = tile->GetInChildren<MapSetSorting>();
        if (!scenery) continue;
        auto& drawn = *scenery->Get<SpriteRenderer>();
        const auto covers = [&](const MapTile* checkpoint) {
            return drawn.Bounds().Overlaps(checkpoint->BadgeBounds());
        };
        if (std::ranges::any_of(checkpoints, covers)) drawn.SetLayer(BENEATH_BADGES);
    }
}

void MapLoader::PlaceTile(int column, int row) {
    const auto* cell = loadedLevel.GetTile(column, row, 0);
    if (!cell || !cell->tile) return;
    // Cells are placed by their index times the tile size: column 3, row 2 lands at 96, 64.
    Object* copy = GetTileByName(*cell->tile, {column * TILEW, row * TILEH});
    if (!copy) throw ResourceError(fmt::format("map: it has an unknown tile, {}", *cell->tile));

    const int id = MapFile::CheckpointIdOf(cell);
    if (id == -1) return;
    MapTile& checkpoint = *copy->Get<MapTile>();
    // A cell may be marked as a checkpoint while its template has no badge. Throwing here keeps
    // such a tile out of the list, whose users read checkpointSprite unchecked.
    if (!checkpoint.checkpointSprite)
        throw ResourceError(fmt::format("map: the tile {} cannot be a checkpoint", *cell->tile));
    checkpoints.emplace_back(checkpoint)->checkpointId = id;
}

Object* MapLoader::GetTileByName(const std::string& tileName, Vec2 position) {
    const auto found = mapTiles.find(tileName);
    // Copies become children of this object, which is where TuckSceneryUnderBadges looks for them.
    return found == mapTiles.end() ? nullptr : &Instantiate(found->second, &GetObject(), position);
}

void MapLoader::UpdateAllCheckpoints() {
    for (MapTile* checkpoint : checkpoints) checkpoint->UpdateTileSprite();
}

void MapLoader::PlayPressed() const {
    // Every level that the map offered was refused.
    if (MapTile::clickedCheckpointId == -1) return;
    SaveData::SaveLastPlayedLevelIndex();
    GameController::previousSceneName = "map2";
    SetBriefingOpen(true);
}

void MapLoader::CloseBriefing() const {
    SetBriefingOpen(false);
}

void MapLoader::SetBriefingOpen(bool open) const {
    // While the briefing is open the map neither pans nor takes taps, and the line drawing's flag
    // is on; closing it swaps all three.
    PanCamera::camEnabled = MapTile::enabled = !open;
    MapLineDrawing::camEnabled = open;
    briefing->SetActive(open);
}

}  // namespace rune
