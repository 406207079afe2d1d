#pragma once

#include "platform/animation/animator.h"
#include "platform/tween/tween.h"

namespace rune {

/// Moves the map's camera, by the player's drag or after the cart, and keeps it over the map.
class PanCamera : public Component {
public:
    static inline Handle<PanCamera> instance;
    static inline bool camEnabled = true;

    /// Starts at the foot of `roam` and flies to `target`. From then on the view stays inside
    /// `roam`, or, along a side where it is larger, centred on it.
    void Open(Rect roam, Vec2 target);
    /// Gives way to the opening flight, and to the player's finger.
    void Follow(Vec2 target);

    void OnCreated() override { instance = this; }
    void OnFrame() override;

private:
    Vec2 Confine(Vec2 position) const;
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
