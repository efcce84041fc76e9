/*
 * Registers the configuration, both dim panels, the manager, the toast and the splash screen with
 * the engine in a single call.
 */
#include "ui/screenstack/ScreenStackTypes.h"

#include "ui/screenstack/SplashScreen.h"
#include "ui/screenstack/UIMainConfig.h"
#include "ui/screenstack/UIManager.h"

namespace UI {

void RegisterScreenStackTypes() {
    namespace Domain = Korvane::UIDomain;
    Engine::RegisterTypes<Domain::Data::UIMainConfig, Domain::Core::ImageBlackPanel, Domain::Core::SpriteBlackPanel,
                          Managements::Core::UserInterface::UIManager, Toast, Screen::SplashScreen>();
}

}  // namespace UI
