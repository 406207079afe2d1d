#include <cstdint>

#include "level/editor/level.h"
#include "level/level.h"

/// Any bytes either load or are refused with a reason.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rune;
    try {
        const auto file =
            PellmarEditor::Level::UnserializeFromBytes({reinterpret_cast<const char*>(data), size});
        Level level;
        level.Load(file);
        level.CurrentGravity();
        level.CurrentSpawnSpeed();
    } catch (const PellmarEditor::FormatError&) {
    }
    return 0;
}
