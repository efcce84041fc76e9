#pragma once

#include <vector>

#include "engine/Prelude.h"

namespace Engine {
class Renderer;
}

namespace Managements::Gameplay::Enemy {

/// Outlines a dead body, to tell the player that there is something to chew.
class BodyPartController final : public Component {
public:
    static void Describe(TypeBuilder<BodyPartController>& type);

    void SetPartsOutline(bool outline);

private:
    void Awake() override;

    std::vector<Ref<Engine::Renderer>> _bodyParts;
    Color _outlineColor{1, 0, 0, 1};
    Color _activeColor{1, 1, 1, 1};

    float _defaultOutlineThickness = 0;
    int _defaultOutlineRef = 0;
};

}  // namespace Managements::Gameplay::Enemy
