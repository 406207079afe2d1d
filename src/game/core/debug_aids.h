#pragma once

#include "platform/scene/object.h"
#include "recognition/shape_recognition.h"

namespace rune {

/// Switches for a developer to raise in the debugger. They are lowered when the scene starts.
class Cheats : public Component, public ShapeAuthoring {
public:
    static inline Handle<Cheats> instance;

    bool AUTO_KILL_ENEMIES = false;

    void OnStarted() override;
};

/// A line of debug text that goes after a while.
class DebugLine : public Component {
public:
    void SetText(std::string text, int delay);
    void DestroyLine() { DestroyObject(); }
};

/// Keeps its object out of release builds.
class DestroyIfNotDebug : public Component {
public:
    void OnStarted() override;
};

/// Records a drag on its object, for a developer to turn into a drawing.
class SnapshotMouseDrag : public Component {
public:
    /// In reference units from where the drag began, shifted to suit the tutorial's hand.
    std::vector<Vec2> positions;

    void OnPointerDrag() override;
    void OnPointerUp() override { firstClick = true; }

private:
    bool firstClick = true;
    Vec2 startPos{0};
};

}  // namespace rune
