#pragma once

#include <optional>
#include <string>

#include "resources/pools/IPool.h"
#include "resources/pools/IPoolResources.h"
#include "resources/pools/PoolGroups.h"

namespace Korvane::PoolDomain::Core {

/// Using a pool before its configuration has arrived throws. A damaged configuration fails the loading.
class PoolSystem final : public Object, public Abstraction::IPool {
public:
    static void Describe(TypeBuilder<PoolSystem>& type);

    /// Without `poolResources` the configuration is the built-in "PoolConfig".
    PoolSystem(Abstraction::IBehaviorInitializer<std::string>& initializer, Abstraction::IPoolResources* poolResources);

    Task<> WaitForLoading();
    Routine WaitForLoadingRoutine();

    void SetupBehaviorInitialization() override;
    Ref<SceneObject> GetSceneObject(std::string_view name) override;
    void AddSceneObject(SceneObject& item, std::string_view name) override;
    void AddGameBehavior(Component& item, std::string_view key) override;
    void AddGameBehavior(Abstraction::IPoolable& poolable) override;
    void AddGameComponent(Component& item, std::string_view key) override;

private:
    Component* TakeComponent(std::string_view name, const TypeInfo& type) override;
    Component* TakeBehavior(std::string_view name, const TypeInfo& type) override;

    void LoadDone(Ref<Data::PoolManagerConfig> config);
    void LoadRefused(const std::string& refusal) { _refusal = refusal; }
    bool IsBehaviorInit() const { return _isBehaviorInit; }

    Abstraction::IBehaviorInitializer<std::string>* _initializer;
    std::optional<SceneObjectPoolGroup<std::string>> _sceneObjectPool;
    std::optional<BehaviorPoolGroup<std::string>> _behaviorPool;  ///< The last to be built.
    std::optional<ComponentPoolGroup<std::string>> _componentPoolString;
    bool _isBehaviorInit = false;
    std::optional<std::string> _refusal;  ///< Why the configuration was refused, if it was.
};

}  // namespace Korvane::PoolDomain::Core
