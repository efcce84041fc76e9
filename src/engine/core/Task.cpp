/*
 * Builds waits and combined tasks from coroutines that start at once and then go on in later
 * frames. Awaiting a condition hands it to `ResumeWhen` with no owner. What a coroutine here
 * throws ends in its task, not at the call.
 */
#include "engine/core/Task.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

struct Until {
    explicit Until(std::function<bool()> condition) : isReady(std::move(condition)) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> coroutine) const { Detail::ResumeWhen(isReady, coroutine, {}); }
    void await_resume() const {}

    std::function<bool()> isReady;
};

Task<> LogFailure(Task<> task) {
    try {
        co_await task;
    } catch (const TaskCancelledError&) {
        // Its owner is gone, and with it anyone who cared.
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

}  // namespace

Task<> CompletedTask() { co_return; }

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (!std::ranges::all_of(tasks, &Task<>::operator bool)) throw NullReferenceError("There is no task");
    // The reference stays good across the suspension, because the coroutine's frame holds the
    // parameter.
    const Until allCompleted([&tasks] { return std::ranges::all_of(tasks, &Task<>::IsCompleted); });
    co_await allCompleted;
    // None blocks here, as all have completed; the first failure in list order is thrown.
    for (const Task<>& task : tasks) task.Result();
}

Task<> Delay(float seconds) {
    const Until elapsed([end = Time::UnscaledNow() + seconds] { return Time::UnscaledNow() >= end; });
    co_await elapsed;
}

void Forget(Task<> task) { static_cast<void>(LogFailure(std::move(task))); }

}  // namespace Engine
