/*
 * Ties the HUD's parts and buttons, which are bound by name through Describe, to the services that
 * Initialize fetches. Until Initialize has run, the service pointers are null and the buttons have
 * no handlers from here.
 */
#pragma once

#include "engine/canvas/Button.h"
#include "frame/Prelude.h"
#include "gameplay/health/LeaderCargo.h"
#include "services/vibration/IVibrationService.h"
#include "ui/screens/hud/MoveHint.h"
#include "ui/screenstack/IScreenStack.h"

namespace UI::Screen::HUD {

// Forward declarations are enough for the references below; HUD.cpp includes the full types, which
// its calls need.
class HUDItem;
class MissionUI;
class ProfileProgressUI;
class UIFXManager;

/// Starts the HUD's parts, and opens the other screens from its buttons.
class HUD final : public Component {
public:
    static void Describe(TypeBuilder<HUD>& type);

    // Meant to run once, as each call adds the button handlers.
    void Initialize(IServiceProvider& services);

private:
    void ShowMergeScreen();
    void ShowUpgradeScreen();
    void OnSettingButtonClicked();
    void Vibrate();
    void Open(std::string_view screenName);

    Ref<HUDItem> _meatHUD;
    Ref<HUDItem> _dnaHUD;
    Ref<Engine::Button> _mergeScreenButton;
    Ref<Engine::Button> _upgradeButton;
    Ref<Engine::Button> _setting;
    Ref<ProfileProgressUI> _progressUI;
    Ref<UIFXManager> _uiFxManager;
    Ref<MissionUI> _missionUI;
    Ref<Managements::Gameplay::LeaderCargo> _leaderCargo;
    Ref<MoveHint> _moveHint;  ///< Shows a new player how to steer.

    Korvane::UIDomain::Abstraction::IScreenStack* _screenStack = nullptr;
    // May stay null; Vibrate checks it before use.
    Services::Abstraction::Vibrate::IVibrationService* _vibrationService = nullptr;
};

}  // namespace UI::Screen::HUD
