/*
 * Describes the fields of the clip settings and answers look-ups by id. The two lists are merged
 * into a map of copies, built by the first query or by `Initialize`, so a later change to the
 * lists shows only after another `Initialize`.
 */
#include "ui/audio/AudioConfigData.h"

namespace Services::Data::Audio {

void AudioClipData::Describe(TypeBuilder<AudioClipData>& type) {
    type.Field("Id", &AudioClipData::Id)
        .Field("Clip", &AudioClipData::Clip)
        .Field("Volume", &AudioClipData::Volume)
        .Field("Pitch", &AudioClipData::Pitch)
        .Field("Loop", &AudioClipData::Loop)
        .Field("Is3D", &AudioClipData::Is3D)
        .Field("SpatialBlend", &AudioClipData::SpatialBlend)
        .Field("MinDistance", &AudioClipData::MinDistance)
        .Field("MaxDistance", &AudioClipData::MaxDistance);
}

void AudioConfigData::Describe(TypeBuilder<AudioConfigData>& type) {
    type.Field("backgroundMusic", &AudioConfigData::_backgroundMusic)
        .Field("soundEffects", &AudioConfigData::_soundEffects);
}

void AudioConfigData::Initialize() {
    // Replaces the old map, which ends the life of the pointers that `GetClipData` gave out
    // before.
    _clipLookup.emplace();
    for (const std::vector<AudioClipData>* list : {&_backgroundMusic, &_soundEffects}) {
        for (const AudioClipData& clip : *list) {
            // A clip without an id is left out, so an empty id finds nothing.
            if (!clip.Id.empty()) _clipLookup->insert_or_assign(clip.Id, clip);
        }
    }
}

const AudioClipData* AudioConfigData::GetClipData(const std::string& id) {
    if (!_clipLookup) Initialize();
    const auto found = _clipLookup->find(id);
    return found != _clipLookup->end() ? &found->second : nullptr;
}

}  // namespace Services::Data::Audio
