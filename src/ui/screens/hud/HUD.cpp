/*
 * Passes the services on to the HUD's parts and turns button taps into screens on the screen
 * stack. Initialize has to run before a button can work, as it both fetches the stack and attaches
 * the handlers. The handlers meet in Open, which shows a screen only if it isn't in the stack's
 * list yet; merge and upgrade taps vibrate first.
 */
#include "ui/screens/hud/HUD.h"

#include "ui/screens/hud/HUDItem.h"
#include "ui/screens/hud/MissionUI.h"
#include "ui/screens/hud/ProfileProgressUI.h"
#include "ui/screens/hud/UIFXManager.h"
#include "ui/screens/merge/MergeScreen.h"
#include "ui/screens/rankup/RankUpScreen.h"
#include "ui/screens/settings/SettingScreen.h"
#include "ui/screens/upgrade/SwarmUpgradeScreen.h"

namespace UI::Screen::HUD {

using Korvane::UIDomain::Abstraction::ECanvasType;
using Korvane::UIDomain::Abstraction::EPreviousScreenAct;
using Korvane::UIDomain::Abstraction::IScreenStack;
using Services::Abstraction::Vibrate::IVibrationService;

void HUD::Describe(TypeBuilder<HUD>& type) {
    type.Field("_meatHUD", &HUD::_meatHUD)
        .Field("_dnaHUD", &HUD::_dnaHUD)
        .Field("_mergeScreenButton", &HUD::_mergeScreenButton)
        .Field("_upgradeButton", &HUD::_upgradeButton)
        .Field("_setting", &HUD::_setting)
        .Field("_progressUI", &HUD::_progressUI)
        .Field("_uiFxManager", &HUD::_uiFxManager)
        .Field("_missionUI", &HUD::_missionUI)
        .Field("_leaderCargo", &HUD::_leaderCargo)
        .Field("_moveHint", &HUD::_moveHint);
}

void HUD::Initialize(IServiceProvider& services) {
    // Fetched before the handlers are attached, since Open relies on the stack.
    _screenStack = services.GetService<IScreenStack>();
    _vibrationService = services.GetService<IVibrationService>();
    _mergeScreenButton->OnClick.Add({this, &HUD::ShowMergeScreen});
    _setting->OnClick.Add({this, &HUD::OnSettingButtonClicked});
    _dnaHUD->Initialize(services);
    _meatHUD->Initialize(services);
    _progressUI->Initialize(services);
    _uiFxManager->Initialize(services);
    _missionUI->Initialize(services);
    _leaderCargo->Initialize(services);
    // The hint is optional and a HUD without one skips it, while the parts above have to be
    // assigned.
    if (_moveHint) _moveHint->Initialize(services);
    _upgradeButton->OnClick.Add({this, &HUD::ShowUpgradeScreen});
    // Runs last, when the counters have read their starting values and subscribed, so that any
    // currency event raised here reaches them.
    RankUpScreen::PayOwedReward(services);
}

void HUD::ShowMergeScreen() {
    Vibrate();
    Open(Merge::MergeScreen::SCREEN_NAME);
}

void HUD::ShowUpgradeScreen() {
    Vibrate();
    Open(Upgrade::SwarmUpgradeScreen::SCREEN_NAME);
}

void HUD::OnSettingButtonClicked() { Open(SettingScreen::SCREEN_NAME); }

void HUD::Vibrate() {
    // A missing vibration service only drops the feedback; the screen still opens.
    if (_vibrationService != nullptr) _vibrationService->PlayVibrate();
}

void HUD::Open(std::string_view screenName) {
    // A button that a tutorial has lifted can be tapped again over its own screen.
    if (_screenStack->IsScreenInList(screenName)) return;
    _screenStack->ShowScreen(screenName, ECanvasType::ScreenCanvas, EPreviousScreenAct::None, nullptr);
}

}  // namespace UI::Screen::HUD
