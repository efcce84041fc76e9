#include "support/GameTest.h"

#include "startup/Game.h"

namespace Game = Managements::Core::Game;
using Managements::Core::MainManager;

GameTest::GameTest() : EngineTest(Content::Game) { Game::RegisterTypes(); }

void GameTest::UseMissions(std::string_view missions) {
    WriteContent("data/MissionDataCollection.json",
                 fmt::format(R"({{"type": "DataCollection", "_collection": [{}]}})", missions));
}

void GameTest::LaunchToLevel() {
    Game::Launch();
    StepUntilStarted([] { return MainManager::ServiceProvider() != nullptr; });

    const Object listener;
    bool hasStarted = false;
    ListenToEvent(&Service<IEvent>(), EEventType::OnLevelStarted,
                  Bind(&listener, [&](const std::string&) { hasStarted = true; }));
    StepUntilStarted([&] { return hasStarted; });
}

void GameTest::Launch() {
    LaunchToLevel();
    StepSeconds(6);
}

void GameTest::Relaunch(std::uint64_t seed) {
    RestartApplication(seed);
    Launch();
}

void GameTest::StepUntilStarted(const std::function<bool()>& hasStarted) {
    if (!StepUntil([&] { return App().IsQuitRequested() || hasStarted(); }) || App().IsQuitRequested()) {
        throw std::runtime_error("The game did not start");
    }
}
