#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Application.h"
#include "frame/Prelude.h"
#include "frame/app/MainManager.h"
#include "gameplay/enemies/IEnemy.h"
#include "gameplay/missions/MissionService.h"
#include "playtest/Options.h"
#include "playtest/TemporaryFolder.h"

namespace Playtest {

/// What came in of one currency, and what went out: over a run, more than a balance can hold.
struct Purse {
    std::int64_t earned = 0;
    std::int64_t spent = 0;
};

/// The first defeat of one kind of boss.
struct BossFight {
    std::string id;
    double seconds = 0;  ///< Of game time, from the first bite on it to its death.
    int mission = 0;     ///< Counting from 1, the one on the HUD as it fell.
    int rank = 0;        ///< Of the swarm, as it fell.
};

/// One run of the real game on the stepped clock, with no display: its start-up, its frames, what it is seen to do,
/// and its quitting as a player quits.
class Session {
public:
    explicit Session(const Options& options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Launches the game and steps until the splash has gone.
    void Start();
    /// One frame of a sixtieth of a second.
    void Step();
    /// Quits as a player does, which saves.
    void Quit();

    /// Throws if the game has no such service.
    template <class T>
    static T& Service() {
        T* service = Ref<IServiceProvider>(Managements::Core::MainManager::ServiceProvider())->GetService<T>();
        if (service == nullptr) throw std::logic_error(fmt::format("The game has no {}", TypeOf<T>().Name));
        return *service;
    }
    /// The mission service itself, whose chain the player reads.
    static const Services::Core::Mission::MissionService& Missions();

    /// Of unscaled game time since the game was launched.
    double Minutes() const;
    /// Longest from one claimed mission to the next, or to now while one is left.
    double LongestMissionMinutes() const;
    int Deaths() const { return _deaths; }
    const Purse& Dna() const { return _dna; }
    const Purse& Meat() const { return _meat; }
    /// In the order in which they fell.
    const std::vector<BossFight>& BossFights() const { return _bossFights; }
    /// Lines logged as errors.
    int ErrorLines() const;
    bool HasQuit() const { return _application->IsQuitRequested(); }
    /// With --screenshots, a picture of what is on the screen, once for each name.
    void TakeScreenshot(const std::string& what);

private:
    void Notice();
    void AnnounceMission();
    void AnnounceGrowth();
    void WatchBosses();
    void OnBossDied(const Services::Abstraction::IEnemy& boss);

    Options _options;
    std::optional<TemporaryFolder> _temporaryFolder;  ///< The data folder, unless one is given.
    std::unique_ptr<Engine::Application> _application;
    Object _owner;
    int _errorsBefore = 0;
    double _start = 0;
    double _missionStart = 0;
    double _longestMission = 0;
    int _missionIndex = 0;
    int _deaths = 0;
    Purse _dna;
    Purse _meat;
    /// For each kind of boss not yet beaten that has been bitten, when it first was.
    std::map<std::string, double, std::less<>> _bossBitten;
    std::vector<BossFight> _bossFights;
    int _level = 0;  ///< Last announced, and the swarm's rank.
    int _rank = 0;
    std::string _topScreen;  ///< And since when it has been on top, to draw it once it has come in.
    double _topScreenSince = 0;
    std::set<std::string, std::less<>> _seen;
    int _screenshotCount = 0;
};

}  // namespace Playtest
