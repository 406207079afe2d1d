/*
 * Sends the game's analytics events. All but the error report go through TrackEvent, which drops
 * them while analytics is inactive and passes each send's result on to be checked. Play events
 * take their name from the mode. MarkGameStarted notes the time from which a played game is
 * measured, so it has to run before CheckAndReportModePlayed can report anything.
 */
#include "player/services/tessel_analytics_wrapper.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/storage/store.h"
#include "player/save_data.h"

namespace rune {
namespace {

void TrackPlay(MODE mode, const JsonObject& eventData) {
    const auto track = [&](const char* name) {
        TesselAnalyticsWrapper::TrackEvent(name, eventData);
    };
    // A value outside these four modes matches no case and sends nothing. That can matter for
    // ReportModePlayed, which casts a stored number.
    switch (mode) {
        case MODE::ZEN: return track("play_zen");
        case MODE::CLASSIC: return track("play_classic");
        case MODE::INSANE: return track("play_insane");
        case MODE::TIMEATTACK: return track("play_timeattack");
    }
}

}  // namespace

auto TesselAnalyticsWrapper::ImpressionObject::FromJson(std::string_view text) -> ImpressionObject {
    // Text that cannot be parsed becomes an empty object, so a bad impression is still tracked,
    // without its details.
    const JsonObject json = JsonObject::Parse(text).value_or(JsonObject{});
    const auto get = [&](const char* name) { return json.Get<std::string>(name); };
    // The values are given by position and must follow the order of ImpressionObject's fields. As
    // each one is read as a string, two swapped lines would still compile.
    return {get("adunit"),        get("adunit_name"),
            get("adunit_format"), get("id"),
            get("currency"),      get("publisher_revenue"),
            get("network_name"),  get("network_placement_id"),
            get("adgroup_id"),    get("adgroup_name"),
            get("adgroup_type"),  get("adgroup_priority"),
            get("country"),       get("precision")};
}

void TesselAnalyticsWrapper::TrackEvent(std::string_view eventName, const JsonObject& eventData) {
    if (IsActive()) TrackAnalyticsError(Analytics::Send(eventName, eventData), eventName);
}

void TesselAnalyticsWrapper::TrackEventWithMessage(std::string_view eventName,
                                                   std::string_view message) {
    TrackEvent(eventName, {{{"message", std::string(message)}}});
}

void TesselAnalyticsWrapper::TrackAnalyticsError(Analytics::Result result,
                                                 std::string_view eventName) {
    if (!IsActive() || !IsResultError(result)) return;
    // Sent directly, so that one error can never cause another.
    Analytics::Send(EVENT_ANALYTICS_ERROR, {{{"message", std::string(NameOf(result))},
                                             {"event", std::string(eventName)}}});
}

bool TesselAnalyticsWrapper::IsResultError(Analytics::Result result) {
    // Only the listed results count as errors, so a result missing from that list goes unreported.
    return std::ranges::count(ANALYTICS_ERROR_RESULTS, result) > 0;
}

void TesselAnalyticsWrapper::TrackAdEventILRD(std::string_view adUnitId,
                                              const ImpressionObject& dataILRD) {
    // Sends a selection of the impression's fields. The unit's id comes from the argument and not
    // from the parsed adunit, and the currency is not among the data sent.
    TrackEvent(ILRD_EVENT_NAME, {{{"adUnitId", std::string(adUnitId)},
                                  {"adunit_name", dataILRD.adunit_name},
                                  {"adunit_format", dataILRD.adunit_format},
                                  {"publisher_revenue", dataILRD.publisher_revenue},
                                  {"network_name", dataILRD.network_name},
                                  {"adgroup_type", dataILRD.adgroup_type},
                                  {"country", dataILRD.country},
                                  {"precision", dataILRD.precision}}});
}

void TesselAnalyticsWrapper::TrackModePlayed(MODE mode) {
    // Uses the same event names as ReportModePlayed but sends no data with them.
    TrackPlay(mode, {});
}

void TesselAnalyticsWrapper::MarkGameStarted() {
    lastGameStarted = Time::Now();
}

bool TesselAnalyticsWrapper::CheckAndReportModePlayed(int score, std::string_view reason) {
    // Zero means that no start has been marked, and then there is no time to measure from.
    if (lastGameStarted == 0) return false;
    ReportModePlayed(score, reason);
    return true;
}

void TesselAnalyticsWrapper::ReportModePlayed(int /*score*/, std::string_view reason) {
    // The mode comes from the store and not from the caller, so the last played mode must be
    // stored before this runs.
    const int mode = Store::GetInt(SaveData::LAST_PLAYED_MODE);
    // The score sent is the time since MarkGameStarted, in the units of Time::Now, and the score
    // argument is not used. A start at 1000 and a report at 1090 send 90.
    TrackPlay(static_cast<MODE>(mode), {{{"mode", mode},
                                         {"score", Time::Now() - lastGameStarted},
                                         {"reason", std::string(reason)}}});
}

}  // namespace rune
