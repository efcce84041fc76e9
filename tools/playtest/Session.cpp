/*
 * Drives the game frame by frame at a fixed step and records what happens in it. The constructor
 * sets up the application, Start launches the game, attaches the listeners and sets the starting
 * marks, and then each Step advances one frame and lets Notice compare the game with what was last
 * seen. Deaths, currency and boss defeats arrive through events instead, so they are recorded even
 * between two looks. Start has to come before Step, because Notice relies on the marks it sets.
 */
#include "playtest/Session.h"

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "gameplay/enemies/IEnemy.h"
#include "gameplay/progression/IArea.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/IMissionService.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/world/ILocationService.h"
#include "playtest/Controls.h"
#include "playtest/Launch.h"
#include "playtest/Scenes.h"
#include "startup/Game.h"
#include "ui/screenstack/IScreenStack.h"

namespace Playtest {

namespace {

namespace fs = std::filesystem;
namespace Game = Managements::Core::Game;
using Korvane::UIDomain::Abstraction::IScreenItem;
using Korvane::UIDomain::Abstraction::IScreenStack;
using Services::Abstraction::IArea;
using Services::Abstraction::IEnemy;
using Services::Abstraction::ILocationService;
using Services::Abstraction::IMissionService;
using Services::Abstraction::IProgressService;
using Services::Abstraction::Swarm::ISwarmService;

constexpr float FRAME = 1.0f / 60;
constexpr int SPLASH_SECONDS = 6;         ///< How long the splash stays, at most, once the level has started.
constexpr double SETTLING_SECONDS = 0.2;  ///< After a screen's open animation, before it is drawn.
constexpr float BOSS_SIGHT = 12;          ///< How near a boss must be to be met, in metres.
constexpr float PICTURE_MARGIN = 0.15f;   ///< Of the screen on each side, where a boss is not yet in view.

/// Whether the camera shows the point well inside the screen, not at an edge or under the HUD's bars.
bool IsInPicture(const Vec3& point) {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!camera) return false;
    const Vec3 pixel = camera->WorldToScreenPoint(point);
    const Vec2 place = Vec2(pixel) / Engine::Screen::Size();
    return pixel.z > 0 && glm::all(glm::greaterThan(place, Vec2(PICTURE_MARGIN))) &&
           glm::all(glm::lessThan(place, Vec2(1 - PICTURE_MARGIN)));
}

}  // namespace

Session::Session(const Options& options) : _options(options) {
    // Must come before the application is built, which takes the folder's path.
    if (!_options.dataFolder) _temporaryFolder.emplace();
    // The argument of value_or is evaluated even when a data folder is given, so the inner test
    // keeps an empty _temporaryFolder from being dereferenced.
    _application = std::make_unique<Engine::Application>(Engine::ApplicationSettings{
        .contentFolder = Engine::Folders::Content(Game::PROGRAM_NAME),
        .dataFolder = _options.dataFolder.value_or(_temporaryFolder ? _temporaryFolder->Path() : fs::path()),
        .seed = _options.seed});
    Engine::RegisterEngineTypes();
    Game::RegisterTypes();
    // Pictures need something to be drawn into, hence the window off the screen; without them only
    // the size is set, for the layout.
    if (_options.screenshots) {
        fs::create_directories(*_options.screenshots);
        Engine::Window::Open({.width = _options.width, .height = _options.height, .isOffscreen = true});
    } else {
        Engine::Screen::SetSize(_options.width, _options.height);
    }
    // Errors logged up to here are not counted; those of the launch in Start are.
    _errorsBefore = Engine::Log::ErrorCount();
}

// The application goes first, while the members that the listeners write to through this, and the
// temporary folder, still exist.
Session::~Session() { _application.reset(); }

