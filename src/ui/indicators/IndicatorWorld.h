#pragma once

#include <optional>

#include "engine/canvas/Label.h"
#include "frame/contracts/IIndicatorTarget.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/world/ILocationService.h"

namespace UI::Indicator {

/// An arrow beside the leader that shows the way and the distance to something that is out of view.
/// Its object turns with the leader and lies flat: its y axis is the leader's forward.
class IndicatorWorld final : public Component, public ISetuppable {
public:
    /// Only the nest and the nearest boss have a place.
    enum class EIndicatorType { Nest, NearestEnemySite, NearestBoss, CustomLocationId };

    static constexpr float CHECK_TARGET_INTERVAL = 1;  ///< Seconds.
    static constexpr float DEGREE_OFFSET = -90;        ///< The arrow points along y; angles start at x.

    static void Describe(TypeBuilder<IndicatorWorld>& type);

    /// Also initialises the billboards below it.
    void Initialize(IServiceProvider& services) override;
    void Setup() override;

    bool IsActive = false;  ///< While false it chooses no target.

    /// Whether the arrow is drawn.
    bool IsShown() const { return _indicator->GetSceneObject().ActiveInHierarchy(); }
    /// The sign beside the arrow, with the icon and the distance: a child of the arrow's turning object.
    Ref<Transform> Sign() const { return _sign; }
    /// Where the sign sits, on the arrow's line, unless another sign or the HUD is in the way.
    Vec3 SignHome() const { return _signHome; }

private:
    std::optional<Vec3> FindTarget() const;
    void CheckTarget();
    void CheckLevel(int level);
    void UpdateIndicator();
    /// Whether the arrow itself shows.
    bool IndicatorActivation() const { return _indicator->GetSceneObject().ActiveSelf(); }
    void SetIndicatorActivation(bool isActive) { _indicator->GetSceneObject().SetActive(isActive); }
    void OnIndicatorTargetStateChange(Ref<Services::Abstraction::Indicator::IIndicatorTarget> target);
    void OnAntUpgradeInGrid(const Vec3& point, int level);

    Ref<Transform> _indicator;
    Ref<Engine::Label> _distanceLabel;
    EIndicatorType _indicatorType = EIndicatorType::Nest;
    int _unlockLevel = 0;  ///< The swarm's rank from which the arrow exists.
    std::string _customLocationId;
    Ref<Transform> _sign;
    Vec3 _signHome{};

    std::optional<Vec3> _targetPosition;
    bool _isTargetVisible = false;
    /// The nests that have said whether they are in view, so that a new nearest one is known at once.
    std::vector<Ref<Services::Abstraction::Indicator::IIndicatorTarget>> _announcedNests;

    IEvent* _event = nullptr;
    IUpdateTask* _updateTask = nullptr;
    ITimerTask* _timerTask = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
    Services::Abstraction::Swarm::ISwarmService* _swarmService = nullptr;
};

/// The direction from one point to another on the ground plane, in degrees anticlockwise from the x axis.
float Bearing(const Vec3& from, const Vec3& to);

}  // namespace UI::Indicator
