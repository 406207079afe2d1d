#pragma once

#include "platform/scene/object.h"

namespace rune {

/// An atlas is loaded when it is first drawn. This loads some ahead, so that no later frame waits
/// for them, and keeps them for as long as its object lives.
class AtlasHold : public Component {
public:
    std::vector<std::string> atlases;

    static bool IsHeld(std::string_view atlas);
    /// Frees the atlases that are neither held nor on screen. The end of any hold does it too.
    static void ReleaseUnused();
    static bool TakeReleaseRequest();

    void OnCreated() override;
    void OnRemoved() override;
};

}  // namespace rune