void Session::Start() {
    LaunchToLevel();
    // Steps the application directly, 360 frames, so that Notice does not run before the marks
    // below are set.
    for (int frame = 0; frame < SPLASH_SECONDS * 60; ++frame) _application->Step(FRAME);
    auto& event = Service<IEvent>();
    ListenToEvent(&event, EEventType::OnLeaderDie, Bind(&_owner, [this] { ++_deaths; }));
    ListenToEvent(&event, EEventType::OnCurrencyValueChanged, Bind(&_owner, [this](ECurrencyType currency, int change) {
        // A change of 50 adds 50 to earned, one of -20 adds 20 to spent. Whatever is not DNA
        // counts as meat. Widening before abs matters, as the lowest int has no positive
        // counterpart in int.
        Purse& purse = currency == ECurrencyType::DNA ? _dna : _meat;
        (change > 0 ? purse.earned : purse.spent) += std::abs(std::int64_t{change});
    }));
    ListenToEvent(&event, EEventType::OnEnemyDied, Bind(&_owner, [this](Ref<IEnemy> enemy) {
        if (enemy->IsBoss()) OnBossDied(*enemy);
    }));
    ListenToEvent(&event, EEventType::OnAreaUnlocked, Bind(&_owner, [this](Ref<IArea> area) {
        TakeScreenshot(fmt::format("area{}", static_cast<int>(area->Area())));
    }));
    // Minutes and the time of the first mission count from here, after the splash.
    _start = _missionStart = Engine::Time::UnscaledNow();
    // A save may start at a later mission; without this the first Notice would take that for a
    // mission just claimed.
    _missionIndex = Service<IMissionService>().GetMissionIndex();
    AnnounceMission();
    TakeScreenshot("garden");
}

// The index counts from 0 and the output from 1, so index 4 prints as mission 5.
void Session::AnnounceMission() {
    const auto& missions = Missions();
    if (missions.IsAllMissionFinished()) {
        fmt::print("[{:6.2f} min] all {} missions are done\n", Minutes(), missions.Missions().size());
    } else {
        fmt::print("[{:6.2f} min] mission {} of {}: {}\n", Minutes(), missions.GetMissionIndex() + 1,
                   missions.Missions().size(), missions.GetCurrentMissionTitle().value_or("(coming)"));
    }
}

/// The player's level and the swarm's rank, each time that either rises.
void Session::AnnounceGrowth() {
    const int level = Service<IProgressService>().CurrentLevel();
    const int rank = Service<ISwarmService>().GetHighestAntInGrids();
    if (level == _level && rank == _rank) return;
    // A stored 0 means that nothing has been seen yet, so the first values are remembered without
    // a line of output.
    if (level != _level && _level != 0) fmt::print("[{:6.2f} min] reached player level {}\n", Minutes(), level);
    if (rank != _rank && _rank != 0) fmt::print("[{:6.2f} min] the swarm is rank {}\n", Minutes(), rank);
    _level = level;
    _rank = rank;
}

void Session::Step() {
    _application->Step(FRAME);
    // Notice reads the game's services, so it is left out once the game has been asked to quit.
    if (!_application->IsQuitRequested()) Notice();
}

void Session::Quit() {
    // Taken before quitting, while the last frame can still be saved.
    TakeScreenshot("end");
    _application->Quit();
}

// Throws std::bad_cast if the game runs another implementation of the mission service.
const Services::Core::Mission::MissionService& Session::Missions() {
    return dynamic_cast<const Services::Core::Mission::MissionService&>(Service<IMissionService>());
}

double Session::Minutes() const { return (Engine::Time::UnscaledNow() - _start) / 60; }

double Session::LongestMissionMinutes() const {
    // With nothing left to claim, the time since the last claim belongs to no mission. Before that
    // the open mission counts too: a longest of 4 minutes and 6 so far on the current one give 6.
    if (Missions().IsAllMissionFinished()) return _longestMission;
    return std::max(_longestMission, (Engine::Time::UnscaledNow() - _missionStart) / 60);
}

int Session::ErrorLines() const { return Engine::Log::ErrorCount() - _errorsBefore; }

