#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

/// Frame times are floats: without this, sixty sixtieths could fall just short of a second.
constexpr double ROUNDING_SLACK = 1e-6;

}  // namespace

Wait WaitForSeconds(float seconds) {
    Wait wait;
    wait._kind = Wait::Kind::Seconds;
    wait._seconds = seconds;
    return wait;
}

Wait WaitForSecondsRealtime(float seconds) {
    Wait wait = WaitForSeconds(seconds);
    wait._kind = Wait::Kind::UnscaledSeconds;
    return wait;
}

Wait WaitUntil(std::function<bool()> condition) {
    Wait wait;
    wait._kind = Wait::Kind::Condition;
    wait._condition = std::move(condition);
    return wait;
}

Wait WaitForEndOfFrame() {
    Wait wait;
    wait._kind = Wait::Kind::EndOfFrame;
    return wait;
}

void Wait::Begin() {
    _firstFrame = Time::Frame();
    _end = (_kind == Kind::UnscaledSeconds ? Time::UnscaledNow() : Time::Now()) + _seconds - ROUNDING_SLACK;
}

bool Wait::IsOver(Phase phase) const {
    if (_kind == Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    if (phase != Phase::Routines || Time::Frame() == _firstFrame) return false;
    switch (_kind) {
        case Kind::Seconds: return Time::Now() >= _end;
        case Kind::UnscaledSeconds: return Time::UnscaledNow() >= _end;
        case Kind::Condition: return _condition();
        default: return true;
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    const Routine old(std::exchange(_coroutine, std::exchange(other._coroutine, nullptr)));
    return *this;
}

Routine::~Routine() {
    if (_coroutine) _coroutine.destroy();
}

bool Routine::Advance(Phase phase, const bool& isStopped) {
    promise_type& promise = _coroutine.promise();
    if (promise.owner.HasExpired()) return true;
    if (promise.wait && !promise.wait->IsOver(phase)) return false;
    do {
        if (promise.nested && !promise.nested.Advance(phase, isStopped)) return false;
        if (isStopped) return true;
        promise.nested = {};
        promise.wait.reset();
        _coroutine.resume();
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.nested && !isStopped);
    return _coroutine.done();
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    wait->Begin();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
    if (!routine) return await_transform(NextFrame());
    nested = std::move(routine);
    return {};
}

RoutineRunner::RoutineRunner() {
    for (const Phase phase : {Phase::Routines, Phase::EndOfFrame}) {
        Application::Current().Schedule(phase, {this, [this, phase] { AdvanceAll(phase); }});
    }
}

RoutineHandle RoutineRunner::Start(const Object& host, Routine routine) {
    if (!routine) throw NullReferenceError("There is no routine to start");
    Running& running = *_running.emplace_back(std::make_unique<Running>());
    running = {std::move(routine), host.GetHandle(), ++_lastId};
    Advance(running, Phase::Routines);
    return {running.id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (const auto& running : _running) running->isOver |= running->id == handle.id;
}

void RoutineRunner::StopAll(const Object& host) {
    for (const auto& running : _running) running->isOver |= running->host == host.GetHandle();
}

void RoutineRunner::Advance(Running& running, Phase phase) {
    bool hasEnded = true;
    if (!running.isOver && running.host.IsAlive()) {
        Log::Guard([&] { hasEnded = running.routine.Advance(phase, running.isOver); });
    }
    running.isOver |= hasEnded;
}

void RoutineRunner::AdvanceAll(Phase phase) {
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) Advance(*_running[i], phase);
    std::erase_if(_running, [](const auto& running) { return running->isOver; });
}

}  // namespace Engine
