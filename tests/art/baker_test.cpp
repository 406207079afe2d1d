/*
 * Bakes small drawings in a temporary folder and checks the sprites that come out, then reads the
 * game's own baked art whole and cut short. A bake turns a sheet and its SVG into frames, packs
 * these into atlas pages and writes an index, which is read back for the checks. The bakes of one
 * test share the folder and its cache, and the repacking test depends on that.
 */
#include "art_baker/baker.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "art_baker/atlas.h"
#include "art_baker/support.h"
#include "platform/core/resources.h"
#include "platform/graphics/sprite_index.h"

namespace rune::art {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The far pose moves the block 8 to the right and fades it to 0.2. Its red comes from the imported
// ink.css, not from the SVG itself.
constexpr const char* RIG = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -20 40 40">
<style>@import url("ink.css"); .far .block{transform:translate(8px,0) scale(1); opacity:0.2}
.block{transform:scale(1)} .blue .block{fill:#00f}</style>
<rect id="block" class="block" y="-6" width="4" height="4"/><rect id="other" x="-15" width="2" height="2"/>
</svg>)svg";

class ArtBaker : public testing::Test {
protected:
    ArtBaker() {
        fs::create_directories(root / "art/cast");
        WriteFile(root / "art/ink.css", ".block{fill:#f00}");
        WriteFile(root / "art/cast/rig.svg", RIG);
    }
    ~ArtBaker() override { fs::remove_all(root); }

    SpriteIndex Bake(const std::string& sheet) {
        WriteFile(root / "art/cast/toy.toml", "source = 'rig.svg'\nscale = 1\n" + sheet);
        const FrameCache cache(root / "cache");
        WriteAtlases(BakeFrames(ReadSheets(root / "art"), root / "art", cache), cache,
                     root / "work", root / "out");
        return SpriteIndex(ReadFile(root / "out/index"));
    }

    std::vector<int> ColorAt(const AtlasPage& page, Vec2 uv) {
        const Bitmap bitmap = Bitmap::Decode(ReadFile(root / "out" / page.file)).value();
        const std::uint8_t* pixel = bitmap.At(uv.x * page.width, uv.y * page.height);
        return {pixel, pixel + Bitmap::CHANNELS};
    }
    std::vector<int> ColorOf(const Sprite& sprite) {
        return ColorAt(*sprite.page, sprite.uv.Center());
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("rune-art-" + std::to_string(getpid()));
};

TEST_F(ArtBaker, PosesTrimsAndSharesFrames) {
    const SpriteIndex index = Bake(R"(element = "block"
        variants = { red = {}, blue = { classes = "blue" } }
        sprites.slide = { poses = ["near", "far"], frames = 4, loop = true }
        sprites.panel = { slice = [1, 2, 3, 4] })");

    const std::vector<Sprite>& slide = index.sprites.at("toy/red/slide");
    ASSERT_EQ(slide.size(), 4u);
    // In the SVG the block covers x 0 to 4 and y -6 to -2. With y turned upwards and a margin of
    // 1, that is (-1, 1) to (5, 7). The four looping frames go near, halfway, far, halfway, so x
    // shifts by 4, then by 8.
    EXPECT_EQ(slide[0].bounds, (Rect{{-1, 1}, {5, 7}}));
    EXPECT_EQ(slide[1].bounds, (Rect{{3, 1}, {9, 7}}));
    EXPECT_EQ(slide[2].bounds, (Rect{{7, 1}, {13, 7}}));
    // The way back looks like the way out, so both frames share one place in the atlas.
    EXPECT_EQ(slide[3].uv, slide[1].uv);
    // Halfway from 1 to 0.2 is an opacity of 0.6, and 0.6 * 255 = 153. Red is 153 as well because
    // colours are premultiplied by alpha.
    EXPECT_THAT(ColorOf(slide[1]), ElementsAre(153, 0, 0, 153));
    EXPECT_THAT(ColorOf(index.sprites.at("toy/blue/slide")[0]), ElementsAre(0, 0, 255, 255));
    EXPECT_THAT(ColorAt(index.pages[0], index.pages[0].whiteUv), testing::Each(255));

    const Sprite& panel = index.sprites.at("toy/red/panel")[0];
    // A sliced sprite keeps the whole view box, where the slides were trimmed to the block.
    EXPECT_EQ(panel.bounds, (Rect{{-20, -20}, {20, 20}}));
    EXPECT_THAT((std::array{panel.left, panel.top, panel.right, panel.bottom}),
                ElementsAre(1, 2, 3, 4));
}

TEST_F(ArtBaker, RepacksOnlyWhatChanged) {
    const std::string kept = "sprites.a = { atlas = 'kept', element = 'block' }\n";
    Bake(kept + "sprites.b = { atlas = 'dropped' }");
    // Set back an hour, the time shows a rewrite even if both bakes fall within one tick of the
    // file clock.
    const auto longAgo = fs::last_write_time(root / "out/kept-0.page") - std::chrono::hours(1);
    fs::last_write_time(root / "out/kept-0.page", longAgo);

    Bake(kept);
    EXPECT_TRUE(fs::last_write_time(root / "out/kept-0.page") == longAgo);
    EXPECT_FALSE(fs::exists(root / "out/dropped-0.page"));

    // The sheet and the SVG stay the same; a cache that ignored imported styles would still give
    // red.
    WriteFile(root / "art/ink.css", ".block{fill:#0f0}");
    EXPECT_THAT(ColorOf(Bake(kept).sprites.at("toy/a")[0]), ElementsAre(0, 255, 0, 255));
}

TEST_F(ArtBaker, ErrorsNameTheFileAndTheSprite) {
    for (const std::string fault : {"element = 'absent'", "source = 'absent.svg'", "box = [1, 2]",
                                    "clases = 'blue'", "scale = 500", "frames = 3"}) {
        EXPECT_THAT([&] { Bake("[sprites.bad]\n" + fault); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("toy.toml: toy/bad: ")))
            << fault;
    }
}

TEST(Atlas, SpillsOntoAnotherPageAndExtrudesEdges) {
    const std::array frames{Frame{Bitmap::Filled(2100, 2100, 1)},
                            Frame{Bitmap::Filled(2100, 2100, 2)}};
    const Atlas atlas(frames);
    ASSERT_EQ(atlas.pages.size(), 2u);
    const auto [page, x, y] = atlas.places[1];
    // The outer corner of the border round the second frame, which holds 2 only if edge pixels are
    // copied outwards.
    EXPECT_EQ(*atlas.pages[page].bitmap.At(x - PADDING, y - PADDING), 2);
}

TEST(SpriteLibrary, ReadsTheBakedArtAndRefusesDamage) {
    const AtlasPage& page = SpriteLibrary::Pages().back();
    EXPECT_EQ(std::ssize(SpriteLibrary::ReadPixels(page)), page.width * page.height * 4);
    EXPECT_THROW(SpriteLibrary::Get("no/such"), ResourceError);

    const std::string index = Resources::Read("art/index");
    // The cut falls right before the last frame's entry, so what is left has no broken entry and
    // must still be refused.
    EXPECT_THROW(SpriteIndex(index.substr(0, index.rfind("frame "))), ResourceError);
    const std::string bytes = Resources::Read("art/" + page.file);
    EXPECT_FALSE(Bitmap::Decode(bytes.substr(0, bytes.size() / 2)));
}

}  // namespace
}  // namespace rune::art
