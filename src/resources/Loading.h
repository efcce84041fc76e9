#pragma once

#include "engine/Prelude.h"
#include "engine/assets/Resources.h"

namespace Korvane::ResourceDomain {

/// How often a service that waits for its data looks again, in seconds.
inline constexpr float LOADING_POLL_INTERVAL = 0.1f;

/// In a later frame, lends a built-in asset to `onLoad` (null if it is missing) and then releases it. A damaged one is
/// lent as null too, once `onRefused` has had its error: the caller's loading must fail with it, as start-up does.
template <class T>
Task<> LendResource(std::string name, Action<Ref<T>> onLoad, Action<const std::string&> onRefused) {
    const Task<> nextFrame = Engine::CompletedTask();
    co_await nextFrame;
    Ref<T> asset;
    try {
        asset = Engine::Resources::Read<T>(name);
    } catch (const Engine::ContentError& refusal) {
        onRefused(refusal.what());
    }
    onLoad(asset);
    if (asset) Engine::Resources::Release(*asset);
}

}  // namespace Korvane::ResourceDomain
