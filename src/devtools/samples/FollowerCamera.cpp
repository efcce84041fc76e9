#include "devtools/samples/FollowerCamera.h"

#include <limits>

namespace Samples {

void FollowerCamera::Describe(TypeBuilder<FollowerCamera>& type) {
    type.Field("target", &FollowerCamera::_target)
        .Field("offset", &FollowerCamera::_offset)
        .Field("smoothTime", &FollowerCamera::_smoothTime);
}

void FollowerCamera::LateUpdate() {
    if (!_target) return;
    Transform& transform = GetTransform();
    transform.SetPosition(Math::SmoothDamp(transform.Position(), _target->Position() + _offset, _velocity, _smoothTime,
                                           std::numeric_limits<float>::infinity(), Time::DeltaTime()));
}

}  // namespace Samples
