#pragma once

#include <cstddef>

#include "platform/scene/object.h"

namespace rune {

/// Brings over the progress of the game's earlier version, once, and then destroys its object.
class ImportOldSave : public Component {
public:
    static constexpr const char* DEFAULT_PATH =
        "/data/data/com.pellmar.runetapper/files/runetapper.xml";
    /// Far more than an old save that holds every entry takes.
    static constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

    static inline std::string path = DEFAULT_PATH;

    void OnStarted() override { Import(); }
    void Import();
    /// Throws StorageError, having applied nothing, if the document is at fault.
    static void Convert(std::string_view text);
    static void ProcessEntry(std::string_view key, std::string_view val);
};

}  // namespace rune
