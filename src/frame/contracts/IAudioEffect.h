#pragma once

#include <initializer_list>

#include "engine/Prelude.h"

namespace Engine {
class AudioSource;
}

namespace Common::Enums {

enum class ESwarmAudio {
    None,
    LeaderAttack1,
    LeaderAttack2,
    SwarmAttack,
    LeaderBiteOnDead1,
    LeaderBiteOnDead2,
    SwarmBiteOnDead1,
    SwarmBiteOnDead2,
    EnemyDie,
    CargoFull,
    CollectMeatLeader,
    CollectMeatSwarm,
    PutInNtest,
    LeaderDie,
    AntChewing,
};

enum class EUIAudio {
    None,
    BuyButton,
    PopUp,
    CantBuy,
    XpReachedHUD,
    MeatReachedHUD,
    Close,
    LevelUp,
    OnOffSetting,
    DnaReachHUD,
};

enum class EMergeAudio {
    None,
    BuyEgg,
    UpgradeEgg,
    NewLevelMerge,
    NormalMerge,
    CantMerge,
    TapOnEgg,
    TapOnAnt,
    NotEnoughResource,
    MoveToTrash,
};

}  // namespace Common::Enums

namespace Services::Abstraction::Audio {

class IAudioEffect {
public:
    virtual ~IAudioEffect() = default;

    /// Plays one of the effects, picked at random. Returns its source, which may serve another effect once the clip's
    /// length has passed; null while sound effects are off, or if the effect has no clip.
    virtual Ref<Engine::AudioSource> PlaySound(std::initializer_list<Common::Enums::EUIAudio> effects) = 0;
    virtual Ref<Engine::AudioSource> PlaySound(std::initializer_list<Common::Enums::EMergeAudio> effects) = 0;
    virtual Ref<Engine::AudioSource> PlaySound(std::initializer_list<Common::Enums::ESwarmAudio> effects) = 0;
    virtual void PlayWalkSound() = 0;
};

}  // namespace Services::Abstraction::Audio
