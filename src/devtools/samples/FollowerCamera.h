#pragma once

#include "engine/Prelude.h"

namespace Samples {

/// Trails a target after everything else has moved, easing in without overshooting.
class FollowerCamera final : public Component {
public:
    static void Describe(TypeBuilder<FollowerCamera>& type);

    /// None stops the following.
    void SetTarget(Ref<Transform> target) { _target = target; }

private:
    void LateUpdate() override;

    Ref<Transform> _target;
    Vec3 _offset{0};            ///< Added to the target's position.
    float _smoothTime = 0.15f;  ///< Seconds.
    Vec3 _velocity{0};          ///< The smoothing's, carried from frame to frame.
};

}  // namespace Samples
