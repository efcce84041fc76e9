#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A group of root objects that are loaded and unloaded together.
struct Scene final : Object {
    std::string Name;
    int BuildIndex = -1;  ///< Its place in the content's list of scenes; -1 if it is not listed.
    bool IsLive = false;  ///< Only in a live scene are objects active.
    std::vector<Transform*> Roots;
};

/// Owns every scene object, and sends the components their callbacks.
class SceneManager final : public Subsystem {
public:
    static SceneManager& Get() { return Application::System<SceneManager>(); }

    SceneManager();
    ~SceneManager() override;
    void Shutdown() override;

    /// Where new root objects go: the oldest scene that is loaded. There is always one.
    Scene& ActiveScene();
    Ref<Scene> FindScene(std::string_view name) const;

    /// The first active object with that tag, in the order of the scenes and their trees.
    Ref<SceneObject> FindWithTag(std::string_view tag) const;
    /// The first component of that class or interface on an active object, in the same order.
    template <class T>
    Ref<T> FindComponent() const {
        return Cast<T>(FindComponent(TypeOf<T>()));
    }

    /// For loading and copying: an object that is in no live scene, like a template, so that nothing on it wakes.
    SceneObject& CreateDormant(std::string name, const TypeInfo& transformType, Transform* dormantParent);
    /// Moves a dormant root under `parent`, or into the active scene, with its local placement. It wakes there.
    void Place(SceneObject& root, Transform* parent);
    /// Makes a scene of dormant roots, which wake in order.
    Scene& AddScene(std::string name, int buildIndex, std::span<SceneObject* const> roots);
    /// Deactivates the scene's objects now, and destroys them and the scene at the end of the frame.
    void Unload(Scene& scene);
    void UnloadAll();

    std::size_t ObjectCount() const { return _objects.size(); }
    /// The places on the lists of the callbacks: a component's for each that it wants, and those of components that
    /// have left a list since its last round.
    std::size_t ListedCount() const;

private:
    friend class Component;
    friend class SceneObject;
    friend void Destroy(Component& component);
    friend void Destroy(SceneObject& object);

    Component* FindComponent(const TypeInfo& type) const;
    std::vector<Component*> ActiveComponents() const;

    /// Puts a component that has become live on the lists of the callbacks that it wants.
    void List(Component& component);
    void StartNewComponents();
    void RunTick(Component::Tick tick, void (Component::*callback)());
    void SendFocus(bool hasFocus);
    void SendQuit();

    void DestroyDoomed();
    void DestroyNow(Component& component);
    void DestroyNow(SceneObject& object);
    void Release(SceneObject& object);

    Scene _dormant;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::array<std::vector<Ref<Component>>, Component::TICK_COUNT> _ticks;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Component*> _affected;  ///< Scratch space for activation.
};

}  // namespace Engine
