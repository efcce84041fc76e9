#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace Engine {

/// A sound from an ".ogg" file. It stays encoded until a device plays it; a long one is never decoded whole.
class AudioClip final : public Asset {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// Throws if that is no Ogg Vorbis file.
    explicit AudioClip(std::string bytes);

    /// In seconds.
    float Length() const { return _length; }
    const std::shared_ptr<const std::string>& Bytes() const { return _bytes; }

private:
    std::shared_ptr<const std::string> _bytes;
    float _length = 0;
};

}  // namespace Engine
