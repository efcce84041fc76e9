#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "engine/audio/AudioClip.h"

namespace Services::Data::Audio {

struct AudioClipData {
    static void Describe(TypeBuilder<AudioClipData>& type);

    std::string Id;
    Ref<Engine::AudioClip> Clip;
    float Volume = 1;
    float Pitch = 1;
    bool Loop = false;
    bool Is3D = false;
    float SpatialBlend = 0;
    float MinDistance = 1;
    float MaxDistance = 500;
};

/// Clips and their settings, by id. Of two with one id the later holds, and an effect over a piece of music.
class AudioConfigData final : public Asset {
public:
    static void Describe(TypeBuilder<AudioConfigData>& type);

    /// Builds the look-up anew.
    void Initialize();
    /// Null if there is none.
    const AudioClipData* GetClipData(const std::string& id);

private:
    std::vector<AudioClipData> _backgroundMusic;
    std::vector<AudioClipData> _soundEffects;
    std::optional<std::map<std::string, AudioClipData>> _clipLookup;
};

}  // namespace Services::Data::Audio
