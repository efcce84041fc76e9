#include "ui/UiTypes.h"

#include "ui/audio/AudioTypes.h"
#include "ui/indicators/IndicatorTypes.h"
#include "ui/screenstack/ScreenStackTypes.h"
#include "ui/tutorials/UiTutorialTypes.h"

namespace UI {

void RegisterUiTypes() {
    RegisterScreenStackTypes();
    RegisterIndicatorTypes();
    Managements::Audio::RegisterAudioTypes();
    Managements::Gameplay::Tutorial::RegisterUiTutorialTypes();
}

}  // namespace UI
