#pragma once

#include "gameplay/health/Bars.h"

namespace Engine {
class Label;
}

namespace Managements::Gameplay {

/// A bar with a count beside it, for the parts of a body.
class BodyPartProgressBarUI final : public Component {
public:
    struct BarOptions {
        Color BarColor;
    };

    static void Describe(TypeBuilder<BodyPartProgressBarUI>& type);

    bool Visible() const { return _target != nullptr; }

    void Setup(Ref<Engine::Camera> mainCamera);
    void Show(Transform& target, const Vec3& offset);
    void SetFill(int currentValue, int maxValue);
    void UpdatePos();
    void Release();

private:
    Ref<Engine::Image> _fillImage;
    Ref<Engine::Label> _countLabel;
    Ref<Transform> _target;
    Vec3 _offset;
    Ref<Engine::Camera> _camera;
};

}  // namespace Managements::Gameplay
