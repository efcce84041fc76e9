#include "ui/UiTypes.h"

#include "ui/audio/AudioTypes.h"
#include "ui/indicators/IndicatorTypes.h"
#include "ui/screenstack/ScreenStackTypes.h"

namespace UI {

void RegisterUiTypes() {
    RegisterScreenStackTypes();
    RegisterIndicatorTypes();
    Managements::Audio::RegisterAudioTypes();
}

}  // namespace UI
