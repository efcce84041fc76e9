#include "ui/tutorials/MergeUiTutorial.h"

#include "engine/scene/Instantiate.h"

namespace Managements::Gameplay::Tutorial {

namespace {

constexpr std::string_view HUD_SCREEN = "MainMenuScreen";

/// The first two ants in cell order that can merge with each other.
std::optional<std::pair<Ref<UI::Screen::Merge::SwarmItem>, Ref<UI::Screen::Merge::SwarmItem>>> MergeablePair(
    const UI::Screen::Merge::MergeScreen& screen) {
    std::vector<Ref<UI::Screen::Merge::SwarmItem>> ants;
    for (const auto& ant : screen.GetMergeableSwarmItems()) {
        for (const auto& earlier : ants) {
            if (earlier->CanMergeWith(&*ant)) return std::pair(earlier, ant);
        }
        ants.push_back(ant);
    }
    return std::nullopt;
}

}  // namespace

void MergeUiTutorial::Describe(TypeBuilder<MergeUiTutorial>& type) {
    type.Field("_mergeTutorialArrowTemplate", &MergeUiTutorial::_mergeTutorialArrowTemplate);
}

void MergeUiTutorial::Initialize(IServiceProvider& services) {
    _screenStack = services.GetService<IScreenStack>();
    _event = services.GetService<IEvent>();
    _uiTutorialController = services.GetService<UiTutorialController>();
    _taskRunner = services.GetService<ITaskRunner>();
}

void MergeUiTutorial::PlayStartTutorial(Ref<Transform>, Action<>) {
    _crackedEgg = 0;
    BroadcastEvent(_event, EEventType::OnItemActivated, std::string(UnlockedItemId()));
    if (const auto item = TopScreenItem(*_screenStack, HUD_SCREEN, UnlockedItemId())) {
        _uiTutorialController->FocusObject(*item, true, {this, &MergeUiTutorial::ShowEggBuyButton});
    }
}

void MergeUiTutorial::ShowEggBuyButton() {
    if (_crackedEgg == 0) _uiTutorialController->DisableFocus();
    _mergeScreen = _screenStack->LastScreen().As<MergeScreen>();
    if (!_mergeScreen) return;
    if (const auto item = UiTutorialData::GetUiTutorialDataItem(MergeScreen::SCREEN_NAME, "BuyButton")) {
        _uiTutorialController->FocusObject(*item, true, {this, &MergeUiTutorial::OnEggBuyButtonClicked});
    }
}

void MergeUiTutorial::OnEggBuyButtonClicked() {
    _uiTutorialController->DisableFocus();
    ClickAndCrackTheEgg();
}

void MergeUiTutorial::ClickAndCrackTheEgg() {
    // Without the meat for an egg, the shop placed none and the player is let go.
    const Ref<SwarmItem> egg = _mergeScreen ? _mergeScreen->GetEggSwarmItem() : nullptr;
    if (!egg) return;
    _uiTutorialController->FocusObject(
        {"EggButton", egg->GetSceneObject(), egg->GetTransform(), egg->CrackEggButton(), EArrowDirection::UpToDown},
        true, {this, &MergeUiTutorial::OnEggCracked});
}

void MergeUiTutorial::OnEggCracked() {
    ++_crackedEgg;
    _uiTutorialController->DisableFocus();
    _crackedEgg >= EGGS_TO_CRACK ? MergeItems() : ShowEggBuyButton();
}

void MergeUiTutorial::MergeItems() {
    // The buttons hide only while there is a merge to make, so that the player always has a way on.
    const auto pair = _mergeScreen ? MergeablePair(*_mergeScreen) : std::nullopt;
    if (!pair) return EndMergeHint();
    // Also after every drag, which brings the buttons back as it puts the trash away.
    _mergeScreen->SetSideButtonStateForTutorial(false);
    if (!_mergeTutorialArrow) {
        ListenToEvent(_event, EEventType::OnMerge, Bind(this, &MergeUiTutorial::OnMerge));
        ListenToEvent(_event, EEventType::OnMergeItemDragged, Bind(this, &MergeUiTutorial::OnMergeItemDragged));
        _mergeTutorialArrow = Engine::Instantiate(_mergeTutorialArrowTemplate, _mergeScreen->GetTransform());
        // The new hand is placed in screen points, which its rect gives only once it is laid out.
        Engine::Canvas::ForceUpdateLayout();
    }
    _mergeTutorialArrow->ShowMergeTutorial(pair->first->GetTransform(), pair->second->GetTransform());
}

void MergeUiTutorial::OnMerge() { EndMergeHint(); }

void MergeUiTutorial::OnMergeItemDragged(bool isStarted) {
    if (isStarted || !_mergeTutorialArrow) return;
    // The end of a drag brings the buttons back before its drop has moved, merged or thrown away the ant.
    _mergeScreen->SetSideButtonStateForTutorial(false);
    _taskRunner->StartDelayTask(SETTLE_SECONDS, {this, &MergeUiTutorial::RefreshMergeHint});
}

void MergeUiTutorial::RefreshMergeHint() {
    if (_mergeTutorialArrow) MergeItems();
}

void MergeUiTutorial::EndMergeHint() {
    if (!_mergeTutorialArrow) return;
    Destroy(std::exchange(_mergeTutorialArrow, nullptr)->GetSceneObject());
    if (_mergeScreen) _mergeScreen->SetSideButtonStateForTutorial(true);
    RemoveEventListener(_event, EEventType::OnMerge, Bind(this, &MergeUiTutorial::OnMerge));
    RemoveEventListener(_event, EEventType::OnMergeItemDragged, Bind(this, &MergeUiTutorial::OnMergeItemDragged));
}

}  // namespace Managements::Gameplay::Tutorial
