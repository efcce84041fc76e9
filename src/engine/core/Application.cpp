#include "engine/core/Application.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <thread>

#include "engine/core/Errors.h"
#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

Application* current = nullptr;

/// Destroys the elements last first. A destructor may add more.
template <class Pointer>
void DestroyBackwards(std::vector<Pointer>& owners) {
    while (!owners.empty()) {
        const Pointer last = std::move(owners.back());
        owners.pop_back();
    }
}

/// While TZ is unset, the C library reads the time zone afresh at every local-time conversion, freeing and copying its
/// name each time; the archive reader converts times on worker threads. Naming the zone that the library would read
/// anyway, once and before any worker starts, leaves every later conversion a comparison.
void SettleTimeZone() {
    static std::once_flag once;
    std::call_once(once, [] {
        setenv("TZ", ":/etc/localtime", 0);
        tzset();
    });
}

}  // namespace

Application::Application(ApplicationSettings settings) : _settings(std::move(settings)) {
    if (current != nullptr) throw std::logic_error("There is an application already");
    current = this;
    SettleTimeZone();
    Time::_state = {};
    Random::Shared() = RandomSequence(_settings.seed);
    System<Jobs>();  // First, so that worker threads only ever find it, and so that it shuts down first.
}

Application::~Application() {
    for (std::size_t i = 0; i < _systems.size(); ++i) Log::Guard([&] { _systems[i]->Shutdown(); });
    DestroyBackwards(_kept);
    DestroyBackwards(_systems);
    current = nullptr;
}

Application& Application::Current() {
    if (current == nullptr) throw NullReferenceError("There is no application");
    return *current;
}

void Application::Schedule(Phase phase, Action<> work) {
    _schedule[static_cast<int>(phase)].push_back(std::move(work));
}

int Application::Run() {
    using Clock = std::chrono::steady_clock;
    constexpr int pausedFrameRate = 20;

    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    while (!_isQuitRequested) {
        const Clock::time_point now = Clock::now();
        const bool isPaused = !_hasFocus && !RunInBackground;
        if (isPaused) {
            RunPhase(Phase::Input);
        } else {
            RunFrame(std::chrono::duration<float>(now - previous).count());
        }
        previous = now;

        if (const int rate = isPaused ? pausedFrameRate : TargetFrameRate; rate > 0) {
            due = std::max(due + std::chrono::nanoseconds(1'000'000'000 / rate), Clock::now());
            std::this_thread::sleep_until(due);
        }
    }
    Quit();
    return _exitStatus;
}

void Application::Step(float seconds) {
    System<Jobs>().WaitUntilIdle();
    RunFrame(seconds);
}

void Application::RequestQuit(int exitStatus) {
    if (exitStatus != 0) _exitStatus = exitStatus;
    _isQuitRequested = true;
}

void Application::Quit() {
    if (!std::exchange(_hasQuit, true)) Log::Guard(Quitting);
}

void Application::SetFocus(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) != hasFocus) Log::Guard([&] { FocusChanged(hasFocus); });
}

void Application::RequireDataFolder() const {
    if (!_dataFolderLocked || Files::IdentityOf(DataFolder()) == _dataFolderLocked) return;
    throw DataFolderReplacedError(DataFolder().string() +
                                  " has been replaced by another folder since this game locked it, so nothing more is "
                                  "written there");
}

void Application::RunFrame(float seconds) {
    Time::State& time = Time::_state;
    ++time.frame;
    time.unscaledDelta = std::clamp(seconds, 0.0f, Time::MAX_FRAME_TIME);
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;

    for (const Phase phase : {Phase::Input, Phase::Pointer, Phase::Jobs}) RunPhase(phase);

    time.isFixedStep = true;
    for (_fixedTimeOwed += time.delta; _fixedTimeOwed >= Time::FIXED_STEP; _fixedTimeOwed -= Time::FIXED_STEP) {
        RunPhase(Phase::FixedUpdate);
        RunPhase(Phase::Physics);
    }
    time.isFixedStep = false;

    for (int phase = static_cast<int>(Phase::Update); phase < std::ssize(_schedule); ++phase) {
        RunPhase(static_cast<Phase>(phase));
    }
}

void Application::RunPhase(Phase phase) {
    std::vector<Action<>>& work = _schedule[static_cast<int>(phase)];
    // By index and by copy: the work may wake another subsystem, which schedules more.
    for (std::size_t i = 0; i < work.size(); ++i) Log::Guard(Action<>(work[i]));
}

}  // namespace Engine
