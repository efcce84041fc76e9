#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VorbisReader.h"

namespace Engine {

struct VoiceSettings {
    /// A placed sound is mono, for the device to pan. Any other goes to the two speakers just as its file has it.
    int Channels() const { return position ? 1 : 2; }

    float volume = 1;
    float pitch = 1;
    bool isLooping = false;
    bool isPaused = false;
    std::optional<Vec3> position;  ///< In the listener's space. The volume falls off beyond a distance of 1.
};

/// One of the sounds that the device can play at the same time. It lives within the device's context.
class Voice {
public:
    /// Hands samples to a buffer of the device.
    static void Upload(unsigned buffer, std::span<const std::int16_t> samples, int channels, int sampleRate);

    Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Null while it is free.
    const AudioClip* Clip() const { return _clip; }
    bool IsFree() const { return !_isBusy; }
    std::int64_t StartFrame() const { return _startFrame; }

    /// Plays `buffer`, which holds the whole clip; with 0 for that, decodes the clip as it goes.
    /// The voice is the caller's until `Stop` or `Release`.
    void Start(const AudioClip& clip, unsigned buffer, double seconds, const VoiceSettings& settings);
    void Apply(const VoiceSettings& settings) { _settings = settings; }
    void Stop();
    /// It plays to its end, and is free then.
    void Release() { _isHeld = false; }

    /// Once a frame: passes the settings on, and decodes what is due. Throws if the clip turns out to be damaged.
    void Feed();

private:
    /// Together about a second, which carries the music over a long frame.
    static constexpr int STREAM_BUFFERS = 12;
    static constexpr int FRAMES_PER_BUFFER = 4096;

    void FeedStream();
    bool QueueNext();

    unsigned _source = 0;
    std::array<unsigned, STREAM_BUFFERS> _streamBuffers{};
    std::optional<VorbisReader> _stream;
    std::size_t _queuedCount = 0;  ///< Since the start; the buffers are used in turn.
    Ref<const AudioClip> _clip;
    VoiceSettings _settings;
    std::int64_t _startFrame = 0;
    bool _isBusy = false;
    bool _isHeld = false;
};

}  // namespace Engine
