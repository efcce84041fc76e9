/*
 * Starts loading the pool configuration on construction, builds three pool groups when it arrives,
 * and then hands out and takes back pooled items by name. The groups stay empty optionals until
 * `LoadDone` runs, and the behaviour group, built last, is the sign that the other two exist too.
 * Items are activated when taken and deactivated when given back. Behaviours also get their
 * services from the initializer, in one pass before the first of them is taken.
 */
#include "resources/pools/PoolSystem.h"

#include "engine/core/Jobs.h"
#include "resources/pools/DefaultPoolResourceLoader.h"

namespace Korvane::PoolDomain::Core {

using Abstraction::IBehaviorInitializer;
using Abstraction::IPoolResources;
using Data::PoolManagerConfig;

namespace {

template <class Group>
Group& Loaded(std::optional<Group>& group) {
    if (!group) throw Engine::NullReferenceError("The pools are not loaded yet");
    return *group;
}

/// A record that cannot be used costs an error line and its own pool, no more.
template <class Group, class Record, class T>
void Build(std::optional<Group>& group, std::string name, const std::vector<Record>& records,
           Ref<T> Record::*original) {
    group.emplace(SceneObject::Create(std::move(name)).GetTransform());
    // The template's name is read inside the guarded call, so an error thrown there is handled
    // like one from `SetupGroup`.
    for (const Record& record : records) Log::Guard([&] { group->SetupGroup(record, (record.*original)->Name()); });
}

// A null item passes through, so callers can hand on the result of a lookup unchecked.
Component* Activate(Component* item) {
    if (item != nullptr) item->GetSceneObject().SetActive(true);
    return item;
}

}  // namespace

void PoolSystem::Describe(TypeBuilder<PoolSystem>& type) {
    type.Constructor<IBehaviorInitializer<std::string>&, IPoolResources*>();
}

PoolSystem::PoolSystem(IBehaviorInitializer<std::string>& initializer, IPoolResources* poolResources)
    : _initializer(&initializer) {
    // Only the built-in loader is given `LoadRefused`; a loader passed in reports through
    // `LoadDone` alone.
    DefaultPoolResourceLoader defaultLoader({this, &PoolSystem::LoadRefused});
    IPoolResources& loader = poolResources != nullptr ? *poolResources : defaultLoader;
    loader.LoadResourceAsync({this, &PoolSystem::LoadDone});
}

Task<> PoolSystem::WaitForLoading() {
    while (!_behaviorPool) {
        const Task<> pause = Engine::Delay(ResourceDomain::LOADING_POLL_INTERVAL);
        co_await pause;
    }
    // Checked after the wait, because a refusal is merely noted and does not itself end the loop.
    if (_refusal) throw Engine::ContentError(*_refusal);
    const Task<> loading = Engine::Jobs::Run(
        [initializer = _initializer, types = _behaviorPool->ItemsType()] { initializer->Loading(types); });
    co_await loading;
}

Routine PoolSystem::WaitForLoadingRoutine() {
    while (!_behaviorPool) co_await Engine::NextFrame();
    // Runs in place here, not as a job.
    _initializer->Loading(_behaviorPool->ItemsType());
}

void PoolSystem::SetupBehaviorInitialization() {
    if (IsBehaviorInit()) return;
    for (const std::string& key : Loaded(_behaviorPool).Keys()) {
        std::vector<Ref<Component>> items = _behaviorPool->Items().at(key).ToArray();
        // Copies destroyed while idle show up as null and must not reach the initializer.
        std::erase(items, nullptr);
        _initializer->InitializeBehaviors(key, items);
    }
    // Set last: if an initializer call throws, the next attempt goes through the keys again from
    // the start.
    _isBehaviorInit = true;
}

Component* PoolSystem::TakeComponent(std::string_view name, const TypeInfo& type) {
    return Activate(Loaded(_componentPoolString).GetItem(name, type));
}

Ref<SceneObject> PoolSystem::GetSceneObject(std::string_view name) {
    const Ref<SceneObject> item = Loaded(_sceneObjectPool).GetItem(name);
    if (item) item->SetActive(true);
    return item;
}

Component* PoolSystem::TakeBehavior(std::string_view name, const TypeInfo& type) {
    SetupBehaviorInitialization();
    // Needs no `Loaded` check, since the setup above throws while the group is missing and the
    // group is never reset.
    return Activate(_behaviorPool->GetItem(name, type, *_initializer));
}

void PoolSystem::AddSceneObject(SceneObject& item, std::string_view name) {
    item.SetActive(false);
    Loaded(_sceneObjectPool).AddItem(name, item);
}

void PoolSystem::AddGameBehavior(Component& item, std::string_view key) {
    item.GetSceneObject().SetActive(false);
    Loaded(_behaviorPool).AddItem(key, item);
}

void PoolSystem::AddGameBehavior(Abstraction::IPoolable& poolable) {
    auto* item = Cast<Component>(&poolable);
    if (item == nullptr) throw Engine::InvalidCastError("Only a component can be a pooled behaviour");
    AddGameBehavior(*item, poolable.PoolName());
}

void PoolSystem::AddGameComponent(Component& item, std::string_view key) {
    item.GetSceneObject().SetActive(false);
    Loaded(_componentPoolString).AddItem(key, item);
}

void PoolSystem::LoadDone(Ref<PoolManagerConfig> config) {
    // Stands in for a null configuration, so that empty groups are still built and the waits on
    // `_behaviorPool` can end.
    const PoolManagerConfig none;
    const PoolManagerConfig& pools = config ? *config : none;
    Build(_componentPoolString, "ComponentPool", pools.ComponentPool(), &Data::ComponentPoolData::Component);
    Build(_sceneObjectPool, "SceneObjectPool", pools.ObjectPool(), &Data::ObjectPoolData::Template);
    Build(_behaviorPool, "BehaviorPool", pools.BehaviorPool(), &Data::BehaviourPoolData::Behavior);
}

}  // namespace Korvane::PoolDomain::Core
