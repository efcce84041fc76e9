/*
 * Fills the three kinds of pool with inactive copies of their template and checks the type of a
 * copy before it is handed out.
 */
#include "resources/pools/Pools.h"

namespace Korvane::PoolDomain::Core {

SceneObjectPool::SceneObjectPool(Ref<SceneObject> objectToPool, int count, Ref<Transform> parent)
    : TemplatePool(objectToPool, parent) {
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> copy = Create();
        copy->SetActive(false);
        // `AddItem` searches the idle copies first, so filling takes quadratic time: 100 copies
        // cost 0 + 1 + ... + 99 = 4950 comparisons.
        AddItem(copy);
    }
}

ComponentPool::ComponentPool(Ref<Component> templateRef, int count, Ref<Transform> parent)
    : TemplatePool(templateRef, parent) {
    for (int i = 0; i < count; ++i) {
        const Ref<Component> copy = Create();
        copy->GetSceneObject().SetActive(false);
        AddItem(copy);
    }
}

BehaviorPool::BehaviorPool(Ref<Component> templateRef, int count, Ref<Transform> parent)
    : TemplatePool(templateRef, parent) {
    for (int i = 0; i < count; ++i) {
        const Ref<Component> copy = Create();
        // Must come before the deactivation, or copies of an inactive template would not have
        // woken when they are queued.
        copy->GetSceneObject().SetActive(true);
        copy->GetSceneObject().SetActive(false);
        AddItem(copy);
    }
}

void RequireType(const Component& item, const TypeInfo& type) {
    if (type.IsInstance(item)) return;
    throw Engine::InvalidCastError(
        fmt::format("The pool of {} holds a {}, not a {}", item.Name(), item.GetType().Name, type.Name));
}

void RequireNextType(const TemplatePool<Component>& pool, const TypeInfo& type) {
    const Ref<Component> idle = pool.OldestIdle();
    // Mirrors `GetItem`: without a usable idle copy the next one is made from the template, so the
    // template's type decides.
    RequireType(idle ? *idle : pool.Template(), type);
}

}  // namespace Korvane::PoolDomain::Core
