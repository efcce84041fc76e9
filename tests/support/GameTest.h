#pragma once

#include "frame/Prelude.h"
#include "frame/app/MainManager.h"
#include "support/EngineTest.h"

/// The whole game, with its real start-up and content, on the stepped clock and with no window.
/// Change content or saves first, then call `Launch`.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Replaces the campaign by these missions: JSON objects, separated by commas.
    void UseMissions(std::string_view missions);

    /// Starts the game and steps until its level has started. Throws if it does not.
    void LaunchToLevel();
    /// The same, and on until the splash has gone and the player could play.
    void Launch();
    /// Quits as a player does, and launches again on the same data folder.
    void Relaunch(std::uint64_t seed = 0);

    static IServiceProvider& Provider() {
        return *Ref<IServiceProvider>(Managements::Core::MainManager::ServiceProvider());
    }
    template <class T>
    static T& Service() {
        return *Ref<T>(Provider().GetService<T>());
    }

    /// The lines of the analytics journal that mention that text.
    std::vector<std::string> AnalyticsLines(std::string_view text) const;

    /// Owns the test's callbacks: `Bind(&Owner(), [&] { ... })`.
    Object& Owner() { return _owner; }

private:
    Object _owner;
};

/// The first object of that name anywhere below `root`, depth first; null if there is none.
Ref<Transform> FindBelow(const Transform& root, std::string_view name);
/// The message of the toast on the screen, if there is one.
std::string ShownToast();
