/*
 * Shows an arrow towards the nearest nest or boss while that target is out of view, with the
 * distance on its label. A check on a loop timer picks the target and switches the arrow on or
 * off; the per-frame update only turns it and rewrites the distance. Nests report their visibility
 * through an event and are remembered, while a boss is judged by distance. Apart from that, the
 * swarm's highest ant decides whether the whole object is active.
 */
#include "ui/indicators/IndicatorWorld.h"

#include "frame/common/VectorExtensions.h"
#include "ui/indicators/BillboardEffect.h"

namespace UI::Indicator {

using Common::Extensions::VectorExtensions::ApproximatelyXZ;
using Common::Extensions::VectorExtensions::DistanceXZ;
using Services::Abstraction::Indicator::IIndicatorTarget;

namespace {

constexpr float BOSS_SIGHT = 7;  ///< A boss that is closer counts as in view.

}  // namespace

// From (0, 0, 0) to (0, 3, 5) the result is atan2(5, 0), 90 degrees: height plays no part.
float Bearing(const Vec3& from, const Vec3& to) { return glm::degrees(std::atan2(to.z - from.z, to.x - from.x)); }

void IndicatorWorld::Describe(TypeBuilder<IndicatorWorld>& type) {
    type.Field("indicator", &IndicatorWorld::_indicator)
        .Field("distanceLabel", &IndicatorWorld::_distanceLabel)
        .Field("indicatorType", &IndicatorWorld::_indicatorType)
        .Field("unlockLevel", &IndicatorWorld::_unlockLevel)
        .Field("customLocationId", &IndicatorWorld::_customLocationId);
}

void IndicatorWorld::Initialize(IServiceProvider& services) {
    _event = services.GetService<IEvent>();
    _updateTask = services.GetService<IUpdateTask>();
    _timerTask = services.GetService<ITimerTask>();
    _locationService = services.GetService<Services::Abstraction::ILocationService>();
    _swarmService = services.GetService<Services::Abstraction::Swarm::ISwarmService>();
    for (const auto& billboard :
         GetSceneObject().GetComponentsInChildren<BillboardEffect>(Engine::Search::IncludeInactive)) {
        billboard->Initialize(services);
        // The first billboard found is the sign; further ones are just initialised.
        if (!_sign) _sign = &billboard->GetTransform();
    }
    if (_sign) _signHome = _sign->LocalPosition();
}

void IndicatorWorld::Setup() {
    _updateTask->RegisterUpdateTask({this, &IndicatorWorld::UpdateIndicator});
    _timerTask->StartLoopTimerTask({this, &IndicatorWorld::CheckTarget}, CHECK_TARGET_INTERVAL);
    ListenToEvent(_event, EEventType::OnIndicatorTargetStateChange,
                  Bind(this, &IndicatorWorld::OnIndicatorTargetStateChange));
    // Must come before CheckTarget, which chooses no target while this is false.
    IsActive = true;
    CheckTarget();
    ListenToEvent(_event, EEventType::OnAntUpgradeInGrid, Bind(this, &IndicatorWorld::OnAntUpgradeInGrid));
    CheckLevel(_swarmService->GetHighestAntInGrids());
}

std::optional<Vec3> IndicatorWorld::FindTarget() const {
    if (_indicatorType == EIndicatorType::NearestBoss) return _locationService->GetNearestBoss();
    if (_indicatorType != EIndicatorType::Nest) return std::nullopt;
    // The nearest nest that takes deliveries, outposts included.
    if (const Ref<Transform> nest = _locationService->GetNearestNest()) return nest->Position();
    return std::nullopt;
}

void IndicatorWorld::CheckTarget() {
    const std::optional<Vec3> previous = _targetPosition;
    _targetPosition = IsActive ? FindTarget() : std::nullopt;
    // For the same nest the flag stays as the events left it; a first or changed position looks it
    // up again.
    if (_indicatorType == EIndicatorType::Nest && _targetPosition &&
        (!previous || !ApproximatelyXZ(*previous, *_targetPosition))) {
        // Another nest has become the nearest: it is in view as it last said.
        std::erase(_announcedNests, nullptr);
        const auto announced = std::ranges::find_if(_announcedNests, [&](const auto& nest) {
            return ApproximatelyXZ(nest->IndicatorPosition(), *_targetPosition);
        });
        // A nest that has not announced itself isn't found and counts as out of view, so its arrow
        // shows.
        _isTargetVisible = announced != _announcedNests.end() && (*announced)->IsVisible();
    }
    if (_indicatorType == EIndicatorType::NearestBoss) {
        _isTargetVisible = _targetPosition &&
                           DistanceXZ(_locationService->PlayerTransform()->Position(), *_targetPosition) < BOSS_SIGHT;
    }
    // Activation comes first because UpdateIndicator returns early while the arrow is inactive.
    SetIndicatorActivation(_targetPosition && !_isTargetVisible);
    UpdateIndicator();  // Or it would appear for a frame as it was last seen.
}

void IndicatorWorld::CheckLevel(int level) { GetSceneObject().SetActive(level >= _unlockLevel); }

void IndicatorWorld::UpdateIndicator() {
    if (!_targetPosition || !IndicatorActivation()) return;
    const Transform& player = *_locationService->PlayerTransform();
    // The cast drops the fraction: 12.9 shows as 12.
    _distanceLabel->SetText(std::to_string(static_cast<int>(DistanceXZ(player.Position(), *_targetPosition))));
    // The object turns with the leader, so the yaw is added back. With a yaw of 90 and a target
    // along +x, the angle is 0 - 90 + 90 = 0, which is straight ahead on the object's y axis.
    const float yaw = Math::EulerAngles(player.Rotation()).y;
    _indicator->SetLocalEulerAngles({0, 0, Bearing(player.Position(), *_targetPosition) + DEGREE_OFFSET + yaw});
}

void IndicatorWorld::OnIndicatorTargetStateChange(Ref<IIndicatorTarget> target) {
    // Each nest is kept once, however often it changes state.
    if (_indicatorType == EIndicatorType::Nest && target && std::ranges::count(_announcedNests, target) == 0) {
        _announcedNests.push_back(target);
    }
    if (!_targetPosition || _indicatorType != EIndicatorType::Nest) return;
    // Just the flag changes here; the arrow itself follows at the next CheckTarget.
    if (ApproximatelyXZ(target->IndicatorPosition(), *_targetPosition)) _isTargetVisible = target->IsVisible();
}

void IndicatorWorld::OnAntUpgradeInGrid(const Vec3& /*point*/, int level) {
    // The merged ant need not be the highest, and need not be on the saved board yet.
    CheckLevel(std::max(level, _swarmService->GetHighestAntInGrids()));
}

}  // namespace UI::Indicator
