/*
 * Holds local placements and derives world placements from them on demand. A setter only marks its
 * own transform as stale; a later read climbs through the parents, compares their versions and
 * rebuilds the matrices that are out of date. World setters convert into the parent's space and
 * then use the local setters. Changing the parent also moves the transform between sibling lists
 * and refreshes the activity of its object.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

std::uint64_t changeCount = 0;

// Works per axis: (6, 4, 5) by (2, 0, 5) gives 3, the y of `whereZero`, and 1.
Vec3 Divide(const Vec3& value, const Vec3& by, const Vec3& whereZero) {
    Vec3 result;
    for (int axis = 0; axis < 3; ++axis) result[axis] = by[axis] != 0 ? value[axis] / by[axis] : whereZero[axis];
    return result;
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
        .Field("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Field("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

void Transform::SetLocalPosition(const Vec3& position) {
    if (std::exchange(_localPosition, position) != position) Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale) {
    if (std::exchange(_localScale, scale) != scale) Invalidate();
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(_parent != nullptr ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(const Vec3& worldPoint) const {
    // The point is first brought into the parent's space, then this placement is undone in
    // reverse: position, rotation, scale. Unrotated at x = 10 with scale 2, a point at x = 14
    // becomes (14 - 10) / 2 = 2.
    const Vec3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    return Divide(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vec3(0));
}

std::uint64_t Transform::ChangeCount() { return changeCount; }

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(*this)) throw std::logic_error(Name() + " cannot go under itself");

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // Must be read before Attach, which clears a root's scene pointer when it goes under a parent.
    // Likewise the world placement above has to be taken while the old parent still applies.
    Scene& scene = GetSceneObject().GetScene();
    Detach();
    Attach(parent, scene);
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent of scale 2 becomes a local 3. Where the parent's scale
        // is 0 no local value could keep it, so the old local one stays.
        SetLocalScale(parent ? Divide(scale, parent->WorldScale(), _localScale) : scale);
    }
    GetSceneObject().RefreshActive();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Transform::Name);
    if (child == _children.end()) return nullptr;
    return slash == std::string_view::npos ? Ref<Transform>(*child) : (*child)->Find(path.substr(slash + 1));
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index is clamped after the removal, so the largest one allowed is the end of the
    // shortened list: with 4 siblings, 3.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent != nullptr ? _parent->_children : GetSceneObject()._scene->Roots;
}

void Transform::Attach(Transform* parent, Scene& scene) {
    _parent = parent;
    GetSceneObject()._scene = parent != nullptr ? nullptr : &scene;
    Siblings().push_back(this);
    Invalidate();
    OnParentChanged();
}

void Transform::Detach() {
    std::vector<Transform*>& siblings = Siblings();
    // Searches from the back. `base()` points one past the element found, hence the - 1. This
    // needs the old parent or scene still in place, so it runs before Attach.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Transform::Invalidate() {
    // Only the first change since the last rebuild counts, as no version can have been read in
    // between.
    if (!std::exchange(_isStale, true)) ++changeCount;
}

void Transform::RefreshMatrix() const {
    _localToWorld = Math::Compose(_localPosition, _localRotation, _localScale);
    if (_parent != nullptr) {
        _localToWorld = _parent->_localToWorld * _localToWorld;
        // Refresh has already updated the parent. Remembering its version here, and raising our
        // own below, is how a change travels down one level per read.
        _parentVersion = _parent->_version;
    }
    _isStale = false;
    ++_version;
}

}  // namespace Engine
