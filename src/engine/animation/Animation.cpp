/*
 * Writes keyed values into the fields of scene objects as time passes. Begin remembers the clip
 * and hands the animation to the shared Player, whose pass in each frame calls Advance; that moves
 * `_time` on and has Sample write the value of each track through its target. Targets are looked
 * up once, from the names in the tracks, before the first values are written. Stopping only clears
 * `_playing`; the Player drops the animation at the end of its pass.
 */
#include "engine/animation/Animation.h"

#include <cmath>
#include <ranges>

#include "engine/assets/TreeReader.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Advances the animations that are playing; the others cost nothing.
class Animation::Player final : public Subsystem {
public:
    Player() { Application::Current().Schedule(Phase::Animation, {this, &Player::Advance}); }

    void Add(Animation& animation) {
        // The flag keeps an animation in the list once, however often it is restarted.
        if (!std::exchange(animation._isWithPlayer, true)) _animations.emplace_back(animation);
    }

private:
    // An animation that is added during the pass is still reached in it, since the size is read
    // again at each step.
    void Advance() {
        // By index: a clip may activate an object that starts another.
        for (std::size_t i = 0; i < _animations.size(); ++i) {
            if (Animation* animation = _animations[i]) Log::Guard([animation] { animation->Advance(); });
        }
        // Entries leave only after the loop, so that no index shifts under it. One that was
        // stopped and started again meanwhile keeps its place.
        std::erase_if(_animations, [](Animation* animation) {
            if (animation == nullptr) return true;
            animation->_isWithPlayer = animation->IsPlaying();
            return !animation->_isWithPlayer;
        });
    }

    std::vector<Ref<Animation>> _animations;
};

void Animation::Describe(TypeBuilder<Animation>& type) {
    type.Field("clips", &Animation::_clips).Field("playOnEnable", &Animation::_playOnEnable);
}

Ref<AnimationClip> Animation::GetClip(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_clips, [name](AnimationClip* clip) { return clip && clip->Name() == name; });
    return found != _clips.end() ? *found : nullptr;
}

void Animation::Play(std::string_view name) {
    AnimationClip* clip = GetClip(name);
    clip != nullptr ? Begin(*clip) : Log::Warning("{} has no clip \"{}\"", GetSceneObject().Path(), name);
}

void Animation::Play() {
    AnimationClip* clip = Clip();
    clip != nullptr ? Begin(*clip) : Log::Warning("{} has no clip", GetSceneObject().Path());
}

void Animation::Sample(const AnimationClip& clip, float time) {
    if (std::ranges::count(_clips, &clip, &Ref<AnimationClip>::Get) == 0) {
        throw std::invalid_argument(fmt::format("\"{}\" is no clip of {}", clip.Name(), GetSceneObject().Path()));
    }
    // Before Awake has run, as on an object that was never active, there are no targets yet.
    FindTargets();
    for (const Target& target : _targets) {
        if (target.clip != &clip || !target.owner) continue;
        target.field->Animate(InstanceOf(*target.owner), target.track->ValueAt(time));
    }
}

void Animation::OnEnable() {
    if (_playOnEnable && !IsPlaying()) Play();
}

void Animation::FindTargets() {
    // Set before the search, so tracks that fail are not looked up again.
    if (std::exchange(_hasTargets, true)) return;
    for (const AnimationClip* clip : _clips) {
        if (clip == nullptr) continue;
        for (const AnimationTrack& track : clip->Tracks()) {
            // FindTarget throws before `push_back` runs, so a track without a usable field leaves
            // no target.
            Log::Guard([&] { _targets.push_back(FindTarget(*clip, track)); });
        }
    }
}

Animation::Target Animation::FindTarget(const AnimationClip& clip, const AnimationTrack& track) const {
    const auto error = [&](std::string_view problem) {
        return ContentError(fmt::format("{}: {} (played on {})", track.place, problem, GetSceneObject().Path()));
    };

    Transform* transform = &GetTransform();
    // "Arm/Hand" looks for Arm among the children, then for Hand among those of Arm. An empty name
    // has no steps and stays at the animated object.
    for (const auto step : std::views::split(std::string_view(track.object), '/')) {
        transform = FindNearest(transform->Children(), {step.begin(), step.end()}, track.place);
        if (transform == nullptr) throw error(fmt::format("there is no object \"{}\"", track.object));
    }

    SceneObject& object = transform->GetSceneObject();
    // Without a component name the transform is the owner, unless SceneObject itself has a field
    // of that name.
    Object* owner = transform;
    if (!track.component.empty()) {
        const TypeInfo* type = TypeRegistry::Find(track.component);
        owner = type != nullptr ? object.FindComponent(*type) : nullptr;
        if (owner == nullptr) throw error(fmt::format("{} has no {}", object.Name(), track.component));
    } else if (TypeOf<SceneObject>().FindField(track.field) != nullptr) {
        owner = &object;
    }

    const FieldInfo* field = TypeInfo::Of(*owner).FindField(track.field);
    if (field == nullptr || field->Channels() == 0) throw error(fmt::format("\"{}\" cannot be keyed", track.field));
    if (track.channels != 0 && track.channels != field->Channels()) {
        throw error(fmt::format("expected values of {} numbers, found {}", field->Channels(), track.channels));
    }
    return {&clip, &track, owner, field};
}

void Animation::Begin(AnimationClip& clip) {
    _playing = clip;
    _time = 0;
    Application::System<Player>().Add(*this);
    Sample(clip, 0);
}

void Animation::Advance() {
    // Kept aside, since Stop clears `_playing` while the last frame is still to be sampled.
    const AnimationClip* clip = _playing;
    if (clip == nullptr || !IsActiveAndEnabled()) return;
    _time += Time::DeltaTime();
    if (_time >= clip->Length()) {
        if (!clip->IsLooping()) {
            Stop();
        } else if (clip->Length() > 0) {
            // The remainder carries over: with a length of 2, a time of 2.3 goes on at 0.3. A
            // length of 0 is kept out, as fmod by 0 gives NaN.
            _time = std::fmod(_time, clip->Length());
        }
    }
    Sample(*clip, _time);
}

}  // namespace Engine
