#include "engine/audio/AudioDevice.h"

#include <dlfcn.h>

#include <cstdlib>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/Voice.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

namespace {

/// In seconds. A longer clip is decoded as it plays.
constexpr float LONGEST_DECODED_CLIP = 4;
/// More copies of one clip than this sound no richer, and would crowd the other sounds out.
constexpr int MAX_COPIES = 6;

/// ALSA reports to the terminal, for each thing it tried, why there is no card.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// The sound library and the ALSA library under it each tell why no device opens, in ten lines between them; the
/// one line of `Open` says all that a player needs. A log level set for the sound library still holds.
void QuietenTheSoundLibraries() {
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    // The sound library loads ALSA by this name, and so finds it loaded already, with its handler set.
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL)) {
        if (auto* setHandler = reinterpret_cast<int (*)(ErrorHandler)>(::dlsym(alsa, "snd_lib_error_set_handler"))) {
            setHandler(&IgnoreAlsaError);
        }
    }
}

}  // namespace

struct AudioDevice::Output {
    Output(ALCdevice* opened, bool isLoopbackDevice) : device(opened), isLoopback(isLoopbackDevice) {
        // The limiter turns the whole mix down for as long as it would clip.
        std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
        if (isLoopback) {
            attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                                 ALC_FLOAT_SOFT, ALC_FREQUENCY, LOOPBACK_SAMPLE_RATE});
        }
        attributes.push_back(0);
        if (device != nullptr) context = alcCreateContext(device, attributes.data());
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    ~Output() {
        if (context != nullptr) {
            if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
    bool isLoopback;
};

AudioDevice::AudioDevice() { Application::Current().FocusChanged.Add({this, &AudioDevice::OnFocusChanged}); }

AudioDevice::~AudioDevice() {
    _voices.clear();
    for (const Decoded& decoded : _decoded) alDeleteBuffers(1, &decoded.buffer);
}

bool AudioDevice::Open() {
    QuietenTheSoundLibraries();
    if (Adopt(std::make_unique<Output>(alcOpenDevice(nullptr), false))) return true;
    Log::Info("There is no audio device: playing without sound");
    return false;
}

void AudioDevice::OpenLoopback() {
    if (!Adopt(std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), true))) {
        throw std::runtime_error("Cannot open the loopback audio device");
    }
}

bool AudioDevice::Adopt(std::unique_ptr<Output> output) {
    if (_output) throw std::logic_error("The audio device is open already");
    if (output->context == nullptr || alcMakeContextCurrent(output->context) == ALC_FALSE) return false;
    _output = std::move(output);
    for (int i = 0; i < VOICE_COUNT; ++i) _voices.push_back(std::make_unique<Voice>());
    return true;
}

std::vector<float> AudioDevice::Render(int frameCount) {
    if (!_output || !_output->isLoopback) throw std::logic_error("Only the loopback audio device renders on request");
    std::vector<float> samples(static_cast<std::size_t>(frameCount) * 2);
    alcRenderSamplesSOFT(_output->device, samples.data(), frameCount);
    return samples;
}

Voice* AudioDevice::StartVoice(const AudioClip& clip, double seconds, const VoiceSettings& settings) {
    Voice* free = nullptr;
    int copies = 0;
    for (const auto& voice : _voices) {
        if (free == nullptr && voice->IsFree()) free = voice.get();
        if (voice->Clip() != &clip) continue;
        // Copies that start together add up to nothing but one louder copy.
        if (++copies == MAX_COPIES || voice->StartFrame() == Time::Frame()) return nullptr;
    }
    if (free == nullptr || std::ranges::count(_damaged, &clip, &Ref<const AudioClip>::Get) > 0) return nullptr;

    try {
        const bool isStreamed = clip.Length() > LONGEST_DECODED_CLIP;
        free->Start(clip, isStreamed ? 0 : BufferOf(clip, settings.Channels()), seconds, settings);
        return free;
    } catch (const std::runtime_error& error) {
        ReportDamage(&clip, error);
        return nullptr;
    }
}

void AudioDevice::FeedVoices() {
    for (const auto& voice : _voices) {
        try {
            voice->Feed();
        } catch (const std::runtime_error& error) {
            ReportDamage(voice->Clip(), error);
        }
    }
}

unsigned AudioDevice::BufferOf(const AudioClip& clip, int channels) {
    for (const Decoded& decoded : _decoded) {
        if (decoded.clip == &clip && decoded.channels == channels) return decoded.buffer;
    }
    VorbisReader reader(clip.Bytes());
    std::vector<std::int16_t> samples(reader.FrameCount() * channels);
    samples.resize(reader.Read(samples, channels));

    Decoded& decoded = _decoded.emplace_back(Decoded{clip, channels});
    alGenBuffers(1, &decoded.buffer);
    Voice::Upload(decoded.buffer, samples, channels, reader.SampleRate());
    return decoded.buffer;
}

void AudioDevice::ReportDamage(const AudioClip* clip, const std::exception& error) {
    if (clip == nullptr) return;
    _damaged.emplace_back(clip);
    Log::Error("{}.ogg: {}", clip->Name(), error.what());
}

void AudioDevice::OnFocusChanged(bool hasFocus) {
    if (!_output || _output->isLoopback) return;
    const bool isGamePaused = !hasFocus && !Application::Current().RunInBackground;
    isGamePaused ? alcDevicePauseSOFT(_output->device) : alcDeviceResumeSOFT(_output->device);
}

}  // namespace Engine
