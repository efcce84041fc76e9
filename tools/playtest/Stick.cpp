#include "playtest/Stick.h"

#include "engine/canvas/EventSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/swarm/VirtualJoystick.h"
#include "playtest/Pointer.h"

namespace Playtest {

using Common::Extensions::VectorExtensions::DistanceXZ;
using Common::Extensions::VectorExtensions::ToVector2XZ;
using Kind = Engine::PointerEvent::Kind;

namespace {

Vec2 Center() { return Engine::Screen::Size() * Vec2(0.5f, 0.35f); }

constexpr float STRAIGHT_DISTANCE = 1.5f;

}  // namespace

bool Stick::CanPress() {
    const auto hits = Engine::EventSystem::RaycastAll(Center());
    return !hits.empty() && hits.front()->GetComponentInParent<Fernhollow::UI::VirtualJoystick>();
}

void Stick::Push(const Vec3& direction) {
    const Vec2 center = Center();
    // A thumb that went down on something over the stick, such as a dim panel on its way out, is lifted; it goes down
    // again once the stick can be reached.
    if (_isHeld && !Fernhollow::UI::VirtualJoystick::IsHeld()) {
        Engine::Input::InjectPointer(Kind::Release, center, Pointer::STICK_FINGER);
        _isHeld = false;
        return;
    }
    const bool wasHeld = std::exchange(_isHeld, direction != Vec3());
    if (!wasHeld && !_isHeld) return;
    if (_isHeld && !wasHeld) Engine::Input::InjectPointer(Kind::Press, center, Pointer::STICK_FINGER);
    const Vec2 finger = center + Math::Normalized(ToVector2XZ(direction)) * 100.0f;
    Engine::Input::InjectPointer(wasHeld && !_isHeld ? Kind::Release : Kind::Move, finger, Pointer::STICK_FINGER);
}

void Stick::SteerAlong(const Vec3& from, const Vec3& goal) {
    // Close by, a thumb points straight at what it wants, as the way found may bend round the thing itself.
    if (DistanceXZ(goal, from) < STRAIGHT_DISTANCE) {
        Push(goal - from);
        return;
    }
    Engine::NavMesh::CalculatePath(from, goal, Engine::NavMesh::ALL_AREAS, _path);
    const auto next =
        std::ranges::find_if(_path.Corners, [&](const Vec3& corner) { return DistanceXZ(corner, from) > 0.3f; });
    Push((next != _path.Corners.end() ? *next : goal) - from);
}

}  // namespace Playtest
