#pragma once

#include "engine/navigation/NavMeshAgent.h"
#include "gameplay/enemies/INpcAnimator.h"
#include "gameplay/enemies/INpcNavigator.h"

namespace Managements::Gameplay {

/// Steers the navigation agent of an enemy or a follower, and tells its animator how fast it goes.
class NpcNavigator final : public Component, public Services::Abstraction::INpcNavigator {
public:
    static constexpr float SPEED_MULT = 1.15f;

    static void Describe(TypeBuilder<NpcNavigator>& type);

    float MaxSpeed() const override { return _agent->Speed(); }
    float AgentRadius() const override { return _agent->Radius(); }
    Vec3 Velocity() const override { return _agent->Velocity(); }
    bool IsNavigating() const override { return _isNavigating; }
    int AreaMask() const override { return _agent->AreaMask(); }

    void NavigateTo(const Vec3& target) override;
    bool IsReached() const override;
    bool IsReachedToFinalDestination() const override;
    void SetSpeed(float speed) override { _agent->SetSpeed(speed * SPEED_MULT); }
    void ResetNavigator() override;
    void SetAreaMask(int areaMask) override { _agent->SetAreaMask(areaMask); }
    void SetRadius(float radius) override { _agent->SetRadius(radius); }

    float RemainingDistance() const { return _agent ? _agent->RemainingDistance() : 0; }
    bool PathPending() const { return _agent && _agent->PathPending(); }
    /// A stopped navigator's agent is disabled, so that nobody has to walk around it.
    void SetIsStopped(bool isStopped);
    void ResetPath() { _agent->ResetPath(); }
    void SetUpdateRotation(bool value) { _agent->SetUpdateRotation(value); }

private:
    void Update() override;
    void StartNavigation(const Vec3& destination);

    Ref<Engine::NavMeshAgent> _agent;
    Ref<Services::Abstraction::INpcAnimator> _npcAnimator;  ///< Followers have none.
    bool _isNavigating = false;
    Vec3 _finalDestination;
};

}  // namespace Managements::Gameplay
