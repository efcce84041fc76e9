/*
 * Plays one chewing clip at a time and touches the borrowed audio source only until the game time
 * at which that clip runs out.
 */
#include "gameplay/enemies/ChewingSound.h"

#include "engine/audio/AudioSource.h"

namespace Managements::Gameplay::Enemy {

void ChewingSound::Start(Services::Abstraction::Audio::IAudioEffect* audioEffect) {
    if (IsPlaying() || audioEffect == nullptr) return;

    _source = audioEffect->PlaySound({Common::Enums::ESwarmAudio::AntChewing});
    if (_source) _borrowedUntil = Time::Now() + _source->Clip()->Length();
}

void ChewingSound::Stop() {
    // Past the clip's end the source is only forgotten, not stopped.
    if (IsPlaying()) _source->Stop();
    _source = nullptr;
}

bool ChewingSound::IsPlaying() const { return _source && Time::Now() < _borrowedUntil; }

}  // namespace Managements::Gameplay::Enemy
