#include "engine/scene/SceneManager.h"

#include <algorithm>

namespace Engine {

SceneManager::SceneManager() {
    Application& application = Application::Current();
    application.Schedule(Phase::FixedUpdate,
                         {this, [this] { RunTick(Component::FIXED_UPDATE, &Component::FixedUpdate); }});
    application.Schedule(Phase::Update, {this, [this] { RunTick(Component::UPDATE, &Component::Update); }});
    application.Schedule(Phase::LateUpdate,
                         {this, [this] { RunTick(Component::LATE_UPDATE, &Component::LateUpdate); }});
    application.Schedule(Phase::Destruction, {this, &SceneManager::DestroyDoomed});
    application.FocusChanged.Add({this, &SceneManager::SendFocus});
    application.Quitting.Add({this, &SceneManager::SendQuit});
}

SceneManager::~SceneManager() = default;

void SceneManager::Shutdown() {
    while (!_objects.empty()) {  // An object may make others as it goes.
        UnloadAll();
        for (Transform* root : _dormant.Roots) Destroy(root->GetSceneObject());
        DestroyDoomed();
    }
}

Scene& SceneManager::ActiveScene() {
    const auto live = std::ranges::find_if(_scenes, &Scene::IsLive);
    return live != _scenes.end() ? **live : AddScene("Untitled", -1, {});
}

Ref<Scene> SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->IsLive && scene->Name == name) return *scene;
    }
    return nullptr;
}

Ref<SceneObject> SceneManager::FindWithTag(std::string_view tag) const {
    for (const Component* component : ActiveComponents()) {
        if (component->CompareTag(tag)) return component->GetSceneObject();
    }
    return nullptr;
}

Component* SceneManager::FindComponent(const TypeInfo& type) const {
    for (Component* component : ActiveComponents()) {
        if (type.IsInstance(*component)) return component;
    }
    return nullptr;
}

std::vector<Component*> SceneManager::ActiveComponents() const {
    std::vector<Component*> components;
    for (const auto& scene : _scenes) {
        for (const Transform* root : scene->Roots) {
            const SceneObject& object = root->GetSceneObject();
            if (object.ActiveInHierarchy()) object.CollectComponents(components, Search::ActiveOnly);
        }
    }
    return components;
}

SceneObject& SceneManager::CreateDormant(std::string name, const TypeInfo& transformType, Transform* dormantParent) {
    SceneObject& object = *_objects.emplace_back(new SceneObject(std::move(name), transformType));
    object._ownerSlot = _objects.size() - 1;
    object.GetTransform().Attach(dormantParent, _dormant);
    return object;
}

void SceneManager::Place(SceneObject& root, Transform* parent) {
    root.GetTransform().Detach();
    root.GetTransform().Attach(parent, ActiveScene());
    root.RefreshActive();
}

Scene& SceneManager::AddScene(std::string name, int buildIndex, std::span<SceneObject* const> roots) {
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>());
    scene.Name = std::move(name);
    scene.BuildIndex = buildIndex;
    scene.IsLive = true;

    // All are active before any wakes, so that each can find the others.
    std::vector<Component*> waking;
    for (SceneObject* root : roots) {
        root->GetTransform().Detach();
        root->GetTransform().Attach(nullptr, scene);
        root->SpreadActive(true, waking);
    }
    for (Component* component : waking) component->Refresh();
    return scene;
}

void SceneManager::Unload(Scene& scene) {
    scene.IsLive = false;
    for (const Transform* root : std::vector(scene.Roots)) root->GetSceneObject().RefreshActive();
}

void SceneManager::UnloadAll() {
    for (std::size_t i = _scenes.size(); i-- > 0;) Unload(*_scenes[i]);
}

std::size_t SceneManager::ListedCount() const {
    std::size_t count = 0;
    for (const auto& listed : _ticks) count += listed.size();
    return count;
}

void SceneManager::List(Component& component) {
    for (int tick = 0; tick < Component::TICK_COUNT; ++tick) {
        if (component._wantsTick[tick] && !std::exchange(component._isListed[tick], true)) {
            _ticks[tick].emplace_back(component);
        }
    }
}

void SceneManager::StartNewComponents() {
    std::vector<Ref<Component>>& starting = _ticks[Component::START];
    for (std::size_t i = 0; i < starting.size(); ++i) {
        Component* component = starting[i];
        if (component == nullptr) continue;
        component->_isListed[Component::START] = false;
        if (!component->_isLive) continue;
        component->_wantsTick[Component::START] = false;
        Log::Guard([component] { component->Start(); });
    }
    starting.clear();
}

void SceneManager::RunTick(Component::Tick tick, void (Component::*callback)()) {
    StartNewComponents();
    std::vector<Ref<Component>>& listed = _ticks[tick];
    bool isSettled = true;  // Every component on the list still wants this tick.
    for (std::size_t i = 0, count = listed.size(); i < count; ++i) {
        Component* component = listed[i];
        if (component != nullptr && component->_isLive && !component->_wantsTick[Component::START]) {
            Log::Guard([&] { (component->*callback)(); });
        }
        // Told now, while the component is at hand: the list is swept only when one has left it. One that a later
        // callback takes off is found in the next tick.
        component = listed[i];
        isSettled = isSettled && component != nullptr && component->_isLive && component->_wantsTick[tick];
    }
    if (isSettled) return;
    std::erase_if(listed, [tick](Component* component) {
        if (component == nullptr) return true;
        component->_isListed[tick] = component->_isLive && component->_wantsTick[tick];
        return !component->_isListed[tick];
    });
}

void SceneManager::SendFocus(bool hasFocus) {
    for (Component* component : ActiveComponents()) Log::Guard([&] { component->OnApplicationFocus(hasFocus); });
}

void SceneManager::SendQuit() {
    for (Component* component : ActiveComponents()) Log::Guard([&] { component->OnApplicationQuit(); });
}

void SceneManager::DestroyDoomed() {
    for (const auto& scene : _scenes) {
        if (scene->IsLive) continue;
        for (const Transform* root : scene->Roots) Destroy(root->GetSceneObject());
    }
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (component != nullptr) DestroyNow(*component);
        }
        for (SceneObject* object : std::exchange(_doomedObjects, {})) {
            if (object != nullptr) DestroyNow(*object);
        }
    }
    std::erase_if(_scenes, [](const auto& scene) { return !scene->IsLive && scene->Roots.empty(); });
}

void SceneManager::DestroyNow(Component& component) {
    component.SetEnabled(false);
    if (component._isAwake) Log::Guard([&] { component.OnDestroy(); });
    auto& siblings = component.GetSceneObject()._components;
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> dying = std::move(*owner);
    siblings.erase(owner);
}

void SceneManager::DestroyNow(SceneObject& object) {
    object.SetActive(false);
    std::vector<Component*> components;
    object.CollectComponents(components, Search::IncludeInactive);
    for (Component* component : components) {
        if (component->_isAwake) Log::Guard([component] { component->OnDestroy(); });
    }
    Release(object);
}

void SceneManager::Release(SceneObject& object) {
    Transform& transform = object.GetTransform();
    while (!transform._children.empty()) Release(transform._children.back()->GetSceneObject());
    transform.Detach();

    const std::size_t slot = object._ownerSlot;
    std::swap(_objects[slot], _objects.back());
    _objects[slot]->_ownerSlot = slot;
    _objects.pop_back();
}

}  // namespace Engine
