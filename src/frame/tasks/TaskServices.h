#pragma once

#include "engine/Prelude.h"

/// The scheduler's three services. Main thread only. A callback whose owner is gone is skipped, and in time dropped.
namespace Korvane::TaskDomain::Abstraction {

/// Callbacks for every frame, every physics step, and the late part of every frame.
/// A callback that is registered twice runs twice; a removal moves the list's last entry into the freed place.
class IUpdateTask {
public:
    virtual ~IUpdateTask() = default;

    /// Each returns the slot that the callback has for now.
    virtual int RegisterUpdateTask(Action<> updateAction) = 0;
    virtual void UnRegisterUpdateTask(const Action<>& updateAction) = 0;
    virtual int RegisterFixedUpdateTask(Action<> fixedUpdateAction) = 0;
    virtual void UnRegisterFixedUpdateTask(const Action<>& fixedUpdateAction) = 0;
    virtual int RegisterLateUpdateTask(Action<> lateUpdateAction) = 0;
    virtual void UnRegisterLateUpdateTask(const Action<>& lateUpdateAction) = 0;

    /// The lists are closed until this is called.
    virtual void EnableUpdate() = 0;
    virtual void DisableUpdate() = 0;
};

/// Work that spans frames, hosted by the scheduler, so that it goes on while its owner is inactive.
class ITaskRunner {
public:
    virtual ~ITaskRunner() = default;

    virtual RoutineHandle StartRoutineTask(Routine routine) = 0;
    virtual RoutineHandle StartRoutineTask(Routine routine, Action<> onDone) = 0;
    virtual RoutineHandle StartRoutineTask(Engine::Wait instruction, Action<> onDone) = 0;
    /// A routine, not started, that ends once the task has completed in whatever way.
    virtual Routine TaskToRoutineAsync(Task<> task) = 0;
    virtual void StopRoutineTask(RoutineHandle handle) = 0;
    /// After that many scaled seconds, and never before the next frame.
    virtual RoutineHandle StartDelayTask(float delay, Action<> onDone) = 0;
    /// Starts the routine; the task completes with true when it has ended.
    virtual Task<bool> RoutineToTaskAsync(Routine routine) = 0;
    virtual RoutineHandle DoNextFrame(Action<> onDone) = 0;
    virtual void StopAllTasks() = 0;
};

/// Callbacks at an interval of scaled seconds, at most once a frame. A timer is known by its callback: starting one
/// that exists does nothing, and a repeat timer exists until it is stopped, also after its last firing.
class ITimerTask {
public:
    virtual ~ITimerTask() = default;

    virtual bool IsLoopTimerTaskExist(const Action<>& action) const = 0;
    virtual bool IsRepeatTimerTaskExist(const Action<>& action) const = 0;
    virtual void StartLoopTimerTask(Action<> action, float interval) = 0;
    virtual bool StopLoopTimerTask(const Action<>& action) = 0;
    virtual void StartRepeatTimerTask(Action<> action, float interval, int repeatCount) = 0;
    virtual bool StopRepeatTimerTask(const Action<>& action) = 0;
    virtual void DisableAllTimer() = 0;
    virtual void EnableAllTimer() = 0;
};

class ITaskHandler {
public:
    virtual ~ITaskHandler() = default;
    virtual int TaskId() const = 0;
};

}  // namespace Korvane::TaskDomain::Abstraction
