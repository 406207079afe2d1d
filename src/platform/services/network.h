#pragma once

#include <atomic>
#include <optional>
#include <string>

/// Transfers that block until they end, or for TIMEOUT_SECONDS. Certificates are always checked.
namespace rune::Network {

constexpr long TIMEOUT_SECONDS = 10;
constexpr std::size_t MAX_DOWNLOAD_BYTES = 64 * 1024;

struct MailServer {
    std::string host;
    int port = 587;
    /// The authorities to trust, in place of the system's.
    std::string certificateFile;
};

struct Mail {
    std::string from, to, subject, body;
};

/// The body of a successful http or https answer. May be called from any thread.
std::optional<std::string> Download(const std::string& address, const std::atomic<bool>& cancelled);

/// Logs in as the sender, and only after STARTTLS. Throws std::runtime_error.
void Send(const Mail& mail, const MailServer& server, const std::string& password);

}  // namespace rune::Network
