#pragma once

#include "engine/Prelude.h"

namespace Samples {

/// Wanders on the ground: walks straight to a random point within `radius` of the world's origin, then to the next.
class CircleMoverTest final : public Component {
public:
    static void Describe(TypeBuilder<CircleMoverTest>& type);

    Vec3 Target() const { return _target; }

private:
    void Start() override { PickNewTarget(); }
    void Update() override;
    void PickNewTarget();

    float _radius = 5;  ///< World units.
    float _speed = 2;   ///< World units a second.
    Vec3 _target{0};
};

}  // namespace Samples
