#pragma once

#include "game/core/text_component.h"

namespace rune {

/// The count of this run's coins, which slides in under the top left corner.
class CoinChest : public Component {
public:
    /// Room for a banner at the top.
    static inline Vec2 bannerOffset{0};

    Handle<TextComponent> tc;

    void OnCreated() override;
    void OnActivated() override { Setup(); }
    void OnFrame() override;

private:
    void Setup();
    void ShowCount();
};

}  // namespace rune
