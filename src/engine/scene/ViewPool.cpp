/*
 * Hands out copies of an original and takes them back for reuse, instead of destroying them. A
 * membership component on each copy records its original and whether it is idle. Despawn
 * deactivates a copy, parks it under a shelf object and lists it; SpawnObject takes one from that
 * list, or makes a new copy if there is none, places it and activates it.
 */
#include "engine/scene/ViewPool.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"

namespace Engine::ViewPool {

namespace {

std::size_t handedOut = 0;

/// Marks a copy as the pool's.
struct PoolMembership final : Component {
    PoolMembership() { ++handedOut; }
    PoolMembership(const PoolMembership&) = delete;
    PoolMembership& operator=(const PoolMembership&) = delete;
    ~PoolMembership() override {
        // An idle copy was already subtracted when it was put back, so it must not be subtracted
        // twice.
        if (!isIdle) --handedOut;
    }

    /// False if it was idle already.
    bool SetIdle(bool idle) {
        if (idle == isIdle) return false;
        isIdle = idle;
        idle ? --handedOut : ++handedOut;
        return true;
    }

    Handle original;
    bool isIdle = false;
};

class IdleViews final : public Subsystem {
public:
    Transform& Shelf() {
        if (!_shelf) _shelf = SceneObject::Create("ViewPool").GetTransform();
        return *_shelf;
    }

    void Put(PoolMembership& view) { Of(view.original).emplace_back(view); }

    PoolMembership* Take(Handle original) {
        std::vector<Ref<PoolMembership>>& idle = Of(original);
        // The copy returned last goes out first. References that have become null while listed are
        // dropped on the way.
        while (!idle.empty()) {
            PoolMembership* view = idle.back();
            idle.pop_back();
            if (view != nullptr) return view;
        }
        return nullptr;
    }

private:
    struct Pool {
        Handle original;
        std::vector<Ref<PoolMembership>> idle;
    };

    // The reference holds only until a new original is added, since that may move the pools.
    std::vector<Ref<PoolMembership>>& Of(Handle original) {
        const auto pool = std::ranges::find(_pools, original, &Pool::original);
        return pool != _pools.end() ? pool->idle : _pools.emplace_back(Pool{original}).idle;
    }

    Ref<Transform> _shelf;
    std::vector<Pool> _pools;
};

void PlaceAgain(Transform& view, const Transform& original, const Placement& placement) {
    // The parent comes first, because the world position and rotation below are converted into its
    // space. Keeping the local placement is enough, as it is overwritten anyway.
    view.SetParent(placement.parent, Keep::Local);
    if (auto* rect = Cast<RectTransform>(&view)) {
        rect->SetAnchoredPosition(static_cast<const RectTransform&>(original).AnchoredPosition());
    } else {
        view.SetLocalPosition(original.LocalPosition());
    }
    view.SetLocalRotation(original.LocalRotation());
    view.SetLocalScale(original.LocalScale());
    if (placement.position) view.SetPosition(*placement.position);
    if (placement.rotation) view.SetRotation(*placement.rotation);
}

}  // namespace

SceneObject& SpawnObject(const SceneObject& original, const Placement& placement) {
    PoolMembership* membership = Application::System<IdleViews>().Take(original.GetHandle());
    if (membership != nullptr) {
        membership->SetIdle(false);
        PlaceAgain(membership->GetTransform(), original.GetTransform(), placement);
    } else {
        membership = &InstantiateInactive(original, placement).AddComponent<PoolMembership>();
        membership->original = original.GetHandle();
    }
    SceneObject& view = membership->GetSceneObject();
    // Activation follows placement, so components wake where they belong, and OnSpawn reaches them
    // after that.
    view.SetActive(true);
    view.Send<IPooledView>([](IPooledView& pooled) { pooled.OnSpawn(); });
    return view;
}

void Despawn(SceneObject& view) {
    PoolMembership* membership = view.GetComponent<PoolMembership>();
    // Marked idle before the callbacks, so a second Despawn, even from within OnDespawn, returns
    // here and cannot list the copy twice.
    if (membership != nullptr && !membership->SetIdle(true)) return;

    auto& idle = Application::System<IdleViews>();
    view.Send<IPooledView>([](IPooledView& pooled) { pooled.OnDespawn(); });
    view.SetActive(false);
    view.GetTransform().SetParent(idle.Shelf(), Keep::Local);
    // An object that did not come from the pool gets the same farewell, but is then destroyed.
    membership != nullptr ? idle.Put(*membership) : Destroy(view);
}

std::size_t HandedOutCount() { return handedOut; }

}  // namespace Engine::ViewPool
