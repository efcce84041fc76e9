#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"

namespace Engine {

class Voice;
struct VoiceSettings;

/// The sound output. Until the program opens it the game is silent, and otherwise just the same.
class AudioDevice final : public Subsystem {
public:
    static constexpr int VOICE_COUNT = 32;
    static constexpr int LOOPBACK_SAMPLE_RATE = 44100;

    static AudioDevice& Get() { return Application::System<AudioDevice>(); }

    AudioDevice();
    ~AudioDevice() override;

    /// Opens the system's output. False, after one line of information, if there is none.
    bool Open();
    /// Opens an output that mixes only when `Render` is called.
    void OpenLoopback();
    /// The next frames of the loopback output: left and right in turn, with full scale at 1.
    std::vector<float> Render(int frameCount);

private:
    friend class Mixer;
    struct Output;

    /// A clip's samples with the device, where they stay until that is closed.
    struct Decoded {
        Ref<const AudioClip> clip;
        int channels = 0;
        unsigned buffer = 0;
    };

    bool Adopt(std::unique_ptr<Output> output);
    /// Null if the sound has to be dropped.
    Voice* StartVoice(const AudioClip& clip, double seconds, const VoiceSettings& settings);
    void FeedVoices();
    unsigned BufferOf(const AudioClip& clip, int channels);
    void ReportDamage(const AudioClip* clip, const std::exception& error);
    void OnFocusChanged(bool hasFocus);

    std::unique_ptr<Output> _output;
    std::vector<std::unique_ptr<Voice>> _voices;
    std::vector<Decoded> _decoded;
    std::vector<Ref<const AudioClip>> _damaged;
};

}  // namespace Engine
