// Runs the real game on its real content, measures it against bare references, and prints the figures.
// Usage: bench [--json FILE]

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "References.h"
#include "engine/EngineTypes.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "frame/Prelude.h"
#include "frame/app/MainManager.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/swarm/manager/FollowerHandler.h"
#include "gameplay/world/ILocationService.h"
#include "startup/Game.h"
#include "support/AllocationCounter.h"
#include "ui/screens/hud/MainMenuScreen.h"
#include "ui/screens/hud/ProgressLevelUpAnimation.h"

namespace {

namespace fs = std::filesystem;
namespace Game = Managements::Core::Game;
using Clock = std::chrono::steady_clock;
using Engine::Application;
using Managements::Core::MainManager;
using Managements::Gameplay::Swarm::AntManager::FollowerHandler;
using Services::Abstraction::ILocationService;
using Services::Abstraction::Swarm::ISwarmService;
using UI::Screen::HUD::MainMenuScreen;
using UI::Screen::HUD::ProgressLevelUpAnimation;

constexpr float FRAME = 1.0f / 60;
/// The splash screen's length, which the start-up is measured against.
constexpr double SPLASH_SECONDS = 4.5;
/// The drawn scene's size, in pixels: a phone held upright.
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

template <class Since = Clock>
double SecondsSince(typename Since::time_point start) {
    return std::chrono::duration<double>(Since::now() - start).count();
}

/// The most memory that the process has held so far.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// One run of the game on a data folder of its own, as a new player starts it.
class Session {
public:
    /// With `isDrawn`, an offscreen window of the scene's size, on which the game draws only when asked.
    Session(const fs::path& dataFolder, bool isDrawn)
        : _application(
              {.contentFolder = Engine::Folders::Content(Game::PROGRAM_NAME), .dataFolder = dataFolder, .seed = 1}) {
        Engine::RegisterEngineTypes();
        Game::RegisterTypes();
        _application.RunInBackground = true;
        if (isDrawn) Engine::Window::Open({.width = WIDTH, .height = HEIGHT, .isOffscreen = true});
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { _application.Quit(); }

    Application& App() { return _application; }

    /// Calls `onStarted` in the frame in which the level starts.
    void Launch(std::function<void()> onStarted) {
        _onStarted = std::move(onStarted);
        Game::Launch();
        _application.Schedule(Engine::Phase::Input, {&_owner, [this] { ListenOnceThereAreServices(); }});
    }

    /// Launches on the stepped clock, and steps on until the splash has gone and a player could play.
    void LaunchAndPlay() {
        Launch(nullptr);
        for (int frame = 0; !_hasStarted; ++frame) {
            if (frame > 60 * 60 || _application.IsQuitRequested()) throw std::runtime_error("The game did not start");
            Step();
        }
        StepSeconds(6);
        _handler = Engine::SceneManager::Get().FindComponent<FollowerHandler>();
    }

    /// Taps away the level-up panel as a player does, and steps one frame.
    void Step() {
        if (!_levelUpPanel) {
            if (const auto menu = Engine::SceneManager::Get().FindComponent<MainMenuScreen>()) {
                _levelUpPanel = menu->GetComponentInChildren<ProgressLevelUpAnimation>(Engine::Search::IncludeInactive);
            }
        }
        if (_levelUpPanel && _levelUpPanel->IsOpen() && !_levelUpPanel->IsClosing()) {
            Engine::PointerEventData tap;
            _levelUpPanel->GetComponentInChildren<Engine::Button>()->OnPointerClick(tap);
        }
        _application.Step(FRAME);
    }
    void StepSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / FRAME); ++frame) Step();
    }

    template <class T>
    static T& Service() {
        return *Ref<T>(Ref<IServiceProvider>(MainManager::ServiceProvider())->GetService<T>());
    }
    Transform& Leader() const { return *Service<ILocationService>().PlayerTransform(); }
    FollowerHandler& Handler() const { return *_handler; }

    /// As merging up to the top rank and closing the rank-up screen does; the swarm grows to that rank's size.
    void ReachTopRank() {
        auto& swarm = Service<ISwarmService>();
        swarm.SaveAntAtGrid("grid1", swarm.GetMaxUpgradeLevel());
        BroadcastEvent(&Service<IEvent>(), EEventType::CheckAntsLevelUp);
        StepSeconds(2);
    }

    /// As pressing F that many times does: each press hatches one more follower at the nest.
    void GrowTo(int followers) {
        while (Handler().FollowersCount() < followers) Handler().AddFollower(true);
    }

    /// Holds the stick towards the next corner of the way to `goal`, for one frame.
    void SteerTowards(const Vec3& goal) {
        const Vec2 center = Engine::Screen::Size() * Vec2(0.5f, 0.35f);
        const Vec3 from = Leader().Position();
        _path.Corners.clear();
        Engine::NavMesh::CalculatePath(from, goal, Engine::NavMesh::ALL_AREAS, _path);
        const auto next = std::ranges::find_if(_path.Corners, [&](const Vec3& corner) {
            return glm::distance(Vec2(corner.x, corner.z), Vec2(from.x, from.z)) > 0.3f;
        });
        const Vec3 way = (next != _path.Corners.end() ? *next : goal) - from;
        using Pointer = Engine::PointerEvent::Kind;
        if (!std::exchange(_isStickHeld, true)) Engine::Input::InjectPointer(Pointer::Press, center);
        Engine::Input::InjectPointer(Pointer::Move, center + Math::Normalized(Vec2(way.x, way.z)) * 100.0f);
        Step();
    }

    /// Where a player who hunts goes next: the prey nearest to hand, by turns, and the boss now and then.
    Vec3 HuntingGoal(int second) const {
        const auto& world = Service<ILocationService>();
        if (second % 30 >= 24) {
            if (const auto boss = world.GetNearestBoss()) return *boss;
        }
        const auto prey = world.GetNearestEnemyById(second % 20 < 10 ? "aphid" : "ladybird");
        return prey ? prey->Position() : world.NestTransform()->Position() + Vec3(2.5f, 0, 11);
    }

