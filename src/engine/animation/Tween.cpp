/*
 * Plays tweens and sequences by turning elapsed time into eased progress, which goes to a closure
 * or to a sequence's steps. TweenPlayer owns the running states, and Tween and Sequence are
 * handles to them. Putting a tween into a sequence moves its ownership there, and from then on the
 * sequence drives it through Show instead of Advance. Ending is only a mark, isOver; states are
 * recycled after the pass, so callbacks may start, take or kill tweens while it runs.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct Detail::TweenState final : Object {
    struct Step {
        std::unique_ptr<TweenState> tween;
        float start = 0;
        // Keeps onComplete from running again on each frame after the step's end; Rewind clears it
        // for the next loop.
        bool isDone = false;
    };

    /// Moves on by that much time, as a tween that is in no sequence.
    void Advance(float seconds);
    /// Shows it at a progress from 0 to 1 of one loop.
    void Show(float progress);
    void ShowSteps(float time);
    void Rewind();

    Handle target;
    TweenUpdate update;       ///< Empty for a sequence and a callback.
    std::vector<Step> steps;  ///< Of a sequence.
    float lastAppended = 0;   ///< Where a joined tween starts.
    Action<> onComplete;
    std::string id;
    float duration = 0;
    float delay = 0;
    double elapsed = 0;
    int loops = 1;
    int loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool isUnscaled = false;
    bool isOver = false;
};

namespace {

using Detail::TweenState;

/// Frame times are floats: without this, a tween could miss its end by a rounding error and take a frame longer.
constexpr float ROUNDING_SLACK = 1e-6f;

class TweenPlayer final : public Subsystem {
public:
    static TweenPlayer& Get() { return Application::System<TweenPlayer>(); }

    TweenPlayer() { Application::Current().Schedule(Phase::Tweens, {this, &TweenPlayer::Advance}); }

    TweenState& Add(const Object& target) {
        if (spare.empty()) {
            playing.push_back(std::make_unique<TweenState>());
        } else {
            playing.push_back(std::move(spare.back()));
            spare.pop_back();
        }
        TweenState& tween = *playing.back();
        tween.target = target.GetHandle();
        return tween;
    }

    /// Hands a tween over to a sequence.
    std::unique_ptr<TweenState> Take(const TweenState& tween) {
        // Searched from the back, where AppendCallback has just added its tween. The slot that is
        // moved from stays as null, so the indexes of a running pass still hold.
        const auto owner =
            std::ranges::find(playing.rbegin(), playing.rend(), &tween, &std::unique_ptr<TweenState>::get);
        if (owner == playing.rend()) throw std::logic_error("The tween is in a sequence already");
        return std::move(*owner);
    }

    template <class Condition>
    void KillIf(Condition condition) {
        // Tweens inside a sequence are no longer in this list, so no condition reaches them.
        for (const auto& tween : playing) {
            if (tween && condition(*tween)) tween->isOver = true;
        }
    }

    std::vector<std::unique_ptr<TweenState>> playing;  ///< With gaps until the next pass.
    /// Tweens that have ended, made anew: a fresh identity, so that no handle to the old one reaches them.
    std::vector<std::unique_ptr<TweenState>> spare;

private:
    void Advance() {
        // The count is fixed first, so tweens that callbacks add wait for the next pass. An index,
        // unlike an iterator, stays good when the vector grows meanwhile.
        for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
            TweenState* tween = playing[i].get();
            if (tween == nullptr || tween->isOver) continue;
            const float seconds = tween->isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            if (!tween->target.IsAlive() || !Log::Guard([&] { tween->Advance(seconds); })) tween->isOver = true;
        }
        for (auto& tween : playing) {
            if (tween && tween->isOver) Recycle(std::move(tween));
        }
        std::erase(playing, nullptr);
    }

    // Builds a new state in the old one's memory, which drops the closures, the callback and the
    // id. A sequence's steps are deleted with it and do not go to the pool.
    void Recycle(std::unique_ptr<TweenState> tween) {
        TweenState* memory = tween.release();
        std::destroy_at(memory);
        try {
            spare.emplace_back(std::construct_at(memory));
        } catch (...) {
            ::operator delete(memory);
            throw;
        }
    }
};

void Insert(TweenState& sequence, TweenState& tween, float at) {
    // The delay is read here, so changing it later does not move the step. Put in at 1 with a
    // delay of 0.5 and a length of 2, a tween starts at 1.5 and the sequence lasts at least 3.5.
    const float start = at + tween.delay;
    sequence.duration = std::max(sequence.duration, start + tween.duration);
    sequence.steps.push_back({TweenPlayer::Get().Take(tween), start});
}

}  // namespace

void TweenState::Advance(float seconds) {
    elapsed += seconds;
    const double time = elapsed - delay + ROUNDING_SLACK;
    if (time < 0 || (seconds == 0 && duration > 0)) return;

    // Counted in loops: 5 seconds of a 2-second tween make 2.5, which is two full loops and a
    // progress of 0.5. Without a length there is nothing to divide by, so a finite number of loops
    // counts as played at once.
    const double played = duration > 0 ? time / duration : std::max(loops, 1);
    const auto isBackwards = [this] { return loopType == LoopType::Yoyo && loopsDone % 2 == 1; };
    // A long frame may cross several loop ends; each is shown, so that a sequence's late steps are
    // not skipped. A setter or callback may kill the tween on the way, hence the repeated tests of
    // isOver.
    while (played >= loopsDone + 1 && !isOver) {
        Show(isBackwards() ? 0 : 1);
        if (++loopsDone == loops && !isOver) {
            isOver = true;
            onComplete();
        } else if (loopType == LoopType::Restart && !isOver) {
            Rewind();
        }
    }
    const auto progress = static_cast<float>(played - loopsDone);
    // On a yoyo's way back progress is mirrored: a quarter into its second loop it shows 0.75.
    if (!isOver) Show(isBackwards() ? 1 - progress : progress);
}

void TweenState::Show(float progress) {
    if (!target.IsAlive()) return;
    // The start value is read at the first showing, so a step in a sequence starts from where the
    // earlier ones left the target.
    if (!update.IsEmpty() && !update.HasBegun()) update.Begin();
    const float eased = Evaluate(ease, progress);
    update.IsEmpty() ? ShowSteps(eased * duration) : update.Apply(eased);
}

void TweenState::ShowSteps(float time) {
    for (std::size_t i = 0; i < steps.size() && !isOver; ++i) {
        Step& step = steps[i];
        TweenState& tween = *step.tween;
        const bool hasEnded = time >= step.start + tween.duration;
        // A step that is not reached yet must not begin, or it would read its start value too
        // soon. One that is done is not shown again, or it would overwrite later steps on the same
        // property.
        if ((time < step.start && !tween.update.HasBegun()) || (hasEnded && step.isDone)) continue;
        step.isDone = hasEnded;
        if (time >= step.start || loopType == LoopType::Yoyo) {
            tween.Show(hasEnded ? 1 : (time - step.start) / std::max(tween.duration, ROUNDING_SLACK));
        }
        if (hasEnded) tween.onComplete();
    }
}

// Goes from the last step to the first: after moves from A to B and from B to C, the target is set
// to B and then to A, while the other order would leave it at B. The closures stay begun, so later
// loops reuse the start values read in the first.
void TweenState::Rewind() {
    if (update.HasBegun() && target.IsAlive()) update.Apply(0);
    for (Step& step : steps | std::views::reverse) {
        step.isDone = false;
        step.tween->Rewind();
    }
}

Tween Tween::SetEase(Ease ease) const {
    if (_state) _state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_state) _state->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (_state) {
        // Advance counts a loop before it compares, so 0 would never match and the tween would not
        // end.
        _state->loops = count == 0 ? 1 : count;
        _state->loopType = type;
    }
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (_state) _state->id = std::move(id);
    return *this;
}

Tween Tween::SetUnscaledTime() const {
    if (_state) _state->isUnscaled = true;
    return *this;
}

Tween Tween::OnComplete(Action<> onComplete) const {
    if (_state) _state->onComplete = std::move(onComplete);
    return *this;
}

bool Tween::IsPlaying() const { return _state && !_state->isOver && _state->target.IsAlive(); }

void Tween::Kill() const {
    if (_state) _state->isOver = true;
}

// The default out-quad would bend the whole time line on top of each step's own ease.
Sequence::Sequence(const Object& target) : Tween(TweenPlayer::Get().Add(target)) { _state->ease = Ease::Linear; }

Sequence Sequence::Append(Tween tween) const {
    if (_state) _state->lastAppended = _state->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    if (_state && tween._state) Insert(*_state, *tween._state, _state->lastAppended);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The gap counts as the thing appended last: on a length of 2, an interval of 1 makes Join
    // start at 2 and Append at 3.
    if (_state) _state->lastAppended = std::exchange(_state->duration, _state->duration + seconds);
    return *this;
}

Sequence Sequence::AppendCallback(Action<> callback) const {
    return _state ? Append(Tween(TweenPlayer::Get().Add(*_state)).OnComplete(std::move(callback))) : *this;
}

// Hands out the empty update so that the header's templates can fill it while TweenState is only
// declared there. A negative length becomes 0.
Detail::TweenUpdate& Detail::StartTween(const Object& target, float seconds, Tween& made) {
    TweenState& tween = TweenPlayer::Get().Add(target);
    tween.duration = std::max(seconds, 0.0f);
    made = Tween(tween);
    return tween.update;
}

Tween Tweens::Move(Transform& target, const Vec3& position, float seconds) {
    return Value(target, std::bind_front(&Transform::Position, &target),
                 std::bind_front(&Transform::SetPosition, &target), position, seconds);
}

Tween Tweens::LocalMove(Transform& target, const Vec3& localPosition, float seconds) {
    return Value(target, std::bind_front(&Transform::LocalPosition, &target),
                 std::bind_front(&Transform::SetLocalPosition, &target), localPosition, seconds);
}

Tween Tweens::Scale(Transform& target, const Vec3& localScale, float seconds) {
    return Value(target, std::bind_front(&Transform::LocalScale, &target),
                 std::bind_front(&Transform::SetLocalScale, &target), localScale, seconds);
}

Tween Tweens::Jump(Transform& target, const Vec3& position, float height, int jumps, float seconds) {
    const auto begin = [=, &target] {
        return [=, &target, from = target.Position()](float progress) {
            // Each jump takes arc from 0 to 1, and 4 * arc * (1 - arc) peaks at 1 halfway. With 2
            // jumps, progress 0.25 is the first peak and 0.5 the landing between them.
            const float arc = std::fmod(progress * static_cast<float>(jumps), 1.0f);
            const Vec3 ground = progress == 1 ? position : Math::Lerp(from, position, progress);
            target.SetPosition(ground + Math::UP * (4 * height * arc * (1 - arc)));
        };
    };
    return Create(target, seconds, begin).SetEase(Ease::Linear);
}

Tween Tweens::PunchScale(Transform& target, const Vec3& punch, float seconds, int vibrato, float elasticity) {
    // A vibrato of 10 over 0.5 seconds gives 5 swings, which at full elasticity reach 1, -0.8,
    // 0.6, -0.4 and 0.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
    // The share of the punch that is reached at the end of each swing: all of it, then ever less, to either side.
    const auto reach = [=](int swing) {
        if (swing <= 0 || swing >= swings) return 0.0f;
        const float strength = 1 - static_cast<float>(swing - 1) / static_cast<float>(swings);
        return swing % 2 == 1 ? strength : -strength * Math::Clamp01(elasticity);
    };
    const auto begin = [=, &target] {
        return [=, &target, rest = target.LocalScale()](float progress) {
            const float at = progress * static_cast<float>(swings);
            const int swing = static_cast<int>(at);
            const float within = Evaluate(Ease::OutQuad, at - static_cast<float>(swing));
            target.SetLocalScale(rest + punch * Math::Lerp(reach(swing), reach(swing + 1), within));
        };
    };
    return Create(target, seconds, begin).SetEase(Ease::Linear);
}

void Tweens::Kill(const Object& target) {
    TweenPlayer::Get().KillIf([&](const TweenState& tween) { return tween.target == target.GetHandle(); });
}

void Tweens::KillById(std::string_view id) {
    // Tweens without an id hold an empty one, so an empty argument would otherwise kill them all.
    TweenPlayer::Get().KillIf([&](const TweenState& tween) { return !id.empty() && tween.id == id; });
}

// Counts slots: killed tweens and gaps are included until the next pass, and a sequence's steps
// are not.
std::size_t Tweens::Count() { return TweenPlayer::Get().playing.size(); }

}  // namespace Engine
