/*
 * Registers the clip, listener and source types in one call.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioSource.h"

namespace Engine {

void RegisterAudioTypes() { RegisterTypes<AudioClip, AudioListener, AudioSource>(); }

}  // namespace Engine
