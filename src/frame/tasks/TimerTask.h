#pragma once

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <vector>

#include "frame/tasks/IntervalTasks.h"

namespace Korvane::TaskDomain::Core {

/// Timers of one kind, keyed by their callback. A stopped one keeps its slot until the pass is over.
template <class Record>
class TaskGroup {
public:
    explicit TaskGroup(std::size_t size) : _taskTable(size) {
        _indexList.reserve(size);
        _firedList.reserve(size);
    }

    int TaskCount() const { return static_cast<int>(_tasks.size()); }
    bool Contains(const Action<>& action) const { return _taskTable.contains(action); }

    void Start(Record record) {
        if (record.ActionRef() && _taskTable.emplace(record.ActionRef(), _tasks.size()).second) {
            _tasks.push_back(std::move(record));
        }
    }

    bool Stop(const Action<>& action) {
        const auto entry = _taskTable.find(action);
        if (entry == _taskTable.end()) return false;
        const std::size_t slot = entry->second;
        _taskTable.erase(entry);
        _indexList.push_back(slot);
        _tasks[slot].Clear();
        return true;
    }

    /// A timer started during the pass runs in it too, unless its callback has fired in it already: one that stops
    /// and starts itself again waits for the next frame.
    void Update(double elapsed) {
        _firedList.clear();
        const std::size_t startCount = _tasks.size();
        for (std::size_t slot = 0; slot < _tasks.size(); ++slot) {
            Record& task = _tasks[slot];
            if (task.ActionRef().HasExpired()) {
                Stop(task.ActionRef());
            } else if (task.IsDue(elapsed)) {
                if (slot >= startCount && std::ranges::find(_firedList, task.ActionRef()) != _firedList.end()) continue;
                _firedList.push_back(task.ActionRef());
                task.Execute(elapsed);
            } else if (task.IsValid()) {
                task.Execute(elapsed);
            }
        }
        _firedList.clear();
        Compact();
    }

private:
    void Compact() {
        std::ranges::sort(_indexList, std::greater());
        for (const std::size_t slot : _indexList) {
            if (slot != _tasks.size() - 1) {
                _tasks[slot] = std::move(_tasks.back());
                _taskTable.at(_tasks[slot].ActionRef()) = slot;
            }
            _tasks.pop_back();
        }
        _indexList.clear();
    }

    std::unordered_map<Action<>, std::size_t, Action<>::Hash> _taskTable;
    std::vector<std::size_t> _indexList;  ///< The slots of stopped timers.
    std::vector<Action<>> _firedList;     ///< The callbacks that fired in this pass.
    std::deque<Record> _tasks;            ///< A record stays where it is while its callback starts others.
};

class TimerTask {
public:
    bool IsLoopTimerTaskExist(const Action<>& action) const { return _loopTask.Contains(action); }
    bool IsRepeatTimerTaskExist(const Action<>& action) const { return _repeatTask.Contains(action); }

    /// `startTime` counts as gathered already.
    void StartLoopTimerTask(Action<> action, float interval, double startTime = 0) {
        _loopTask.Start({std::move(action), interval, startTime});
    }
    void StartRepeatTimerTask(Action<> action, float interval, int repeatCount) {
        _repeatTask.Start({std::move(action), interval, repeatCount});
    }
    bool StopLoopTimerTask(const Action<>& action) { return _loopTask.Stop(action); }
    bool StopRepeatTimerTask(const Action<>& action) { return _repeatTask.Stop(action); }
    /// Loop and repeat timers together.
    int TaskCount() const { return _loopTask.TaskCount() + _repeatTask.TaskCount(); }

    void SystemUpdate(double deltaTime) {
        _loopTask.Update(deltaTime);
        _repeatTask.Update(deltaTime);
    }

private:
    TaskGroup<Data::LoopIntervalTask> _loopTask{20};
    TaskGroup<Data::RepeatIntervalTask> _repeatTask{20};
};

}  // namespace Korvane::TaskDomain::Core
