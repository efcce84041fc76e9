/*
 * Moves each sound on once a frame in the audio phase, then has the device feed its voices. A null
 * clip marks an entry as over, and only the pass over the whole list erases such entries, so
 * callers can silence sounds while they walk the list.
 */
#include "engine/audio/Mixer.h"

#include <cmath>

#include "engine/audio/Voice.h"
#include "engine/core/Time.h"

namespace Engine {

Mixer::Mixer() : _device(AudioDevice::Get()) {
    constexpr std::size_t soundsInABigFight = 256;
    _sounds.reserve(soundsInABigFight);
    Application::Current().Schedule(Phase::Audio, {this, [this] { Advance(); }});
}

void Mixer::Silence(Sound& sound) {
    if (sound.voice != nullptr) sound.voice->Stop();
    sound = {};
}

void Mixer::Advance() {
    // A sound whose clip has become null may still hold a voice, which has to stop before the
    // entry is erased.
    for (Sound& sound : _sounds) sound.clip ? Advance(sound) : Silence(sound);
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.clip; });
    _device.FeedVoices();
}

void Mixer::Advance(Sound& sound) {
    VoiceSettings settings{.volume = sound.volume, .pitch = sound.pitch, .isPaused = sound.isPaused};
    if (sound.source) settings.volume *= sound.source->Volume();
    if (!sound.isOneShot) {
        // Only Play adds these sounds, and it sets the source.
        settings.pitch = sound.source->Pitch();
        settings.isLooping = sound.source->Loop();
    }
    if (sound.point) settings.position = _listener ? _listener->Locate(*sound.point) : *sound.point;

    if (!sound.isPaused) {
        const bool isNew = !std::exchange(sound.hasBegun, true);
        // A new sound spends its first frame at 0. After that, a frame of 0.02 s at pitch 2 moves
        // it 0.04 s.
        if (!isNew) sound.time += Time::UnscaledDeltaTime() * settings.pitch;
        if (settings.isLooping) sound.time = std::fmod(sound.time, sound.clip->Length());
        // A loop that found no voice keeps asking, or the music would stay away for good.
        if (sound.voice == nullptr && (isNew || settings.isLooping)) {
            sound.voice = _device.StartVoice(*sound.clip, sound.time, settings);
        }
    }
    if (sound.voice != nullptr) sound.voice->Apply(settings);

    if (sound.time < sound.clip->Length()) return;
    // The device runs a little behind the frames: it finishes by itself.
    if (sound.voice != nullptr) sound.voice->Release();
    sound = {};
}

}  // namespace Engine
