/*
 * Keeps each scene object's components and its two activity flags, and answers searches up and
 * down the tree through the transforms. New objects start dormant and are then placed, so their
 * components wake with parent and scene already settled. A change of activity runs in two passes:
 * SpreadActive updates the flags of the whole branch, then RefreshActive tells the affected
 * components. Destruction is only queued here, on a list that the scene manager owns.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {

SceneObject& CreatePlaced(std::string name, const TypeInfo& transformType, Transform* parent) {
    SceneManager& scenes = SceneManager::Get();
    SceneObject& object = scenes.CreateDormant(std::move(name), transformType, nullptr);
    scenes.Place(object, parent);
    return object;
}

// Shared by all objects, so that one comparison can tell a reader whether any layer has changed.
std::uint64_t layerChangeCount = 0;

}  // namespace

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Field("name", &SceneObject::_name)
        .Field("tag", &SceneObject::_tag)
        .Field("layer", &SceneObject::GetLayer, &SceneObject::SetLayer)
        .Field("active", &SceneObject::ActiveSelf, &SceneObject::SetActive);
}

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(_layer, layer) != layer) ++layerChangeCount;
}

std::uint64_t SceneObject::LayerChangeCount() { return layerChangeCount; }

SceneObject& SceneObject::Create(std::string name, Ref<Transform> parent) {
    return CreatePlaced(std::move(name), TypeOf<Transform>(), parent);
}

SceneObject& SceneObject::CreateRect(std::string name, Ref<Transform> parent) {
    return CreatePlaced(std::move(name), TypeOf<RectTransform>(), parent);
}

SceneObject::SceneObject(std::string name, const TypeInfo& transformType) : _name(std::move(name)) {
    _transform = &static_cast<Transform&>(AddComponent(transformType));
}

SceneObject::~SceneObject() {
    while (!_components.empty()) _components.pop_back();  // The transform last.
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

// Climbs to the root, because below a root `_scene` is null and only the root's pointer can be
// followed.
Scene& SceneObject::GetScene() const {
    const Transform* parent = _transform->Parent();
    return parent != nullptr ? parent->GetSceneObject().GetScene() : *_scene;
}

std::string SceneObject::Path() const {
    const Transform* parent = _transform->Parent();
    return parent != nullptr ? parent->GetSceneObject().Path() + "/" + _name : _name;
}

// The constructor calls this while `_transform` is still null, which lets the first transform
// through; any later one is refused. The check of IsComponent comes before creation because the
// static_cast relies on it.
Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!type.IsComponent) throw InvalidCastError(type.FullName + " is not a component");
    std::unique_ptr<Component> created(static_cast<Component*>(type.Create().release()));
    if (_transform != nullptr && Cast<Transform>(created.get()) != nullptr) {
        throw std::logic_error("An object has only one transform");
    }
    Component& component = *_components.emplace_back(std::move(created));
    component._object = this;
    component._transform = _transform != nullptr ? _transform : Cast<Transform>(&component);  // The first is its own.
    component._type = &type;
    // This comes after the three links are set, because the component may wake inside the call and
    // ask for its object or transform.
    component.Refresh();
    return component;
}

Component* SceneObject::FindComponent(const TypeInfo& type) const {
    for (const auto& component : _components) {
        if (!component->_isDoomed && type.IsInstance(*component)) return component.get();
    }
    return nullptr;
}

Component* SceneObject::FindComponentBelow(const TypeInfo& type, Search search) const {
    if (Component* own = FindComponent(type)) return own;
    for (const Transform* child : _transform->Children()) {
        const SceneObject& object = child->GetSceneObject();
        // Skipping an inactive child skips its whole branch. Only the child's own flag is tested,
        // so a search that starts inside an inactive branch still works.
        if (search == Search::ActiveOnly && !object._activeSelf) continue;
        if (Component* found = object.FindComponentBelow(type, search)) return found;
    }
    return nullptr;
}

Component* SceneObject::FindComponentAbove(const TypeInfo& type) const {
    for (const Transform* at = _transform; at != nullptr; at = at->Parent()) {
        if (Component* found = at->GetSceneObject().FindComponent(type)) return found;
    }
    return nullptr;
}

void SceneObject::CollectComponents(std::vector<Component*>& components, Search search) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const Transform* child : _transform->Children()) {
        const SceneObject& object = child->GetSceneObject();
        if (search == Search::IncludeInactive || object._activeSelf) object.CollectComponents(components, search);
    }
}

void SceneObject::RefreshActive() {
    // Callbacks may activate other objects, so the shared list is used as a stack.
    std::vector<Component*>& affected = SceneManager::Get()._affected;
    // Entries before `first` belong to calls that are still running further out. If an outer call
    // has listed 3 components and one of them activates another object, the inner call starts at
    // 3, handles only its own entries and shrinks the list back to 3. Indices are used because a
    // nested call may grow the vector and move its storage.
    const std::size_t first = affected.size();
    const Transform* parent = _transform->Parent();
    SpreadActive(parent != nullptr ? parent->GetSceneObject()._activeInHierarchy : _scene->IsLive, affected);
    for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->Refresh();
    affected.resize(first);
}

void SceneObject::SpreadActive(bool isParentActive, std::vector<Component*>& affected) {
    const bool active = isParentActive && _activeSelf;
    // If the result here is unchanged, nothing below can have changed either, so the walk stops.
    // Switching on a child of an inactive parent ends here at once: false before, false after.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const Transform* child : _transform->Children()) child->GetSceneObject().SpreadActive(active, affected);
}

void Destroy(SceneObject& object) {
    // The flag lets the object onto the list once, however often it is destroyed before the list
    // is worked off.
    if (!std::exchange(object._isDoomed, true)) SceneManager::Get()._doomedObjects.emplace_back(object);
}

}  // namespace Engine
