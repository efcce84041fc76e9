#pragma once

#include <iterator>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace Playtest {

/// The active root objects of the game's scenes, in the order of the scenes.
inline std::vector<Ref<SceneObject>> ActiveRoots() {
    std::vector<Ref<SceneObject>> roots;
    for (const char* name : {"Start", "Garden"}) {
        const Ref<Engine::Scene> scene = Engine::SceneManager::Get().FindScene(name);
        if (!scene) continue;
        for (Engine::Transform* root : scene->Roots) {
            if (root->GetSceneObject().ActiveSelf()) roots.emplace_back(&root->GetSceneObject());
        }
    }
    return roots;
}

/// The components of that class on active objects of the game's scenes, in the order of their trees.
template <class T>
std::vector<Ref<T>> All() {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : ActiveRoots()) {
        std::ranges::copy(root->GetComponentsInChildren<T>(), std::back_inserter(all));
    }
    return all;
}

}  // namespace Playtest
