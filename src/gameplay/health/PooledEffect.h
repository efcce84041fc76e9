#pragma once

#include "frame/Prelude.h"
#include "resources/pools/IPool.h"

namespace Managements::Gameplay {

/// Hands the effect back to its pool after that long, unless it is gone by then. A routine: it allocates nothing.
inline Routine ReturnToPoolAfter(Ref<SceneObject> effect, Korvane::PoolDomain::Abstraction::IPool& pool,
                                 std::string_view key, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    if (effect) pool.AddSceneObject(*effect, key);
}

/// Borrows the object of that key from its pool and shows it at `position` for that long. `key` must be a constant.
inline void PlayPooledEffect(Korvane::PoolDomain::Abstraction::IPool& pool, ITaskRunner& taskRunner,
                             std::string_view key, const Vec3& position, float seconds) {
    const Ref<SceneObject> effect = pool.GetSceneObject(key);
    if (!effect) return;

    effect->GetTransform().SetPosition(position);
    taskRunner.StartRoutineTask(ReturnToPoolAfter(effect, pool, key, seconds));
}

}  // namespace Managements::Gameplay
