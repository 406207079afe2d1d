#pragma once

#include "platform/graphics/text.h"
#include "platform/ui/button.h"

namespace rune {

/// Takes the keyboard from a tap on it until a press elsewhere.
class TextField : public Button {
public:
    std::string text;
    std::size_t maxBytes = 200;
    bool multiline = false;
    std::function<void(const std::string&)> onChanged;

    /// Shows the text and the caret.
    Handle<Text> label;
    /// Shown while the field is empty and idle.
    Handle<Object> hint;

    /// The field that has the keyboard, or null.
    static TextField* Focused() { return focused; }

    void OnDeactivated() override;
    void OnFrame() override;

private:
    void Click() override { focused = this; }
    void Type(std::string_view typed);

    static inline Handle<TextField> focused;
};

}  // namespace rune
