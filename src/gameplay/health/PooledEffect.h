#pragma once

#include "frame/Prelude.h"
#include "resources/pools/IPool.h"

namespace Managements::Gameplay {

/// Borrows the object of that key from its pool and shows it at `position` for that long. `key` must be a constant.
inline void PlayPooledEffect(Korvane::PoolDomain::Abstraction::IPool& pool, ITaskRunner& taskRunner,
                             std::string_view key, const Vec3& position, float seconds) {
    const Ref<SceneObject> effect = pool.GetSceneObject(key);
    if (!effect) return;

    effect->GetTransform().SetPosition(position);
    taskRunner.StartDelayTask(seconds, {effect.Get(), [&pool, effect, key] { pool.AddSceneObject(*effect, key); }});
}

}  // namespace Managements::Gameplay
