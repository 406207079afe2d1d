/*
 * Queues messages and hands them to the presenter one at a time. Post adds a text to the list,
 * Warn logs it first, and Poll counts down the reading time before it takes the oldest.
 */
#include "platform/services/notices.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/services/service_presenter.h"

namespace rune::Notices {
namespace {

constexpr int READING_FRAMES = 2 * Time::FRAME_RATE;

std::vector<std::string> waiting;
int framesUntilNext = 0;

}  // namespace

void Post(std::string_view text) {
    // Drops a text only while its twin still waits; once shown, it may be posted again.
    if (std::ranges::find(waiting, text) == waiting.end()) waiting.emplace_back(text);
}

void Warn(std::string_view text, std::string_view details) {
    LogToStandardError(fmt::format("{} ({})", text, details));
    Post(text);
}

void Poll() {
    if (framesUntilNext > 0) --framesUntilNext;
    if (framesUntilNext > 0 || waiting.empty() || !ServicePresenter::current) return;
    const std::string text = std::move(waiting.front());
    waiting.erase(waiting.begin());
    framesUntilNext = READING_FRAMES;
    ServicePresenter::current->ShowNotice(text);
}

void Clear() {
    waiting.clear();
    framesUntilNext = 0;
}

}  // namespace rune::Notices