private:
    void ListenOnceThereAreServices() {
        if (_isListening || MainManager::ServiceProvider() == nullptr) return;
        _isListening = true;
        ListenToEvent(&Service<IEvent>(), EEventType::OnLevelStarted, Bind(&_owner, [this](const std::string&) {
            _hasStarted = true;
            if (_onStarted) _onStarted();
        }));
    }

    Application _application;
    Object _owner;
    std::function<void()> _onStarted;
    bool _isListening = false;
    bool _hasStarted = false;
    Ref<ProgressLevelUpAnimation> _levelUpPanel;
    Ref<FollowerHandler> _handler;
    Engine::NavMeshPath _path;
    bool _isStickHeld = false;
};

/// A data folder that is removed with all it holds.
class DataFolder {
public:
    explicit DataFolder(std::string_view name)
        : _path(fs::temp_directory_path() / fmt::format("mandible-bench-{}-{}", ::getpid(), name)) {
        fs::remove_all(_path);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

struct FightFigures {
    double milliseconds = 0;      ///< Of the work of a whole frame, without drawing (`Bench::WorkClock`).
    double wallMilliseconds = 0;  ///< The same frame on the real clock, which other processes on the machine sway.
    int kills = 0;                ///< While it was measured.
    double engaged = 0;           ///< The share of the followers that had an enemy to fight, at the end of each second.
};

/// A swarm of that size hunts in the populated level.
FightFigures Fight(Session& game, int followers) {
    game.ReachTopRank();
    game.GrowTo(followers);
    const Object listener;
    FightFigures figures;
    bool isMeasured = false;
    ListenToEvent(&Session::Service<IEvent>(), EEventType::OnEnemyDied,
                  Bind(&listener, [&](Ref<Services::Abstraction::IEnemy>) { figures.kills += isMeasured; }));
    constexpr int WARM_UP = 8;
    constexpr int MEASURED = 12;
    for (int second = 0; second < WARM_UP + MEASURED; ++second) {
        isMeasured = second >= WARM_UP;
        const Vec3 goal = game.HuntingGoal(second);
        const auto start = Clock::now();
        const auto workStart = Bench::WorkClock::now();
        for (int frame = 0; frame < 60; ++frame) game.SteerTowards(goal);
        if (!isMeasured) continue;
        figures.milliseconds += SecondsSince<Bench::WorkClock>(workStart) * 1000 / 60 / MEASURED;
        figures.wallMilliseconds += SecondsSince(start) * 1000 / 60 / MEASURED;
        const auto ants = game.Handler().Followers();
        const auto fighting = std::ranges::count_if(ants, [](const auto& ant) { return ant->Enemy() != nullptr; });
        figures.engaged += static_cast<double>(fighting) / static_cast<double>(ants.size()) / MEASURED;
    }
    return figures;
}

/// How many times each swarm's fight is played.
constexpr int FIGHT_PLAYS = 3;

/// The play of the median frame.
FightFigures MedianPlay(std::vector<FightFigures> plays) {
    std::ranges::nth_element(plays, plays.begin() + std::ssize(plays) / 2, {}, &FightFigures::milliseconds);
    return plays[plays.size() / 2];
}

struct AllocationFigures {
    double steady = 0;  ///< In the median frame.
    double mean = 0;    ///< Bites, deaths and respawns allocate, now and then.
};

/// Heap allocations of the main thread in a frame of walking to and fro with the swarm through the home clearing.
AllocationFigures AllocationsWhileWalking(Session& game) {
    const Vec3 nest = Session::Service<ILocationService>().NestTransform()->Position();
    const Vec3 ends[] = {nest + Vec3(2.5f, 0, 11), nest + Vec3(-2, 0, 6)};
    for (int frame = 0; frame < 600; ++frame) game.SteerTowards(ends[frame / 300]);
    constexpr int MEASURED = 600;
    std::vector<std::size_t> counts;
    counts.reserve(MEASURED);
    for (int frame = 0; frame < MEASURED; ++frame) {
        const AllocationCounter allocations;
        game.SteerTowards(ends[frame / 300 % 2]);
        counts.push_back(allocations.Count());
    }
    AllocationFigures figures;
    figures.mean = static_cast<double>(std::reduce(counts.begin(), counts.end())) / MEASURED;
    std::ranges::nth_element(counts, counts.begin() + MEASURED / 2);
    figures.steady = static_cast<double>(counts[MEASURED / 2]);
    return figures;
}

/// Seconds from starting the program to its level's start, on the real clock, drawing every frame.
double SecondsToStart(const fs::path& dataFolder) {
    const auto start = Clock::now();
    Session game(dataFolder, true);
    Engine::Graphics::Get().SetDrawsEveryFrame(true);
    double seconds = 0;
    game.Launch([&] {
        seconds = SecondsSince(start);
        game.App().RequestQuit();
    });
    game.App().Run();
    if (seconds == 0) throw std::runtime_error("The game did not start");
    return seconds;
}

struct DrawFigures {
    double milliseconds = 0;  ///< Of the median frame.
    double bareMilliseconds = 0;
    double multisampledMilliseconds = 0;  ///< Of the bare frame, with the samples of the game's world.
    Engine::DrawStats stats;
    std::string_view smoothing;  ///< How the game smoothed the world's edges.
};

/// The swarm at the top rank fights a boss, with the HUD over it. It draws that, and then the bare frame, in the same
/// window.
DrawFigures DrawBusiestScene(const fs::path& dataFolder) {
    Session game(dataFolder, true);
    game.LaunchAndPlay();
    game.ReachTopRank();
    const auto boss = Session::Service<ILocationService>().GetNearestBoss();
    if (!boss) throw std::runtime_error("No boss is in reach");
    game.Leader().SetPosition(*boss + Vec3(3, 0, 0));
    game.StepSeconds(6);

    // The machine's load comes and goes: the game's frames and the bare ones take turns.
    auto& graphics = Engine::Graphics::Get();
    const auto drawGame = [&] {
        game.Step();
        const auto start = Clock::now();
        graphics.Draw();
        glFinish();
        return SecondsSince(start) * 1000;
    };
    for (int frame = 0; frame < 5; ++frame) drawGame();
    DrawFigures figures{.stats = graphics.Stats()};
    figures.smoothing = graphics.Smoothing == Engine::EdgeSmoothing::Multisampling ? "4x multisampled" : "unsmoothed";
    const Bench::BareFrame bare(figures.stats.triangles, false);
    const Bench::BareFrame multisampled(figures.stats.triangles, true);
    std::vector<double> frames;
    std::vector<double> bareFrames;
    std::vector<double> multisampledFrames;
    for (int frame = 0; frame < 5; ++frame) {
        bare.Draw();
        multisampled.Draw();
    }
    for (int frame = 0; frame < 60; ++frame) {
        frames.push_back(drawGame());
        figures.stats.drawCalls = std::max(figures.stats.drawCalls, graphics.Stats().drawCalls);
        figures.stats.triangles = std::max(figures.stats.triangles, graphics.Stats().triangles);
        bareFrames.push_back(bare.Draw());
        multisampledFrames.push_back(multisampled.Draw());
    }
    figures.milliseconds = Bench::Median(frames);
    figures.bareMilliseconds = Bench::Median(bareFrames);
    figures.multisampledMilliseconds = Bench::Median(multisampledFrames);
    return figures;
}

struct Figure {
    const char* key;
    double value;
    double limit;
    const char* what;
};

int Run(const std::optional<fs::path>& jsonFile) {
    nlohmann::ordered_json measured;
    std::vector<Figure> figures;

    // The machine's load comes and goes over seconds: the two swarms take turns, each played afresh, and each one's
    // figure is its median play.
    std::vector<FightFigures> plays100;
    std::vector<FightFigures> plays1000;
    AllocationFigures allocations;
    double peakMegabytes = 0;
    for (int play = 0; play < FIGHT_PLAYS; ++play) {
        {
            const DataFolder folder("sim100");
            Session game(folder.Path(), false);
            game.LaunchAndPlay();
            plays100.push_back(Fight(game, 100));
            if (play == 0) {
                allocations = AllocationsWhileWalking(game);
                peakMegabytes = PeakResidentMegabytes();  // Before a bigger swarm has been.
            }
        }
        const DataFolder folder("sim1000");
        Session game(folder.Path(), false);
        game.LaunchAndPlay();
        plays1000.push_back(Fight(game, 1000));
    }
    const FightFigures sim100 = MedianPlay(plays100);
    const FightFigures sim1000 = MedianPlay(plays1000);
    const double crowd100 = Bench::CrowdUpdateMilliseconds(100);
    double startSeconds = 0;
    {
        const DataFolder folder("start");
        startSeconds = SecondsToStart(folder.Path());
    }
    DrawFigures draw;
    {
        const DataFolder folder("draw");
        draw = DrawBusiestScene(folder.Path());
    }

    figures = {
        {"sim_vs_crowd", sim100.milliseconds / crowd100, 1.5, "frame with 100 fighting / bare crowd of 100"},
        {"sim_1000_vs_100", sim1000.milliseconds / sim100.milliseconds, 11, "frame with 1000 / with 100"},
        {"draw_vs_bare", draw.milliseconds / draw.bareMilliseconds, 1.5, "busiest scene / bare GL frame"},
        {"draw_calls", static_cast<double>(draw.stats.drawCalls), 100, "in the busiest scene"},
        {"triangles", static_cast<double>(draw.stats.triangles), 80000, "in the busiest scene, all passes"},
        {"allocations_per_frame", allocations.steady, 0, "in a steady frame of walking with the swarm"},
        {"peak_rss_mb", peakMegabytes, 120, "with 100 followers, without drawing"},
        {"start_vs_splash", startSeconds / SPLASH_SECONDS, 0.25, "launch to level start / 4.5 s"},
    };
    for (const Figure& figure : figures) measured[figure.key] = figure.value;
    measured["sim_100_ms"] = sim100.milliseconds;
    measured["sim_1000_ms"] = sim1000.milliseconds;
    for (const auto& [key, plays] :
         {std::pair("sim_100_plays_ms", &plays100), std::pair("sim_1000_plays_ms", &plays1000)}) {
        for (const FightFigures& fight : *plays) measured[key].push_back(fight.milliseconds);
    }
    for (const auto& [key, plays] :
         {std::pair("sim_100_wall_plays_ms", &plays100), std::pair("sim_1000_wall_plays_ms", &plays1000)}) {
        for (const FightFigures& fight : *plays) measured[key].push_back(fight.wallMilliseconds);
    }
    measured["sim_1000_vs_100_wall"] = sim1000.wallMilliseconds / sim100.wallMilliseconds;
    measured["crowd_100_ms"] = crowd100;
    measured["draw_ms"] = draw.milliseconds;
    measured["bare_draw_ms"] = draw.bareMilliseconds;
    measured["bare_draw_4x_ms"] = draw.multisampledMilliseconds;
    measured["draw_vs_bare_4x"] = draw.milliseconds / draw.multisampledMilliseconds;
    measured["allocations_mean"] = allocations.mean;
    measured["start_s"] = startSeconds;

    for (const Figure& figure : figures) {
        std::cout << fmt::format("{:<22} {:>10.3f}  {} {:<8} {}\n", figure.key, figure.value,
                                 figure.value <= figure.limit ? "<=" : "> ", figure.limit, figure.what);
    }
    for (const auto& [followers, plays] : {std::pair(100, &plays100), std::pair(1000, &plays1000)}) {
        for (const FightFigures& fight : *plays) {
            std::cout << fmt::format(
                "frame with {}: {:.3f} ms of work, {:.3f} ms on the real clock; {} kills, {:.0f}% of the followers "
                "engaged\n",
                followers, fight.milliseconds, fight.wallMilliseconds, fight.kills, fight.engaged * 100);
        }
    }
    std::cout << fmt::format("crowd of 100: {:.3f} ms\n", crowd100);
    std::cout << fmt::format("allocations: {:.2f} in the mean frame of walking, with what fights it met\n",
                             allocations.mean);
    std::cout << fmt::format(
        "drawing: {:.2f} ms with {} edges; a bare frame of as many triangles: {:.2f} ms, {:.2f} ms with 4x "
        "multisampling\n",
        draw.milliseconds, draw.smoothing, draw.bareMilliseconds, draw.multisampledMilliseconds);
    std::cout << fmt::format("start: {:.2f} s\n", startSeconds);
    if (jsonFile) Engine::Files::WriteAtomically(*jsonFile, measured.dump(2) + '\n');
    return 0;
}

}  // namespace

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    const bool isUnderstood = arguments.empty() || (arguments.size() == 2 && arguments[0] == "--json");
    if (!isUnderstood) {
        std::cerr << "Usage: bench [--json FILE]\n";
        return 2;
    }
    try {
        if (!arguments.empty()) Engine::Files::RequireFolderOf(arguments[1]);
        return Run(arguments.empty() ? std::nullopt : std::optional<fs::path>(arguments[1]));
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        return 1;
    }
}
