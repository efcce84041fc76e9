#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;

/// A piece of behaviour or data on a scene object.
///
/// It wakes when its object is first active, inside the call that creates or activates the object, with its fields
/// already set; and it starts before its first update. An exception from a callback is logged and the frame goes on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// These three are not available in the constructor.
    SceneObject& GetSceneObject() const { return *_object; }
    Transform& GetTransform() const { return *_transform; }
    const TypeInfo& GetType() const { return *_type; }

    /// The name of its object.
    const std::string& Name() const { return _object->Name(); }
    bool CompareTag(std::string_view tag) const { return _object->CompareTag(tag); }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return _object->GetComponentInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }

    /// Runs the routine up to its first wait. Deactivating the object stops it; an inactive object refuses it.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Sent by physics and rendering to every component of the object concerned.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that woke.
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneManager;
    friend class SceneObject;
    friend void Destroy(Component& component);

    enum Tick : std::uint8_t { START, FIXED_UPDATE, UPDATE, LATE_UPDATE, TICK_COUNT };

    // A class that does not override one of these opts out at the first call, and costs nothing from then on.
    virtual void FixedUpdate() { _wantsTick[FIXED_UPDATE] = false; }
    virtual void Update() { _wantsTick[UPDATE] = false; }
    virtual void LateUpdate() { _wantsTick[LATE_UPDATE] = false; }

    /// Sends whichever of `Awake`, `OnEnable` and `OnDisable` its state now calls for.
    void Refresh();

    SceneObject* _object = nullptr;
    Transform* _transform = nullptr;  ///< Its object's, kept here: the walks of many components need it alone.
    const TypeInfo* _type = nullptr;
    std::array<bool, TICK_COUNT> _wantsTick{true, true, true, true};
    std::array<bool, TICK_COUNT> _isListed{};
    bool _enabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _isDoomed = false;
    bool _hostsRoutines = false;
};

/// Removes the component at the end of the frame. `GetComponent` no longer finds it from now on.
void Destroy(Component& component);

}  // namespace Engine
