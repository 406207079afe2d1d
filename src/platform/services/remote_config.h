#pragma once

#include <functional>

#include "platform/services/json.h"

namespace rune {

/// Fetches a JSON document of settings in the background.
class RemoteConfig {
public:
    /// Empty unless the values came from the server.
    using Response = std::optional<JsonObject>;

    /// With none, a fetch fails without touching the network.
    static inline std::string address;
    /// Called from Poll.
    static inline std::function<void(const Response&)> onFetched;

    static void Fetch();
    static void Cancel();
    static void Poll();
};

}  // namespace rune
