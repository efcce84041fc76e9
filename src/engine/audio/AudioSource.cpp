/*
 * Turns calls on a source into entries in the mixer's list of sounds, and later calls into changes
 * of those entries. Play and PlayOneShot add an entry; Pause, Resume and Stop walk the entries
 * that name this source, so the source holds no playing state of its own. The listener hands
 * itself to the mixer, which asks it where a sound with a point lies.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/scene/Transform.h"

namespace Engine {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::_clip)
        .Field("loop", &AudioSource::_loop)
        .Field("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Field("pitch", &AudioSource::Pitch, &AudioSource::SetPitch);
}

void AudioSource::PlayClipAtPoint(const AudioClip& clip, const Vec3& position, float volume) {
    Mixer::Get().Add({.clip = clip, .volume = Math::Clamp01(volume), .point = position});
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    for (Sound& sound : Mixer::Get().SoundsOf(*this)) {
        if (sound.isOneShot) continue;
        // Resume wakes paused one-shots too. Any other main sound is silenced, so a source has at
        // most one.
        if (sound.isPaused && sound.clip.Get() == _clip.Get()) return Resume();
        Mixer::Silence(sound);
    }
    if (_clip) Mixer::Get().Add({.clip = _clip, .source = this, .isOneShot = false});
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!IsActiveAndEnabled()) return;
    // The pitch is copied now, but the source's volume is multiplied in each frame, so a later
    // SetVolume still reaches this sound.
    Mixer::Get().Add({.clip = clip, .source = this, .volume = Math::Clamp01(volumeScale), .pitch = _pitch});
}

void AudioSource::Pause() {
    for (Sound& sound : Mixer::Get().SoundsOf(*this)) sound.isPaused = true;
}

void AudioSource::Resume() {
    for (Sound& sound : Mixer::Get().SoundsOf(*this)) sound.isPaused = false;
}

void AudioSource::Stop() {
    for (Sound& sound : Mixer::Get().SoundsOf(*this)) Mixer::Silence(sound);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(Mixer::Get().SoundsOf(*this), [](const Sound& sound) { return !sound.isPaused; });
}

void AudioListener::Describe(TypeBuilder<AudioListener>& type) {
    type.Field("fullVolumeDistance", &AudioListener::_fullVolumeDistance);
}

Vec3 AudioListener::Locate(const Vec3& point) const {
    // This floor prevents a division by zero. With a full-volume distance of 5, a point 10 units
    // away is placed at 2.
    constexpr float smallestDistance = 0.01f;
    const Vec3 offset = glm::inverse(GetTransform().Rotation()) * (point - GetTransform().Position());
    return offset / std::max(_fullVolumeDistance, smallestDistance);
}

void AudioListener::OnEnable() { Mixer::Get().SetListener(*this); }

}  // namespace Engine
