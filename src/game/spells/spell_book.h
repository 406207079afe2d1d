#pragma once

#include "game/core/anim_base.h"
#include "game/core/text_component.h"
#include "player/choices.h"

namespace rune {

/// Opens, turns and shuts the book, and comes to rest on the page of its spell.
class SpellBookAnim : public AnimBase {
public:
    Entries openAnim, turnAnim, closeAnim;

private:
    void RegisterAnimations() override;
    void OnAnimationEnd(ANIM_ID animationId) override;
};

/// Lies in the bottom right corner, and shows the rune of the spell that the player holds.
class SpellBook : public Component {
public:
    /// Room for a banner at the bottom.
    static inline Vec2 bannerOffset{0};

    /// The last one that it was opened at.
    SPELL currentSpell = SPELL::NONE;

    /// Where the shut book is drawn in its corner, even before it has been put there.
    Rect RestingBounds() const;

    void Open(SPELL spell);
    void Close();

    void OnStarted() override;
};

/// Carries a spell to the book.
class BallOfLight : public Component {
public:
    static constexpr float TRAVEL_DURATION = 1.5f;

    SPELL payloadSpell = SPELL::NONE;

    static void Release(SPELL spell, Vec2 position);

    void OnStarted() override;
    void OnFrame() override;

private:
    void BallEndedMovement();
};

/// Shows the stock of one spell, and adds one for each press.
class BoosterButton : public Component {
public:
    SPELL spellType = SPELL::BOLT;
    Handle<TextComponent> amountTextComponent;

    void OnStarted() override;
    void OnFrame() override;
    void OnPointerDown() override;

private:
    void ShowAmount();
};

}  // namespace rune
