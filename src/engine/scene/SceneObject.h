#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Layer.h"

namespace Engine {

class Component;
class Transform;
struct Scene;

enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene: a transform and further components. The scene owns it; everyone else holds a `Ref`.
class SceneObject final : public Object {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// A new, empty, active object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, Ref<Transform> parent = nullptr);
    /// The same with a `RectTransform`.
    static SceneObject& CreateRect(std::string name, Ref<Transform> parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    /// While this stays the same, so does the layer of every object.
    static std::uint64_t LayerChangeCount();

    bool ActiveSelf() const { return _activeSelf; }
    /// Whether it and all its ancestors are active. Never true for a template.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const;
    /// The names from its root down to it, joined by slashes.
    std::string Path() const;

    /// On an active object the component wakes inside this call.
    Component& AddComponent(const TypeInfo& type);
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }

    /// The first component of that class or interface, or null.
    Component* FindComponent(const TypeInfo& type) const;
    template <class T>
    Ref<T> GetComponent() const {
        return Cast<T>(FindComponent(TypeOf<T>()));
    }

    /// On this object or below it, depth first. This object is searched even when it is inactive.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return Cast<T>(FindComponentBelow(TypeOf<T>(), search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Component*> components;
        CollectComponents(components, search);
        std::vector<Ref<T>> found;
        for (Component* component : components) {
            if (T* match = Cast<T>(component)) found.emplace_back(match);
        }
        return found;
    }

    /// On this object or above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return Cast<T>(FindComponentAbove(TypeOf<T>()));
    }

    /// The transform comes first.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// Calls `message` with each component that is a `T`, as the engine sends a callback.
    template <class T = Component, class Message>
    void Send(Message message) const {
        for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
            if (T* receiver = Cast<T>(_components[i].get())) Log::Guard([&] { message(*receiver); });
        }
    }

private:
    friend class SceneManager;
    friend class Transform;
    friend void Destroy(SceneObject& object);

    SceneObject(std::string name, const TypeInfo& transformType);

    Component* FindComponentBelow(const TypeInfo& type, Search search) const;
    Component* FindComponentAbove(const TypeInfo& type) const;
    void CollectComponents(std::vector<Component*>& components, Search search) const;

    /// Brings `ActiveInHierarchy` up to date here and below, then tells the components.
    void RefreshActive();
    void SpreadActive(bool isParentActive, std::vector<Component*>& affected);

    std::string _name;
    std::string _tag;
    Layer _layer;
    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;     ///< Set on roots only.
    std::size_t _ownerSlot = 0;  ///< Its place in the scene manager's list.
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isDoomed = false;
};

/// Destroys the object and all below it at the end of the frame.
void Destroy(SceneObject& object);

}  // namespace Engine
