#pragma once

#include <vector>

#include "engine/Prelude.h"
#include "engine/render/Renderer.h"

namespace Managements::Gameplay {

/// Tints a body for a moment when it is hit.
class HitFlashController final : public Component {
public:
    static void Describe(TypeBuilder<HitFlashController>& type);

    bool Cached() const { return !_renderers.empty(); }
    /// A flash during a flash prolongs it.
    void Flash();

private:
    void OnDisable() override;

    Routine FlashRoutine();
    void Tint(float blend);

    float _flashDuration = 0.2f;  ///< Seconds.
    Color _flashColor{1, 0, 0, 1};
    Ref<Transform> _meshRoot;
    std::vector<Ref<Engine::Renderer>> _renderers;
    Engine::PropertyBlock _block;
    RoutineHandle _flashRoutine;
};

}  // namespace Managements::Gameplay
