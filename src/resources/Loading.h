#pragma once

#include "engine/Prelude.h"
#include "engine/assets/Resources.h"

namespace Korvane::ResourceDomain {

/// How often a service that waits for its data looks again, in seconds.
inline constexpr float LOADING_POLL_INTERVAL = 0.1f;

/// In a later frame, lends a built-in asset to `onLoad` (null if it is missing or damaged) and then releases it.
template <class T>
Task<> LendResource(std::string_view name, Action<Ref<T>> onLoad) {
    const Task<Ref<T>> loading = Engine::Resources::LoadAsync<T>(std::string(name));
    const Ref<T> asset = co_await loading;
    onLoad(asset);
    if (asset) Engine::Resources::Release(*asset);
}

}  // namespace Korvane::ResourceDomain
