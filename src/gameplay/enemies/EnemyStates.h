#pragma once

#include "gameplay/enemies/IEnemy.h"

namespace Services::Abstraction::Vibrate {
class IVibrationService;
}

/// What a living enemy does. The enemy owns its states, and they know it only as an `IEnemy`.
namespace Managements::Gameplay::Enemy::States {

using Services::Abstraction::IEnemy;
using Systems::StateMachine::Abstraction::IState;

inline constexpr float PATH_UPDATE_INTERVAL = 0.1f;  ///< Seconds between two aims of a chase or a flight.

/// Walks to a random point near its home, rests, and walks on.
class PatrolState final : public IState {
public:
    explicit PatrolState(IEnemy& enemy) : _enemy(enemy) {}

    std::string_view Id() const override { return "PatrolState"; }
    void OnEnterState(IState* pastState) override;
    void OnStateUpdate() override;
    void OnExitState(IState* /*newState*/) override {}

private:
    IEnemy& _enemy;
    double _nextMoveTime = 0;
    bool _isWaiting = false;  ///< For a walk to end.
};

class ChaseState final : public IState {
public:
    using IVibrationService = Services::Abstraction::Vibrate::IVibrationService;

    static constexpr float ATTACK_DISTANCE = 0.5f;  ///< How far short of the ant it aims.

    /// The vibration service may be null.
    ChaseState(IEnemy& enemy, IVibrationService* vibrationService)
        : _vibrationService(vibrationService), _enemy(enemy) {}

    std::string_view Id() const override { return "ChaseState"; }
    void OnEnterState(IState* pastState) override;
    void OnStateUpdate() override;
    void OnExitState(IState* /*newState*/) override {}

private:
    IVibrationService* _vibrationService;
    IEnemy& _enemy;
    double _nextPathUpdateTime = 0;
};

/// Stands, turns to its ant, and strikes while it faces it.
class AttackState final : public IState {
public:
    static constexpr float ROTATION_THRESHOLD = 50;  ///< Degrees off its facing up to which it strikes.

    explicit AttackState(IEnemy& enemy) : _enemy(enemy) {}

    std::string_view Id() const override { return "AttackState"; }
    void OnEnterState(IState* pastState) override;
    void OnStateUpdate() override;
    void OnExitState(IState* newState) override;

private:
    void WindUp() { _nextAttackTime = Time::Now() + _enemy.Data().AttackDelay(); }

    IEnemy& _enemy;
    double _nextAttackTime = 0;
};

/// Runs to the edge of its territory, on the side away from the ant.
class EscapeState final : public IState {
public:
    explicit EscapeState(IEnemy& enemy) : _enemy(enemy) {}

    std::string_view Id() const override { return "EscapeState"; }
    void OnEnterState(IState* pastState) override;
    void OnStateUpdate() override;
    void OnExitState(IState* /*newState*/) override {}

private:
    IEnemy& _enemy;
    double _nextPathUpdateTime = 0;
};

}  // namespace Managements::Gameplay::Enemy::States
