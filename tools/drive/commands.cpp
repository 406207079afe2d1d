/*
 * Turns a line of a script into calls on the Driver. RunCommand splits the line, finds the name in
 * COMMANDS and checks the number of arguments before it runs the handler, so the handlers index
 * their words without checking. Conditions go through Await, which reads the state with Look and
 * compares it with Holds. A command that cannot be carried out throws.
 */
#include "commands.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "bot.h"
#include "driver.h"
#include "platform/graphics/camera.h"
#include "platform/input/keyboard.h"
#include "platform/storage/store.h"
#include "platform/window/picture_fit.h"
#include "state.h"

namespace rune::drive {
namespace {

using Words = std::span<const std::string>;

// Takes the word only if it is a number to its last character: as an int, both 12px and 1.5 give
// nullopt, and so does a number too large for T.
template <class T>
std::optional<T> TryParse(std::string_view word) {
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    return error == std::errc() && end == word.end() ? std::optional(value) : std::nullopt;
}

template <class T>
T Parse(std::string_view word) {
    if (const auto value = TryParse<T>(word)) return *value;
    throw std::runtime_error(fmt::format("{} is not a number of the kind wanted", word));
}

Vec2 ParsePoint(std::string_view word) {
    const std::size_t comma = word.find(',');
    if (comma == word.npos) throw std::runtime_error(fmt::format("{} is not X,Y", word));
    return {Parse<float>(word.substr(0, comma)), Parse<float>(word.substr(comma + 1))};
}

// The kind of value decides which operators apply: has and lacks for lists, == and != for text,
// and the six comparisons for numbers. Other pairings fall through to the exception.
bool Holds(const Value& value, const std::string& op, const std::string& wanted) {
    if (const auto* names = std::get_if<std::vector<std::string>>(&value)) {
        if (op == "has" || op == "lacks")
            return (std::ranges::count(*names, wanted) > 0) == (op == "has");
    } else if (const auto* text = std::get_if<std::string>(&value)) {
        if (op == "==" || op == "!=") return (*text == wanted) == (op == "==");
    } else {
        const auto order = std::get<double>(value) <=> Parse<double>(wanted);
        const std::map<std::string, bool> answers{
            {"==", std::is_eq(order)},   {"!=", std::is_neq(order)}, {"<", std::is_lt(order)},
            {"<=", std::is_lteq(order)}, {">", std::is_gt(order)},   {">=", std::is_gteq(order)}};
        if (answers.contains(op)) return answers.at(op);
    }
    throw std::runtime_error(fmt::format("{} does not apply to {}", op, ToJson(value)));
}

// Looks before it waits, so 0 frames makes a single check, as expect needs, and 3 frames allow
// four looks with three waits between them.
void Await(Driver& driver, Words condition, int frames) {
    for (int waited = 0; !Holds(Look(driver, condition[0]), condition[1], condition[2]); ++waited) {
        // No frame has run since the failed look, so the value in the message is the one that
        // failed.
        if (waited >= frames)
            throw std::runtime_error("it is " + ToJson(Look(driver, condition[0])));
        driver.Wait(1);
    }
}

// Tries int, then float, then text: 12 is stored as an int, 0.5 as a float, and a 19-digit number
// overflows int, has no point and stays text in full. The n lets inf and nan through as floats.
void WriteStore(Driver&, Words words) {
    if (const auto whole = TryParse<int>(words[1])) return Store::SetInt(words[0], *whole);
    // Time stamps are too long for an int, and have no point.
    const auto real = words[1].find_first_of(".n") != std::string::npos ? TryParse<float>(words[1])
                                                                        : std::nullopt;
    real ? Store::SetFloat(words[0], *real) : Store::SetString(words[0], words[1]);
}

// A comma marks a point; without one the word is a button's name.
void Tap(Driver& driver, Words words) {
    words[0].find(',') == std::string::npos ? driver.Tap(std::string_view(words[0]))
                                            : driver.Tap(ParsePoint(words[0]));
}

void Type(Driver& driver, Words words) {
    for (const std::string& word : words) {
        // RunCommand cut the text at its blanks, so one is put back before every word but the
        // first. A run of several blanks comes out as one.
        for (const char c : (&word == words.data() ? "" : " ") + word) {
            Keyboard::nextFrame.typed += c;
            driver.Wait(1);
        }
    }
}

void StrokePoints(Driver& driver, Words words) {
    std::vector<Vec2> points;
    for (const std::string& word : words) points.push_back(ParsePoint(word));
    driver.Stroke(points);
}

void DrawNamed(Driver& driver, Words words) {
    const auto shape = ShapeNamed(words[0]);
    if (!shape) throw std::runtime_error("no such gesture");
    Draw(driver, *shape);
}

void RunBot(Driver& driver, Words words) {
    const std::string skill = words.size() > 1 ? words[1] : "casual";
    if (skill != "casual" && skill != "expert")
        throw std::runtime_error("the bot is casual or expert");
    Autoplay(driver, Parse<int>(words[0]), skill == "expert" ? EXPERT : CASUAL);
}

void PressEscape(Driver& driver, Words) {
    Keyboard::nextFrame.back = true;
    driver.Wait(1);
}

void Resize(Driver& driver, Words words) {
    const std::string_view word = words[0];
    const std::size_t by = word.find('x');
    if (by == std::string_view::npos) throw std::runtime_error("a size is WIDTHxHEIGHT");
    const Vec2 size(Parse<int>(word.substr(0, by)), Parse<int>(word.substr(by + 1)));
    // Both sides must be at least one pixel, so 0x600 is refused.
    if (size.x < 1 || size.y < 1) throw std::runtime_error("a size is WIDTHxHEIGHT");
    driver.ResizeWindow(size);
}

void PrintPixel(Driver& driver, Words words) {
    const Vec2 share = Camera::WorldToViewport(WhereIs(words[0]));
    const Rect picture = Letterbox(driver.WindowSize(), Screen::Size());
    // Viewport shares count upwards and pixels downwards, hence 1 - y. With a picture 800 by 600
    // that starts at 100,0, the share 0.25,0.75 lands on pixel 300,150.
    const Vec2 pixel = picture.min + Vec2(share.x, 1 - share.y) * picture.Size();
    fmt::print("{:.0f} {:.0f}\n", pixel.x, pixel.y);
}

struct Command {
    std::string_view name;
    // Counted without the command's own name.
    std::size_t fewestWords, mostWords;
    void (*run)(Driver&, Words);
};

constexpr std::size_t ANY = SIZE_MAX;

// clang-format off
const Command COMMANDS[]{
    {"store", 2, 2, WriteStore},
    {"wait", 1, 1, [](Driver& driver, Words words) { driver.Wait(Parse<int>(words[0])); }},
    {"expect", 3, 3, [](Driver& driver, Words words) { Await(driver, words, 0); }},
    {"until", 4, 4, [](Driver& driver, Words words) { Await(driver, words, Parse<int>(words[3])); }},
    {"tap", 1, 1, Tap},
    {"where", 1, 1, PrintPixel},
    {"resize", 1, 1, Resize},
    {"type", 1, ANY, Type},
    {"escape", 0, 0, PressEscape},
    {"stroke", 1, ANY, StrokePoints},
    {"draw", 1, 1, DrawNamed},
    {"level", 1, 1, [](Driver& driver, Words words) { driver.StartLevel(words[0]); }},
    {"restart", 0, 0, [](Driver& driver, Words) { driver.Restart(); }},
    {"autoplay", 1, 2, RunBot},
    {"monkey", 1, 1, [](Driver& driver, Words words) { Monkey(driver, Parse<int>(words[0])); }},
    {"shot", 1, 1, [](Driver& driver, Words words) { driver.Shoot(words[0]); }},
    {"state", 0, 0, [](Driver& driver, Words) { fmt::print("{}\n", StateAsJson(driver)); }},
};
// clang-format on

}  // namespace

void RunCommand(Driver& driver, const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    // A word that starts with # ends the line, so a remark may follow a command; a # further
    // inside a word is kept.
    for (std::string word; in >> word && !word.starts_with('#');) words.push_back(word);
    if (words.empty()) return;

    const Command* command = std::ranges::find(COMMANDS, words[0], &Command::name);
    if (command == std::end(COMMANDS)) throw std::runtime_error("no such command");
    // A view into `words`, which must live until the handler returns.
    const Words arguments = Words(words).subspan(1);
    if (arguments.size() < command->fewestWords || arguments.size() > command->mostWords) {
        throw std::runtime_error("wrong number of arguments");
    }
    command->run(driver, arguments);
}

}  // namespace rune::drive