/// Keeps the time of each mission, and takes a picture of whatever is met for the first time.
void Session::Notice() {
    const double now = Engine::Time::UnscaledNow();
    const int missionIndex = Service<IMissionService>().GetMissionIndex();
    if (missionIndex != _missionIndex) {
        // The finished mission's time must be taken before _missionStart moves on.
        _longestMission = std::max(_longestMission, (now - _missionStart) / 60);
        _missionStart = now;
        _missionIndex = missionIndex;
        AnnounceMission();
    }
    AnnounceGrowth();
    WatchBosses();
    // What follows serves only the pictures. It asks again every frame and leaves it to
    // TakeScreenshot to drop the names already seen.
    if (!_options.screenshots) return;

    if (Service<IMissionService>().GetCurrentMissionTitle()) TakeScreenshot(fmt::format("mission{}", missionIndex + 1));
    if (const Ref<IScreenItem> top = Service<IScreenStack>().LastScreen()) {
        if (top->ScreenName() != _topScreen) {
            // A new screen on top restarts the wait. With an open animation of 0.3 seconds, its
            // picture comes once it has been on top for more than 0.5.
            _topScreen = top->ScreenName();
            _topScreenSince = now;
        } else if (now - _topScreenSince > top->OpenAnimationDuration() + SETTLING_SECONDS) {
            TakeScreenshot(_topScreen);
        }
    }
    if (const auto focus = TutorialArrowFocus(); focus && !focus->name.empty())
        TakeScreenshot("tutorial-" + focus->name);
    const Ref<Transform> leader = Service<ILocationService>().PlayerTransform();
    if (!leader) return;
    const auto& progress = Service<IProgressService>();
    for (const Ref<IEnemy>& enemy : All<IEnemy>()) {
        // The checks run from the cheap ones to the projection through the camera, and all must
        // hold in the same frame.
        if (enemy->IsBoss() && !enemy->IsDead() && progress.IsAreaUnlocked(enemy->Area()) &&
            glm::distance(enemy->Position(), leader->Position()) < BOSS_SIGHT && IsInPicture(enemy->Position())) {
            TakeScreenshot("boss-" + enemy->Data().ID());
        }
    }
}

/// Notes when each kind of boss that is yet to be beaten is first bitten. A boss that has healed whole since was only
/// grazed in passing, and its fight begins at the next bite.
void Session::WatchBosses() {
    // Fights are kept by the id of the kind, not by the single enemy, so two bosses of one kind
    // share an entry.
    for (const Ref<IEnemy>& enemy : All<IEnemy>()) {
        if (!enemy->IsBoss() || enemy->IsDead()) continue;
        const std::string& id = enemy->Data().ID();
        if (enemy->CurrentHealth() >= static_cast<float>(enemy->Data().MaxHealth())) {
            _bossBitten.erase(id);
        } else if (std::ranges::find(_bossFights, id, &BossFight::id) == _bossFights.end()) {
            // try_emplace leaves an existing entry alone, so later frames of the same fight do not
            // move its beginning.
            _bossBitten.try_emplace(id, Engine::Time::Now());
        }
    }
}

void Session::OnBossDied(const IEnemy& boss) {
    const auto bitten = _bossBitten.find(boss.Data().ID());
    // There is no entry when the kind was beaten before, or when the boss went from whole to dead
    // before WatchBosses saw it hurt; neither is recorded as a fight.
    if (bitten == _bossBitten.end()) return;
    const BossFight fight{.id = bitten->first,
                          .seconds = Engine::Time::Now() - bitten->second,
                          .mission = Service<IMissionService>().GetMissionIndex() + 1,
                          .rank = Service<ISwarmService>().GetHighestAntInGrids()};
    // Erasing ends the life of the id and the time that the iterator points to, so the fight has
    // to be copied out first.
    _bossBitten.erase(bitten);
    _bossFights.push_back(fight);
    fmt::print("[{:6.2f} min] {} fell after {:.0f} s of fighting, at rank {} in mission {}\n", Minutes(), fight.id,
               fight.seconds, fight.rank, fight.mission);
}

/// Once for each thing, named after it.
void Session::TakeScreenshot(const std::string& what) {
    // Without the option nothing is added to _seen. With it, insert reports whether the name is
    // new, which makes the test and the marking one step.
    if (!_options.screenshots || !_seen.insert(what).second) return;
    // The running number sorts the files in the order they were taken, as in 001-garden.png. The
    // name becomes part of the path, so it must be fit for a file name.
    const fs::path file = *_options.screenshots / fmt::format("{:03}-{}.png", ++_screenshotCount, what);
    Engine::Graphics::Get().SaveScreenshot(file);
    fmt::print("[{:6.2f} min] saw {}: {}\n", Minutes(), what, file.string());
}

}  // namespace Playtest
