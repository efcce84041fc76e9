/*
 * Registers the types of the UI layer by calling the screen stack's, HUD's, indicators', audio's
 * and tutorials' own registration functions in turn.
 */
#include "ui/UiTypes.h"

#include "ui/audio/AudioTypes.h"
#include "ui/indicators/IndicatorTypes.h"
#include "ui/screens/hud/HudTypes.h"
#include "ui/screenstack/ScreenStackTypes.h"
#include "ui/tutorials/UiTutorialTypes.h"

namespace UI {

void RegisterUiTypes() {
    RegisterScreenStackTypes();
    RegisterHudTypes();
    RegisterIndicatorTypes();
    Managements::Audio::RegisterAudioTypes();
    Managements::Gameplay::Tutorial::RegisterUiTutorialTypes();
}

}  // namespace UI
