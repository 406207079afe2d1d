#pragma once

#include "platform/services/analytics.h"
#include "player/choices.h"

namespace rune {

/// Names the game's analytics events and their parameters.
class TesselAnalyticsWrapper {
public:
    /// One showing of an advert, as the advert service describes it.
    struct ImpressionObject {
        std::string adunit, adunit_name, adunit_format, id, currency, publisher_revenue;
        std::string network_name, network_placement_id;
        std::string adgroup_id, adgroup_name, adgroup_type, adgroup_priority, country, precision;

        static ImpressionObject FromJson(std::string_view text);
        void Clear() { *this = {}; }
        bool IsEmpty() const { return adunit.empty(); }
        bool IsRewarded() const { return adunit_format == "Rewarded Video"; }
    };

    static constexpr bool IS_ENABLED = true;
    static constexpr const char* ILRD_EVENT_NAME = "ad_data";
    static constexpr const char* EVENT_ANALYTICS_ERROR = "analytics_error";
    static constexpr Analytics::Result ANALYTICS_ERROR_RESULTS[] = {
        Analytics::Result::TooManyItems, Analytics::Result::SizeLimitReached,
        Analytics::Result::TooManyRequests};

    /// The game time at which a run was marked as started; 0 for none.
    static inline float lastGameStarted = 0;

    static bool IsActive() { return IS_ENABLED; }
    static void TrackEvent(std::string_view eventName, const JsonObject& eventData = {});
    static void TrackEventWithMessage(std::string_view eventName, std::string_view message);
    static void TrackAnalyticsError(Analytics::Result result, std::string_view eventName);
    static bool IsResultError(Analytics::Result result);
    static void TrackAdEventILRD(std::string_view adUnitId, const ImpressionObject& dataILRD);

    static void TrackModePlayed(MODE mode);
    static void MarkGameStarted();
    static void ResetGameStarted() { lastGameStarted = 0; }
    /// Reports only a run whose start was marked.
    static bool CheckAndReportModePlayed(int score, std::string_view reason);
    /// The event's "score" is the length of the run in seconds.
    static void ReportModePlayed(int score, std::string_view reason);
};

}  // namespace rune
