/*
 * Starts the HUD and the blood flash when the screen is initialised, after the base class has done
 * its own part, passing both the screen's service provider.
 */
#include "ui/screens/hud/MainMenuScreen.h"

#include "ui/screens/hud/BloodEffect.h"
#include "ui/screens/hud/HUD.h"

namespace UI::Screen::HUD {

void MainMenuScreen::Describe(TypeBuilder<MainMenuScreen>& type) {
    type.Field("_hud", &MainMenuScreen::_hud).Field("_bloodEffect", &MainMenuScreen::_bloodEffect);
}

void MainMenuScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    _hud->Initialize(ServiceProvider());
    _bloodEffect->Initialize(ServiceProvider());
}

}  // namespace UI::Screen::HUD
