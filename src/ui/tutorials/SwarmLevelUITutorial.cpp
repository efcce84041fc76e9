/*
 * Reacts to screens that open and close by moving one shared focus. Initialize has to come first,
 * since it fetches the services and subscribes to both events. From then on the event handlers
 * choose what to point at, and the focus is drawn and undone by the tutorial controller.
 */
#include "ui/tutorials/SwarmLevelUITutorial.h"

namespace Managements::Gameplay::Tutorial {

namespace {

constexpr std::string_view HUD_SCREEN = "MainMenuScreen";
constexpr std::string_view MERGE_SCREEN = "MergeScreen";
constexpr int LAST_EGG_LEVEL_TO_SHOW = 1;
constexpr int LAST_CELL_COUNT_TO_SHOW = 4;

}  // namespace

void SwarmLevelUITutorial::Describe(TypeBuilder<SwarmLevelUITutorial>& type) {
    type.Field("_showUpgradeButton", &SwarmLevelUITutorial::_showUpgradeButton)
        .Field("_showSlotButton", &SwarmLevelUITutorial::_showSlotButton);
}

void SwarmLevelUITutorial::Initialize(IServiceProvider& services) {
    _screenStack = services.GetService<IScreenStack>();
    _event = services.GetService<IEvent>();
    _tutorialController = services.GetService<UiTutorialController>();
    _swarmService = services.GetService<Services::Abstraction::Swarm::ISwarmService>();
    ListenToEvent(_event, EEventType::OnOpenScreen, Bind(this, &SwarmLevelUITutorial::OnOpenScreen));
    ListenToEvent(_event, EEventType::OnCloseScreen, Bind(this, &SwarmLevelUITutorial::OnCloseScreen));
}

void SwarmLevelUITutorial::PlayStartTutorial(Ref<Transform>, Action<>) {
    // With no next step the controller listens for no click, so this focus lasts until a screen
    // opens or the tutorial is done.
    if (const auto item = TopScreenItem(*_screenStack, HUD_SCREEN, "MergeButton")) {
        _tutorialController->FocusObject(*item, false, nullptr);
    }
}

void SwarmLevelUITutorial::OnTutorialDone() { DisableFocus(); }

void SwarmLevelUITutorial::OnOpenScreen(const std::string& screenName) {
    // Runs before the checks, so that opening any screen ends the earlier focus, the HUD's
    // included.
    DisableFocus();
    if (screenName != MERGE_SCREEN || !IsOnTop(*_screenStack, MERGE_SCREEN)) return;
    std::string_view itemId;
    // The upgrade flag wins if both are set: at egg level 2 nothing is shown, and the slot is not
    // tried instead.
    if (_showUpgradeButton) {
        if (_swarmService->GetEggLevel() <= LAST_EGG_LEVEL_TO_SHOW) itemId = "UpgradeButton";
    } else if (_showSlotButton) {
        if (_swarmService->UnlockedGridSize() <= LAST_CELL_COUNT_TO_SHOW) itemId = "FirstSlot";
    }
    if (itemId.empty()) return;
    if (const auto item = UiTutorialData::GetUiTutorialDataItem(MERGE_SCREEN, itemId)) {
        _tutorialController->FocusObject(*item, false, {this, &SwarmLevelUITutorial::DisableFocus});
    }
}

void SwarmLevelUITutorial::OnCloseScreen(const std::string& screenName) {
    if (screenName == MERGE_SCREEN) DisableFocus();
}

}  // namespace Managements::Gameplay::Tutorial
