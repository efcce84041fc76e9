#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays sounds that come from no place in particular. Its state follows the unscaled frame clock, and is the same
/// whether they are heard or not: without a device, or when the device has no voice to spare.
/// It plays only while it is active and enabled.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Plays a clip once, as the `AudioListener` would hear it from that point of the world.
    static void PlayClipAtPoint(const AudioClip& clip, const Vec3& position, float volume = 1);

    Ref<AudioClip> Clip() const { return _clip; }
    /// For the next `Play`.
    void SetClip(Ref<AudioClip> clip) { _clip = clip; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Math::Clamp01(volume); }
    /// 2 is twice as fast and an octave higher.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = std::clamp(pitch, MIN_PITCH, MAX_PITCH); }

    /// Starts its clip from the beginning, or goes on with it if it was paused.
    void Play();
    /// Plays a clip once, on top of whatever is sounding, at the pitch that the source has now.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);

    // These reach its one-shots too.
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    static constexpr float MIN_PITCH = 0.01f;
    static constexpr float MAX_PITCH = 3;

    Ref<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1;
    float _pitch = 1;
};

/// The ears for sounds at a point; the one enabled last counts. Without one they are heard from the world's origin.
class AudioListener final : public Component {
public:
    static void Describe(TypeBuilder<AudioListener>& type);

    /// Where a point lies as seen from here, in units of the distance up to which a sound has its full volume.
    Vec3 Locate(const Vec3& point) const;

protected:
    void OnEnable() override;

private:
    float _fullVolumeDistance = 1;
};

}  // namespace Engine
