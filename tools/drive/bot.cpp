/*
 * Plays the game through a Driver, by reading the runes or by random fumbling. Strokes, taps and
 * waits step the game's frames, so Autoplay and Monkey measure their length in frames and not in
 * actions. Chance comes from driver.random.
 */
#include "bot.h"

#include "driver.h"
#include "game/core/game_controller.h"
#include "hand/hand.h"
#include "platform/core/time.h"
#include "platform/graphics/camera.h"
#include "platform/input/keyboard.h"
#include "platform/ui/button.h"
#include "tactics.h"

namespace rune::drive {
namespace {

constexpr float FIGURE_SIZE = 150;
constexpr int POINTS_PER_FIGURE = 20;

Vec2 Anywhere(RandomStream& random) {
    return Camera::ViewportToWorld({random.Value(), random.Value()});
}

void Scribble(Driver& driver) {
    std::vector<Vec2> points(driver.random.Range(1, 12));
    for (Vec2& point : points) point = Anywhere(driver.random);
    driver.Stroke(points);
}

void MonkeyAround(Driver& driver) {
    RandomStream& random = driver.random;
    const std::vector<Button*> buttons = ReachableButtons();
    // With only the pause button in reach, pressing it often would leave no time to play.
    const float tapShare = buttons.size() > 2 ? 0.55f : buttons.empty() ? 0 : 0.04f;
    const float choice = random.Value();
    // The bounds rise from branch to branch, so a smaller tapShare widens the Autoplay band: at
    // 0.04 it runs from 0.04 to 0.62 instead of from 0.55.
    if (choice < tapShare) {
        driver.Tap(buttons[random.Range(0, static_cast<int>(buttons.size()))]->Position());
    } else if (choice < 0.62f) {
        Autoplay(driver, random.Range(1, 90), EXPERT);
    } else if (choice < 0.72f) {
        const auto shape =
            static_cast<SHAPE>(random.Range(0, static_cast<int>(SHAPE::COMPLICATED3)));
        if (NameOf(shape) != "NONE" && shape != SHAPE::BACKWARD_ARROW) Draw(driver, shape);
    } else if (choice < 0.8f) {
        Scribble(driver);
    } else if (choice < 0.88f) {
        driver.Tap(Anywhere(random));
    } else if (choice < 0.89f) {
        // No frame runs here, so the press is left for the next action that steps one.
        Keyboard::nextFrame.back = true;
    } else {
        driver.Wait(random.Range(1, 90));
    }
}

}  // namespace

void Draw(Driver& driver, SHAPE shape) {
    driver.Stroke(Hand::Draw(shape, {0, -40}, FIGURE_SIZE, POINTS_PER_FIGURE, driver.random));
}

// Returns at once when no game is running. A stroke is not cut short, so the last one may overrun
// `frames`.
void Autoplay(Driver& driver, int frames, const Skill& skill) {
    const int end = Time::FrameCount() + frames;
    const auto running = [&] {
        return Time::FrameCount() < end && GameController::instance &&
               !GameController::IsGameOver();
    };
    while (running()) {
        const SHAPE shape = ChooseGesture();
        // The time a stroke takes counts towards its turn: 20 points take 21 frames, which leaves
        // an expert 6 of 27. With no gesture to draw, the bot looks again a frame later.
        const int next = Time::FrameCount() + (shape == SHAPE::NONE ? 1 : skill.framesPerStroke);
        // A botched stroke draws nothing but still uses up its turn.
        if (shape != SHAPE::NONE && driver.random.Value() >= skill.botches) Draw(driver, shape);
        while (running() && Time::FrameCount() < next) driver.Wait(1);
    }
}

void Monkey(Driver& driver, int frames) {
    for (const int end = Time::FrameCount() + frames; Time::FrameCount() < end;)
        MonkeyAround(driver);
}

}  // namespace rune::drive
