#pragma once

#include "platform/graphics/sprite_renderer.h"

namespace rune {

/// A row of sprite objects, one for each character: the counters of a run.
class TextComponent : public Component {
public:
    enum class ALIGNMENT { CENTER, LEFT, RIGHT };

    struct CharacterDef {
        char character;
        const Sprite* sprite;
    };

    Template characterPrefab;
    Color fontColor;
    std::vector<CharacterDef> characterDefinitions;
    /// Added after each character.
    float kerning = 0;
    /// When above 0, the widest that a text may be: a longer one is drawn smaller to fit.
    float widest = 0;

    /// Characters that the font lacks are left out.
    void SetText(std::string_view text, const Template& prefab, ALIGNMENT alignment,
                 bool alwaysUpdate = false);
    void SetText(std::string_view text, ALIGNMENT alignment) {
        SetText(text, characterPrefab, alignment);
    }
    const std::string& GetText() const { return currentText; }
    void DestroyCharacters();

    const CharacterDef* GetCharacterDefinition(char c) const;
    float CalculateTextWidth() const;

private:
    void GetTextDefinitions(std::string_view text);
    void CreateTextSprites(Vec2 origin, float scale);

    std::string currentText;
    std::vector<CharacterDef> currentDefinitions;
    std::vector<Handle<Object>> currentDigitObjects;
};

}  // namespace rune
