/*
 * Reads the game's state for scripts, without stepping a frame. The PROBES table pairs a key with
 * a function that reads one Value: a number, a text or a list of names. Look finds one probe by
 * its key, StateAsJson reads the whole table, and ToJson writes a value for both the JSON and the
 * error messages of conditions. Answers that need a walk through the scene or the drawing stack
 * are worked out by the functions above the table.
 */
#include "state.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "driver.h"
#include "frontend/popups/pop_up_controller.h"
#include "frontend/transition.h"
#include "game/core/game_camera.h"
#include "game/core/game_controller.h"
#include "game/hud/hud_fade.h"
#include "game/hud/ready_go.h"
#include "game/hud/tutorial_controller.h"
#include "game/wizard/wizard.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/stack.h"
#include "platform/scene/scene.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "player/lives_controller.h"

namespace rune::drive {
namespace {

using Names = std::vector<std::string>;

// The order of the tests decides: a game root wins over a map, and a map over the title. A root
// with a MapStarter inside gives the screen its own name, and intro is what remains, also before
// there is a Transition.
std::string ScreenName() {
    if (!Transition::instance) return "intro";
    if (Transition::GetGameRoot()) return "game";
    for (const Object* root : Scene::Roots()) {
        if (root->GetInChildren<MapStarter>()) return root->name;
    }
    return Transition::GetTitleObject() ? "title" : "intro";
}

std::string PopUpName() {
    const PopUpController* popUps = PopUpController::instance;
    return std::string(
        NameOf(popUps && !popUps->menuStack.empty() ? popUps->menuStack.back() : POPUP::NONE));
}

Names ButtonNames() {
    Names names;
    for (const Button* button : ReachableButtons()) names.push_back(button->GetObject().name);
    return names;
}

/// How far from the middle of the view, in world units, the farthest button to either side lies.
float ButtonsAside() {
    float farthest = 0;
    for (const Button* button : ReachableButtons())
        farthest = std::max(farthest, std::abs(button->Position().x - Camera::View().Center().x));
    return farthest;
}

int CountActive(const std::vector<Object*>& objects, std::string_view name) {
    int count = 0;
    for (const Object* object : objects) {
        // An inactive object hides its whole branch from the count, even active children with the
        // name.
        if (object->IsActive())
            count += (object->name == name ? 1 : 0) + CountActive(object->Children(), name);
    }
    return count;
}

/// Where an entry of the stack draws, if anywhere.
std::optional<Rect> DrawnArea(const StackEntry& entry) {
    // A sprite knows its own bounds; other components take their object's rectangle. Comparing the
    // pointers shows that the entry is the sprite itself, which the static_cast relies on.
    const Rect drawn = entry.component->Get<SpriteRenderer>() == entry.component
                           ? static_cast<const SpriteRenderer*>(entry.component)->Bounds()
                           : entry.toWorld.Bounds(entry.component->GetObject().LocalRect());
    if (drawn.Size().x <= 0 || drawn.Size().y <= 0) return std::nullopt;
    return drawn;
}

/// Runes in play that the heads-up display hides: something on its layers lies over the middle of
/// the rune at half strength or more. Runes below the floor, where time attack's knights sink,
/// are out of play, and the ready-go banner flashes across for a moment only.
int RunesUnderHud() {
    if (!GameController::instance) return 0;
    std::vector<Rect> runes;
    for (const FallingObject* object : GameController::instance->fallingObjects)
        object->AddRuneAreas(runes);
    std::vector<StackEntry> stack;
    CollectStack(stack);
    const int hud = SortingLayerRank("HUD");
    const Rect view = Camera::View();
    int hidden = 0;
    for (const Rect& rune : runes) {
        if (!view.Contains(rune.Center()) || rune.Center().y < FLOOR_Y) continue;
        const Rect middle = Rect::Around(rune.Center(), rune.Size() / 2.f);
        // any_of adds one for a rune however many pieces cover it.
        hidden += std::ranges::any_of(stack, [&](const StackEntry& entry) {
            const auto* graphic = dynamic_cast<const Graphic*>(entry.component);
            const auto drawn = DrawnArea(entry);
            // Strength is the entry's opacity times its colour's alpha: 0.8 times 0.7 is 0.56 and
            // hides the rune, 0.8 times 0.6 is 0.48 and does not.
            return entry.layer >= hud && graphic && entry.opacity * graphic->color.a >= 0.5f &&
                   drawn && drawn->Overlaps(middle) &&
                   !entry.component->GetObject().GetInParents<ReadyGo>();
        });
    }
    return hidden;
}

/// Pieces of the heads-up display that hide wholly just now, as they do under a notice.
int HiddenHudPieces(const std::vector<Object*>& objects) {
    int count = 0;
    for (const Object* object : objects) {
        if (!object->IsActive()) continue;
        // Opacity must be exactly 0, so a piece still fading is not counted. An inactive object
        // was skipped above together with its children.
        count += (object->Get<HudFade>() && object->opacity == 0 ? 1 : 0) +
                 HiddenHudPieces(object->Children());
    }
    return count;
}

/// How strongly the notice shows, through its fade for a rune: 0 when there is none.
float NoticeShown() {
    const Object* notice = Scene::Find("notice");
    const auto* pill = notice ? notice->GetInChildren<SpriteRenderer>() : nullptr;
    // The fade is read from the object that holds the sprite, which may be a child of the notice.
    return pill ? pill->GetObject().opacity : 0;
}

// Flags and counts become doubles too, so Holds has one kind of number to compare and a script can
// write paused == 1.
template <class T>
Value Number(T value) {
    return static_cast<double>(value);
}

// `key` is both the word a script uses and the JSON member's name. `read` is a plain function
// pointer, so a probe cannot capture anything and gets the driver passed in.
struct Probe {
    std::string_view key;
    Value (*read)(const Driver&);
};

// clang-format off
const Probe PROBES[]{
    {"frame", [](auto&) { return Number(Time::FrameCount()); }},
    {"screen", [](auto&) { return Value(ScreenName()); }},
    {"popup", [](auto&) { return Value(PopUpName()); }},
    {"wiping", [](auto&) { return Number(Transition::instance && Transition::IsWiping()); }},
    {"level", [](auto&) { return Value(Level::instance ? Level::instance->levelName : ""); }},
    {"killCount", [](auto&) { return Number(GameController::killCount); }},
    {"coinCount", [](auto&) { return Number(GameController::coinCount); }},
    {"comboCount", [](auto&) { return Number(GameController::comboCount); }},
    {"gameOver", [](auto&) { return Number(GameController::gameOver); }},
    {"levelFailed", [](auto&) { return Number(GameController::levelFailed); }},
    {"paused", [](auto&) { return Number(GameController::gamePaused); }},
    {"tutorial", [](auto&) { return Number(TutorialController::tutorialActive); }},
    {"timeLeft", [](auto&) { return Number(GameController::timeLeft); }},
    {"score", [](auto&) { return Number(Level::instance ? Level::instance->GetCurrentScore() : 0); }},
    {"stars", [](auto&) { return Number(Level::instance ? Level::instance->GetNumberOfStars() : 0); }},
    {"castleWall", [](auto&) { return Number(GameController::castleWall); }},
    {"elements", [](auto&) { return Number(GameController::instance ? GameController::instance->fallingObjects.size() : 0); }},
    {"dead", [](auto&) { return Number(GameController::currentCharacter && GameController::currentCharacter->dead); }},
    {"timeScale", [](auto&) { return Number(Time::scale); }},
    {"lives", [](auto&) { return Number(LivesController::lives); }},
    {"coins", [](auto&) { return Number(SaveData::GetCoinsAmount()); }},
    {"objects", [](auto&) { return Number(Scene::ObjectCount()); }},
    {"tweens", [](auto&) { return Number(Tween::Count()); }},
    {"drawCalls", [](auto& driver) { return Number(driver.GetPainter() ? driver.GetPainter()->DrawCalls() : 0); }},
    {"atlases", [](auto& driver) { return Value(driver.GetPainter() ? driver.GetPainter()->LoadedAtlases() : Names()); }},
    {"buttons", [](auto&) { return Value(ButtonNames()); }},
    {"buttonsAside", [](auto&) { return Number(ButtonsAside()); }},
    {"runesUnderHud", [](auto&) { return Number(RunesUnderHud()); }},
    {"notice", [](auto&) { return Number(NoticeShown()); }},
    {"hudHidden", [](auto&) { return Number(HiddenHudPieces(Scene::Roots())); }},
};
// clang-format on

}  // namespace

Value Look(const Driver& driver, std::string_view key) {
    // Without a colon find gives npos, npos + 1 wraps to 0 and `argument` is the whole key, which
    // is then not used. For count:coin it is coin.
    const std::string_view argument = key.substr(key.find(':') + 1);
    // Keys with an argument have no fixed entry in the table, so StateAsJson leaves them out.
    if (key.starts_with("store:")) return Number(Store::GetInt(argument, 0));
    if (key.starts_with("count:")) return Number(CountActive(Scene::Roots(), argument));
    for (const Probe& probe : PROBES) {
        if (probe.key == key) return probe.read(driver);
    }
    // A misspelt key fails at the first look instead of being waited for.
    throw std::runtime_error(fmt::format("the state has no {}", key));
}

std::string ToJson(const Value& value) {
    // Ten significant digits keep counts below ten thousand million free of an exponent, and whole
    // numbers free of a point: 3.0 prints as 3.
    if (const auto* number = std::get_if<double>(&value)) return fmt::format("{:.10g}", *number);
    if (const auto* text = std::get_if<std::string>(&value)) return fmt::format("\"{}\"", *text);
    const auto& names = std::get<Names>(value);
    // Joining no names would leave [""], a list with one empty name.
    return names.empty() ? "[]" : fmt::format("[\"{}\"]", fmt::join(names, "\",\""));
}

std::string StateAsJson(const Driver& driver) {
    Names members;
    // No frame runs between the probes, so the members describe one moment.
    for (const Probe& probe : PROBES)
        members.push_back(fmt::format("\"{}\":{}", probe.key, ToJson(probe.read(driver))));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

}  // namespace rune::drive
