#include <optional>
#include <set>

#include "game/spells/spell_controller.h"
#include "game/wizard/wizard.h"
#include "game/wizard/wizard_anim.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/input/pointer.h"
#include "support/game_test.h"
#include "support/sprite_pixels.h"

namespace rune {
namespace {

using Rune = BALLOON_SHAPE;

/// The body's lowest `band` units, robe and feet: the share of them that the head leaves in view.
/// Zero for a body that shows nothing.
float LowerBodyInView(SpritePixels& pixels, const SpriteRenderer& body, const SpriteRenderer& head,
                      float band) {
    constexpr float STEP = 1.f / 3;  // A baked pixel.
    const Rect bounds = body.Bounds();
    std::optional<float> lowest;
    for (float y = bounds.min.y; y < bounds.max.y && !lowest; y += STEP) {
        for (float x = bounds.min.x; x < bounds.max.x && !lowest; x += STEP) {
            if (pixels.Opaque(body, {x, y})) lowest = y;
        }
    }
    if (!lowest) return 0;
    int opaque = 0, shown = 0;
    for (float y = *lowest; y < std::min(bounds.max.y, *lowest + band); y += STEP) {
        for (float x = bounds.min.x; x < bounds.max.x; x += STEP) {
            if (!pixels.Opaque(body, {x, y})) continue;
            ++opaque;
            shown += !pixels.Opaque(head, {x, y});
        }
    }
    return static_cast<float>(shown) / static_cast<float>(opaque);
}

class WholeWizard : public GameTest {
protected:
    /// Lets frames pass, and looks at the wizard after each.
    void Walk(int frames) {
        for (int i = 0; i < frames; ++i) {
            driver.Wait(1);
            Look();
        }
    }
    template <class Done>
    void WalkUntil(Done done) {
        for (int i = 0; i < 900 && !done(); ++i) Walk(1);
        ASSERT_TRUE(done());
    }

    void Look() {
        constexpr float FEET = 12;
        const Wizard& wizard = *GameController::currentCharacter;
        const auto& anim = *wizard.Get<WizardGenericAnim>();
        const ANIM_ID clip = anim.GetCurrentAnimId();
        walked.insert(clip);
        const float shown = LowerBodyInView(pixels, *wizard.Get<SpriteRenderer>(),
                                            *anim.head->Get<SpriteRenderer>(), FEET);
        if (shown < 0.5f && !faulty) {
            faulty = true;  // Once a costume is enough.
            ADD_FAILURE() << costume << ": the head hides the body in clip "
                          << static_cast<int>(clip) << " at frame " << anim.GetCurrentFrame();
        }
    }

    std::string costume;
    std::set<ANIM_ID> walked;
    bool faulty = false;
    SpritePixels pixels;
};

// The head is drawn over the body: wherever it goes, the robe and the feet must show below it.
TEST_F(WholeWizard, EveryFrameOfEveryCostumeShowsHisRobeAndFeet) {
    const Vec2 middle{0.5f, 0.5f};
    for (int i = 0; i < static_cast<int>(WIZARD::RANDOM); ++i) {
        costume = NameOf(static_cast<WIZARD>(i));
        walked.clear();
        faulty = false;
        Run({"store selectedWizard " + std::to_string(i)});
        driver.StartLevel("classic");
        Level& level = *Level::instance;
        level.keyframes.assign(1, {});
        level.markedKeyframe = level.rewindKeyframe = -1;
        level.ResetLevel();
        Walk(180);  // Off the cart.

        Pointer::ReportPress(middle);
        Walk(60);
        Pointer::ReportRelease(middle);
        Walk(40);
        Draw(SHAPE::V);
        Walk(40);

        // Into the jump, with the casting nod still going.
        Pointer::ReportPress(middle);
        Walk(4);
        Pointer::ReportRelease(middle);
        SpellController::TriggerSpellWithoutUsingInventory(SPELL::GUN_HAT);
        Walk(90);
        driver.Wait(720);
        Walk(120);  // And down again.

        Spawn(ELEMENT::FAIRY, {Rune::V})->ObjectHitByDragon();
        Spawn(ELEMENT::REGULAR, {Rune::Z}, {0, -190});
        WalkUntil([] { return GameController::currentCharacter->dead; });
        Walk(170);
        driver.Tap("use_fairy");
        WalkUntil([] { return !GameController::IsGameOver(); });
        Walk(60);
        GameController::currentCharacter->Win();
        Walk(40);

        EXPECT_EQ(walked, (std::set{ANIM_ID::IDLE, ANIM_ID::CAST, ANIM_ID::SNAP, ANIM_ID::SPAWN,
                                    ANIM_ID::DIE, ANIM_ID::REVIVE, ANIM_ID::WIN}))
            << costume;
    }
}

}  // namespace
}  // namespace rune
