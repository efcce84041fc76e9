#pragma once

#include <optional>
#include <ranges>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

namespace Engine {

/// One playing of a clip, heard or not.
struct Sound {
    Ref<const AudioClip> clip;  ///< Null once it is over.
    Ref<const AudioSource> source;
    bool isOneShot = true;  ///< Otherwise it follows its source's pitch and looping.
    float volume = 1;       ///< Times its source's.
    float pitch = 1;
    std::optional<Vec3> point;

    double time = 0;  ///< Seconds into the clip.
    bool hasBegun = false;
    bool isPaused = false;
    Voice* voice = nullptr;
};

/// Keeps every sound's time by the frame clock, and has the device follow. For the audio components alone.
class Mixer final : public Subsystem {
public:
    static Mixer& Get() { return Application::System<Mixer>(); }

    Mixer();

    /// It is first heard at the end of this frame.
    void Add(const Sound& sound) { _sounds.push_back(sound); }
    static void Silence(Sound& sound);
    auto SoundsOf(const AudioSource& source) {
        return std::views::filter(_sounds,
                                  [&source](const Sound& sound) { return sound.source == &source && sound.clip; });
    }

    void SetListener(const AudioListener& listener) { _listener = listener; }

private:
    void Advance();
    void Advance(Sound& sound);

    AudioDevice& _device;
    std::vector<Sound> _sounds;
    Ref<const AudioListener> _listener;
};

}  // namespace Engine
