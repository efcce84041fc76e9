#pragma once

#include "engine/render/Camera.h"
#include "ui/indicators/IndicatorWorld.h"

namespace UI::Indicator {

/// A marker that slides along the border of a screen area, and points at the nest.
class IndicatorUI final : public Component, public ISetuppable {
public:
    static void Describe(TypeBuilder<IndicatorUI>& type);

    /// The nearest point of the rectangle's border; among equals left comes before right, bottom and top.
    static Vec2 GetRectReflectedPoint(const Engine::Rect& rect, Vec2 point);

    void Initialize(IServiceProvider& services) override;
    void Setup() override;
    void CheckTarget() { SetTarget(); }

private:
    void SetTarget();
    void UpdateIndicator();

    Ref<Engine::RectTransform> _area;
    Ref<Engine::RectTransform> _indicator;
    IndicatorWorld::EIndicatorType _indicatorType = IndicatorWorld::EIndicatorType::Nest;

    std::optional<Vec3> _targetPosition;
    Ref<Engine::Camera> _mainCamera;
    IUpdateTask* _updateTask = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
};

}  // namespace UI::Indicator
