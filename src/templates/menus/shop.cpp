/*
 * Builds the shop: its menu, the ways to free coins, and the pages for wizards, backgrounds and
 * spells. AddPage makes what the three pages share, stores the handles in the page's component and
 * returns PageParts, which each page then fills with its own pictures, its toy and its list of
 * items. At run time the arrows and the buy button call the page. The Flash clip calls Redraw
 * while the stage is white, and the seller's clip hides the toy under a cloth meanwhile. Children
 * added later lie over earlier ones, so the order of the calls matters.
 */
#include "templates/menus/shop.h"

#include <fmt/core.h>

#include "frontend/popups/inventory_pop_up.h"
#include "frontend/shop/shop_helpers.h"
#include "frontend/shop/shop_pages.h"
#include "platform/graphics/stack.h"
#include "templates/menus/interface.h"

namespace rune {
namespace {

/// In the order of WIZARD and of BACKGROUND.
constexpr const char* WIZARD_NAMES[]{
    "Classic",    "Wicked Witch", "Fairy",    "Merlin",      "Fortune Teller", "Druid",
    "Owl",        "Tavrol",       "Genie",    "Cat Lady",    "Jinxed Cat",     "Magician",
    "Leprechaun", "Invizible",    "Shaman",   "Medusa",      "Skull",          "Shaolin Monk",
    "Warlock",    "Psychic",      "Drumlock", "Surprise me!"};
constexpr const char* THEME_NAMES[]{"Classic",   "Drumlock", "Jousting",
                                    "Beanstalk", "Magma",    "Surprise me!"};

constexpr Color STAGE_BLUE = Color::Hex(0x7f8bd0);
/// An item not yet bought, wherever it shows: as dim as a theme under its veil.
constexpr Color LOCKED = Color::Hex(0x66577d);
// The ground of the curtain that hides a spell's film until the spell is bought.
constexpr Color CURTAIN = Color::Hex(0x6b55b5);
/// In a page's panel.
constexpr Vec2 BESIDE_NAME{-98, 124};
/// When a turning page is hidden by its flash, and the toy by its cloth.
constexpr float COVERED = 0.12f;

/// The parts of a page that each kind fills in its own way.
struct PageParts {
    // These refer to objects that the sheet owns, so the struct is good for use while the page is
    // being built and must not be kept beyond the sheet's life.
    Object& panel;
    Object& picture;
    /// Where the seller shows the toy.
    Object& hand;
    ShopSeller& seller;
};

// Adds the back button too, and returns the text of the purse for the caller to keep up to date.
Text& AddMenuBar(Object& sheet) {
    AddBackButton(sheet);
    return AddPurse(sheet, {96, 259}, 108);
}

void AddRays(Object& picture, Color color) {
    picture.size = STAGE_SIZE;
    // The rays are larger than the stage and turn, so without the mask they would stick out past
    // its edges.
    picture.Add<Mask>();
    AddCover(picture, color);
    Object& rays = AddIcon(picture, "effect/rays", {0, 0}, 1.5f);
    rays.opacity = 0.55f;
    Spin(rays, 30);
}

// The order of the parts sets the depth: the figure stands behind the counter, its paws lie on
// top, and the cloth comes last so that it can cover the toy.
ShopSeller& AddSeller(Object& sheet, ShopPage& page, std::string_view who) {
    Object& stall = sheet.AddChild("stall", {0, -252});
    Object& figure = stall.AddChild("seller", {-62, 0});
    auto& idle = AddPart(figure, "", {0, 0}).GetObject().Add<LoopingAnim>();
    const AnimBase::Entries breath = Frames(fmt::format("seller/{}/idle", who), 9);
    idle.genericAnim = breath + breath + breath + Frames(fmt::format("seller/{}/blink", who), 8);
    idle.ignoreTimescale = true;
    AddPart(stall, "stall/counter", {0, 0});
    // The paws stand at the figure's place but are not its children, so they stay on the counter
    // when the clip tilts the figure.
    AddPart(stall, fmt::format("seller/{}/paws", who), figure.localPosition);
    AddPart(stall, "stall/cushion", {72, 0});
    Object& hand = stall.AddChild("toy", {72, 13});
    Object& cloth = AddIcon(stall, "stall/cloth", {72, 0});
    cloth.opacity = 0;

    auto& seller = hand.Add<ShopSeller>();
    seller.correctShopPopUp = page;
    page.sellerAnimator = stall.Add<Animator>();
    // The cloth lands at 0.08, lies still until 0.2 and has faded by 0.45. The toy is off in
    // between, and COVERED at 0.12 falls inside that span. When this clip and Flash start
    // together, Redraw thus changes the toy while nobody can see it.
    page.sellerAnimator->AddClip("SellerChange", 0.5f)
        .Move(cloth, {{0, {10, 50}}, {0.08f, {72, 0}}, {0.2f, {72, 0}}, {0.45f, {150, 60}}})
        .Rotate(cloth, {{0, 35}, {0.08f, 0}, {0.2f, 0}, {0.45f, -50}})
        .Opacity(cloth, {{0, 0}, {0.05f, 1}, {0.3f, 1}, {0.45f, 0}})
        .Rotate(figure, {{0, 0}, {COVERED, -9}, {0.5f, 0, Ease::OutBack}})
        .Scale(hand, {{0.08f, 1}, {0.2f, 0.6f}, {0.45f, 1, Ease::OutBack}})
        .Event(0.08f, [&seller] { seller.DisableToySprite(); })
        .Event(0.2f, [&seller] { seller.EnableToySprite(); });
    return seller;
}

void AddActionButton(Object& panel, ShopPage& page, std::string_view inUse) {
    Button& button =
        AddButton(panel, "buy", {0, -118}, {176, 50}, "green", [&page] { page.BuyPressed(); });
    page.buyButton = button;
    // One button carries the contents of all three states on top of each other, each paired with
    // the faces that go with it. The page has to show one and hide the other two.
    page.buyButtonSprites = {FacesOf("green"), AddFace(button, "icon/coins", "Buy", 23)};
    page.selectButtonSprites = {FacesOf("blue"), AddFace(button, "", "Select", 23)};
    page.selectedButtonSprites = {FacesOf("gold"), AddFace(button, "icon/tick", inUse, 21)};
}

PageParts AddPage(Object& sheet, ShopPage& page, std::string_view heading, std::string_view seller,
                  std::string_view inUse = "Selected") {
    Object& panel = AddPanel(sheet, {0, 46}, {288, 348}, heading);
    page.lockedColor = LOCKED;
    page.coinsText = AddMenuBar(sheet);
    page.nameText = AddCaption(panel, "", {0, BESIDE_NAME.y}, 22, {160, 28});

    // From back to front the stage holds the picture, what covers it when locked, the white glare
    // and the frame. The glare must stay above the first two, or the change of item would show.
    Object& stage = panel.AddChild("stage", {0, 34});
    Object& picture = stage.AddChild("picture");
    page.shownWhenLocked = stage.AddChild("locked");
    Object& glare = AddImage(stage, "ui/white", {0, 0}, STAGE_SIZE);
    glare.opacity = 0;
    AddStageFrame(stage);
    // The glare is fully white at 0.12, which is when Redraw puts in the next item, and it fades
    // by 0.4. Calling Redraw at another moment of the clip would make the swap visible.
    sheet.Add<Animator>()
        .AddClip("Flash", 0.4f)
        .Opacity(glare, {{0, 0.2f}, {COVERED, 1}, {0.4f, 0}})
        .Scale(stage, {{0, 1}, {COVERED, 0.95f}, {0.4f, 1, Ease::OutBack}})
        .Event(COVERED, [&page] { page.Redraw(); });

    AddRoundButton(panel, "previous", {-122, 34}, "orange", "icon/arrow_left",
                   [&page] { page.PrevItem(); });
    AddRoundButton(panel, "next", {122, 34}, "orange", "icon/arrow_right",
                   [&page] { page.NextItem(); });
    page.priceText = AddPurse(panel, {4, -64}, 104);
    // The tag is the whole purse and not just its number, so that hiding or moving it takes the
    // coin picture along. This relies on the text being a direct child of the purse.
    page.priceTag = page.priceText->GetObject().Parent();
    AddActionButton(panel, page, inUse);

    ShopSeller& keeper = AddSeller(sheet, page, seller);
    // The seller component sits on the hand, so the same keeper serves twice: as the object to
    // hang toys on and as the component itself.
    return {panel, picture, keeper, keeper};
}

// The toy starts without a picture and is shared: the page changes its picture through toyImage,
// and the seller hides and shows the same object.
void AddToy(const PageParts& parts, ShopPage& page, Vec2 position, float scale) {
    parts.seller.toySpriteObject = AddIcon(parts.hand, "", position, scale);
    page.toyImage = parts.seller.toySpriteObject->Get<SpriteRenderer>();
}

void AddLock(ShopPage& page) {
    // Hangs below shownWhenLocked and so comes and goes with it. AddPage must have set that handle
    // before.
    Sway(AddIcon(*page.shownWhenLocked, "icon/lock", {66, -42}, 1.1f), 6, 2.4f);
}

SpriteRenderer& AddPicture(Object& parent, Vec2 position, float scale) {
    return *AddIcon(parent, "", position, scale).Get<SpriteRenderer>();
}

/// A wide button with a picture on its left, and the title above room for a second line.
Button& AddRow(Object& panel, std::string_view name, float y, std::string_view color,
               std::string_view icon, std::string_view title, std::function<void()> onClick) {
    Button& row = AddButton(panel, name, {0, y}, {228, 76}, color, std::move(onClick));
    AddIcon(*row.body, icon, {-74, 3}, 1.6f);
    AddLabel(*row.body, title, {26, 14}, 22).GetObject().size = {138, 0};
    return row;
}

Text& AddCount(Button& row) {
    return AddLabel(AddImage(*row.body, "ui/pill", {28, -13}, {78, 22}), "", {0, 0}, 15);
}

Object& AddMarker(Button& row) {
    Object& marker = AddIcon(*row.body, "ui/badge", {109, 33}, 1.15f);
    // The marker is named after its row, so the row "spells" gets "spells_marker".
    marker.name = row.GetObject().name + "_marker";
    Pulse(marker, 1.2f, 0.9f);
    return marker;
}

// The name also picks the art: "video" shows "icon/video". What comes back is the row's image,
// which the pop-up keeps in order to tint the row.
Graphic& AddDeed(Object& panel, std::string_view name, float y, std::string_view color,
                 std::string_view title, std::function<void()> onClick) {
    Button& row =
        AddRow(panel, name, y, color, fmt::format("icon/{}", name), title, std::move(onClick));
    AddPurse(*row.body, {32, -13}, 92).text = fmt::format("+{}", FreeCoinsPopUp::REWARD);
    return *row.image;
}

}  // namespace

void InventoryPanel(Object& sheet) {
    auto& popUp = sheet.Add<InventoryPopUp>();
    Object& panel = AddPanel(sheet, {0, 4}, {280, 400}, "Shop");
    popUp.coinsText = AddMenuBar(sheet);

    // The rows stand 82 apart and are 76 high, which leaves 6 between them. Their handlers need no
    // instance, unlike the callbacks in the panel of free coins.
    Button& spells = AddRow(panel, "spells", 124, "purple", "icon/potion", "Spells",
                            InventoryPopUp::SpellsPressed);
    popUp.spellsCountText = AddCount(spells);
    popUp.spellsIndicatorObject = AddMarker(spells);
    Button& wizards = AddRow(panel, "wizards", 42, "pink", "icon/wizard_hat", "Wizards",
                             InventoryPopUp::WizardsPressed);
    popUp.wizardsCountText = AddCount(wizards);
    popUp.wizardsIndicatorObject = AddMarker(wizards);
    Button& themes = AddRow(panel, "backgrounds", -40, "blue", "icon/picture", "Backgrounds",
                            InventoryPopUp::BackgroundsPressed);
    popUp.backgroundsCountText = AddCount(themes);
    popUp.backgroundsIndicatorObject = AddMarker(themes);

    AddFace(
        AddButton(panel, "free_coins", {0, -128}, {228, 62}, "green", InventoryPopUp::FreePressed),
        "icon/gift", "Free coins", 24);
}

void FreeCoinsPanel(Object& sheet) {
    auto& popUp = sheet.Add<FreeCoinsPopUp>();
    Object& panel = AddPanel(sheet, {0, 20}, {280, 318}, "Free coins");
    popUp.coinsText = AddMenuBar(sheet);
    popUp.disabledColor = Color::Hex(0x8a7f96, 0.45f);
    popUp.playRewardedAdButtonImage = AddDeed(panel, "video", 82, "orange", "Watch a video",
                                              [&popUp] { popUp.WatchVideoPressed(); });
    popUp.shareButtonImage =
        AddDeed(panel, "share", 0, "blue", "Share your best", [&popUp] { popUp.SharePressed(); });
    popUp.gmgButtonImage = AddDeed(panel, "more_games", -82, "pink", "More games",
                                   [&popUp] { popUp.GetMoreGamesPressed(); });
}

void WizardsPage(Object& sheet) {
    auto& page = sheet.Add<ShopPopUp>();
    const PageParts parts = AddPage(sheet, page, "Wizards", "tailor");
    AddRays(parts.picture, STAGE_BLUE);
    // The dais is added before the figure, so the wizard stands on it and not behind it.
    AddIcon(parts.picture, "stall/dais", {0, -54});
    page.bodyImage = AddPicture(parts.picture, {0, -53}, 1.6f);
    Bob(*page.bodyImage, {0, 2}, 1.6f);
    // Faces and the lock alike fill the same room beside the name.
    page.faceImage = AddPicture(parts.panel, BESIDE_NAME, 1);
    // Faces differ in shape; Contain keeps their proportions inside 32 by 36.
    page.faceImage->fit = SpriteRenderer::Fit::Contain;
    page.faceImage->GetObject().size = {32, 36};
    // Not the random costume's gift, which would offer every locked costume as a surprise.
    page.unknownFaceSprite = Art("icon/lock");
    AddLock(page);
    AddToy(parts, page, {0, 0}, 0.9f);

    // The position in the name table becomes the enum value, and the length of the table decides
    // how many items there are. The folder comes from the enum's name, not from the label, so a
    // label can be reworded without touching the art.
    for (int i = 0; i < std::ssize(WIZARD_NAMES); ++i) {
        const auto wizard = static_cast<WIZARD>(i);
        const std::string art = "wizard_shop/" + Lowercase(NameOf(wizard));
        page.wizardsToUnlock.push_back(
            {wizard, WIZARD_NAMES[i], Art(art + "/figure"), Art(art + "/face")});
    }
}

void BackgroundsPage(Object& sheet) {
    auto& page = sheet.Add<ShopBackgroundsPopUp>();
    const PageParts parts = AddPage(sheet, page, "Backgrounds", "painter");
    page.backgroundImage = AddPicture(parts.picture, {0, 0}, 1);
    AddLock(page);
    AddToy(parts, page, {0, 24}, 1.25f);

    // As with the wizards, the index is the enum value. A theme brings three pictures, since it
    // has its own veiled view and its own toy, and the last entry, the surprise, needs them too.
    for (int i = 0; i < std::ssize(THEME_NAMES); ++i) {
        const auto theme = static_cast<BACKGROUND>(i);
        const std::string art = "theme_shop/" + Lowercase(NameOf(theme));
        page.backgroundsToUnlock.push_back({theme, THEME_NAMES[i], Art(art + "/locked"),
                                            Art(art + "/picture"), Art(art + "/toy")});
    }
}

void SpellsPage(Object& sheet) {
    auto& page = sheet.Add<ShopSpellsPopUp>();
    const PageParts parts = AddPage(sheet, page, "Spells", "alchemist", "Unlocked");
    page.spellMovieAnimator = AddSpellFilms(parts.picture);
    page.spellImage = AddPicture(parts.panel, BESIDE_NAME, 0.95f);
    page.blendImageObject = page.spellImage->GetObject();
    page.descriptionText = AddCaption(parts.panel, "", {0, -50}, 14, {240, 18});
    // Moves the price down from -64 to clear the description, which reaches down to -59. AddPage
    // must have set priceTag first.
    page.priceTag->localPosition.y = -76;

    // The curtain goes into the locked layer, which lies over the picture, so the film stays
    // hidden behind it. The silhouette is drawn in the dim colour of locked items.
    Object& curtain = page.shownWhenLocked->AddChild("curtain");
    AddRays(curtain, CURTAIN);
    page.silhouetteImage = AddPicture(curtain, {0, 0}, 2.4f);
    page.silhouetteImage->color = LOCKED;
    // Comes after the curtain, which would otherwise cover the lock.
    AddLock(page);

    // Potion and flask hang from one object, so the seller can hide and show both at once. The toy
    // is added afterwards at the same place and so lies over the bottle.
    Object& bottle = parts.hand.AddChild("bottle", {0, 28});
    page.bottleImage = AddPart(bottle, "stall/potion", {0, 0});
    page.flaskImage = AddPart(bottle, "stall/flask", {0, 0});
    parts.seller.bottleSpriteObject = bottle;
    AddToy(parts, page, bottle.localPosition, 1.15f);

    // The names and descriptions come from the table that the video trailer also uses. The fourth
    // field is the enum's name as text, the same word that the trailer sends to the films as a
    // trigger.
    for (const auto& [spell, name, description] : SPELL_BLURBS) {
        const std::string art = "spell/" + Lowercase(NameOf(spell));
        page.spellsToUnlock.push_back({spell, name, description, std::string(NameOf(spell)),
                                       Art(art + "/icon"), Art(art + "/symbol")});
    }
}

}  // namespace rune
