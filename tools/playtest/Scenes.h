#pragma once

#include <iterator>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace Playtest {

/// The components of that class on active objects of the game's scenes, in the order of their trees.
template <class T>
std::vector<Ref<T>> All() {
    std::vector<Ref<T>> all;
    for (const char* name : {"Start", "Garden"}) {
        const Ref<Engine::Scene> scene = Engine::SceneManager::Get().FindScene(name);
        if (!scene) continue;
        for (const Engine::Transform* root : scene->Roots) {
            if (!root->GetSceneObject().ActiveSelf()) continue;
            std::ranges::copy(root->GetSceneObject().GetComponentsInChildren<T>(), std::back_inserter(all));
        }
    }
    return all;
}

}  // namespace Playtest
