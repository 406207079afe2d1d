/*
 * Keeps a list of the living holds, which IsHeld searches, and a flag that asks for a release.
 * TakeReleaseRequest hands over the flag and clears it, so several requests in between count as
 * one.
 */
#include "platform/graphics/atlas_hold.h"

#include <algorithm>
#include <utility>

namespace rune {
namespace {

std::vector<const AtlasHold*> holds;
bool releaseRequested = false;

}  // namespace

bool AtlasHold::IsHeld(std::string_view atlas) {
    return std::ranges::any_of(holds, [&](const AtlasHold* hold) {
        return std::ranges::find(hold->atlases, atlas) != hold->atlases.end();
    });
}

void AtlasHold::ReleaseUnused() {
    releaseRequested = true;
}

bool AtlasHold::TakeReleaseRequest() {
    return std::exchange(releaseRequested, false);
}

void AtlasHold::OnCreated() {
    holds.push_back(this);
}

void AtlasHold::OnRemoved() {
    // The list has bare pointers, so a hold must leave it before it is destroyed.
    std::erase(holds, this);
    ReleaseUnused();
}

}  // namespace rune
