#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace Engine {

/// Decodes an Ogg Vorbis file in memory, piece by piece. Damaged data throws `std::runtime_error`.
class VorbisReader {
public:
    /// Reads only the headers and the last page.
    explicit VorbisReader(std::shared_ptr<const std::string> bytes);
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader();

    int SampleRate() const;
    /// A frame is one sample of each channel.
    std::int64_t FrameCount() const;

    void Seek(std::int64_t frame);
    /// Fills `samples` with interleaved frames of 1 or 2 `channels`, whatever the file has.
    /// Returns how many samples it wrote: fewer only at the end.
    std::size_t Read(std::span<std::int16_t> samples, int channels);

private:
    std::shared_ptr<const std::string> _bytes;
    std::int64_t _offset = 0;
    std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace Engine
