#include "frame/tasks/TaskSystem.h"

namespace Korvane::TaskDomain::Core {

namespace {

template <class Instruction>
Routine YieldAndDone(Instruction instruction, Action<> onDone) {
    co_await std::move(instruction);
    onDone();
}

Routine SignalOnRoutineDone(Routine routine, Engine::TaskSource<bool> taskSource) {
    co_await std::move(routine);
    taskSource.SetResult(true);
}

}  // namespace

RoutineHandle TaskSystem::StartRoutineTask(Routine routine, Action<> onDone) {
    return StartRoutine(YieldAndDone(std::move(routine), std::move(onDone)));
}

RoutineHandle TaskSystem::StartRoutineTask(Engine::Wait instruction, Action<> onDone) {
    return StartRoutine(YieldAndDone(std::move(instruction), std::move(onDone)));
}

Routine TaskSystem::TaskToRoutineAsync(Task<> task) {
    co_await Engine::WaitUntil([&task] { return task.IsCompleted(); });
}

RoutineHandle TaskSystem::StartDelayTask(float delay, Action<> onDone) {
    return StartRoutineTask(Engine::WaitForSeconds(delay), std::move(onDone));
}

Task<bool> TaskSystem::RoutineToTaskAsync(Routine routine) {
    const Engine::TaskSource<bool> taskSource;
    StartRoutine(SignalOnRoutineDone(std::move(routine), taskSource));
    return taskSource.GetTask();
}

RoutineHandle TaskSystem::DoNextFrame(Action<> onDone) {
    return StartRoutineTask(Engine::NextFrame(), std::move(onDone));
}

bool TaskSystem::IsLoopTimerTaskExist(const Action<>& action) const { return _timerTask.IsLoopTimerTaskExist(action); }

bool TaskSystem::IsRepeatTimerTaskExist(const Action<>& action) const {
    return _timerTask.IsRepeatTimerTaskExist(action);
}

void TaskSystem::StartLoopTimerTask(Action<> action, float interval) {
    _timerTask.StartLoopTimerTask(std::move(action), interval);
}

bool TaskSystem::StopLoopTimerTask(const Action<>& action) { return _timerTask.StopLoopTimerTask(action); }

void TaskSystem::StartRepeatTimerTask(Action<> action, float interval, int repeatCount) {
    _timerTask.StartRepeatTimerTask(std::move(action), interval, repeatCount);
}

bool TaskSystem::StopRepeatTimerTask(const Action<>& action) { return _timerTask.StopRepeatTimerTask(action); }

void TaskSystem::SimulateUpdateFrame(float deltaTime) {
    _update.Run();
    _timerTask.SystemUpdate(deltaTime);
}

void TaskSystem::FixedUpdate() {
    if (_updateEnable) _fixedUpdate.RunToEnd();
}

void TaskSystem::Update() {
    if (_updateEnable) _update.Run();
    if (_isUpdateTimer) _timerTask.SystemUpdate(Time::DeltaTime());
}

void TaskSystem::LateUpdate() {
    if (_updateEnable) _lateUpdate.Run();
}

}  // namespace Korvane::TaskDomain::Core
