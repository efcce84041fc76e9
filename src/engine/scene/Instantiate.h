#pragma once

#include <optional>

#include "engine/scene/Transform.h"

namespace Engine {

/// Where a copy goes.
struct Placement {
    Ref<Transform> parent;  ///< None puts it at the root of the active scene.
    /// In world space. Without them the copy has the original's local placement.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Copies a template, or any object, with all below it. The described fields are copied, and references within the
/// tree point into the copy. The copy has the original's name, and wakes inside this call if it is active.
SceneObject& InstantiateObject(const SceneObject& original, const Placement& placement);

/// For a copy that is made ahead of its use: it stays inactive, and nothing on it wakes.
SceneObject& InstantiateInactive(const SceneObject& original, const Placement& placement);

namespace Detail {

inline const SceneObject& ObjectOf(const SceneObject& object) { return object; }
inline const SceneObject& ObjectOf(const Component& component) { return component.GetSceneObject(); }

inline SceneObject& Counterpart(const SceneObject&, SceneObject& copy) { return copy; }
Component& Counterpart(const Component& original, SceneObject& copy);

}  // namespace Detail

/// Copies an object, or the object of a component, and returns the copy's counterpart of `original`.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = nullptr) {
    return static_cast<T&>(Detail::Counterpart(*original, InstantiateObject(Detail::ObjectOf(*original), {parent})));
}

template <class T>
Ref<T> Instantiate(Ref<T> original, const Vec3& position, const Quat& rotation, Ref<Transform> parent = nullptr) {
    SceneObject& copy = InstantiateObject(Detail::ObjectOf(*original), {parent, position, rotation});
    return static_cast<T&>(Detail::Counterpart(*original, copy));
}

}  // namespace Engine
