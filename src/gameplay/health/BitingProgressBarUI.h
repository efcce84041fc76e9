#pragma once

#include "gameplay/health/Bars.h"

namespace Managements::Gameplay {

/// Shows how far the chewing of a body has come.
class BitingProgressBarUI final : public Component {
public:
    static void Describe(TypeBuilder<BitingProgressBarUI>& type);

    /// It starts hidden.
    void Setup(Ref<Engine::Camera> mainCamera);
    /// 0 hides it, anything else shows it.
    void SetFill(float currentValue, float maxValue);
    void UpdatePos(const Transform& target);
    void Reset();

private:
    Ref<Engine::Image> _fillImage;
    const Vec3 _offset{0, 1, 0};
    Ref<Engine::Camera> _camera;
};

}  // namespace Managements::Gameplay
