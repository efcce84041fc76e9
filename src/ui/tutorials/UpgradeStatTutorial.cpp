/*
 * Leads the player through two clicks: the HUD's upgrade button, then the buy button of the chosen
 * stat. The first click runs `FocusOnTarget`, and the second drops the focus. `Initialize` has to
 * come first, as the other steps use its services, and `SetTarget` before the first click, which
 * is when the target is read.
 */
#include "ui/tutorials/UpgradeStatTutorial.h"

namespace Managements::Gameplay::Tutorial {

namespace {

constexpr std::string_view HUD_SCREEN = "MainMenuScreen";
constexpr std::string_view UPGRADE_SCREEN = "SwarmUpgradeScreen";

}  // namespace

void UpgradeStatTutorial::Initialize(IServiceProvider& services) {
    _screenStack = services.GetService<IScreenStack>();
    _uiTutorialController = services.GetService<UiTutorialController>();
    _event = services.GetService<IEvent>();
    BroadcastEvent(_event, EEventType::OnItemActivated, std::string(UnlockedItemId()));
}

void UpgradeStatTutorial::PlayStartTutorial(Ref<Transform>, Action<>) {
    if (const auto item = TopScreenItem(*_screenStack, HUD_SCREEN, "UpgradeStatButton")) {
        _uiTutorialController->FocusObject(*item, true, {this, &UpgradeStatTutorial::FocusOnTarget});
    }
}

void UpgradeStatTutorial::OnTutorialDone() { DisableFocus(); }

void UpgradeStatTutorial::SetTarget(EUpgradeType targetUpgradeType, ESwarmType targetSwarmType) {
    _targetUpgradeType = targetUpgradeType;
    _targetSwarmType = targetSwarmType;
}

void UpgradeStatTutorial::FocusOnTarget() {
    // The HUD button's focus goes first, so the early returns below leave no blocker behind.
    DisableFocus();
    if (_targetUpgradeType == EUpgradeType::None || _targetSwarmType == ESwarmType::None) return;
    // The item's id is the swarm's enum name, an underscore and the stat's, so renaming either
    // enum value breaks the match.
    const auto item = TopScreenItem(*_screenStack, UPGRADE_SCREEN,
                                    fmt::format("{}_{}", EnumName(_targetSwarmType), EnumName(_targetUpgradeType)));
    // A stat at its last level has no buy button: the blocker would leave the player nothing to tap.
    if (!item || !item->Item()->ActiveInHierarchy()) return;
    _uiTutorialController->FocusObject(*item, true, {this, &UpgradeStatTutorial::DisableFocus});
}

}  // namespace Managements::Gameplay::Tutorial
