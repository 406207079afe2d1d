#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace rune {

/// Lets the runes in play show through a piece of the heads-up display, which stays above play:
/// the piece fades while a rune is under it or about to come under it, and comes back once the
/// rune has gone. It keeps to unscaled time, as the book and the pause button do, so that it has
/// made way in time under the slow-down and comes back even while time stands still. Where a
/// passing message clears the display, the piece hides wholly until it has gone.
class HudFade : public Component {
public:
    /// How much of the piece still shows over a rune: enough to find it, too little to hide it.
    static constexpr float FADED = 0.25f;
    /// Seconds to make way, and to come back.
    static constexpr float FADE_OUT = 0.12f, FADE_IN = 0.35f;
    /// How near a rune may come, in world units, before the piece makes way. A balloon enters
    /// above the view, so this is before anyone can see it.
    static constexpr float REACH = 12;

    void OnFrame() override;

    /// Whether a rune in play lies within `REACH` of `area`.
    static bool IsNearARune(const Rect& area);

private:
    /// Where the runes in play are drawn in this frame.
    static const std::vector<Rect>& RuneAreas();
    /// What the piece draws over just now.
    Rect Covered() const;
};

/// Clears the heads-up display where a passing message rests: every piece that draws there hides
/// wholly from the moment the message comes until it has gone. Nothing then shows round its edge,
/// or through it while it fades for a rune, and nothing that stays runs into its words.
class HudClearing : public Component {
public:
    /// Where the message rests, in its object's space.
    Rect resting;

    void OnActivated() override;

    /// Whether a message that has come and not yet gone rests over any of `area`.
    static bool Takes(const Rect& area);
};

}  // namespace rune
