/*
 * Ties the rewarded video's events to analytics, the log and one pending callback, and spaces out
 * load requests after failures. InitAds registers the handlers before it makes the first request.
 * ShowRewardedAd stores the callback, and the first closing, failure or reward event to arrive
 * passes it the outcome through Finish. Later events find nothing left to call.
 */
#include "player/services/adwick_helper.h"

#include <algorithm>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "player/services/tessel_analytics_wrapper.h"

namespace rune {

using Tracker = TesselAnalyticsWrapper;

void AdwickHelper::InitAds() {
    Adverts::Events events;
    events.loaded = DecreaseFailedAdDelayIndex;
    events.expired = [] { Tracker::TrackEvent("rewarded_expired"); };
    events.shown = [] { Log("RewardedShownHandle"); };
    events.clicked = [] { Tracker::TrackEvent("rewarded_clicked"); };
    events.closed = OnClosed;
    events.failedToLoad = OnFailedToLoad;
    events.failedToPlay = OnFailedToPlay;
    events.rewarded = OnRewarded;
    events.impression = [](const std::string& unit, const std::string& json) {
        Tracker::TrackAdEventILRD(unit, Tracker::ImpressionObject::FromJson(json));
    };

    Adverts::LoadConsentDialog();
    Adverts::Register(ANDROID_ID_REWARDED, std::move(events));
    // The delay is skipped here because the last attempt starts at 0, so a request in the first 5
    // seconds after the scene loads would otherwise be refused.
    LoadRewardedAd(true);
}

void AdwickHelper::Reset() {
    rewardedDelegate = nullptr;
    lastRewardedLoadAttempt = 0;
    failedAdDelayIndex = 0;
    adwickEnabled = false;
}

void AdwickHelper::LoadRewardedAd(bool ignoreTimeStamp) {
    const float now = Time::SinceSceneLoad();
    // With index 2 the delay is 20 seconds: after an attempt at 100, a request at 115 is refused
    // and one at 120 goes through. A refused request is dropped, not queued, and leaves the time
    // of the last attempt as it was.
    if (!ignoreTimeStamp && GetFailedAdDelay() > now - lastRewardedLoadAttempt) {
        return Log("rewarded load request too soon - cancelling");
    }
    lastRewardedLoadAttempt = now;
    Log("Load rewarded ad");
    Adverts::Request(ANDROID_ID_REWARDED);
    Tracker::TrackEvent("rewarded_request_load");
}

void AdwickHelper::ShowRewardedAd(RewardedAdDelegate t) {
    Log("### SHOW REWARDED!");
    rewardedDelegate = std::move(t);
    Adverts::Show();
}

float AdwickHelper::GetFailedAdDelay() {
    return failedAdDelayInSecs[ValidateFailedAdDelayIndex()];
}

void AdwickHelper::IncreaseFailedAdDelayIndex() {
    ++failedAdDelayIndex;
    ValidateFailedAdDelayIndex();
}

// A successful load takes back two steps where a failure adds one. Index 4 becomes 2, and index 1
// becomes -1, which is clamped to 0.
void AdwickHelper::DecreaseFailedAdDelayIndex() {
    failedAdDelayIndex -= 2;
    ValidateFailedAdDelayIndex();
}

// Stores the clamped index as well as returning it, which keeps GetFailedAdDelay inside the array.
int AdwickHelper::ValidateFailedAdDelayIndex() {
    constexpr int LAST = failedAdDelayInSecs.size() - 1;
    return failedAdDelayIndex = std::clamp(failedAdDelayIndex, 0, LAST);
}

void AdwickHelper::Finish(bool success) {
    // The member is emptied before the call, so a callback that shows another video can store a
    // new delegate without losing it.
    if (const auto pending = std::exchange(rewardedDelegate, nullptr)) pending(success);
}

void AdwickHelper::OnClosed() {
    Log("RewardedClosedHandle");
    Finish(false);
    Tracker::TrackEvent("rewarded_closed");
}

void AdwickHelper::OnFailedToLoad(const std::string& error) {
    Log("Rewarded video failed to load:{}", error);
    Tracker::TrackEventWithMessage("rewarded_failed_to_load", error);
    Finish(false);
    // Raised before the request below, so that request is already measured against the longer
    // delay.
    IncreaseFailedAdDelayIndex();
    LoadRewardedAd(false);
}

void AdwickHelper::OnFailedToPlay(const std::string& error) {
    Finish(false);
    Log("Rewarded video failed to play:{}", error);
    Tracker::TrackEventWithMessage("rewarded_failed_to_play", error);
}

void AdwickHelper::OnRewarded(const std::string& label, int /*amount*/) {
    Tracker::TrackEventWithMessage("rewarded_received_reward", label);
    Log("RewardedVideoReceivedRewardHandle");
    Finish(true);
    LoadRewardedAd(false);
}

}  // namespace rune
