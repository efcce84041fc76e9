#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Task.h"

namespace Engine {

/// What a routine waits for. Only the wait for the end of the frame can end in the frame in which it began.
class Wait {
public:
    /// The next frame.
    Wait() = default;

    friend Wait WaitForSeconds(float seconds);
    friend Wait WaitForSecondsRealtime(float seconds);
    friend Wait WaitUntil(std::function<bool()> condition);
    friend Wait WaitForEndOfFrame();

    void Begin();
    bool IsOver(Phase phase) const;

private:
    enum class Kind { NextFrame, Seconds, UnscaledSeconds, Condition, EndOfFrame };

    Kind _kind = Kind::NextFrame;
    float _seconds = 0;
    std::function<bool()> _condition;
    std::int64_t _firstFrame = 0;
    double _end = 0;
};

inline Wait NextFrame() { return {}; }
/// Scaled game time.
Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(float seconds);
/// Tested once a frame. A lambda written inside the `co_await` may capture only pointers, references and numbers:
/// GCC 12 destroys its captures twice.
Wait WaitUntil(std::function<bool()> condition);
/// After drawing.
Wait WaitForEndOfFrame();

/// Work that spans frames, as a coroutine that may `co_await` a `Wait` or another routine. It does nothing until it is
/// started on a host. If its object (or first parameter) is an `Object`, it dies with it. Take parameters by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    /// No routine. Awaiting it waits one frame.
    Routine() = default;
    Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(_coroutine); }

    /// Runs on as far as its waits allow, or until `isStopped` is set. True when it has ended; rethrows its exception.
    bool Advance(Phase phase, const bool& isStopped);

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

    std::coroutine_handle<promise_type> _coroutine;
};

struct Routine::promise_type : Detail::OwnedPromise {
    using OwnedPromise::OwnedPromise;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    /// Frames are kept for the next routine of their size, so that a routine started every hit allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    std::suspend_always await_transform(Wait next);
    std::suspend_always await_transform(Routine routine);

    std::optional<Wait> wait;  ///< Empty before the start and while a nested routine runs.
    Routine nested;
    std::exception_ptr error;
};

/// Names a started routine, to stop it by.
struct RoutineHandle {
    std::uint64_t id = 0;

    /// Whether it names one at all, ended or not.
    explicit operator bool() const { return id != 0; }
};

/// Resumes the started routines, in the order of their starts. An exception ends its routine and is logged.
class RoutineRunner final : public Subsystem {
public:
    RoutineRunner();
    void Shutdown() override {
        _running.clear();
        _spare.clear();
    }

    /// Runs the routine up to its first wait, inside this call. It ends with its host.
    RoutineHandle Start(const Object& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Object& host);

    std::size_t Count() const { return _running.size(); }

private:
    struct Running {
        Routine routine;
        Handle host;
        std::uint64_t id = 0;
        bool isOver = false;  ///< It is destroyed later, since it may be stopped from inside itself.
    };

    static void Advance(Running& running, Phase phase);
    void AdvanceAll(Phase phase);

    std::vector<std::unique_ptr<Running>> _running;
    std::vector<std::unique_ptr<Running>> _spare;  ///< Ended ones, emptied, for the next starts.
    std::uint64_t _lastId = 0;
};

}  // namespace Engine
