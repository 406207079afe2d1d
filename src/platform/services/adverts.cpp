/*
 * Plays the rewarded video and tells the listeners what becomes of it. Request loads a video that
 * runs out after a set number of frames, Show uses it up, and Poll counts the frames and raises
 * the reward. Listeners are not called at the moment something happens: Raise queues the call, and
 * the end of Poll delivers it.
 */
#include "platform/services/adverts.h"

#include <utility>
#include <vector>

#include "platform/core/time.h"
#include "platform/services/json.h"
#include "platform/services/service_presenter.h"
#include "platform/storage/store.h"

namespace rune::Adverts {
namespace {

constexpr int VIDEO_FRAMES = VIDEO_SECONDS * Time::FRAME_RATE;

struct State {
    bool askConsent = false;
    bool consentLoaded = false;
    std::string unit;
    Events events;
    std::vector<std::function<void()>> queued;
    int framesUntilExpiry = 0;  ///< 0 with no video loaded.
    int framesPlayed = 0;
    bool showing = false;
} state;

std::string ConsentKey() {
    return std::string(Store::SERVICE_PREFIX) + "consent";
}

template <class Event, class... Args>
void Raise(const Event& event, Args... args) {
    // Listener and arguments are copied, so a later Register does not change who hears what is
    // already queued.
    if (event) state.queued.push_back([=] { event(args...); });
}

std::string Impression() {
    using namespace std::string_literals;
    return JsonObject{{{"adunit", state.unit},
                       {"adunit_name", "Free coins"s},
                       {"adunit_format", "Rewarded Video"s},
                       {"publisher_revenue", "0"s},
                       {"network_name", "house"s},
                       {"adgroup_type", "promotional"s},
                       {"precision", "exact"s}}}
        .ToText();
}

}  // namespace

void Reset(bool askConsent) {
    state = {};
    state.askConsent = askConsent;
}

void Poll() {
    // The HasVideo test stops the count at 0, so expiry is not raised again on later frames.
    if (HasVideo() && --state.framesUntilExpiry == 0) Raise(state.events.expired);
    // The count stops at VIDEO_FRAMES, so a showing earns one reward however long it stays open.
    if (state.showing && state.framesPlayed < VIDEO_FRAMES &&
        ++state.framesPlayed == VIDEO_FRAMES) {
        Raise(state.events.rewarded, "coins", 1);
    }
    // The queue is emptied before the calls, so what a listener raises waits for the next Poll.
    for (const auto& event : std::exchange(state.queued, {})) event();
}

void LoadConsentDialog() {
    state.consentLoaded = true;
}

bool ShouldShowConsentDialog() {
    // A refusal is stored too, so either answer ends the asking.
    return state.askConsent && !Store::HasKey(ConsentKey());
}

bool IsConsentDialogReady() {
    return state.consentLoaded && ServicePresenter::current;
}

void ShowConsentDialog() {
    if (IsConsentDialogReady()) ServicePresenter::current->ShowConsentDialog();
}

void AnswerConsent(bool granted) {
    Store::SetInt(ConsentKey(), granted);
    Store::Save();
}

void Register(std::string unit, Events events) {
    state.unit = std::move(unit);
    state.events = std::move(events);
}

void Request(const std::string& unit) {
    // Before Register the unit is empty, and an empty request would match it.
    if (unit.empty() || unit != state.unit)
        return Raise(state.events.failedToLoad, "unknown advert unit");
    state.framesUntilExpiry = SECONDS_UNTIL_EXPIRY * Time::FRAME_RATE;
    Raise(state.events.loaded);
}

bool HasVideo() {
    return state.framesUntilExpiry > 0;
}

void Show() {
    if (!HasVideo()) return Raise(state.events.failedToPlay, "no video is loaded");
    if (state.showing || !ServicePresenter::current)
        return Raise(state.events.failedToPlay, "the screen is not available");
    // The loaded video is used up here: it can no longer expire, and another showing needs another
    // Request.
    state.framesUntilExpiry = state.framesPlayed = 0;
    state.showing = true;
    ServicePresenter::current->ShowVideo();
    Raise(state.events.shown);
    // With no answer stored the fallback of 1 applies, so only a stored refusal holds the
    // impression back.
    if (Store::GetInt(ConsentKey(), 1) == 1)
        Raise(state.events.impression, state.unit, Impression());
}

bool IsShowing() {
    return state.showing;
}

float Progress() {
    // Two seconds into the eight this gives 0.25. The value outlasts Close, until the next Show or
    // Reset.
    return static_cast<float>(state.framesPlayed) / VIDEO_FRAMES;
}

void Click() {
    if (state.showing) Raise(state.events.clicked);
}

void Close() {
    if (std::exchange(state.showing, false)) Raise(state.events.closed);
}

}  // namespace rune::Adverts
