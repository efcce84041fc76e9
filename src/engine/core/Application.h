#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Signal.h"

namespace Engine {

/// The steps of a frame, in order. `FixedUpdate` and `Physics` repeat together, once for each fixed step that is due.
enum class Phase {
    Input,
    Pointer,
    Jobs,
    FixedUpdate,
    Physics,
    Update,
    Routines,
    Tweens,
    Navigation,
    Animation,
    LateUpdate,
    Cameras,
    Layout,
    Visibility,
    Draw,
    Audio,
    EndOfFrame,
    Destruction,
};

/// One of the engine's parts: the scenes, the tweens, the physics world ... It is made on first use by
/// `Application::System`, and puts its work into the frame with `Application::Schedule`.
class Subsystem : public Object {
public:
    Subsystem() = default;
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    /// The last moment at which every other subsystem and every service is still there.
    virtual void Shutdown() {}
};

/// Another folder has taken the data folder's place since the game locked it: what is there now is not this game's.
class DataFolderReplacedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ApplicationSettings {
    std::filesystem::path contentFolder;
    std::filesystem::path dataFolder;  ///< Where saves and preferences live.
    std::uint64_t seed = 0;
};

/// The frame loop and the owner of every subsystem. One exists at a time; its thread is the main thread.
class Application {
public:
    explicit Application(ApplicationSettings settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static Application& Current();

    /// The current application's subsystem of that class.
    template <class T>
    static T& System() {
        static Handle handle;
        static T* system = nullptr;
        if (!handle.IsAlive()) {
            auto created = std::make_unique<T>();
            system = created.get();
            handle = system->GetHandle();
            Current()._systems.push_back(std::move(created));
        }
        return *system;
    }

    /// Runs `work` in that phase of every frame, for as long as its owner lives.
    void Schedule(Phase phase, Action<> work);

    /// Makes an object that lives as long as the application, and outlives every scene.
    template <class T, class... Args>
    T& Keep(Args&&... args) {
        auto created = std::make_shared<T>(std::forward<Args>(args)...);
        _kept.push_back(created);
        return *created;
    }

    /// The real clock: runs frames at the target rate until a quit is requested, quits, and returns the exit status.
    int Run();
    /// The stepped clock: lets the worker jobs finish, then runs one frame of that length at once.
    void Step(float seconds = 1.0f / 60);

    /// Ends `Run` after this frame. Safe from any thread and from a signal handler.
    void RequestQuit(int exitStatus = 0);
    bool IsQuitRequested() const { return _isQuitRequested; }
    int ExitStatus() const { return _exitStatus; }
    /// Raises `Quitting`, once. `Run` ends with it; whoever steps the clock calls it.
    void Quit();

    bool HasFocus() const { return _hasFocus; }
    void SetFocus(bool hasFocus);

    const std::filesystem::path& ContentFolder() const { return _settings.contentFolder; }
    const std::filesystem::path& DataFolder() const { return _settings.dataFolder; }
    /// Keeps to the data folder that the game has locked, which has that identity: another that takes its place later
    /// is another game's.
    void KeepDataFolder(Files::Identity locked) { _dataFolderLocked = locked; }
    /// Throws `DataFolderReplacedError` if another folder is at the data folder's path than the one that the game
    /// locked. Every file of the data folder asks this before it is written.
    void RequireDataFolder() const;

    Signal<bool> FocusChanged;
    Signal<> Quitting;

    int TargetFrameRate = 30;       ///< 0 or less runs as fast as drawing allows.
    int VSyncCount = 1;             ///< Display refreshes that a shown frame waits for; 0 leaves pacing to the target.
    bool RunInBackground = false;   ///< Otherwise the real clock pauses without focus.
    bool KeepsScreenAwake = false;  ///< The window holds the screen saver off.

private:
    void RunFrame(float seconds);
    void RunPhase(Phase phase);

    ApplicationSettings _settings;
    std::optional<Files::Identity> _dataFolderLocked;  ///< None while it is not known to be locked.
    std::vector<std::unique_ptr<Subsystem>> _systems;
    std::vector<std::shared_ptr<void>> _kept;
    std::array<std::vector<Action<>>, static_cast<int>(Phase::Destruction) + 1> _schedule;
    double _fixedTimeOwed = 0;
    std::atomic<bool> _isQuitRequested = false;
    std::atomic<int> _exitStatus = 0;
    bool _hasFocus = true;
    bool _hasQuit = false;
};

}  // namespace Engine
