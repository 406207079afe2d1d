#pragma once

#include "platform/graphics/sprite_renderer.h"
#include "platform/input/hit_area.h"

namespace rune {

/// Acts when a press that began on it is released on it. Scripts tap it by its object's name.
class Button : public HitArea {
public:
    /// A face that is null falls back on `normal`. With no `normal`, the image is left alone.
    struct Faces {
        const Sprite* normal = nullptr;
        const Sprite* pressed = nullptr;
        const Sprite* disabled = nullptr;
    };

    std::function<void()> onClick;
    /// A button that is not interactable still blocks what lies under it.
    bool interactable = true;

    Handle<SpriteRenderer> image;
    Faces faces;
    /// Shrinks a little under the finger, and springs back.
    Handle<Object> body;

    bool IsPressed() const;

    void OnPointerUp() override;
    void OnActivated() override { ShowFace(); }
    void OnFrameEnd() override;

protected:
    virtual void Click();

private:
    void ShowFace() const;

    float squeeze = 0, squeezeSpeed = 0;
};

/// A button that is on or off.
class Toggle : public Button {
public:
    /// Setting it does not call `onChanged`.
    bool isOn = false;
    std::function<void(bool)> onChanged;
    Handle<Object> shownWhenOn, shownWhenOff;

    void OnFrameEnd() override;

private:
    void Click() override;
};

}  // namespace rune
