#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

namespace Engine {

/// What a task fails with when its coroutine is dropped because its owner or the application is gone.
struct TaskCancelledError : std::runtime_error {
    TaskCancelledError() : std::runtime_error("The task was cancelled") {}
};

template <class T>
class TaskSource;

namespace Detail {

struct TaskState {
    std::atomic<bool> isClaimed = false;    ///< Someone is storing the outcome.
    std::atomic<bool> isCompleted = false;  ///< The outcome may be read.
    std::exception_ptr error;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// Has the main thread resume `coroutine` in the first later frame that finds `isReady` true, or drop it if its owner
/// is gone by then.
void ResumeWhen(std::function<bool()> isReady, std::coroutine_handle<> coroutine, Handle owner);

/// The part of a coroutine's promise that knows whose member function the coroutine is.
struct OwnedPromise {
    OwnedPromise() = default;
    template <class First, class... Rest>
    explicit OwnedPromise(const First& first, const Rest&...) : owner(HandleOf(&first)) {}

    Handle owner;
};

template <class T>
struct TaskPromise;

}  // namespace Detail

/// The outcome of an asynchronous operation. Copies share it, and any thread may look at it.
///
/// A function that returns a task may be a coroutine. It runs on the main thread: at once up to its first `co_await`,
/// and after each `co_await` in a later frame. If its object (or first parameter) is an `Object`, it dies with it.
/// Nothing is logged for a failed task: whoever awaits it gets the exception.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    /// No task.
    Task() = default;
    /// Any task can be held as a task without a result.
    template <class U, class = std::enable_if_t<std::is_void_v<T> && !std::is_void_v<U>>>
    Task(const Task<U>& other) : _state(other._state) {}

    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const Task&) const = default;

    /// True after a failure too.
    bool IsCompleted() const { return State().isCompleted; }
    bool IsFaulted() const { return IsCompleted() && State().error != nullptr; }

    /// The result, or the task's exception. It blocks until the task completes, so the main thread may wait this way
    /// only for work on another thread.
    T Result() const {
        State().isCompleted.wait(false);
        if (State().error) std::rethrow_exception(State().error);
        if constexpr (!std::is_void_v<T>) return *static_cast<Detail::TaskResult<T>&>(State()).value;
    }

    bool await_ready() const { return false; }
    template <class U>
    void await_suspend(std::coroutine_handle<Detail::TaskPromise<U>> coroutine) const {
        Detail::ResumeWhen([&state = State()] { return state.isCompleted.load(); }, coroutine,
                           coroutine.promise().owner);
    }
    T await_resume() const { return Result(); }

private:
    template <class U>
    friend class Task;
    friend class TaskSource<T>;

    Detail::TaskState& State() const {
        if (!_state) throw NullReferenceError("There is no task");
        return *_state;
    }

    std::shared_ptr<Detail::TaskState> _state;
};

/// Completes a task by hand, from any thread. The first outcome counts; later ones are answered with false.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const {
        Task<T> task;
        task._state = _state;
        return task;
    }

    template <class... Value>
    bool SetResult(Value&&... value) const {
        return Complete([&] { _state->value.emplace(std::forward<Value>(value)...); });
    }

    bool SetException(std::exception_ptr error) const {
        return Complete([&] { _state->error = std::move(error); });
    }

private:
    template <class Store>
    bool Complete(Store store) const {
        if (_state->isClaimed.exchange(true)) return false;
        store();
        _state->isCompleted = true;
        _state->isCompleted.notify_all();
        return true;
    }

    std::shared_ptr<Detail::TaskResult<T>> _state = std::make_shared<Detail::TaskResult<T>>();
};

namespace Detail {

template <class T>
struct TaskPromiseBase : OwnedPromise {
    using OwnedPromise::OwnedPromise;
    ~TaskPromiseBase() {
        if (!source.GetTask().IsCompleted()) source.SetException(std::make_exception_ptr(TaskCancelledError()));
    }

    Task<T> get_return_object() { return source.GetTask(); }
    std::suspend_never initial_suspend() { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() { source.SetException(std::current_exception()); }

    TaskSource<T> source;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T value) { this->source.SetResult(std::move(value)); }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    using TaskPromiseBase<void>::TaskPromiseBase;
    void return_void() { source.SetResult(); }
};

}  // namespace Detail

Task<> CompletedTask();

/// Completes when all have, and then fails with the first failure among them.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Completes in a later frame, once that much unscaled frame time has passed.
Task<> Delay(float seconds);

/// For a task that nobody awaits: writes its failure, if it fails, to the log.
void Forget(Task<> task);

}  // namespace Engine
