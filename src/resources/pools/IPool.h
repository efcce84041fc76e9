#pragma once

#include <string_view>

#include "engine/Prelude.h"
#include "resources/pools/IPoolable.h"

namespace Korvane::PoolDomain::Abstraction {

/// Reusable copies of the templates in "PoolConfig", by the name of the template. A copy is handed out active and must
/// be given back once. A key without a pool writes an error line and gives null; a copy that is no `T` throws.
class IPool {
public:
    virtual ~IPool() = default;

    /// Hands their services to the behaviours that were made in advance. The first `GetGameBehavior` does it too.
    virtual void SetupBehaviorInitialization() = 0;

    template <class T>
    Ref<T> GetGameComponent(std::string_view name) {
        return Cast<T>(TakeComponent(name, TypeOf<T>()));
    }
    virtual Ref<SceneObject> GetSceneObject(std::string_view name) = 0;
    template <class T>
    Ref<T> GetGameBehavior(std::string_view name) {
        return Cast<T>(TakeBehavior(name, TypeOf<T>()));
    }

    virtual void AddSceneObject(SceneObject& item, std::string_view name) = 0;
    virtual void AddGameBehavior(Component& item, std::string_view key) = 0;
    /// Under its `PoolName`.
    virtual void AddGameBehavior(IPoolable& poolable) = 0;
    virtual void AddGameComponent(Component& item, std::string_view key) = 0;

private:
    virtual Component* TakeComponent(std::string_view name, const TypeInfo& type) = 0;
    virtual Component* TakeBehavior(std::string_view name, const TypeInfo& type) = 0;
};

}  // namespace Korvane::PoolDomain::Abstraction
