/*
 * Runs the whole game on the stepped clock and reads back what it leaves: journal lines, objects
 * by name, the toast's text. Content has to be written before a launch. A relaunch replaces the
 * application first and then launches, so services must be fetched again after it.
 */
#include "support/GameTest.h"

#include <fstream>

#include "engine/canvas/Label.h"
#include "engine/scene/SceneManager.h"
#include "playtest/Launch.h"
#include "startup/Game.h"
#include "ui/screenstack/Toast.h"

namespace Game = Managements::Core::Game;

GameTest::GameTest() : EngineTest(Content::Game) { Game::RegisterTypes(); }

void GameTest::UseMissions(std::string_view missions) {
    // The doubled braces are fmt's escape for single ones; only `[{}]` takes the missions.
    WriteContent("data/MissionDataCollection.json",
                 fmt::format(R"({{"type": "DataCollection", "_collection": [{}]}})", missions));
}

void GameTest::LaunchToLevel() { Playtest::LaunchToLevel(); }

void GameTest::Launch() {
    LaunchToLevel();
    StepSeconds(6);
}

void GameTest::Relaunch(std::uint64_t seed) {
    RestartApplication(seed);
    Launch();
}

std::vector<std::string> GameTest::AnalyticsLines(std::string_view text) const {
    std::ifstream file(DataFolder() / "analytics.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (line.find(text) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

Ref<Transform> FindBelow(const Transform& root, std::string_view name) {
    for (Transform* child : root.Children()) {
        // A child is tested before its own subtree, and `root` itself is not a candidate.
        if (child->GetSceneObject().Name() == name) return *child;
        if (const Ref<Transform> found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

std::string ShownToast() {
    const auto toast = Engine::SceneManager::Get().FindComponent<UI::Toast>();
    return toast ? toast->GetSceneObject().GetComponentInChildren<Engine::Label>()->Text() : "";
}
