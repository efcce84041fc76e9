/*
 * Runs queued jobs on at most four worker threads, which share one mutex, one condition variable
 * and a count of unfinished jobs with the waiting side. In the Jobs phase the main thread calls
 * the posted actions, then polls the suspended coroutines. Shutdown lets the jobs finish before it
 * destroys the coroutines that still wait.
 */
#include "engine/core/Jobs.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

constexpr std::size_t MAX_WORKERS = 4;

}  // namespace

Jobs::Jobs() { Application::Current().Schedule(Phase::Jobs, {this, &Jobs::RunMainThreadWork}); }

Jobs::~Jobs() {
    Shutdown();
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    for (std::thread& worker : _workers) worker.join();
}

void Jobs::Shutdown() {
    WaitUntilIdle();
    for (const Suspended& task : std::exchange(_suspended, {})) task.coroutine.destroy();
}

Task<> Jobs::ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<Task<>> tasks;
    tasks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) tasks.push_back(Run([work, i] { work(i); }));
    return WhenAll(std::move(tasks));
}

void Jobs::PostToMainThread(Action<> action) {
    Jobs& jobs = Application::System<Jobs>();
    const std::scoped_lock lock(jobs._mutex);
    jobs._posted.push_back(std::move(action));
}

void Jobs::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
}

void Jobs::Enqueue(std::function<void()> job) {
    const std::scoped_lock lock(_mutex);
    _queue.push_back(std::move(job));
    ++_unfinished;
    // With two workers, a third unfinished job starts a third thread; a fifth job starts none and
    // waits in the queue.
    if (_workers.size() < std::min(_unfinished, MAX_WORKERS)) _workers.emplace_back(&Jobs::Work, this);
    _changed.notify_all();
}

void Jobs::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isStopping || !_queue.empty(); });
        if (_queue.empty()) return;
        std::function<void()> job = std::move(_queue.front());
        _queue.pop_front();

        lock.unlock();
        job();
        // Frees the job's captures outside the lock and before the count falls, so `WaitUntilIdle`
        // outlasts them too.
        job = nullptr;
        lock.lock();

        --_unfinished;
        _changed.notify_all();
    }
}

void Jobs::RunMainThreadWork() {
    std::vector<Action<>> posted;
    {
        const std::scoped_lock lock(_mutex);
        // The actions run without the lock, so one may post another, which waits for the next
        // pass.
        posted.swap(_posted);
    }
    for (const Action<>& action : posted) Log::Guard(action);
    ResumeTasks();
}

void Jobs::ResumeTasks() {
    // Polling in the order of suspension, not of completion, keeps the workers' timing out of the game.
    for (std::size_t i = 0; i < _suspended.size();) {
        const Suspended& task = _suspended[i];
        const bool isOrphan = task.owner.HasExpired();
        if (!isOrphan && (task.frame == Time::Frame() || !task.isReady())) {
            ++i;
            continue;
        }
        const std::coroutine_handle<> coroutine = task.coroutine;
        // Copied out and erased first, because a resumed coroutine may suspend again and grow the
        // list. The next entry moves into index `i`, so `i` stays.
        _suspended.erase(_suspended.begin() + static_cast<std::ptrdiff_t>(i));
        isOrphan ? coroutine.destroy() : coroutine.resume();
    }
}

void Detail::ResumeWhen(std::function<bool()> isReady, std::coroutine_handle<> coroutine, Handle owner) {
    Application::System<Jobs>()._suspended.push_back({std::move(isReady), coroutine, owner, Time::Frame()});
}

}  // namespace Engine
