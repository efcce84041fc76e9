#pragma once

#include "engine/Prelude.h"
#include "engine/animation/Tween.h"
#include "gameplay/health/IEntity.h"

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

namespace Managements::Gameplay {

/// The health bar over a creature. It is free, assigned but hidden, or assigned and shown; its owner moves it.
class ProgressBarUI : public Component {
public:
    struct BarOptions {
        Color BarColor;  ///< All zeros leave the bar the colour that it has.
    };

    static void Describe(TypeBuilder<ProgressBarUI>& type);

    bool Assigned() const { return _targetNpc != nullptr; }
    bool Visible() const { return _target != nullptr; }

    void Setup(Services::Abstraction::IEntity& npc, Ref<Engine::Camera> mainCamera, const BarOptions& options);
    void Show(Transform& target, const Vec3& offset);
    /// It stays assigned.
    void Hide();
    void SetBarColor(const Color& color);
    void SetFill(int currentValue, int maxValue);
    virtual void UpdatePos();
    virtual void Release();

protected:
    const Engine::Camera& GetCamera() const { return *_camera; }
    /// What it is over; null while hidden.
    Ref<Transform> Target() const { return _target; }

private:
    Ref<Engine::Image> _fillImage;
    Ref<Transform> _target;
    Vec3 _offset;
    Ref<Engine::Camera> _camera;
    Ref<Services::Abstraction::IEntity> _targetNpc;
    Engine::Tween _fillTween;
};

}  // namespace Managements::Gameplay
