#pragma once

#include "engine/Prelude.h"

namespace Engine {
class LineRenderer;
}

namespace Managements::Gameplay::Swarm {

/// Draws a circle with the line renderer on its object, and holds it flat at one height.
class CircleDashedLine final : public Component {
public:
    static void Describe(TypeBuilder<CircleDashedLine>& type);

    /// The circle is drawn a little inside `range`. A range of 1 or less leaves it as it is.
    void SetRadius(float range);
    /// Shows or hides the line.
    void SetEnabled(bool isEnabled);

private:
    void Awake() override;
    void LateUpdate() override;
    void BuildCircle();

    float _radius = 5;
    float _offsetY = 0;  ///< Its height in the world.
    Ref<Engine::LineRenderer> _lineRenderer;
};

}  // namespace Managements::Gameplay::Swarm
