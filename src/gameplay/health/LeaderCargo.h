#pragma once

#include "frame/Prelude.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Managements::Gameplay {

/// The HUD's meter of how much the swarm carries.
class LeaderCargo final : public Component, public IInitializable {
public:
    static void Describe(TypeBuilder<LeaderCargo>& type);

    void Initialize(IServiceProvider& services) override;

private:
    void OnCargoChanged(int currentValue, int maxValue);

    Ref<Engine::Image> _fillImage;
    Ref<Engine::Image> _visualImage;  ///< Takes one of the two colours.
    Ref<Engine::Label> _countLabel;
    Ref<SceneObject> _fullLabel;
    Color _fullColor;
    Color _notFullColor;
};

}  // namespace Managements::Gameplay
