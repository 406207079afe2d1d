#pragma once

#include "platform/scene/object.h"
#include "recognition/shape.h"

namespace rune {

/// The wizard's own balloons. The first shows the rune that must not be drawn; with the last one
/// gone, the run is lost.
class WizardBalloons : public Component {
public:
    /// At least as many as there are balloons.
    std::vector<SHAPE> availableShapes;
    /// One for each balloon. They are drawn anew whenever one goes.
    std::vector<SHAPE> selectedShapes;

    void ProcessShape(SHAPE shape);

    void OnStarted() override { RecreateWizardBalloons(); }

private:
    void ReselectShapes();
    void RecreateWizardBalloons();
    void ClearAndDestroyWizardBalloons();

    std::vector<Handle<Object>> createdBalloons;
};

}  // namespace rune
