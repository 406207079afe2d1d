/*
 * Fetches pages and sends mail with libcurl. NewTransfer sets the options that both share, and the
 * Owned types release libcurl's handles and lists on every way out. Download goes through Perform,
 * which watches a cancel flag while it waits, and reports failure by returning nothing. Send
 * blocks until the mail is handed over or fails, and reports failure by throwing.
 */
#include "platform/services/network.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/wall_clock.h"

namespace rune::Network {
namespace {

constexpr long MAX_REDIRECTS = 3;
constexpr int CANCEL_CHECK_MILLISECONDS = 20;

template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* held) { release(held); })>;
using Transfer = Owned<CURL, curl_easy_cleanup>;
using List = Owned<curl_slist, curl_slist_free_all>;

Transfer NewTransfer(const std::string& address, const char* protocols) {
    // A static, so that the library is set up once, before the first handle, even when two threads
    // arrive together.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Transfer transfer(curl_easy_init());
    curl_easy_setopt(transfer.get(), CURLOPT_URL, address.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process and
    // its other threads.
    curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
    // Giving up must not wait for a name lookup that hangs.
    curl_easy_setopt(transfer.get(), CURLOPT_QUICK_EXIT, 1L);
    return transfer;
}

std::size_t Collect(char* data, std::size_t, std::size_t size, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were given makes libcurl abort, so a body over the limit fails
    // the download and is not cut short.
    if (body.size() + size > MAX_DOWNLOAD_BYTES) return 0;
    body.append(data, size);
    return size;
}

bool Perform(CURL* transfer, const std::atomic<bool>& cancelled) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), transfer);
    int count = 0;
    // The flag is tested first, so a transfer cancelled beforehand does not start. `count` is the
    // number still running and drops to 0 at the end.
    while (!cancelled && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
        // Returns early when there is data, and otherwise after 20 milliseconds, which bounds how
        // long a cancel goes unnoticed.
        curl_multi_poll(multi.get(), nullptr, 0, CANCEL_CHECK_MILLISECONDS, nullptr);
    }
    // A cancelled transfer has left no message, so it counts as failed.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &count);
    // Read before the handle is removed, since the message does not outlive that.
    const bool succeeded = outcome && outcome->data.result == CURLE_OK;
    curl_multi_remove_handle(multi.get(), transfer);
    return succeeded;
}

/// A line break in a header or an address would start a header, or a command, of its own.
std::string OneLine(std::string text) {
    // "Hi\r\nBcc: x" becomes "Hi  Bcc: x", one harmless line. Bytes of UTF-8 letters are above the
    // space and stay as they are.
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' '; }, ' ');
    return text;
}

List Headers(const Mail& mail) {
    const std::string date = WallClock::Format(WallClock::Now(), "%a, %d %b %Y %T %z");
    curl_slist* headers = nullptr;
    for (const auto& header :
         {"From: " + mail.from, "To: " + mail.to, "Subject: " + mail.subject, "Date: " + date}) {
        // libcurl copies the string, so the temporary may go at once.
        headers = curl_slist_append(headers, OneLine(header).c_str());
    }
    return List(headers);
}

}  // namespace

std::optional<std::string> Download(const std::string& address,
                                    const std::atomic<bool>& cancelled) {
    std::string body;
    // The list holds for redirects too, so an https address cannot be led on to plain http, while
    // an http one may move up to https.
    const Transfer transfer =
        NewTransfer(address, address.starts_with("https:") ? "https" : "http,https");
    // Without this, the page that comes with a status of 400 or more would be returned as the
    // body.
    curl_easy_setopt(transfer.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.get(), CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &body);
    // What arrived before a failure or a cancel is dropped with `body`.
    if (!Perform(transfer.get(), cancelled)) return std::nullopt;
    return body;
}

void Send(const Mail& mail, const MailServer& server, const std::string& password) {
    if (server.host.empty()) throw std::runtime_error("no mail server is set");

    char error[CURL_ERROR_SIZE] = "";
    // The lists and the error buffer are declared before the transfer, and so outlive it: libcurl
    // keeps pointers to them and does not copy them.
    const List recipients(curl_slist_append(nullptr, OneLine(mail.to).c_str()));
    const List headers = Headers(mail);
    const Transfer transfer =
        NewTransfer(fmt::format("smtp://{}:{}", server.host, server.port), "smtp");
    CURL* curl = transfer.get();

    const Owned<curl_mime, curl_mime_free> content(curl_mime_init(curl));
    curl_mimepart* text = curl_mime_addpart(content.get());
    curl_mime_data(text, mail.body.data(), mail.body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    // Base64 lets the body hold any bytes and lines of any length, which plain SMTP does not.
    curl_mime_encoder(text, "base64");

    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    // The smtp address starts unencrypted. This demands the change to TLS, and the transfer fails
    // if the server does not offer it, before the password is sent.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    // With no file named, libcurl's default certificates stay in use.
    if (!server.certificateFile.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, server.certificateFile.c_str());
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, TIMEOUT_SECONDS);
    curl_easy_setopt(curl, CURLOPT_USERNAME, mail.from.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    // The envelope addresses given here and on the next line direct the delivery; the From and To
    // headers are only what the reader sees.
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, OneLine(mail.from).c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, content.get());
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK) {
        // libcurl may fail without filling the buffer, and then the general text for the code is
        // used.
        throw std::runtime_error(*error ? error : curl_easy_strerror(result));
    }
}

}  // namespace rune::Network
