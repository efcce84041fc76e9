#include "devtools/samples/SceneSwitcher.h"

#include "engine/assets/SceneLoader.h"

namespace Samples {

void SceneSwitcher::Describe(TypeBuilder<SceneSwitcher>& type) {
    type.Method("LoadNextScene", &SceneSwitcher::LoadNextScene);
}

void SceneSwitcher::LoadNextScene() {
    Engine::SceneLoader& loader = Engine::SceneLoader::Get();
    const int count = static_cast<int>(loader.SceneNames().size());
    if (count == 0) throw std::logic_error("No scene is listed");
    const int current = Engine::SceneManager::Get().ActiveScene().BuildIndex;
    loader.LoadScene((current + 1) % count);
}

}  // namespace Samples
