#include "devtools/samples/CircleMoverTest.h"

namespace Samples {

void CircleMoverTest::Describe(TypeBuilder<CircleMoverTest>& type) {
    type.Field("radius", &CircleMoverTest::_radius).Field("speed", &CircleMoverTest::_speed);
}

void CircleMoverTest::Update() {
    Transform& transform = GetTransform();
    const Vec3 toTarget = _target - transform.Position();
    if (Math::SqrLength(toTarget) > 0.001f) transform.SetRotation(Math::LookRotation(toTarget));
    transform.SetPosition(Math::MoveTowards(transform.Position(), _target, _speed * Time::DeltaTime()));
    if (glm::distance(transform.Position(), _target) < 0.1f) PickNewTarget();
}

void CircleMoverTest::PickNewTarget() {
    const Vec2 point = Random::InsideUnitCircle();
    _target = Vec3(point.x * _radius, 0, point.y * _radius);
}

}  // namespace Samples
