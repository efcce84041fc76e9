/*
 * Builds a ring of points in the line renderer's local space and lays it flat in the world after
 * each frame's updates. Awake fetches the renderer and builds the first ring; SetRadius rebuilds
 * it later.
 */
#include "gameplay/swarm/CircleDashedLine.h"

#include "engine/render/LineRenderer.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/swarm/manager/Formations.h"

namespace Managements::Gameplay::Swarm {

namespace {

constexpr int SEGMENTS_PER_UNIT = 36;  ///< Of radius; also the fewest.
constexpr float SHARE_OF_RANGE = 0.8f;
constexpr Vec3 LYING_FLAT{90, 0, 0};

}  // namespace

void CircleDashedLine::Describe(TypeBuilder<CircleDashedLine>& type) {
    type.Field("radius", &CircleDashedLine::_radius).Field("_offsetY", &CircleDashedLine::_offsetY);
}

// A range of 10 gives a radius of 8. Before Awake the radius is only stored, and Awake then builds
// from it.
void CircleDashedLine::SetRadius(float range) {
    if (range <= 1) return;
    _radius = range * SHARE_OF_RANGE;
    if (_lineRenderer) BuildCircle();
}

void CircleDashedLine::SetEnabled(bool isEnabled) { _lineRenderer->SetEnabled(isEnabled); }

void CircleDashedLine::Awake() {
    _lineRenderer = GetComponent<Engine::LineRenderer>();
    BuildCircle();
}

void CircleDashedLine::LateUpdate() {
    Transform& transform = GetTransform();
    // Set in world terms every frame, so that a parent's turning or climbing does not tilt or lift
    // the ring.
    transform.SetRotation(Math::Euler(LYING_FLAT));
    transform.SetPosition(Common::Extensions::VectorExtensions::ToVectorXZ(transform.Position(), _offsetY));
}

void CircleDashedLine::BuildCircle() {
    // A radius of 5 gives 180 segments; 0.5 would give 18 and is raised to 36.
    const int segments = std::max(SEGMENTS_PER_UNIT, static_cast<int>(_radius * SEGMENTS_PER_UNIT));
    _lineRenderer->SetUseWorldSpace(false);
    _lineRenderer->SetLoop(true);
    _lineRenderer->SetPositionCount(segments + 1);
    for (int i = 0; i <= segments; ++i) {
        const Vec3 point = Formations::PointOnRing(static_cast<float>(i) / static_cast<float>(segments), _radius);
        // The ring's x and z become local x and y, the plane that the 90 degree turn lays on the
        // ground.
        _lineRenderer->SetPosition(i, {point.x, point.z, 0});
    }
}

}  // namespace Managements::Gameplay::Swarm
