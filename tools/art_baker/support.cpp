/*
 * Helpers for files, digests, text and threads; the file functions turn GLib's failures into
 * exceptions.
 */
#include "art_baker/support.h"

#include <atomic>
#include <future>
#include <thread>

#include <glib.h>

namespace rune::art {

std::string ReadFile(const std::string& path) {
    g_autofree char* bytes = nullptr;
    gsize size = 0;
    if (!g_file_get_contents(path.c_str(), &bytes, &size, nullptr)) {
        throw std::runtime_error("cannot read " + path);
    }
    // The size is passed along, so zero bytes in binary files survive.
    return {bytes, size};
}

void WriteFile(const std::string& path, std::string_view bytes) {
    constexpr int PERMISSIONS = 0666;
    // Consistent mode puts the new content in place in one step, so another process reading the
    // file finds the old bytes or the new, not a mixture.
    const auto flags =
        GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), std::ssize(bytes), flags, PERMISSIONS,
                                  nullptr)) {
        throw std::runtime_error("cannot write " + path);
    }
}

std::string Digest(std::string_view bytes) {
    g_autofree char* digest =
        g_compute_checksum_for_string(G_CHECKSUM_MD5, bytes.data(), std::ssize(bytes));
    return digest;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    constexpr std::string_view BLANKS = " \t\r\n";
    std::vector<std::string> pieces;
    // Pieces are trimmed and blank ones dropped, so "a: b ;; c" split at ; gives "a: b" and "c".
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        if (const std::size_t first = piece.find_first_not_of(BLANKS); first != piece.npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(BLANKS) + 1 - first));
        }
        start = end + 1;
    }
    return pieces;
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The shared counter hands each index to one worker, so `job` must bear running
        // concurrently and in no fixed order.
        for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // A job's exception comes out of get. The remaining futures then wait in their destructors, so
    // no worker outlives the counter it shares.
    for (auto& worker : workers) worker.get();
}

}  // namespace rune::art
