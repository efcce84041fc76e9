/*
 * Plays one sound on one OpenAL source, either from a buffer with the whole clip or from a ring of
 * small buffers refilled as they play. Start only prepares the source and stores the settings;
 * sound begins with the next Feed, which passes the settings on, refills a stream and starts,
 * pauses or ends playback. Stop detaches the buffers and frees the voice.
 */
#include "engine/audio/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/core/Time.h"

namespace Engine {

namespace {

int Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

void Voice::Upload(unsigned buffer, std::span<const std::int16_t> samples, int channels, int sampleRate) {
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

Voice::Voice() {
    alGenSources(1, &_source);
    alGenBuffers(STREAM_BUFFERS, _streamBuffers.data());
    alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete a buffer that a source still uses.
    alDeleteSources(1, &_source);
    alDeleteBuffers(STREAM_BUFFERS, _streamBuffers.data());
}

void Voice::Start(const AudioClip& clip, unsigned buffer, double seconds, const VoiceSettings& settings) {
    if (buffer == 0) {
        _stream.emplace(clip.Bytes());
        // At 44100 Hz, 1.5 seconds is frame 66150.
        if (seconds > 0) _stream->Seek(static_cast<std::int64_t>(seconds * _stream->SampleRate()));
        _queuedCount = 0;
    } else {
        _stream.reset();
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(_source, AL_SEC_OFFSET, static_cast<float>(seconds));
    }
    _clip = clip;
    _settings = settings;
    _startFrame = Time::Frame();
    _isBusy = true;
    _isHeld = true;
}

void Voice::Stop() {
    alSourceRewind(_source);
    // Buffer 0 empties the queue and makes the source's type undetermined again. OpenAL refuses
    // this on a playing or paused source, hence the rewind before it.
    alSourcei(_source, AL_BUFFER, 0);
    _stream.reset();
    _clip = nullptr;
    _isBusy = false;
}

void Voice::Feed() {
    if (!_isBusy) return;
    const Vec3 position = _settings.position.value_or(Vec3(0));
    alSource3f(_source, AL_POSITION, position.x, position.y, -position.z);  // The device's space is right-handed.
    alSourcef(_source, AL_GAIN, _settings.volume);
    alSourcef(_source, AL_PITCH, _settings.pitch);

    const int state = Query(_source, AL_SOURCE_STATE);
    // Before its first buffer is queued, a stream's source is still undetermined, so the test is
    // for not being static.
    const bool isStream = Query(_source, AL_SOURCE_TYPE) != AL_STATIC;
    // A looping source never marks queued buffers as processed, which would starve a stream of
    // refills. QueueNext loops streams by seeking instead.
    alSourcei(_source, AL_LOOPING, _settings.isLooping && !isStream ? AL_TRUE : AL_FALSE);
    if (isStream) FeedStream();

    // A stream that has run dry in a long frame stops too, but has more to play.
    const bool hasEnded = isStream ? Query(_source, AL_BUFFERS_QUEUED) == 0 : state == AL_STOPPED;
    if (hasEnded) {
        // A held voice stays busy after its end, since its holder still has a pointer to it and
        // could otherwise steer someone else's sound.
        if (!_isHeld) Stop();
    } else if (_settings.isPaused) {
        alSourcePause(_source);
    } else if (state != AL_PLAYING) {
        alSourcePlay(_source);
    }
}

void Voice::FeedStream() {
    std::array<ALuint, STREAM_BUFFERS> played{};
    alSourceUnqueueBuffers(_source, Query(_source, AL_BUFFERS_PROCESSED), played.data());
    try {
        int room = STREAM_BUFFERS - Query(_source, AL_BUFFERS_QUEUED);
        while (_stream && room > 0 && QueueNext()) --room;
    } catch (...) {
        // Without its reader, the voice decodes nothing more on later calls.
        _stream.reset();
        throw;
    }
}

bool Voice::QueueNext() {
    const int channels = _settings.Channels();
    std::array<std::int16_t, FRAMES_PER_BUFFER * 2> storage;
    const std::span samples = std::span(storage).first(static_cast<std::size_t>(FRAMES_PER_BUFFER) * channels);
    std::size_t count = _stream->Read(samples, channels);
    if (count < samples.size() && _settings.isLooping) {
        // The rest of the buffer is filled from the clip's start, so the loop has no gap: with
        // 1000 of 4096 mono samples left, up to 3096 come from the beginning.
        _stream->Seek(0);
        count += _stream->Read(samples.subspan(count), channels);
    }
    if (count == 0) return false;
    // Buffers leave the queue in the order they entered, so the next in turn is free: a count of
    // 12 leads back to index 0.
    const ALuint buffer = _streamBuffers[_queuedCount++ % STREAM_BUFFERS];
    Upload(buffer, samples.first(count), channels, _stream->SampleRate());
    alSourceQueueBuffers(_source, 1, &buffer);
    return true;
}

}  // namespace Engine
