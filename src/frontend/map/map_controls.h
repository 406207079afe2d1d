#pragma once

#include "platform/animation/animator.h"
#include "platform/tween/tween.h"

namespace rune {

/// Moves the map's camera, by the player's drag or after the cart, and keeps it over the map.
class PanCamera : public Component {
public:
    static inline Handle<PanCamera> instance;
    static inline bool camEnabled = true;

    /// The interface over the map, which no badge may lie under where the view comes to rest.
    std::vector<Handle<Object>> overlays;

    /// Starts at the foot of `roam` and flies to `target`, settled. From then on the view stays
    /// inside `roam`, or, along a side where it is larger, centred on it.
    void Open(Rect roam, Vec2 target);
    /// Gives way to the opening flight, and to the player's finger. Settled, for a target that
    /// the view rests on.
    void Follow(Vec2 target, bool settle = false);
    /// The view nearest to `target`, up or down, that shows `target` clear of the overlays, and
    /// every badge in sight whole: none cut by an edge nor partly behind them.
    Vec2 Settle(Vec2 target) const;

    void OnCreated() override { instance = this; }
    void OnFrame() override;

private:
    Vec2 Confine(Vec2 position) const;
    /// Where the overlays hide the map, with the view at `center`.
    std::vector<Rect> BandsAround(Vec2 center) const;
    bool ShowsWellFrom(Vec2 center, Vec2 target) const;
    void Pan(Vec2 offset);

    Rect bounds;
    Tween opening, following;
    /// In the viewport.
    Vec2 lastTouch{0};
    bool dragging = false;
};

/// A tab that pulls its panel down from the top of the map. Its animator rests in "IdleUp" or
/// "IdleDown", and takes "goUp" and "goDown".
class MapPanelButton : public Component {
public:
    void ButtonPressed();
    void RaiseButton();
    std::string_view GetCurrentClipName() const { return Get<Animator>()->CurrentClip(); }
};

/// Sees that at most one of the map's panels is down.
class UIMapController : public Component {
public:
    static inline Handle<UIMapController> instance;

    std::vector<Handle<MapPanelButton>> buttons;

    void RaiseOtherButtons(const MapPanelButton& button) const;

    void OnStarted() override { instance = this; }
};

}  // namespace rune
