#pragma once

#include "frame/contracts/IAudioEffect.h"

namespace Managements::Gameplay::Enemy {

/// The sound of one spell of chewing. Its source is only borrowed, for the length of the clip.
class ChewingSound {
public:
    /// Does nothing while its clip is still playing; a chewing that outlasts the clip plays it again.
    void Start(Services::Abstraction::Audio::IAudioEffect* audioEffect);
    void Stop();

private:
    bool IsPlaying() const;

    Ref<Engine::AudioSource> _source;
    double _borrowedUntil = 0;  ///< In game time.
};

}  // namespace Managements::Gameplay::Enemy
