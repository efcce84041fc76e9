/*
 * Defines the records that pair an effect's enum value with its clip, through one template for
 * three effect enums, and the record of the footstep. Each describes its own fields to the type
 * system.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "frame/contracts/IAudioEffect.h"

namespace Services::Data::Audio {

/// The clip of one effect.
template <class Effect>
struct AudioData {
    static void Describe(TypeBuilder<AudioData>& type) {
        type.Field("AudioEffect", &AudioData::AudioEffect).Field("AudioClip", &AudioData::AudioClip);
    }

    Effect AudioEffect = Effect::None;
    Ref<Engine::AudioClip> AudioClip;
};

using SwarmActs = AudioData<Common::Enums::ESwarmAudio>;
using UiAudioData = AudioData<Common::Enums::EUIAudio>;
using MergeAudioData = AudioData<Common::Enums::EMergeAudio>;

/// The footstep, and the range of its pitch.
struct WalkingAct {
    static void Describe(TypeBuilder<WalkingAct>& type) {
        type.Field("_walkingClip", &WalkingAct::WalkingClip)
            .Field("PitchMin", &WalkingAct::PitchMin)
            .Field("PitchMax", &WalkingAct::PitchMax);
    }

    Ref<Engine::AudioClip> WalkingClip;
    // With both ends at 1 the step keeps the clip's own pitch until a range is set.
    float PitchMin = 1;
    float PitchMax = 1;
};

}  // namespace Services::Data::Audio
