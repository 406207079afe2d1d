/*
 * Runs at most one download on a worker thread and passes its result to the callback on the thread
 * that polls.
 */
#include "platform/services/remote_config.h"

#include <future>

#include "platform/services/network.h"

namespace rune {
namespace {

std::atomic<bool> cancelled = false;
std::future<RemoteConfig::Response> answer;

RemoteConfig::Response Ask(const std::string& address) {
    const auto body = address.empty() ? std::nullopt : Network::Download(address, cancelled);
    return body ? JsonObject::Parse(*body) : std::nullopt;
}

}  // namespace

void RemoteConfig::Fetch() {
    Cancel();
    // With no address the task is deferred, so no thread starts; Poll then runs Ask itself and
    // reports an empty answer.
    answer = std::async(address.empty() ? std::launch::deferred : std::launch::async, Ask, address);
}

void RemoteConfig::Cancel() {
    cancelled = true;
    answer = {};  // Waits for the worker.
    cancelled = false;
}

void RemoteConfig::Poll() {
    if (!answer.valid() || answer.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return;
    // Taken out before the call, so that the callback may fetch again.
    const Response response = answer.get();
    if (onFetched) onFetched(response);
}

}  // namespace rune
