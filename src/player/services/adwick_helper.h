#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/services/adverts.h"

namespace rune {

/// Loads and shows the rewarded video, backing off after failed loads, and reports how it went.
class AdwickHelper {
public:
    /// True when the reward was granted.
    using RewardedAdDelegate = std::function<void(bool success)>;

    static constexpr std::array<float, 5> failedAdDelayInSecs = {5, 10, 20, 40, 80};

    static inline std::string ANDROID_ID_REWARDED;
    static inline int failedAdDelayIndex = 0;
    static inline bool adwickEnabled = false;

    static void InitAds();
    /// Back to how the program starts.
    static void Reset();
    static void EnableAdwick() { adwickEnabled = true; }

    static void LoadRewardedAd(bool ignoreTimeStamp);
    static bool IsRewardedReady() { return Adverts::HasVideo(); }
    /// Calls `t` at most once, and possibly after its maker is gone: capture handles.
    static void ShowRewardedAd(RewardedAdDelegate t);

    static float GetFailedAdDelay();
    static void IncreaseFailedAdDelayIndex();
    static void DecreaseFailedAdDelayIndex();
    static int ValidateFailedAdDelayIndex();

private:
    static void Finish(bool success);
    static void OnClosed();
    static void OnFailedToLoad(const std::string& error);
    static void OnFailedToPlay(const std::string& error);
    static void OnRewarded(const std::string& label, int amount);

    static inline RewardedAdDelegate rewardedDelegate;
    static inline float lastRewardedLoadAttempt = 0;
};

}  // namespace rune
