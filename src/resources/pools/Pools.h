#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/Prelude.h"
#include "engine/scene/Instantiate.h"
#include "resources/pools/IInitializable.h"

namespace Korvane::PoolDomain::Core {

/// The idle copies of one template, first in, first out. Taking and giving back allocate nothing once it has grown.
template <class T>
class TemplatePool {
public:
    /// The oldest idle copy, left in the queue; null if there is none or it has been destroyed.
    Ref<T> OldestIdle() const { return _first == _queue.size() ? nullptr : _queue[_first]; }

    /// The oldest idle copy; null if there is none or it has been destroyed.
    Ref<T> TakeIdle() {
        if (_first == _queue.size()) return nullptr;
        const Ref<T> item = _queue[_first++];
        if (2 * _first >= _queue.size()) {
            _queue.erase(_queue.begin(), _queue.begin() + static_cast<std::ptrdiff_t>(std::exchange(_first, 0)));
        }
        return item;
    }

    /// A new copy, where the template is in the world.
    Ref<T> Create() const {
        const Transform& placement = _template->GetTransform();
        return Engine::Instantiate(_template, placement.Position(), placement.Rotation(), _parent);
    }

    Ref<T> GetItem() {
        const Ref<T> idle = TakeIdle();
        return idle ? idle : Create();
    }

    /// A copy that is idle already is not queued again, so that it is never handed to two users.
    void AddItem(Ref<T> item) {
        if (!IsIdle(*item)) _queue.push_back(item);
    }
    bool IsIdle(const T& item) const {
        return std::ranges::any_of(Idle(), [&](const Ref<T>& idle) { return idle.Get() == &item; });
    }

    /// What a new copy is made from.
    const T& Template() const { return *_template; }

    /// Oldest first.
    std::vector<Ref<T>> ToArray() const { return {Idle().begin(), Idle().end()}; }

protected:
    TemplatePool(Ref<T> original, Ref<Transform> parent) : _template(original), _parent(parent) {}

    std::span<const Ref<T>> Idle() const { return std::span(_queue).subspan(_first); }

private:
    std::vector<Ref<T>> _queue;
    std::size_t _first = 0;  ///< The entries before it have been taken.
    Ref<T> _template;
    Ref<Transform> _parent;
};

class SceneObjectPool final : public TemplatePool<SceneObject> {
public:
    static constexpr std::string_view KIND = "sceneObject";

    SceneObjectPool(Ref<SceneObject> objectToPool, int count, Ref<Transform> parent);
};

class ComponentPool final : public TemplatePool<Component> {
public:
    static constexpr std::string_view KIND = "Component";

    ComponentPool(Ref<Component> templateRef, int count, Ref<Transform> parent);
};

/// Its copies wake as they are made, even if the template is inactive.
class BehaviorPool final : public TemplatePool<Component> {
public:
    static constexpr std::string_view KIND = "behavior";

    BehaviorPool(Ref<Component> templateRef, int count, Ref<Transform> parent);

    std::span<const Ref<Component>> BehaviorItems() const { return Idle(); }
    const TypeInfo& ItemType() const { return Template().GetType(); }
    /// False for a behaviour that takes its services itself.
    bool CanInject() const { return Cast<const Abstraction::IInitializable>(&Template()) == nullptr; }
};

/// Throws `InvalidCastError` unless the pooled copy is of that class or interface.
void RequireType(const Component& item, const TypeInfo& type);
/// The same for the copy that the pool would hand out next, which stays in its queue if it is of another type.
void RequireNextType(const TemplatePool<Component>& pool, const TypeInfo& type);

}  // namespace Korvane::PoolDomain::Core
