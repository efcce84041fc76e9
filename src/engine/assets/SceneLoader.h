#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Task.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

enum class LoadSceneMode {
    Single,  ///< In place of all loaded scenes.
    Additive
};

/// Loads the scenes of "scenes/<name>.json". "scenes.json" lists their names by build index.
class SceneLoader final : public Subsystem {
public:
    static SceneLoader& Get() { return Application::System<SceneLoader>(); }

    /// The scene's objects wake inside this call. Throws `ContentError`, and then changes nothing.
    Scene& LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    /// Reads the file on a worker thread and makes the scene in a later frame.
    Task<> LoadSceneAsync(std::string name, LoadSceneMode mode);

    /// Nothing happens if no scene of that name is loaded.
    void UnloadScene(std::string_view name);

    /// The scenes' names, by build index.
    std::vector<std::string> SceneNames() const;

    /// After the objects of a scene have woken.
    Signal<Scene&> SceneLoaded;

private:
    Scene& Build(const std::string& name, const Json& document, LoadSceneMode mode);
};

}  // namespace Engine
