#pragma once

#include "frame/contracts/IAudioEffect.h"

namespace Managements::Gameplay::Enemy {

/// The sound of one spell of chewing. Its source is only borrowed, for the length of the clip.
class ChewingSound {
public:
    /// Does nothing if it was started and not stopped since.
    void Start(Services::Abstraction::Audio::IAudioEffect* audioEffect);
    void Stop();

private:
    bool _isStarted = false;
    Ref<Engine::AudioSource> _source;
    double _borrowedUntil = 0;  ///< In game time.
};

}  // namespace Managements::Gameplay::Enemy
