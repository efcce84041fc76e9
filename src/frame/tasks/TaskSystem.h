#pragma once

#include "frame/tasks/CallbackList.h"
#include "frame/tasks/TaskServices.h"
#include "frame/tasks/TimerTask.h"

namespace Korvane::TaskDomain::Core {

/// The frame scheduler: the one component through which the game's callbacks, routines and timers run.
class TaskSystem final : public Component,
                         public Abstraction::ITaskRunner,
                         public Abstraction::IUpdateTask,
                         public Abstraction::ITimerTask {
public:
    int RegisterUpdateTask(Action<> action) override { return _update.Add(std::move(action)); }
    void UnRegisterUpdateTask(const Action<>& action) override { _update.Remove(action); }
    int RegisterFixedUpdateTask(Action<> action) override { return _fixedUpdate.Add(std::move(action)); }
    void UnRegisterFixedUpdateTask(const Action<>& action) override { _fixedUpdate.Remove(action); }
    int RegisterLateUpdateTask(Action<> action) override { return _lateUpdate.Add(std::move(action)); }
    void UnRegisterLateUpdateTask(const Action<>& action) override { _lateUpdate.Remove(action); }
    void EnableUpdate() override { _updateEnable = true; }
    void DisableUpdate() override { _updateEnable = false; }

    RoutineHandle StartRoutineTask(Routine routine) override { return StartRoutine(std::move(routine)); }
    RoutineHandle StartRoutineTask(Routine routine, Action<> onDone) override;
    RoutineHandle StartRoutineTask(Engine::Wait instruction, Action<> onDone) override;
    Routine TaskToRoutineAsync(Task<> task) override;
    void StopRoutineTask(RoutineHandle handle) override { StopRoutine(handle); }
    RoutineHandle StartDelayTask(float delay, Action<> onDone) override;
    Task<bool> RoutineToTaskAsync(Routine routine) override;
    RoutineHandle DoNextFrame(Action<> onDone) override;
    void StopAllTasks() override { StopAllRoutines(); }

    bool IsLoopTimerTaskExist(const Action<>& action) const override;
    bool IsRepeatTimerTaskExist(const Action<>& action) const override;
    void StartLoopTimerTask(Action<> action, float interval) override;
    bool StopLoopTimerTask(const Action<>& action) override;
    void StartRepeatTimerTask(Action<> action, float interval, int repeatCount) override;
    bool StopRepeatTimerTask(const Action<>& action) override;
    void DisableAllTimer() override { _isUpdateTimer = false; }
    void EnableAllTimer() override { _isUpdateTimer = true; }

    /// These drive the scheduler without the engine's frames, and pass over its gates.
    void SimulateUpdateFrame(float deltaTime);
    void SimulateFixedUpdateFrame() { _fixedUpdate.RunToEnd(); }
    void SimulateLateUpdateFrame() { _lateUpdate.Run(); }

    /// The update, fixed-update and late-update callbacks.
    int CallbackCount() const { return _update.Count() + _fixedUpdate.Count() + _lateUpdate.Count(); }
    int TimerCount() const { return _timerTask.TaskCount(); }

private:
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

    TimerTask _timerTask;
    CallbackList _update{15, 10};
    CallbackList _lateUpdate{5, 5};
    CallbackList _fixedUpdate{10, 10};
    bool _updateEnable = false;
    bool _isUpdateTimer = true;
};

}  // namespace Korvane::TaskDomain::Core
