/*
 * Drives an ant while it has an enemy. Each update picks one of three behaviours: chewing if the
 * enemy is dead, running round it in circling mode, or else biting from the ant's own place on the
 * ring. Entry changes the agent's speed and radius and exit restores them, so the two must stay
 * paired. Walking lets the agent steer the ant's rotation, while biting and chewing take that over
 * through Face.
 */
#include "gameplay/swarm/follower/AttackState.h"

#include "engine/physics/Collider.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/swarm/AntParts.h"
#include "gameplay/swarm/manager/Formations.h"

namespace Managements::Gameplay::Swarm::Follower::FollowerStateMachine {

using Common::Extensions::VectorExtensions::DistanceXZ;

namespace {

constexpr int CIRCLE_POINTS = 10;
constexpr float CHARGE_SPEED_FACTOR = 1.2f;
constexpr float MAX_APPROACH_ANGLE = 45;  ///< Degrees round the enemy.
constexpr float OUTER_LANE = 0.7f;        ///< Beyond the ring.

/// Very large ants need circles that grow with them.
float CircleFactor(bool isAnticlockwise, float scale) {
    // At scale 3 the factors are 2 anticlockwise and 1.5 clockwise; up to scale 2 they are 0.8 and
    // 1.1, so the outer lane changes sides.
    if (scale > 2) return isAnticlockwise ? scale / 1.5f : scale * 0.5f;
    return isAnticlockwise ? 0.8f : 1.1f;
}

/// Where to head for a place on the ring, all from the enemy's position. The way to the far side leads round the
/// outside, since the enemy and the ants that got there first block the straight one.
Vec3 WayRound(const Vec3& ant, const Vec3& place) {
    // The sign tells which way round is shorter. An ant 90 degrees from a place at distance 2
    // heads for a point 45 degrees further on, at distance 2.7. Fight asks again each frame, so
    // the point moves ahead until the place is within 45 degrees.
    const float angle = glm::degrees(std::atan2(glm::cross(ant, place).y, glm::dot(ant, place)));
    if (std::abs(angle) <= MAX_APPROACH_ANGLE) return place;
    const Vec3 onwards = Math::Euler({0, std::copysign(MAX_APPROACH_ANGLE, angle), 0}) * Math::Normalized(ant);
    return onwards * (glm::length(place) + OUTER_LANE);
}

}  // namespace

AttackState::AttackState(IAntFollowerShare& ant)
    : FollowerState("AttackState", ant), _circlesAnticlockwise(Random::Value() < 0.5f) {}

void AttackState::OnEnterState(IState* /*pastState*/) {
    _nextAttackTime = 0;
    _circleRadius = CircleFactor(_circlesAnticlockwise, _ant.Scale()) * _ant.GetFollowerShareData().CircleRadius;
    _ant.DropItems();
    _ant.SetSpeedFactor(CHARGE_SPEED_FACTOR);
    // Read before it is shrunk, for the exit to put back: at a crowding of 0.5, a radius of 0.4
    // becomes 0.2 for the fight.
    _usualRadius = _ant.Agent()->AgentRadius();
    _ant.Agent()->SetRadius(_usualRadius * _ant.GetFollowerShareData().FightCrowding);

    const Ref<IEnemy> enemy = _ant.Enemy();
    // Returns only after the settings above, because the exit undoes them whether or not there was
    // an enemy.
    if (!enemy) return;
    if (_ant.HaveRotateToEnemy()) {
        WalkToNextCirclePoint(*enemy);
    } else {
        _circlePoint = 0;
        _ant.SetDestination(enemy->Position());
    }
}

void AttackState::OnStateUpdate() {
    IEnemy* enemy = _ant.Enemy();
    if (enemy == nullptr) return;
    if (enemy->IsDead()) {
        if (!enemy->IsBitten()) Chew(*enemy);
    } else if (_ant.HaveRotateToEnemy()) {
        Circle(*enemy);
    } else {
        Fight(*enemy);
    }
}

void AttackState::OnExitState(IState* /*newState*/) {
    _ant.Agent()->SetUpdateRotation(true);
    _ant.PlayAttackAnimation(false);
    _ant.PlayBiteAnimation(false);
    _ant.SetSpeedFactor(1);
    _ant.Agent()->SetRadius(_usualRadius);
}

void AttackState::Circle(const IEnemy& enemy) {
    _ant.Agent()->SetUpdateRotation(true);
    // The distance is not consulted while a path is pending, so that one arrival does not use up
    // several points.
    if (!_ant.Agent()->PathPending() && _ant.RemainingDistance() < enemy.Radius()) WalkToNextCirclePoint(enemy);
}

void AttackState::WalkToNextCirclePoint(const IEnemy& enemy) {
    // Point 3 of 10 gives 0.3 turns, or -0.3 clockwise. The cast comes before the division, which
    // would otherwise round down to 0.
    const float turns = static_cast<float>(_circlesAnticlockwise ? _circlePoint : -_circlePoint) / CIRCLE_POINTS;
    const float radius = _circleRadius * Random::Range(0.8f, 1.2f);
    _ant.SetDestination(enemy.Position() + Formations::PointOnRing(turns, radius));
    _circlePoint = (_circlePoint + 1) % CIRCLE_POINTS;
}

void AttackState::Fight(const IEnemy& enemy) {
    _ant.PlayBiteAnimation(false);  // It may come straight from a body.
    const Vec3 goal = enemy.Position() + _ant.EnemyOffset();
    // Within the enemy's radius of its place, the ant is near enough to bite; it need not stand on
    // the exact spot.
    if (DistanceXZ(_ant.Position(), goal) >= enemy.Radius()) {
        _ant.PlayAttackAnimation(false);
        _ant.SetDestination(enemy.Position() + WayRound(_ant.Position() - enemy.Position(), _ant.EnemyOffset()));
        _ant.Agent()->SetUpdateRotation(true);
        return;
    }

    _ant.SetDestination(goal);
    Face(enemy);
    _ant.PlayAttackAnimation(true);
    if (_nextAttackTime != 0 && Time::Now() <= _nextAttackTime) return;
    _ant.AudioEffect().PlaySound({ESwarmAudio::LeaderAttack1});
    _ant.AttackToEnemy();
    // Counted from this bite, so a late frame delays the next one instead of causing two in a row.
    // An attack speed of 2 halves the wait.
    _nextAttackTime = Time::Now() + AntParts::BASE_ATTACK_DURATION / _ant.SwarmData().SwarmAttackSpeed;
}

// Reach is measured from the carry point to the nearest point of the collider, so a long body can
// be chewed at any end.
void AttackState::Chew(IEnemy& body) {
    const Vec3 mouth = _ant.CarryPoint()->Position();
    const Vec3 goal = body.GetCollider().ClosestPoint(mouth);
    const bool isInReach = DistanceXZ(goal, mouth) < body.Radius();
    _ant.PlayAttackAnimation(false);
    _ant.PlayBiteAnimation(isInReach);
    if (!isInReach) {
        _ant.SetDestination(goal);
        _ant.Agent()->SetUpdateRotation(true);
        return;
    }
    _ant.Agent()->ResetPath();
    Face(body);
    body.TakeBite();
}

// With its own rotation left on, the agent would turn the ant along its path, against
// RotateToPoint.
void AttackState::Face(const IEnemy& enemy) {
    _ant.Agent()->SetUpdateRotation(false);
    _ant.RotateToPoint(enemy.Position());
}

}  // namespace Managements::Gameplay::Swarm::Follower::FollowerStateMachine
