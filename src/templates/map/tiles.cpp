/*
 * Fills the loader's table `mapTiles` with one builder for each kind of tile, under a bare name
 * such as "sea" or a joined one such as "forest_pine". A builder names the tile, adds MapTile,
 * lays the ground if the kind has a land, and then adds the dressing of that kind. Variation from
 * tile to tile comes from a hash of the tile's position.
 */
#include <fmt/core.h>

#include "frontend/map/map_loader.h"
#include "templates/map/campaign.h"
#include "templates/menus/ui_kit.h"

namespace rune {
namespace {

/// Land is blobs that run together; the surf and the cliffs under them show only at the coast.
enum GroundOrder { SURF, CLIFF, SOIL, TUFTS = 10 };

struct Land {
    const char* name;
    Color color;
    std::vector<const char*> scenery;
};

// The order counts: a land's index is added to SOIL to sort its ground, so later lands lie over
// earlier ones. Desert, at index 2, sorts at 4. Waste ends at 6, and a ninth land would reach
// TUFTS at 10.
const Land LANDS[]{
    {"meadow", Color::Hex(0x9bdc62), {"oak", "flowers", "cottage", "windmill", "sheep"}},
    {"forest", Color::Hex(0x5cbb6a), {"pine", "oak", "toadstool"}},
    {"desert", Color::Hex(0xf6c377), {"cactus", "rock", "tent"}},
    {"snow", Color::Hex(0xeaf1ff), {"snow_pine", "peak", "snowman"}},
    {"waste", Color::Hex(0xa48bc9), {"dead_tree", "rock", "tent", "castle"}},
};

/// The same for a cell on every visit, but with no pattern to see.
float Scatter(const Object& tile, float salt) {
    // Keeps the fraction of a fast-changing product: 12.75 leaves 0.75 and returns 0.5, and -3.25
    // leaves 0.75 too, since floor rounds down. The tile must have its place before this runs.
    const float noise = std::sin(Dot(tile.localPosition, {12.9898f, 78.233f}) + salt) * 437.585f;
    return 2 * (noise - std::floor(noise)) - 1;
}

void AddGround(Object& tile, const Land& land) {
    AddPart(tile, "map/surf", {0, -7}, "Background", SURF);
    AddPart(tile, "map/cliff", {0, -8}, "Background", CLIFF);
    // `land` must be an element of LANDS itself, not a copy, since its address yields the index.
    AddPart(tile, "map/soil", {0, 0}, "Background", SOIL + static_cast<int>(&land - LANDS)).color =
        land.color;
}

Object& AddScenery(Object& tile, std::string_view name) {
    Object& thing = AddPart(tile, fmt::format("map/{}", name), {0, -8});
    thing.Add<MapSetSorting>();
    if (name != "castle") thing.localPosition += 4.f * Vec2(Scatter(tile, 1), Scatter(tile, 2));
    return thing;
}

void AddCheckpoint(Object& tile) {
    AddPart(tile, "map/clearing", {0, 0}, "Dim");
    tile.size = {44, 44};
    auto& button = tile.Add<Button>();
    button.body = tile.AddChild("body");

    // The builder adds MapTile before it runs the dressing, and this line depends on that.
    auto& checkpoint = *tile.Get<MapTile>();
    checkpoint.checkpointSprites = {Art("map/checkpoint_open"), Art("map/checkpoint_done")};
    checkpoint.checkpointSprite = AddSprite(*button.body, "map/checkpoint_open", "Dim", 1);
    checkpoint.number = AddLabel(*button.body, "", {0, 2.5f}, 17);
    checkpoint.number->SetLayer("Dim", 2);
    for (int i = 0; i < 3; ++i) {
        checkpoint.stars[i] = AddIcon(tile, "icon/star", {13 * (i - 1), i == 1 ? -20 : -16}, 0.55f);
        SetLayerOfAll(*checkpoint.stars[i], "Wizard");
    }
}

}  // namespace

void AddMapTiles(MapLoader& loader) {
    const auto add = [&](const std::string& name, const Land* land, const Template& dress) {
        // Copies the name, the pointer and the dressing, for the arguments are gone when the
        // builder runs. The pointer stays good because LANDS is static.
        loader.mapTiles[name] = [=](Object& tile) {
            tile.name = name;
            tile.Add<MapTile>();
            if (land) AddGround(tile, *land);
            if (dress) dress(tile);
        };
    };
    for (const Land& land : LANDS) {
        add(land.name, &land, [](Object& tile) {
            // About two tiles in five pass, as the value spreads from -1 to 1.
            if (Scatter(tile, 0) > 0.2f)
                AddPart(tile, "map/tuft", {8 * Scatter(tile, 3), 0}, "Background", TUFTS);
        });
        add(fmt::format("checkpoint_{}", land.name), &land, AddCheckpoint);
        for (const char* thing : land.scenery) {
            add(fmt::format("{}_{}", land.name, thing), &land,
                [thing](Object& tile) { AddScenery(tile, thing); });
        }
    }
    add("sea", nullptr, {});
    add("waves", nullptr, [](Object& tile) {
        Bob(AddPart(tile, "map/waves", {0, -6}, "Background", -1), {5, 0}, 3 + Scatter(tile, 0));
    });
    add("boat", nullptr, [](Object& tile) { Sway(AddScenery(tile, "boat"), 5, 2.6f); });
    add("bridge", nullptr, [](Object& tile) { AddPart(tile, "map/bridge", {0, 0}, "Dim"); });
}

}  // namespace rune
