/*
 * Keeps a sound's encoded bytes in shared memory and opens a reader on them at once to learn the
 * length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/VorbisReader.h"

namespace Engine {

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.DecodedFrom({".ogg"},
                     [](std::string bytes, std::string_view) { return std::make_unique<AudioClip>(std::move(bytes)); });
}

AudioClip::AudioClip(std::string bytes) : _bytes(std::make_shared<const std::string>(std::move(bytes))) {
    const VorbisReader reader(_bytes);
    // Divided as double, since a float holds whole numbers exactly only up to 16,777,216, about
    // six minutes at 44,100 frames a second.
    _length = static_cast<float>(static_cast<double>(reader.FrameCount()) / reader.SampleRate());
}

}  // namespace Engine
