/*
 * Resumes suspended coroutines once their waits are over. The runner calls AdvanceAll in two
 * phases of a frame, and Routine::Advance then tests the wait, drives a nested routine first and
 * resumes the coroutine. A co_await passes through await_transform, which leaves the next wait or
 * nested routine in the promise for Advance to find. Ended and stopped entries are only marked at
 * first, then cleared at the end of a pass. Coroutine frames are recycled through a pool for each
 * thread.
 */
#include "engine/core/Routine.h"

#include <array>
#include <new>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

/// Frame times are floats: without this, sixty sixtieths could fall just short of a second.
constexpr double ROUNDING_SLACK = 1e-6;

/// Routine frames by size, in steps of this many bytes; larger ones come and go from the heap.
constexpr std::size_t FRAME_STEP = 64;
constexpr std::size_t FRAME_SIZES = 64;

/// The frames of ended routines, of each size, linked through their first bytes, for this thread's next routines.
class FramePool {
public:
    FramePool() = default;
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    ~FramePool() {
        isGone = true;
        for (Free* frame : _free) {
            while (frame != nullptr) ::operator delete(std::exchange(frame, frame->next));
        }
    }

    /// A routine may outlive its thread's pool, in the objects destroyed at exit.
    static thread_local bool isGone;

    void* Take(std::size_t size) {
        const std::size_t kind = KindOf(size);
        if (kind >= FRAME_SIZES) return ::operator new(size);
        if (Free* frame = _free[kind]) {
            _free[kind] = frame->next;
            return frame;
        }
        return ::operator new((kind + 1) * FRAME_STEP);
    }

    void Give(void* memory, std::size_t size) noexcept {
        const std::size_t kind = KindOf(size);
        if (kind >= FRAME_SIZES) return ::operator delete(memory);
        _free[kind] = new (memory) Free{_free[kind]};
    }

private:
    struct Free {
        Free* next;
    };

    // Sizes 1 to 64 are kind 0 and 65 is kind 1. A frame of 200 bytes is kind 3 and gets a block
    // of 256; above 4096 bytes the pool is bypassed. Take and Give must see the same size, or a
    // block would land in the wrong list.
    static std::size_t KindOf(std::size_t size) { return (std::max(size, sizeof(Free)) - 1) / FRAME_STEP; }

    std::array<Free*, FRAME_SIZES> _free{};
};

thread_local bool FramePool::isGone = false;

FramePool& Frames() {
    thread_local FramePool pool;
    return pool;
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return FramePool::isGone ? ::operator new(size) : Frames().Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    // Pooled blocks also come from the global operator new, so they can go straight back to the
    // heap once the pool is gone.
    FramePool::isGone ? ::operator delete(frame) : Frames().Give(frame, size);
}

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
    // Even a wait of zero seconds lasts until a later frame, and a condition is not called in the
    // frame in which its wait began.
    if (phase != Phase::Routines || Time::Frame() == _firstFrame) return false;
    switch (_kind) {
        case Kind::Seconds: return Time::Now() >= _end;
        case Kind::UnscaledSeconds: return Time::UnscaledNow() >= _end;
        case Kind::Condition: return _condition();
        default: return true;
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old frame is destroyed when this local goes out of scope, after the new one is in place.
    // Assigning a routine to itself keeps its coroutine.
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
    // Awaiting a routine sets nested, so the loop goes round and starts it in the same call. When
    // it ends, the outer coroutine resumes at once, without losing a frame.
    do {
        // An exception from the nested routine leaves through here without resuming the outer
        // coroutine, so a try block around that co_await does not catch it.
        if (promise.nested && !promise.nested.Advance(phase, isStopped)) return false;
        if (isStopped) return true;
        // Both are cleared before resuming, because the coroutine may store its next wait or
        // nested routine while it runs.
        promise.nested = {};
        promise.wait.reset();
        _coroutine.resume();
        if (promise.error) std::rethrow_exception(promise.error);
    } while (promise.nested && !isStopped);
    return _coroutine.done();
}

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    // Time counts from the co_await, not from when the Wait was made.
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
    if (_spare.empty()) {
        _running.push_back(std::make_unique<Running>());
    } else {
        _running.push_back(std::move(_spare.back()));
        _spare.pop_back();
    }
    // Entries live behind pointers, so this reference survives the growth of the vector when the
    // routine starts others.
    Running& running = *_running.back();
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
    // Stays true if the host is gone or the callback throws, so both end the routine.
    bool hasEnded = true;
    if (!running.isOver && running.host.IsAlive()) {
        // isOver goes in by reference, so a Stop made from inside the running routine is noticed
        // when it next suspends.
        Log::Guard([&] { hasEnded = running.routine.Advance(phase, running.isOver); });
    }
    running.isOver |= hasEnded;
}

void RoutineRunner::AdvanceAll(Phase phase) {
    // The count is taken beforehand: routines started during the pass have already run to their
    // first wait inside Start. Indexing allows for the vector growing meanwhile.
    for (std::size_t i = 0, count = _running.size(); i < count; ++i) Advance(*_running[i], phase);
    for (auto& running : _running) {
        if (!running->isOver) continue;
        *running = {};
        _spare.push_back(std::move(running));
    }
    // Moved-out entries are null; removing them keeps the rest in the order of their starts.
    std::erase(_running, nullptr);
}

}  // namespace Engine
