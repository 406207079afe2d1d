#pragma once

#include <functional>
#include <string>

/// The rewarded video, which is the game's own animation, and the consent dialog that goes with it.
namespace rune::Adverts {

constexpr int VIDEO_SECONDS = 8;
constexpr int SECONDS_UNTIL_EXPIRY = 3600;

/// Raised from Poll. Every one must be set.
struct Events {
    std::function<void()> loaded, expired, shown, clicked, closed;
    std::function<void(const std::string&error)> failedToLoad, failedToPlay;
    std::function<void(const std::string& label, int amount)> rewarded;
    std::function<void(const std::string& unit, const std::string& json)> impression;
};

/// Starts afresh, with no unit, video or listener.
void Reset(bool askConsent = false);
/// Once a frame.
void Poll();

void LoadConsentDialog();
/// While the installation asks for consent and the player has not answered.
bool ShouldShowConsentDialog();
bool IsConsentDialogReady();
void ShowConsentDialog();
/// After a refusal, videos still play but their impressions are not reported.
void AnswerConsent(bool granted);

void Register(std::string unit, Events events);
void Request(const std::string& unit);
bool HasVideo();
void Show();

bool IsShowing();
/// From 0 to 1. At 1 the reward has been earned, and the video waits to be closed.
float Progress();
/// The player pressed the picture.
void Click();
/// Before the end, this forfeits the reward.
void Close();

}  // namespace rune::Adverts
