#include "storage/HandOverQueue.h"

namespace Korvane::StorageDomain::Core {

void HandOverQueue::Add(Task<> read, std::function<void()> finish) {
    _steps.push_back({std::move(read), std::move(finish)});
    if (!std::exchange(_isRunning, true)) static_cast<void>(Run());
}

Task<> HandOverQueue::WhenFinished() {
    const Engine::TaskSource<> source;
    const auto complete = [this, source] { _error ? source.SetException(_error) : source.SetResult(); };
    _isRunning ? Add(Engine::CompletedTask(), complete) : complete();
    return source.GetTask();
}

void HandOverQueue::FinishAll() {
    while (!_steps.empty()) FinishFirst();
}

Task<> HandOverQueue::Run() {
    // A step that `finish` adds waits for the next round: how soon its read completes must not decide its frame.
    while (!_steps.empty()) {
        const Task<> first = _steps.front().read;
        try {
            co_await first;
        } catch (const std::exception&) {
            // The step's own `finish` deals with a failed read.
        }
        for (std::size_t due = _steps.size(); due > 0 && !_steps.empty() && _steps.front().read.IsCompleted(); --due) {
            FinishFirst();
        }
    }
    _isRunning = false;
}

void HandOverQueue::FinishFirst() {
    const Step step = std::move(_steps.front());
    _steps.pop_front();
    try {
        step.finish();
    } catch (const std::exception&) {
        if (!_error) _error = std::current_exception();
    }
}

}  // namespace Korvane::StorageDomain::Core
