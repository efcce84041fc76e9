#pragma once

#include <map>

#include "engine/scene/SceneManager.h"
#include "startup/levels/ILevel.h"

namespace Managements::Factory {

/// Loads a scene by name and finds the level in it.
class LevelFactory final : public Object, public Services::Abstraction::ILevelFactory {
public:
    using ILevel = Services::Abstraction::ILevel;

    LevelFactory();

    /// Throws if that scene is being loaded already. A scene that cannot be loaded ends the program.
    void CreateLevel(const std::string& sceneName, Action<ILevel&> onDone) override;
    /// In place of all loaded scenes.
    void ReloadLevel(const std::string& sceneName);
    void DestroyLevel(const std::string& sceneName);

private:
    Task<> Load(std::string sceneName);
    void OnSceneLoaded(Engine::Scene& scene);

    std::map<std::string, Action<ILevel&>> _onDone;
};

}  // namespace Managements::Factory
