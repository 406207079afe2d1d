/*
 * Feeds typed bytes into the text while this field holds the shared focus, and refreshes the label
 * and the hint each frame.
 */
#include "platform/ui/text_field.h"

#include "platform/input/keyboard.h"
#include "platform/input/pointer.h"

namespace rune {
namespace {

// In UTF-8 each byte after a character's first has the form 10xxxxxx, so erasing é (c3 a9) drops
// a9, then c3.
bool ContinuesCharacter(char byte) {
    return (byte & 0xc0) == 0x80;
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextField::OnDeactivated() {
    if (focused == this) focused = nullptr;
}

void TextField::OnFrame() {
    // Comes before typing, so that keys arriving together with a press elsewhere are dropped.
    if (focused == this && Pointer::WentDown() && Pressed() != this) focused = nullptr;
    if (focused == this && !Keyboard::thisFrame.typed.empty()) Type(Keyboard::thisFrame.typed);

    if (label) label->text = focused == this ? text + "|" : text;
    if (hint) hint->SetActive(text.empty() && focused != this);
}

void TextField::Type(std::string_view typed) {
    const std::string before = text;
    for (const char byte : typed) {
        if (byte == '\b') {
            EraseLastCharacter(text);
        } else if (byte == '\n' && !multiline) {
            focused = nullptr;
        } else {
            text += byte;
        }
    }
    while (text.size() > maxBytes) EraseLastCharacter(text);
    // Compares the end result, so a character cut off again by `maxBytes` reports nothing.
    if (text != before && onChanged) onChanged(text);
}

}  // namespace rune
