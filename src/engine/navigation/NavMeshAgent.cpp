#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/Crowd.h"
#include "engine/navigation/Route.h"

namespace Engine {

namespace {

constexpr float SAME_PLACE = 1e-3f;      ///< More than rounding through a parent's transform comes to.
constexpr float EASING_TIME = 0.18f;     ///< Seconds; it comes to a stop softly.
constexpr float SMOOTHING_TIME = 0.05f;  ///< Seconds; evens out a goal that moves in hops. Much more would overshoot.
constexpr float CREEP_SPEED = 0.25f;     ///< The easing goes no slower, or it would never arrive.
constexpr float REST_SPEED = 0.04f;      ///< Anything slower is no movement, so that a crowd falls still.
constexpr float TURNING_SPEED = 0.3f;    ///< At a slower pace it turns more slowly too.

Vec3 OnGround(const Vec3& vector) { return {vector.x, 0, vector.z}; }

}  // namespace

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.Field("speed", &NavMeshAgent::_speed)
        .Field("acceleration", &NavMeshAgent::_acceleration)
        .Field("angularSpeed", &NavMeshAgent::_angularSpeed)
        .Field("radius", &NavMeshAgent::_radius)
        .Field("priority", &NavMeshAgent::_priority)
        .Field("updateRotation", &NavMeshAgent::_updateRotation);
}

NavMeshAgent::NavMeshAgent() = default;
NavMeshAgent::~NavMeshAgent() = default;

bool NavMeshAgent::IsOnNavMesh() {
    if (!IsActiveAndEnabled() || !_route) return false;
    const Vec3 position = GetTransform().Position();
    const bool wasMoved = !(Math::SqrLength(position - _lastPosition) < SAME_PLACE * SAME_PLACE);
    if (wasMoved) Halt();
    if (wasMoved || _route->IsOutOfDate(_areaMask)) PlaceAt(position);
    return _route->IsOnMesh();
}

bool NavMeshAgent::Warp(const Vec3& position) {
    ResetPath();
    Halt();
    GetTransform().SetPosition(position);
    return IsOnNavMesh();
}

bool NavMeshAgent::SetDestination(const Vec3& destination) { return IsOnNavMesh() && _route->SetGoal(destination); }

Vec3 NavMeshAgent::Destination() { return HasPath() ? _route->End() : GetTransform().Position(); }

bool NavMeshAgent::HasPath() { return IsOnNavMesh() && _route->HasGoal(); }

float NavMeshAgent::RemainingDistance() { return HasPath() ? _route->NextLeg().remaining : 0; }

void NavMeshAgent::ResetPath() {
    if (_route) _route->ClearGoal();
}

void NavMeshAgent::OnEnable() {
    if (!_route) _route = std::make_unique<Route>();
    _lastPosition = Vec3(std::numeric_limits<float>::infinity());  // It finds its place when it is first asked.
    Crowd::Get().Add(*this);
}

void NavMeshAgent::OnDisable() {
    Crowd::Get().Remove(*this);
    ResetPath();
    Halt();
}

void NavMeshAgent::PlaceAt(const Vec3& position) {
    _route->Place(position, _areaMask);
    _lastPosition = _route->IsOnMesh() ? _route->Position() : position;
    GetTransform().SetPosition(_lastPosition);
}

Vec3 NavMeshAgent::Steer(float seconds) {
    if (!_route->HasGoal()) return _steering = Math::MoveTowards(_steering, {}, _acceleration * seconds);

    const Route::Leg& leg = _route->NextLeg();
    if (leg.remaining < SAME_PLACE) return _steering = {};
    // It plans to brake at half its acceleration, and keeps the other half for turning.
    const float brakingSpeed = std::sqrt(_acceleration * leg.remaining);
    const float speed = std::min({_speed, brakingSpeed, std::max(leg.remaining / EASING_TIME, CREEP_SPEED)});
    const Vec3 wanted = Math::Normalized(OnGround(leg.corner - _lastPosition)) * speed;
    const Vec3 smoothed = Math::Lerp(_steering, wanted, seconds / (seconds + SMOOTHING_TIME));
    _steering = Math::MoveTowards(_steering, smoothed, _acceleration * seconds);
    // In a long frame it must not overshoot.
    if (leg.remaining < speed * seconds) _steering = wanted * (leg.remaining / (speed * seconds));
    return _steering;
}

void NavMeshAgent::Advance(const Vec3& velocity, float seconds) {
    _velocity = {};
    const float restSpeed = std::min(REST_SPEED, _speed / 2);
    if (Math::SqrLength(velocity) < restSpeed * restSpeed) return;

    _route->MoveBy(velocity * seconds);
    const Vec3 from = std::exchange(_lastPosition, _route->Position());
    _velocity = OnGround(_lastPosition - from) / seconds;
    Transform& transform = GetTransform();
    transform.SetPosition(_lastPosition);

    // Being shoved aside or backwards does not turn it round.
    const float pace = glm::dot(_velocity, Math::Normalized(_steering));
    if (!_updateRotation || pace <= 0) return;
    const float maxDegrees = _angularSpeed * seconds * std::min(pace / TURNING_SPEED, 1.0f);
    transform.SetRotation(
        Math::RotateTowards(transform.Rotation(), Math::LookRotation(_velocity + _steering), maxDegrees));
}

void NavMeshAgent::Halt() { _steering = _velocity = {}; }

}  // namespace Engine
