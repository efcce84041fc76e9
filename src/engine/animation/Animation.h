#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays one of its clips at a time, on scaled time. What a clip has set stays when it ends or is stopped.
class Animation final : public Component {
public:
    static void Describe(TypeBuilder<Animation>& type);

    /// The default clip: the first of its list, or null.
    Ref<AnimationClip> Clip() const { return _clips.empty() ? nullptr : _clips.front(); }
    /// Null if it has none of that name.
    Ref<AnimationClip> GetClip(std::string_view name) const;

    /// Shows the clip's first frame at once and plays on from there; on an inactive object, once that is activated.
    /// Without such a clip it warns and changes nothing.
    void Play(std::string_view name);
    void Play();
    /// Deactivating the object stops it too.
    void Stop() { _playing = nullptr; }
    bool IsPlaying() const { return _playing != nullptr; }

    /// Sets the fields as one of its clips has them that many seconds in, whether the object is active or not.
    void Sample(const AnimationClip& clip, float time);

protected:
    void Awake() override { FindTargets(); }
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    class Player;

    /// The field that a track sets.
    struct Target {
        const AnimationClip* clip;
        const AnimationTrack* track;
        Ref<Object> owner;
        const FieldInfo* field;
    };

    void FindTargets();
    Target FindTarget(const AnimationClip& clip, const AnimationTrack& track) const;
    void Begin(AnimationClip& clip);
    void Advance();

    std::vector<Ref<AnimationClip>> _clips;
    bool _playOnEnable = false;  ///< Plays the default clip, unless another is waiting.

    std::vector<Target> _targets;
    Ref<AnimationClip> _playing;
    float _time = 0;
    bool _hasTargets = false;
    bool _isWithPlayer = false;
};

}  // namespace Engine
