/*
 * Lets libvorbisfile read a string in memory as if it were a file, through callbacks that work on
 * the shared bytes and this object's offset. The constructor opens it and refuses formats that the
 * other methods don't handle; Read then goes on from where the last Read or Seek ended. The
 * library keeps a pointer to this object, so its address must not change.
 */
#include "engine/audio/VorbisReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

constexpr long HIGHEST_SAMPLE_RATE = 192000;

// The clamp keeps peaks beyond full scale from overflowing 16 bits: 1.2 and 1 both become 32767,
// and -1 becomes -32767.
std::int16_t ToSample(float value) {
    return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * 32767));
}

}  // namespace

VorbisReader::VorbisReader(std::shared_ptr<const std::string> bytes)
    : _bytes(std::move(bytes)), _file(std::make_unique<OggVorbis_File>()) {
    const ov_callbacks memory{
        .read_func = [](void* into, std::size_t size, std::size_t count, void* self) -> std::size_t {
            auto& reader = *static_cast<VorbisReader*>(self);
            // The copy stops at the last byte, so a read at the end returns 0, which the library
            // takes as the end of the file.
            const std::size_t copied = reader._bytes->copy(static_cast<char*>(into), size * count, reader._offset);
            reader._offset += static_cast<std::int64_t>(copied);
            return copied / size;
        },
        .seek_func = [](void* self, ogg_int64_t offset, int origin) -> int {
            auto& reader = *static_cast<VorbisReader*>(self);
            const std::int64_t end = std::ssize(*reader._bytes);
            offset += origin == SEEK_END ? end : origin == SEEK_CUR ? reader._offset : 0;
            // The offset may equal the size but not exceed it, or the next copy would throw out of
            // a callback called by C code.
            if (offset < 0 || offset > end) return -1;
            reader._offset = offset;
            return 0;
        },
        .tell_func = [](void* self) -> long { return static_cast<VorbisReader*>(self)->_offset; },
    };
    if (ov_open_callbacks(this, _file.get(), nullptr, 0, memory) != 0) {
        throw std::runtime_error("expected an Ogg Vorbis sound");
    }
    const vorbis_info& format = *ov_info(_file.get(), 0);
    // SampleRate and Read take the format from stream 0, so a file with several streams is
    // refused. A failed FrameCount is negative and is caught here too.
    if (ov_streams(_file.get()) != 1 || format.channels > 2 || format.rate > HIGHEST_SAMPLE_RATE || FrameCount() <= 0) {
        // A destructor doesn't run when its constructor throws, so the decoder's memory is
        // released here.
        ov_clear(_file.get());
        throw std::runtime_error("expected one mono or stereo sound, not empty and of at most 192 kHz");
    }
}

VorbisReader::~VorbisReader() { ov_clear(_file.get()); }

int VorbisReader::SampleRate() const { return static_cast<int>(ov_info(_file.get(), 0)->rate); }
std::int64_t VorbisReader::FrameCount() const { return ov_pcm_total(_file.get(), 0); }

void VorbisReader::Seek(std::int64_t frame) {
    if (ov_pcm_seek(_file.get(), frame) != 0) throw std::runtime_error("the sound is damaged");
}

std::size_t VorbisReader::Read(std::span<std::int16_t> samples, int channels) {
    const int lastChannel = ov_info(_file.get(), 0)->channels - 1;
    std::size_t count = 0;
    // The library may return fewer frames than asked for, so this repeats until no whole frame
    // fits or the sound ends.
    while (const int room = static_cast<int>((samples.size() - count) / channels)) {
        float** decoded = nullptr;
        const long frames = ov_read_float(_file.get(), &decoded, room, nullptr);
        if (frames < 0) throw std::runtime_error("the sound is damaged");
        if (frames == 0) break;
        for (long i = 0; i < frames; ++i) {
            const float left = decoded[0][i];
            // In a mono file this is channel 0 again, so averaging changes nothing; stereo values
            // of 0.2 and 0.6 mix to 0.4.
            const float right = decoded[lastChannel][i];
            samples[count++] = ToSample(channels == 1 ? (left + right) / 2 : left);
            if (channels == 2) samples[count++] = ToSample(right);
        }
    }
    return count;
}

}  // namespace Engine
