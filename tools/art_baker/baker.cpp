/*
 * Turns recipes into cached frames, then packs the frames of each atlas into page files and lists
 * them all in one index. BakeFrames comes first, since WriteAtlases loads frames from the cache by
 * the keys that it collected. Each atlas has a note in the work folder, and while that still
 * matches, its lines are reused without loading a frame. The index is put together from the lines
 * of all atlases, new or reused, and decides which page files may stay.
 */
#include "art_baker/baker.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <fmt/format.h>

#include "art_baker/atlas.h"
#include "art_baker/support.h"

namespace rune::art {
namespace {

namespace fs = std::filesystem;

/// Raise this when the same frames should be packed or listed differently.
constexpr int REVISION = 1;

using Members = std::vector<const BakedSprite*>;
using Lines = std::vector<std::string>;

BakedSprite Bake(const Recipe& recipe, const std::string& artFolder, const FrameCache& cache) {
    BakedSprite sprite{recipe};
    bool cutOff = false;
    for (const Drawing& drawing : Draw(recipe, artFolder)) {
        const std::string& key = sprite.keys.emplace_back(FrameCache::KeyOf(drawing));
        // Add has to run for each missing frame, which |= ensures; a short-circuiting || would
        // stop at the first one cut off. Frames already in the cache raise no warning.
        if (!cache.Has(key)) cutOff |= cache.Add(key, drawing);
    }
    if (cutOff) fmt::print(stderr, "{}: warning: touches its box\n", recipe.Label());
    return sprite;
}

// Covers what the index lines and pages are made from: names, slices and frame keys, in order.
// Moving a sprite within its atlas therefore changes it too.
std::string Fingerprint(const Members& members) {
    std::string all = std::to_string(REVISION);
    for (const BakedSprite* sprite : members) {
        all += fmt::format(" {} {} {}", sprite->recipe.name, fmt::join(sprite->recipe.slice, " "),
                           fmt::join(sprite->keys, " "));
    }
    return Digest(all);
}

std::string PageFile(const std::string& atlas, int page) {
    return fmt::format("{}-{}.page", atlas, page);
}

/// The file that a line of the index names, if it lists a page.
std::optional<std::string> PageFileIn(const std::string& line) {
    if (!line.starts_with("page ")) return {};
    return Split(line).at(2);
}

std::string FrameLine(const Recipe& recipe, const Frame& frame, Place place) {
    const Box& box = frame.bounds;
    // The box's y grows downwards and the index's upwards, so the bounds are written as left,
    // bottom, right, top. A box at (-10, -30) of 20 by 40 becomes -10 -10 10 30.
    return fmt::format("frame {} {} {} {} {} {} {:g} {:g} {:g} {:g} {}", recipe.name,
                       PageFile(recipe.atlas, place.page), place.x, place.y,
                       place.x + frame.bitmap.width, place.y + frame.bitmap.height, box.x,
                       -box.y - box.height, box.x + box.width, -box.y,
                       fmt::join(recipe.slice, " "));
}

/// Writes an atlas's pages and returns its lines of the index.
Lines Pack(const Members& members, const FrameCache& cache, const fs::path& output) {
    std::vector<Frame> frames;
    std::vector<const Recipe*> owners;
    for (const BakedSprite* sprite : members) {
        for (const std::string& key : sprite->keys) frames.push_back(cache.Load(key));
        // Gives the frames just added this sprite as owner, keeping owners and frames in step.
        // After sprites of 3 and 2 frames, owners 0 to 2 are the first and 3 to 4 the second.
        owners.resize(frames.size(), &sprite->recipe);
    }
    const std::string& name = owners[0]->atlas;
    const Atlas atlas = Within("atlas " + name, [&] { return Atlas(frames); });

    Lines lines;
    for (const auto& [bitmap, whiteX, whiteY] : atlas.pages) {
        // Only page lines are in the list so far, so its length is the page's number, the same
        // that Place::page holds. Frame lines must not be added before this loop ends.
        const std::string file = PageFile(name, std::ssize(lines));
        WriteFile(output / file, bitmap.Encode());
        lines.push_back(fmt::format("page {} {} {} {} {} {}", name, file, bitmap.width,
                                    bitmap.height, whiteX, whiteY));
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        lines.push_back(FrameLine(*owners[i], frames[i], atlas.places[i]));
    }
    return lines;
}

/// Packs an atlas unless its note, the index lines and fingerprint of last time, still holds.
Lines Refresh(const Members& members, const FrameCache& cache, const fs::path& work,
              const fs::path& output) {
    const fs::path note = work / (members[0]->recipe.atlas + ".note");
    const std::string fingerprint = Fingerprint(members);
    Lines lines = fs::exists(note) ? Split(ReadFile(note), "\n") : Lines();
    const auto isLost = [&](const std::string& line) {
        const auto file = PageFileIn(line);
        return file && !fs::exists(output / *file);
    };
    if (!lines.empty() && lines.back() == fingerprint && std::ranges::none_of(lines, isLost)) {
        lines.pop_back();
        return lines;
    }
    // The old note goes before any page is overwritten. If packing then failed and the sprites
    // went back to what they were, that note would match again and vouch for pages with other
    // contents.
    fs::remove(note);
    lines = Pack(members, cache, output);
    WriteFile(note, fmt::format("{}\n{}\n", fmt::join(lines, "\n"), fingerprint));
    return lines;
}

void WriteIndex(const std::vector<Lines>& atlases, const fs::path& output) {
    std::string pages, frames;
    std::set<fs::path> used;
    for (const Lines& lines : atlases) {
        for (const std::string& line : lines) {
            const auto file = PageFileIn(line);
            (file ? pages : frames) += line + "\n";
            if (file) used.insert(*file);
        }
    }
    // Written before the clean-up below, so that the new index is in place by the time pages it no
    // longer names are deleted.
    WriteFile(output / "index", pages + frames + "end\n");
    for (const fs::path& path : fs::directory_iterator(output)) {
        if (path.extension() == ".page" && !used.contains(path.filename())) fs::remove(path);
    }
}

}  // namespace

std::vector<BakedSprite> BakeFrames(std::span<const Recipe> recipes, const std::string& artFolder,
                                    const FrameCache& cache) {
    std::vector<BakedSprite> sprites(recipes.size());
    InParallel(recipes.size(), [&](std::size_t i) {
        sprites[i] = Within(recipes[i].Label(), [&] { return Bake(recipes[i], artFolder, cache); });
    });
    return sprites;
}

void WriteAtlases(std::span<const BakedSprite> sprites, const FrameCache& cache,
                  const std::string& workFolder, const std::string& output) {
    fs::create_directories(workFolder);
    fs::create_directories(output);
    // Sorted by name, which fixes the order of atlases in the index. The members point into
    // `sprites`, which must stay put until the end.
    std::map<std::string, Members> atlases;
    for (const BakedSprite& sprite : sprites) atlases[sprite.recipe.atlas].push_back(&sprite);

    std::vector<Lines> lines(atlases.size());
    // The list has its full length beforehand and each call fills only its own entry, so the calls
    // may finish in any order.
    InParallel(atlases.size(), [&](std::size_t i) {
        lines[i] = Refresh(std::next(atlases.begin(), i)->second, cache, workFolder, output);
    });
    WriteIndex(lines, output);
}

}  // namespace rune::art
