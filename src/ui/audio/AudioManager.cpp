/*
 * Plays effects, footsteps and music under the switches of the settings service. An effect goes
 * from a list of candidates through a random pick and a look-up of its clip to `Play`, which
 * borrows a source from the view pool and starts a routine that gives it back when the clip's
 * length has passed. Footsteps and sounds at a world point do not use the pool. `Initialization`
 * has to come first, since playing needs the services that it stores.
 */
#include "ui/audio/AudioManager.h"

#include "engine/scene/ViewPool.h"

namespace Managements::Audio {

using Common::Enums::EMergeAudio;
using Common::Enums::ESwarmAudio;
using Common::Enums::EUIAudio;
using Engine::AudioClip;
using Engine::AudioSource;
using Services::Data::Audio::AudioData;

namespace {

// Chooses before the sound switch is looked at, so an empty list throws even with effects off.
template <class Effect>
Effect PickOne(std::initializer_list<Effect> effects) {
    if (effects.size() == 0) throw std::invalid_argument("There is no effect to choose from");
    return effects.begin()[Random::Range(0, static_cast<int>(effects.size()))];
}

// The first record of an effect wins; an effect without one gives null, which the callers treat as
// silence.
template <class Effect>
Ref<AudioClip> FindClip(const std::vector<AudioData<Effect>>& records, Effect effect) {
    const auto found = std::ranges::find(records, effect, &AudioData<Effect>::AudioEffect);
    return found != records.end() ? found->AudioClip : nullptr;
}

}  // namespace

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Field("_worldSpaceAudioVoloume", &AudioManager::_worldSpaceAudioVoloume)
        .Field("_swarmActs", &AudioManager::_swarmActs)
        .Field("_uiAudioData", &AudioManager::_uiAudioData)
        .Field("_mergeAudioData", &AudioManager::_mergeAudioData)
        .Field("_walkingAct", &AudioManager::_walkingAct)
        .Field("_audioSourceTemplate", &AudioManager::_audioSourceTemplate)
        .Field("_musicAudioSource", &AudioManager::_musicAudioSource)
        .Field("_walkingAudioSource", &AudioManager::_walkingAudioSource)
        .Method("Initialization", &AudioManager::Initialization);
}

void AudioManager::Initialization(IServiceProvider& services) {
    _settingService = services.GetService<Services::Abstraction::ISettingService>();
    _taskRunner = services.GetService<ITaskRunner>();
    ListenToEvent(services.GetService<IEvent>(), EEventType::OnMusicStateChanged,
                  Bind(this, &AudioManager::OnMusicStateChanged));
    // Brings the music in line with the setting as it stands now, without waiting for a change
    // event.
    OnMusicStateChanged(_settingService->IsMusicOn());
}

Ref<AudioSource> AudioManager::PlaySound(std::initializer_list<EUIAudio> effects) {
    return Play(FindClip(_uiAudioData, PickOne(effects)));
}

Ref<AudioSource> AudioManager::PlaySound(std::initializer_list<EMergeAudio> effects) {
    return Play(FindClip(_mergeAudioData, PickOne(effects)));
}

Ref<AudioSource> AudioManager::PlaySound(std::initializer_list<ESwarmAudio> effects) {
    return Play(FindClip(_swarmActs, PickOne(effects)));
}

void AudioManager::PlaySound(ESwarmAudio effect, const Vec3& position) {
    const Ref<AudioClip> clip = FindClip(_swarmActs, effect);
    if (clip && _settingService->IsSfxOn()) AudioSource::PlayClipAtPoint(*clip, position, _worldSpaceAudioVoloume);
}

void AudioManager::PlayWalkSound() {
    if (!_settingService->IsSfxOn() || !_walkingAct.WalkingClip) return;
    _walkingAudioSource->SetPitch(Random::Range(_walkingAct.PitchMin, _walkingAct.PitchMax));
    _walkingAudioSource->PlayOneShot(*_walkingAct.WalkingClip);
}

namespace {

/// A routine rather than a timed closure: a sound played every hit allocates nothing.
Routine DespawnAfter(Ref<AudioSource> source, float seconds) {
    co_await Engine::WaitForSeconds(seconds);
    // The source may have been destroyed during the wait, and then there is nothing to give back.
    if (source) Engine::ViewPool::Despawn(*source);
}

}  // namespace

// Gives null when the effect has no clip or effects are off, so callers must check before they use
// the source. A source that is returned is on loan for the clip's length: after that the pool may
// hand it out for another sound.
Ref<AudioSource> AudioManager::Play(Ref<AudioClip> clip) {
    if (!clip || !_settingService->IsSfxOn()) return nullptr;
    const Ref<AudioSource> source = Engine::ViewPool::Spawn(_audioSourceTemplate);
    source->SetClip(clip);
    source->Play();
    _taskRunner->StartRoutineTask(DespawnAfter(source, clip->Length()));
    return source;
}

void AudioManager::OnMusicStateChanged(bool isOn) {
    if (isOn) {
        _musicAudioSource->Play();
    } else {
        _musicAudioSource->Pause();
    }
}

}  // namespace Managements::Audio
