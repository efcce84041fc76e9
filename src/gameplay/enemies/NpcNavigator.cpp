#include "gameplay/enemies/NpcNavigator.h"

#include "frame/common/VectorExtensions.h"

namespace Managements::Gameplay {

namespace {

constexpr float NEGLIGIBLE = 1e-5f;
/// A way is kept while its goal has moved by less than this share of the distance still to go: a goal that follows
/// a moving body shifts every frame, and a new way each frame would cost a search of the mesh for a turn of a degree
/// or two. Close to it, the share is small, and the way follows the goal again.
constexpr float KEPT_SHARE = 0.05f;

}  // namespace

void NpcNavigator::Describe(TypeBuilder<NpcNavigator>& type) {
    type.Field("agent", &NpcNavigator::_agent).Field("npcAnimator", &NpcNavigator::_npcAnimator);
}

void NpcNavigator::NavigateTo(const Vec3& target) {
    if (_agent->IsOnNavMesh()) StartNavigation(target);
}

bool NpcNavigator::IsReached() const { return _agent->IsOnNavMesh() && _agent->RemainingDistance() < _agent->Radius(); }

bool NpcNavigator::IsReachedToFinalDestination() const {
    using Common::Extensions::VectorExtensions::DistanceXZ;
    return DistanceXZ(GetTransform().Position(), _finalDestination) < _agent->Radius();
}

void NpcNavigator::ResetNavigator() {
    _agent->SetEnabled(true);
    _agent->SetIsStopped(true);
    _isNavigating = false;
}

void NpcNavigator::SetIsStopped(bool isStopped) {
    if (_agent->IsOnNavMesh()) _agent->SetIsStopped(isStopped);
    _agent->SetEnabled(!isStopped);
}

void NpcNavigator::Update() {
    if (!_agent->HasPath() || _agent->PathPending() || !_agent->IsOnNavMesh()) return;

    if (_isNavigating && IsReachedToFinalDestination()) _isNavigating = false;
    if (!_npcAnimator) return;
    if (IsReached()) {
        _npcAnimator->Idle();
    } else {
        const float speed = glm::length(_agent->Velocity());
        _npcAnimator->Move(speed > NEGLIGIBLE ? 1 : 0, speed);
    }
}

void NpcNavigator::StartNavigation(const Vec3& destination) {
    const float shift = Math::SqrLength(destination - _finalDestination);
    if (shift < NEGLIGIBLE * NEGLIGIBLE) return;
    if (_isNavigating && _agent->HasPath() && !_agent->IsStopped() &&
        shift < Math::SqrLength(KEPT_SHARE * (destination - GetTransform().Position()))) {
        return;
    }

    _finalDestination = destination;
    _agent->SetDestination(destination);
    SetIsStopped(false);
    _isNavigating = true;
}

}  // namespace Managements::Gameplay
