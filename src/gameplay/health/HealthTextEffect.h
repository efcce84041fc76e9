#pragma once

#include "frame/Prelude.h"
#include "resources/pools/IInitializable.h"
#include "resources/pools/IPool.h"

namespace Engine {
class Animation;
class Label;
}  // namespace Engine

namespace Managements::Camera {
class CameraManager;
}

namespace Managements::Gameplay {
class ProgressBarPool;
}

namespace Managements::Gameplay {

/// The number that floats up from a creature whose health changes. It puts itself back into its pool.
class HealthTextEffect final : public Component,
                               public Korvane::PoolDomain::Abstraction::IPoolable,
                               public Korvane::PoolDomain::Abstraction::IInitializable {
public:
    static constexpr std::string_view POOL_NAME = "HealthTextEffect";

    static void Describe(TypeBuilder<HealthTextEffect>& type);

    void Initialize(IServiceProvider& services) override;
    std::string_view PoolName() const override { return POOL_NAME; }
    void OnPopOut() override {}
    void OnPushBack() override {}

    /// Somewhere above `position`, so that numbers that come together do not hide each other, and clear of the labels
    /// of the bars on the screen.
    void SetPositionAndRotation(const Vec3& position);
    /// Damage is negative.
    void PlayEffect(int value, bool isCritical);

private:
    void KeepClearOfBars();
    void ReturnToPool();

    Color _decreasedColor;
    Color _increasedColor;
    Color _criticalColor;
    Ref<Engine::Label> _text;
    Ref<Engine::Animation> _animation;

    ITaskRunner* _taskRunner = nullptr;
    Korvane::PoolDomain::Abstraction::IPool* _pool = nullptr;
    Ref<Camera::CameraManager> _cameraManager;
    Ref<ProgressBarPool> _barPool;
    IUpdateTask* _updateTask = nullptr;
    bool _isRising = false;  ///< Between playing and going back to the pool.
};

}  // namespace Managements::Gameplay
