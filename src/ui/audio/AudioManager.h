/*
 * Declares the component behind `IAudioEffect`, which finds clips in lists set through `Describe`
 * and plays them on separate sources: pooled copies of a template for effects, one source for
 * footsteps and one for music. `Initialization` supplies the settings and the task runner that
 * playing needs.
 */
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "frame/Prelude.h"
#include "frame/contracts/ISettingService.h"
#include "ui/audio/AudioData.h"

namespace Managements::Audio {

/// Plays every sound of the game, as far as the player's switches allow: effects, footsteps and the music.
class AudioManager final : public Component, public Services::Abstraction::Audio::IAudioEffect {
public:
    static void Describe(TypeBuilder<AudioManager>& type);

    void Initialization(IServiceProvider& services);

    Ref<Engine::AudioSource> PlaySound(std::initializer_list<Common::Enums::EUIAudio> effects) override;
    Ref<Engine::AudioSource> PlaySound(std::initializer_list<Common::Enums::EMergeAudio> effects) override;
    Ref<Engine::AudioSource> PlaySound(std::initializer_list<Common::Enums::ESwarmAudio> effects) override;
    /// As heard from that point of the world.
    void PlaySound(Common::Enums::ESwarmAudio effect, const Vec3& position);
    void PlayWalkSound() override;

private:
    // The common end of the `PlaySound` overloads that take a list; null if there is no clip or
    // effects are off.
    Ref<Engine::AudioSource> Play(Ref<Engine::AudioClip> clip);
    void OnMusicStateChanged(bool isOn);

    // Applies only to effects played at a world position.
    float _worldSpaceAudioVoloume = 1;
    std::vector<Services::Data::Audio::SwarmActs> _swarmActs;
    std::vector<Services::Data::Audio::UiAudioData> _uiAudioData;
    std::vector<Services::Data::Audio::MergeAudioData> _mergeAudioData;
    Services::Data::Audio::WalkingAct _walkingAct;
    Ref<Engine::AudioSource> _audioSourceTemplate;
    Ref<Engine::AudioSource> _musicAudioSource;
    Ref<Engine::AudioSource> _walkingAudioSource;

    // This and the task runner are null until `Initialization`, so nothing may be played before
    // it.
    Services::Abstraction::ISettingService* _settingService = nullptr;
    ITaskRunner* _taskRunner = nullptr;
};

}  // namespace Managements::Audio
