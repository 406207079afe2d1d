#pragma once

#include <array>

#include "platform/graphics/sprite_renderer.h"

namespace rune {

class Text;

/// The briefing: who asks, what he wants, and a stamp once the player has signed.
class MissionPopUpController : public Component {
public:
    static inline Handle<MissionPopUpController> instance;

    std::vector<const Sprite*> documentSprites;
    /// By SaveData::PORTRAIT.
    std::vector<const Sprite*> kingPortraits;
    Handle<SpriteRenderer> documentImage, kingImage;
    Handle<Text> titleText, kingText;
    /// The layouts of the mission's text, by SaveData::LAYOUT.
    std::array<Handle<Object>, 3> sets;
    /// The panels of each layout, top to bottom.
    std::array<Handle<Text>, 1> set1Texts;
    std::array<Handle<Text>, 2> set2Texts;
    std::array<Handle<Text>, 3> set3Texts;

    /// The signature is finished.
    void ButtonPressed();

    // Events of its animations.
    void SetUp();
    static void StartTheGame();

    void OnCreated() override { instance = this; }
};

/// The signature. Wherever the finger comes down, the line starts at the left of its object.
class MapLineDrawing : public Component {
public:
    /// Whether the player may sign.
    static inline bool camEnabled = false;

    Handle<Object> canvas;

    static void FinishDrawing();

    void OnActivated() override;
    void OnFrame() override;

private:
    Vec2 PenPosition() const;

    bool holding = false;
    Vec2 initialClickWorldPos{0};
};

}  // namespace rune
