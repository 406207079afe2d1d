#include "game/core/front_end.h"

namespace rune {
namespace {

FrontEnd none;
FrontEnd* installed = nullptr;

}  // namespace

FrontEnd& FrontEnd::Get() {
    return installed ? *installed : none;
}

void FrontEnd::Install(FrontEnd* frontEnd) {
    // Kept as a bare pointer and not owned: uninstall it before destroying it.
    installed = frontEnd;
}

}  // namespace rune
