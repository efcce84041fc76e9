/*
 * Reads scene files and turns them into loaded scenes. Every load ends in `Build`, which makes the
 * objects dormant and reads all their fields before it touches the scene manager, so that a
 * damaged file is found while the old scenes still stand. The asynchronous way differs in reading
 * the file in a job first.
 */
#include "engine/assets/SceneLoader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/ContentDocument.h"
#include "engine/assets/TreeReader.h"
#include "engine/core/Jobs.h"

namespace Engine {

namespace {

const std::string SCENE_LIST = "scenes.json";

std::string FileOfScene(const std::string& name) { return "scenes/" + name + ".json"; }

Json ReadScene(const std::string& name) {
    const std::string file = FileOfScene(name);
    if (!ContentDocument::Exists(file)) throw ContentError(file + ": there is no such scene");
    return ContentDocument::Read(file);
}

}  // namespace

Scene& SceneLoader::LoadScene(const std::string& name, LoadSceneMode mode) {
    return Build(name, ReadScene(name), mode);
}

Scene& SceneLoader::LoadScene(int buildIndex, LoadSceneMode mode) {
    const std::vector<std::string> names = SceneNames();
    if (buildIndex < 0 || buildIndex >= std::ssize(names)) {
        throw ContentError(fmt::format("{}: there is no scene number {}", SCENE_LIST, buildIndex));
    }
    return LoadScene(names[buildIndex], mode);
}

Task<> SceneLoader::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    // The job gets its own copy of the name. Only reading happens there; `Build` creates objects
    // and waits until the job is done.
    const Task<Json> reading = Jobs::Run([name] { return ReadScene(name); });
    const Json document = co_await reading;
    Build(name, document, mode);
}

void SceneLoader::UnloadScene(std::string_view name) {
    SceneManager& scenes = SceneManager::Get();
    if (const Ref<Scene> scene = scenes.FindScene(name)) scenes.Unload(*scene);
}

std::vector<std::string> SceneLoader::SceneNames() const {
    std::vector<std::string> names;
    // Without the list every build index is out of range, but scenes still load by name.
    if (!ContentDocument::Exists(SCENE_LIST)) return names;
    const Json list = ContentDocument::Read(SCENE_LIST);
    ReadContext context(SCENE_LIST, true);
    Codec<decltype(names)>::Read(JsonReader(list, context).Member("scenes"), names);
    return names;
}

Scene& SceneLoader::Build(const std::string& name, const Json& document, LoadSceneMode mode) {
    const std::vector<std::string> names = SceneNames();
    const auto listed = std::ranges::find(names, name);
    // With "Menu" and "Level" listed, "Level" gets 1; a scene that is not listed gets -1 and loads
    // all the same.
    const int buildIndex = listed != names.end() ? static_cast<int>(listed - names.begin()) : -1;

    ReadContext context(FileOfScene(name), true);
    const JsonReader json(document, context);
    TypeOf<Scene>().ReadFields(nullptr, json, {"name", "children", "extends"});  // It has no fields: checks the keys.
    TreeReader reader(context.Place);
    for (const Json& root : json.Member("children").Value()) reader.AddRoot(root);
    // From here on the reader no longer destroys the roots, so they have to reach `AddScene`.
    const std::vector<SceneObject*> roots = reader.Finish();

    SceneManager& scenes = SceneManager::Get();
    if (mode == LoadSceneMode::Single) scenes.UnloadAll();
    Scene& scene = scenes.AddScene(name, buildIndex, roots);
    // The scene is already in place, so an exception from a listener is logged instead of failing
    // the load.
    Log::Guard([&] { SceneLoaded(scene); });
    return scene;
}

}  // namespace Engine
