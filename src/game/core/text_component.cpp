/*
 * Shows a string as a row of child objects, one for each character that has a glyph. SetText
 * removes the old row, collects the glyphs, measures them and then places them; the order matters,
 * since both measuring and placing read currentDefinitions.
 */
#include "game/core/text_component.h"

#include <algorithm>

namespace rune {

void TextComponent::SetText(std::string_view text, const Template& prefab, ALIGNMENT alignment,
                            bool alwaysUpdate) {
    // Compares the text alone, so a new prefab or alignment for the same string needs
    // alwaysUpdate.
    if (text == currentText && !alwaysUpdate) return;
    DestroyCharacters();
    characterPrefab = prefab;
    currentText = text;
    GetTextDefinitions(text);

    const float shareToTheLeft = alignment == ALIGNMENT::CENTER  ? 0.5f
                                 : alignment == ALIGNMENT::RIGHT ? 1
                                                                 : 0;
    const float width = CalculateTextWidth();
    // A text 200 wide with widest at 100 is halved, and if centered starts at -50. A widest of 0
    // sets no limit.
    const float scale = widest > 0 && width > widest ? widest / width : 1;
    CreateTextSprites({-width * scale * shareToTheLeft, 0}, scale);
}

void TextComponent::DestroyCharacters() {
    for (const auto& character : currentDigitObjects) {
        if (character) character->Destroy();
    }
    currentDigitObjects.clear();
}

const TextComponent::CharacterDef* TextComponent::GetCharacterDefinition(char c) const {
    const auto found = std::ranges::find(characterDefinitions, c, &CharacterDef::character);
    return found == characterDefinitions.end() ? nullptr : &*found;
}

float TextComponent::CalculateTextWidth() const {
    // Kerning is added after the last glyph too, matching the advance in CreateTextSprites.
    float width = 0;
    for (const CharacterDef& glyph : currentDefinitions)
        width += glyph.sprite->bounds.Size().x + kerning;
    return width;
}

void TextComponent::GetTextDefinitions(std::string_view text) {
    currentDefinitions.clear();
    for (const char c : text) {
        // A character without a glyph is dropped and leaves no gap.
        if (const CharacterDef* glyph = GetCharacterDefinition(c))
            currentDefinitions.push_back(*glyph);
    }
}

void TextComponent::CreateTextSprites(Vec2 origin, float scale) {
    for (const CharacterDef& glyph : currentDefinitions) {
        // Taking away min.x puts the glyph's left edge, not its pivot, at the origin.
        const Rect& bounds = glyph.sprite->bounds;
        Object& character =
            GetObject().AddChild(characterPrefab, {origin.x - bounds.min.x * scale, origin.y});
        character.localScale *= scale;
        auto& renderer = *character.Get<SpriteRenderer>();
        renderer.sprite = glyph.sprite;
        renderer.color = fontColor;
        currentDigitObjects.emplace_back(character);
        origin.x += (bounds.Size().x + kerning) * scale;
    }
}

}  // namespace rune
