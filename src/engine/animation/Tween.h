#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/animation/Ease.h"
#include "engine/core/Application.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Transform;
class Tween;

namespace Detail {

struct TweenState;

/// What a tween does with its progress, kept in the tween's own storage so that starting one allocates nothing:
/// a closure that runs when the delay is over and returns the one that shows each eased progress.
class TweenUpdate {
public:
    static constexpr std::size_t CAPACITY = 192;

    TweenUpdate() = default;
    TweenUpdate(const TweenUpdate&) = delete;
    TweenUpdate& operator=(const TweenUpdate&) = delete;
    ~TweenUpdate() { Reset(); }

    template <class Closure>
    void Emplace(Closure begin) {
        using Stages = Staged<Closure>;
        static_assert(sizeof(Stages) <= CAPACITY, "A tween's closures must fit in its storage");
        static_assert(alignof(Stages) <= alignof(std::max_align_t),
                      "A tween's closures must fit its storage's alignment");
        Reset();
        new (_storage) Stages{std::move(begin), std::nullopt};
        _operations = &OPERATIONS<Closure>;
    }

    bool IsEmpty() const { return _operations == nullptr; }
    bool HasBegun() const { return _operations != nullptr && _operations->hasBegun(_storage); }
    void Begin() { _operations->begin(_storage); }
    /// Only once it has begun.
    void Apply(float progress) { _operations->apply(_storage, progress); }

    void Reset() {
        if (_operations != nullptr) std::exchange(_operations, nullptr)->destroy(_storage);
    }

private:
    template <class Closure>
    struct Staged {
        Closure begin;
        std::optional<std::invoke_result_t<Closure&>> apply;
    };

    struct Operations {
        bool (*hasBegun)(const void*);
        void (*begin)(void*);
        void (*apply)(void*, float);
        void (*destroy)(void*);
    };

    template <class Closure>
    static constexpr Operations OPERATIONS = {
        [](const void* self) { return static_cast<const Staged<Closure>*>(self)->apply.has_value(); },
        [](void* self) {
            auto& stages = *static_cast<Staged<Closure>*>(self);
            stages.apply.emplace(stages.begin());
        },
        [](void* self, float progress) { (*static_cast<Staged<Closure>*>(self)->apply)(progress); },
        [](void* self) { std::destroy_at(static_cast<Staged<Closure>*>(self)); },
    };

    alignas(std::max_align_t) std::byte _storage[CAPACITY];
    const Operations* _operations = nullptr;
};

/// A new tween of that target and length, whose update is still to be put in.
TweenUpdate& StartTween(const Object& target, float seconds, Tween& made);

}  // namespace Detail

enum class LoopType { Restart, Yoyo };

/// A handle to a running tween. It plays from the moment it is made, on scaled time, eased out-quad, and reads its
/// start value when its delay is over. It ends with its target. On one that has ended, the operations do nothing.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(Ref<Detail::TweenState> state) : _state(state) {}

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How many times it plays in all, or `FOREVER`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetId(std::string id) const;
    Tween SetUnscaledTime() const;
    /// Not called for a tween that is killed.
    Tween OnComplete(Action<> onComplete) const;

    bool IsPlaying() const;
    /// Stops it where it is.
    void Kill() const;

protected:
    friend class Sequence;

    Ref<Detail::TweenState> _state;
};

/// Tweens on one time line, which is linear unless eased as a whole. A tween that is put in plays once, with the
/// sequence, and is killed only with it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& target);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Together with the one appended last.
    Sequence Join(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action<> callback) const;
};

namespace Tweens {

/// The general form. `begin` runs when the delay is over, and returns what to do with each eased progress.
/// Both closures live in the tween: a tween that is started allocates nothing once the pool has grown.
template <class Begin>
Tween Create(const Object& target, float seconds, Begin begin) {
    Tween made;
    Detail::StartTween(target, seconds, made).Emplace(std::move(begin));
    return made;
}

/// From what `get` returns as it begins, to `to`, through `set`. Neither is called once `target` is gone.
template <class T, class Get, class Set>
Tween Value(const Object& target, Get get, Set set, T to, float seconds) {
    return Create(target, seconds, [=] {
        return [=, from = T(get())](float progress) { set(progress == 1 ? to : from + (to - from) * progress); };
    });
}

/// For anything with `Alpha` and `SetAlpha`.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
    return Value(
        target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
        seconds);
}

/// For anything with `FillAmount` and `SetFillAmount`.
template <class T>
Tween Fill(T& target, float amount, float seconds) {
    return Value(
        target, [&target] { return target.FillAmount(); }, [&target](float value) { target.SetFillAmount(value); },
        amount, seconds);
}

Tween Move(Transform& target, const Vec3& position, float seconds);
Tween LocalMove(Transform& target, const Vec3& localPosition, float seconds);
Tween Scale(Transform& target, const Vec3& localScale, float seconds);
/// To a world position, in `jumps` arcs of that height.
Tween Jump(Transform& target, const Vec3& position, float height, int jumps, float seconds);
/// Swells by `punch` and swings back to its scale, `vibrato` times a second but at least once out and back.
/// `elasticity`, up to 1, is how far it swings to the other side.
Tween PunchScale(Transform& target, const Vec3& punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Kills every tween of that target.
void Kill(const Object& target);
void KillById(std::string_view id);

std::size_t Count();

}  // namespace Tweens

}  // namespace Engine
