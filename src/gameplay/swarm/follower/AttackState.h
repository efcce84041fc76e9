#pragma once

#include "gameplay/swarm/follower/FollowerStates.h"

namespace Managements::Gameplay::Swarm::Follower::FollowerStateMachine {

/// Bites its enemy from its place on the ring around it, and chews it once it is dead.
class AttackState final : public FollowerState {
public:
    explicit AttackState(IAntFollowerShare& ant);

    void OnEnterState(IState* pastState) override;
    void OnStateUpdate() override;
    void OnExitState(IState* newState) override;

private:
    void Circle(const IEnemy& enemy);
    void WalkToNextCirclePoint(const IEnemy& enemy);
    void Fight(const IEnemy& enemy);
    void Chew(IEnemy& body);
    void Face(const IEnemy& enemy);

    bool _circlesAnticlockwise;  ///< The two directions have different radii, so that their runners do not collide.
    float _usualRadius = 0;      ///< Of the agent.
    float _circleRadius = 0;
    int _circlePoint = 0;
    double _nextAttackTime = 0;  ///< 0 for at once.
};

}  // namespace Managements::Gameplay::Swarm::Follower::FollowerStateMachine
