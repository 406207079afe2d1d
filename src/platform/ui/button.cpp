#include "platform/ui/button.h"

#include "platform/core/time.h"
#include "platform/input/pointer.h"

namespace rune {
namespace {

constexpr float PRESSED_SHRINK = 0.07f;
constexpr float STIFFNESS = 900;
constexpr float DAMPING = 26;

}  // namespace

bool Button::IsPressed() const {
    return interactable && Pressed() == this && Pointer::IsHeld() && Contains(Pointer::World());
}

void Button::OnPointerUp() {
    // Something that has come over the button since the press, such as a wipe, takes the click
    // away.
    if (interactable && Pressed() == this && At(Pointer::World()) == this) Click();
}

void Button::OnFrameEnd() {
    ShowFace();
    if (!body) return;
    const float pull = (IsPressed() ? 1.f : 0.f) - squeeze;
    squeezeSpeed += (STIFFNESS * pull - DAMPING * squeezeSpeed) * Time::UNSCALED_DELTA;
    squeeze += squeezeSpeed * Time::UNSCALED_DELTA;
    // At rest for good, before the numbers dwindle into slow denormals.
    if (std::abs(squeeze) + std::abs(squeezeSpeed) < 1e-3f) squeeze = squeezeSpeed = 0;
    body->localScale = Vec2(1 - PRESSED_SHRINK * squeeze);
}

void Button::Click() {
    if (onClick) onClick();
}

void Button::ShowFace() const {
    if (!image || !faces.normal) return;
    const Sprite* face = !interactable ? faces.disabled : IsPressed() ? faces.pressed : nullptr;
    image->sprite = face ? face : faces.normal;
}

void Toggle::OnFrameEnd() {
    Button::OnFrameEnd();
    if (shownWhenOn) shownWhenOn->SetActive(isOn);
    if (shownWhenOff) shownWhenOff->SetActive(!isOn);
}

void Toggle::Click() {
    isOn = !isOn;
    if (onChanged) onChanged(isOn);
    Button::Click();
}

}  // namespace rune
