#pragma once

#include "engine/scene/Instantiate.h"

/// Reuses copies of templates. A copy comes back as it was left, but for its placement and scale.
namespace Engine::ViewPool {

/// For a component on a pooled copy's root that wants to know when the copy is handed out and taken back.
class IPooledView {
public:
    virtual ~IPooledView() = default;
    /// After it was placed and activated.
    virtual void OnSpawn() = 0;
    /// Before it is deactivated.
    virtual void OnDespawn() = 0;
};

/// An idle copy of `original`, or a new one; placed like a new copy, and active.
SceneObject& SpawnObject(const SceneObject& original, const Placement& placement);

/// Deactivates a copy and takes it from its parent. An idle copy is left alone; an object that did not come from the
/// pool is taken from its parent and destroyed.
void Despawn(SceneObject& view);
inline void Despawn(const Component& view) { Despawn(view.GetSceneObject()); }

/// Pooled copies that are out, neither idle nor destroyed.
std::size_t HandedOutCount();

template <class T>
Ref<T> Spawn(Ref<T> original, Ref<Transform> parent = nullptr) {
    return static_cast<T&>(Detail::Counterpart(*original, SpawnObject(Detail::ObjectOf(*original), {parent})));
}

template <class T>
Ref<T> Spawn(Ref<T> original, const Vec3& position, const Quat& rotation, Ref<Transform> parent = nullptr) {
    SceneObject& copy = SpawnObject(Detail::ObjectOf(*original), {parent, position, rotation});
    return static_cast<T&>(Detail::Counterpart(*original, copy));
}

}  // namespace Engine::ViewPool
