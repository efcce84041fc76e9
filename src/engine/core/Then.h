#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Task.h"

namespace Engine {

/// Hands the task's result to `onDone`, on the main thread and in a later frame. Fails if either of them does.
template <class T>
Task<> Then(Task<T> task, Action<T> onDone) {
    const T result = co_await task;
    onDone(result);
}

}  // namespace Engine
