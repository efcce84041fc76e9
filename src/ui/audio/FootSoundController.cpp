/*
 * Counts down between footsteps in a regular update and asks the audio effect service for a step
 * whenever the countdown ends.
 */
#include "ui/audio/FootSoundController.h"

#include "engine/physics/CharacterController.h"

namespace Managements::Audio {

namespace {

constexpr float MIN_WALKING_SPEED = 0.2f;

}  // namespace

void FootSoundController::Describe(TypeBuilder<FootSoundController>& type) {
    type.Field("_stepInterval", &FootSoundController::_stepInterval);
}

void FootSoundController::Initialize(IServiceProvider& services) {
    services.GetService<IUpdateTask>()->RegisterUpdateTask({this, &FootSoundController::UpdateSteps});
    _audioEffect = services.GetService<Services::Abstraction::Audio::IAudioEffect>();
    _stepTimer = _stepInterval;
}

void FootSoundController::UpdateSteps() {
    if (!IsWalking()) {
        // Zero makes the first update of the next walk sound a step at once.
        _stepTimer = 0;
        return;
    }
    _stepTimer -= Time::DeltaTime();
    if (_stepTimer > 0) return;
    _audioEffect->PlayWalkSound();
    // Overrun is dropped: with 0.2 s between steps and frames of 0.03 s, the next step comes after
    // seven frames, at 0.21 s.
    _stepTimer = _stepInterval;
}

bool FootSoundController::IsWalking() const {
    return _characterController && _characterController->IsGrounded() &&
           glm::length(_characterController->Velocity()) > MIN_WALKING_SPEED;
}

}  // namespace Managements::Audio
