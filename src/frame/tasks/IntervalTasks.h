#pragma once

#include "engine/Prelude.h"

namespace Korvane::TaskDomain {

namespace Abstraction {

class ITaskAction {
public:
    virtual ~ITaskAction() = default;

    virtual const Action<>& ActionRef() const = 0;
    virtual bool IsValid() const = 0;
    /// Fires at most once; time beyond the interval is carried over.
    virtual void Execute(double elapsed) = 0;
    virtual void Clear() = 0;
};

}  // namespace Abstraction

namespace Data {

/// A callback, and the seconds gathered towards its next firing.
class IntervalTask : public Abstraction::ITaskAction {
public:
    IntervalTask(Action<> action, float interval, double startTime = 0)
        : _action(std::move(action)), _interval(interval), _buffer(startTime) {}

    const Action<>& ActionRef() const final { return _action; }
    /// Whether `Execute` with this much time would call the callback.
    bool IsDue(double elapsed) const { return IsValid() && _buffer + elapsed >= _interval; }

protected:
    /// True if it fired.
    bool Advance(double elapsed) {
        _buffer += elapsed;
        if (_buffer < _interval) return false;
        _action();
        _buffer -= _interval;
        return true;
    }

    Action<> _action;

private:
    float _interval;
    double _buffer;
};

class LoopIntervalTask final : public IntervalTask {
public:
    using IntervalTask::IntervalTask;

    bool IsValid() const override { return static_cast<bool>(_action); }
    void Execute(double elapsed) override { Advance(elapsed); }
    void Clear() override { _action = nullptr; }
};

class RepeatIntervalTask final : public IntervalTask {
public:
    RepeatIntervalTask(Action<> action, float interval, int repeatCount)
        : IntervalTask(std::move(action), interval), _repeatCount(repeatCount) {}

    /// The firings still to come.
    int RepeatCount() const { return _repeatCount; }

    bool IsValid() const override { return _repeatCount > 0; }
    void Execute(double elapsed) override {
        if (Advance(elapsed) && _repeatCount > 0) --_repeatCount;
    }
    void Clear() override { _repeatCount = 0; }

private:
    int _repeatCount;
};

}  // namespace Data

}  // namespace Korvane::TaskDomain
