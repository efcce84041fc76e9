/*
 * Registers the audio manager, the footstep controller and the clip configuration with the
 * engine's type system.
 */
#include "ui/audio/AudioTypes.h"

#include "ui/audio/AudioConfigData.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/FootSoundController.h"

namespace Managements::Audio {

void RegisterAudioTypes() {
    Engine::RegisterTypes<AudioManager, FootSoundController, Services::Data::Audio::AudioConfigData>();
}

}  // namespace Managements::Audio
