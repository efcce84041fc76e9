#include "gameplay/enemies/ChewingSound.h"

#include "engine/audio/AudioSource.h"

namespace Managements::Gameplay::Enemy {

void ChewingSound::Start(Services::Abstraction::Audio::IAudioEffect* audioEffect) {
    if (std::exchange(_isStarted, true) || audioEffect == nullptr) return;

    _source = audioEffect->PlaySound({Common::Enums::ESwarmAudio::AntChewing});
    if (_source) _borrowedUntil = Time::Now() + _source->Clip()->Length();
}

void ChewingSound::Stop() {
    if (_source && Time::Now() < _borrowedUntil) _source->Stop();
    _source = nullptr;
    _isStarted = false;
}

}  // namespace Managements::Gameplay::Enemy
