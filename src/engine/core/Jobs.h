#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Task.h"

namespace Engine {

/// The worker threads, and the way back from them to the main thread.
/// The stepped clock waits for the workers before each frame: a job that blocks for long needs a thread of its own.
class Jobs final : public Subsystem {
public:
    Jobs();
    ~Jobs() override;
    void Shutdown() override;

    /// Runs `work` on a worker thread. Any thread may call it.
    template <class Work>
    static auto Run(Work work) {
        using Result = std::invoke_result_t<Work&>;
        const TaskSource<Result> source;
        Application::System<Jobs>().Enqueue([source, work = std::move(work)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    work();
                    source.SetResult();
                } else {
                    source.SetResult(work());
                }
            } catch (...) {
                source.SetException(std::current_exception());
            }
        });
        return source.GetTask();
    }

    /// Runs `work` for each index below `count` on the worker threads, in no particular order.
    static Task<> ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

    /// Calls `action` on the main thread, early in a later frame. Any thread may call it.
    static void PostToMainThread(Action<> action);

    void WaitUntilIdle();

private:
    friend void Detail::ResumeWhen(std::function<bool()> isReady, std::coroutine_handle<> coroutine, Handle owner);

    struct Suspended {
        std::function<bool()> isReady;
        std::coroutine_handle<> coroutine;
        Handle owner;
        std::int64_t frame = 0;
    };

    void Enqueue(std::function<void()> job);
    void Work();
    void RunMainThreadWork();
    void ResumeTasks();

    std::mutex _mutex;  ///< Guards all but `_suspended`, which belongs to the main thread.
    std::condition_variable _changed;
    std::vector<std::thread> _workers;
    std::deque<std::function<void()>> _queue;
    std::size_t _unfinished = 0;
    bool _isStopping = false;
    std::vector<Action<>> _posted;
    std::vector<Suspended> _suspended;
};

}  // namespace Engine
