/*
 * Keeps a marker on the border of a screen area, at the point nearest to the nest's screen
 * position, and turns it along the ground bearing from the leader to the nest. Setup takes the
 * main camera, registers the per-frame update and chooses the target; the update then projects
 * that stored position, moves it to the border and writes the marker's place and angle.
 */
#include "ui/indicators/IndicatorUI.h"

#include "engine/platform/Screen.h"

namespace UI::Indicator {

void IndicatorUI::Describe(TypeBuilder<IndicatorUI>& type) {
    type.Field("area", &IndicatorUI::_area)
        .Field("indicator", &IndicatorUI::_indicator)
        .Field("indicatorType", &IndicatorUI::_indicatorType);
}

// Clamping first brings an outside point onto the border, so its nearest distance is zero; an
// inside point goes to the closest side. With a rectangle from (0, 0) to (100, 50), (130, 20)
// gives (100, 20) and (40, 10) gives (40, 0).
Vec2 IndicatorUI::GetRectReflectedPoint(const Engine::Rect& rect, Vec2 point) {
    const Vec2 inside = glm::clamp(point, rect.min, rect.Max());
    const Vec2 toMin = inside - rect.min;
    const Vec2 toMax = rect.Max() - inside;
    const float nearest = std::min({toMin.x, toMax.x, toMin.y, toMax.y});

    if (Math::Approximately(toMin.x, nearest)) return {rect.min.x, inside.y};
    if (Math::Approximately(toMax.x, nearest)) return {rect.Max().x, inside.y};
    return {inside.x, Math::Approximately(toMin.y, nearest) ? rect.min.y : rect.Max().y};
}

void IndicatorUI::Initialize(IServiceProvider& services) {
    _updateTask = services.GetService<IUpdateTask>();
    _locationService = services.GetService<Services::Abstraction::ILocationService>();
}

void IndicatorUI::Setup() {
    _mainCamera = Engine::Camera::Main();
    _updateTask->RegisterUpdateTask({this, &IndicatorUI::UpdateIndicator});
    SetTarget();
}

void IndicatorUI::SetTarget() {
    const Ref<Transform> nest = _locationService->NestTransform();
    // The stored position is a copy, so another nest is picked up only at the next CheckTarget;
    // with no target the update leaves the marker as it is.
    _targetPosition.reset();
    if (nest && _indicatorType == IndicatorWorld::EIndicatorType::Nest) _targetPosition = nest->Position();
}

void IndicatorUI::UpdateIndicator() {
    if (!_targetPosition) return;

    Engine::Rect onScreen = _area->GetRect();
    onScreen.min += Engine::Screen::Size() * 0.5f + _area->AnchoredPosition() * Vec2(-1, 1);
    const Vec2 onBorder = GetRectReflectedPoint(onScreen, _mainCamera->WorldToScreenPoint(*_targetPosition));
    _indicator->SetAnchoredPosition(Engine::ScreenPointToLocalPoint(*_area, onBorder));

    const float bearing = Bearing(_locationService->PlayerTransform()->Position(), *_targetPosition);
    _indicator->SetRotation(Math::Euler({0, 0, bearing}));
}

}  // namespace UI::Indicator
