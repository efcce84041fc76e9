/*
 * Matches scene loads with the callers waiting for them: a request is stored under its scene's
 * name, the load runs in the background, and the loader's event hands the level found to the
 * stored callback. One name can have only one request at a time.
 */
#include "startup/levels/LevelFactory.h"

#include "engine/assets/SceneLoader.h"
#include "startup/Game.h"

namespace Managements::Factory {

using Engine::SceneLoader;

LevelFactory::LevelFactory() { SceneLoader::Get().SceneLoaded.Add({this, &LevelFactory::OnSceneLoaded}); }

void LevelFactory::CreateLevel(const std::string& sceneName, Action<ILevel&> onDone) {
    if (!_onDone.emplace(sceneName, std::move(onDone)).second) {
        throw Engine::DuplicateKeyError(sceneName + " is being loaded already");
    }
    Engine::Forget(Load(sceneName));
}

void LevelFactory::ReloadLevel(const std::string& sceneName) { SceneLoader::Get().LoadScene(sceneName); }

void LevelFactory::DestroyLevel(const std::string& sceneName) { SceneLoader::Get().UnloadScene(sceneName); }

// Takes the name by value, since the coroutine may outlive the caller's string.
Task<> LevelFactory::Load(std::string sceneName) {
    try {
        const Task<> loading = SceneLoader::Get().LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
        co_await loading;
    } catch (const std::exception& error) {
        Core::Game::Abort(error.what());
    }
}

void LevelFactory::OnSceneLoaded(Engine::Scene& scene) {
    // Only root objects are searched, and the first with a level wins.
    for (const Transform* root : scene.Roots) {
        const Ref<ILevel> level = root->GetComponent<ILevel>();
        if (!level) continue;
        // The request leaves the map before its callback runs, so the callback may ask for the
        // same scene again without a duplicate error.
        if (const auto request = _onDone.extract(scene.Name)) {
            request.mapped()(*level);
        } else {
            Log::Error("{} scene not found", scene.Name);
        }
        return;
    }
    // A scene that nobody asked for may be levelless; one that was asked for would leave its caller waiting for ever.
    if (_onDone.erase(scene.Name) != 0) {
        Core::Game::Abort(fmt::format("the scene {} has no root object with a level component", scene.Name));
    }
}

}  // namespace Managements::Factory
