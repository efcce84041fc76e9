#pragma once

#include "frame/contracts/IAudioEffect.h"
#include "gameplay/swarm/leader/IFootSound.h"

namespace Managements::Audio {

/// Asks for a footstep as the leader sets off, and then at a steady pace for as long as it walks.
class FootSoundController final : public Component, public Gameplay::Swarm::Leader::IFootSound {
public:
    static void Describe(TypeBuilder<FootSoundController>& type);

    void Initialize(IServiceProvider& services) override;
    void SetData(Ref<Engine::CharacterController> characterController) override {
        _characterController = characterController;
    }

private:
    void UpdateSteps();
    bool IsWalking() const;

    float _stepInterval = 0.2f;  ///< Seconds.
    float _stepTimer = 0;
    Ref<Engine::CharacterController> _characterController;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
};

}  // namespace Managements::Audio
