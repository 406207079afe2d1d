/*
 * Opens pages and copies text through two replaceable functions, and tells the player by a notice
 * when a page fails to open or how the copying went.
 */
#include "platform/services/desktop.h"

#include <SDL.h>

#include <algorithm>

#include "platform/services/notices.h"

namespace rune {
namespace {

bool HasRealWindow() {
    const char* name = SDL_GetCurrentVideoDriver();
    // SDL gives null while no video driver is running, and a string_view must not be made from
    // null.
    const std::string_view driver = name ? name : "";
    return !driver.empty() && driver != "offscreen" && driver != "dummy";
}

bool IsPageAddress(std::string_view address) {
    const bool known = address.starts_with("http://") || address.starts_with("https://") ||
                       address.starts_with("market://");
    // Taken as unsigned, since bytes above 127 could otherwise be negative and count as control
    // characters.
    return known && std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

void Desktop::Attach() {
    browser = [](const std::string& address) {
        // Looked up at each call, so Attach may come before the window does.
        return HasRealWindow() && SDL_OpenURL(address.c_str()) == 0;
    };
    clipboard = [](const std::string& text) {
        return HasRealWindow() && SDL_SetClipboardText(text.c_str()) == 0;
    };
}

void Desktop::OpenPage(const std::string& address) {
    if (!IsPageAddress(address)) return Notices::Post("That page is not available.");
    if (!browser || !browser(address)) Notices::Post("That page could not be opened.");
}

void Desktop::Share(const std::string& text) {
    const bool copied = clipboard && clipboard(text);
    Notices::Post(copied ? "Copied! Paste it to a friend." : "Your score could not be copied.");
}

}  // namespace rune
