/*
 * Builds the upgrade rows from the service's tables, the leader's under one root and the
 * followers' under another. The rows are made once, at initialization, and kept in _items. From
 * then on, each show and each currency change walks that list and refreshes every row. Each row's
 * buy button is also registered with the tutorial data.
 */
#include "ui/screens/upgrade/SwarmUpgradeScreen.h"

#include "engine/scene/Instantiate.h"
#include "ui/screenstack/IScreenStack.h"

namespace UI::Screen::Upgrade {

using Common::Enums::EUIAudio;
using Managements::Gameplay::Tutorial::EArrowDirection;

void SwarmUpgradeScreen::Describe(TypeBuilder<SwarmUpgradeScreen>& type) {
    type.Field("_upgradeItemTemplate", &SwarmUpgradeScreen::_upgradeItemTemplate)
        .Field("_leaderRoot", &SwarmUpgradeScreen::_leaderRoot)
        .Field("_swarmRoot", &SwarmUpgradeScreen::_swarmRoot)
        .Field("_closeButton", &SwarmUpgradeScreen::_closeButton)
        .Field("_tutorialData", &SwarmUpgradeScreen::_tutorialData);
}

void SwarmUpgradeScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    _audioEffect = ServiceProvider().GetService<Services::Abstraction::Audio::IAudioEffect>();
    const auto* upgrades = ServiceProvider().GetService<Services::Abstraction::Swarm::ISwarmUpgradeService>();
    _closeButton->OnClick.Add({this, &SwarmUpgradeScreen::CloseScreen});
    // The rows are built before the currency listener is added, so its refresh finds the full
    // list.
    GenerateUpgradeableItems(*upgrades);
    // Spending on one row can leave another too dear, so a change in any currency refreshes them
    // all.
    ListenToEvent(ServiceProvider().GetService<IEvent>(), EEventType::OnCurrencyValueChanged,
                  Bind(this, &SwarmUpgradeScreen::OnCurrencyValueChanged));
}

void SwarmUpgradeScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    _audioEffect->PlaySound({EUIAudio::PopUp});
    // Only currency changes are listened for, so a rank gained in the meantime shows here at the
    // latest.
    UpdateAllButtons();
}

void SwarmUpgradeScreen::GenerateUpgradeableItems(const Services::Abstraction::Swarm::ISwarmUpgradeService& upgrades) {
    AddRows(upgrades.LeaderSwarmUpgradeData(), _leaderRoot);
    GenerateFollowerUpgradeItems(upgrades);
}

void SwarmUpgradeScreen::GenerateFollowerUpgradeItems(
    const Services::Abstraction::Swarm::ISwarmUpgradeService& upgrades) {
    AddRows(upgrades.FollowerSwarmUpgradeData(), _swarmRoot);
}

void SwarmUpgradeScreen::AddRows(std::span<const Ref<SwarmUpgradeData>> tables, Ref<Transform> root) {
    for (const Ref<SwarmUpgradeData>& data : tables) {
        const Ref<SwarmUpgradeItem> item = _items.emplace_back(Engine::Instantiate(_upgradeItemTemplate, root));
        // Initialize goes first, because SetData ends in a refresh that calls the services fetched
        // here.
        item->Initialize(ServiceProvider());
        item->SetData(data);

        const Ref<Engine::Button> button = item->BuyButton();
        // The rows exist only at run time, so each button is registered under a name built from
        // its swarm type and stat; for the chewing stat it ends in "_ChewingTime". Names stay
        // distinct as long as no pair of swarm type and stat comes twice.
        _tutorialData->AddUiTutorialDataItem(
            {fmt::format("{}_{}", EnumName(data->swarmType), EnumName(data->UpgradeType)), button->GetSceneObject(),
             button->GetTransform(), button, EArrowDirection::UpToDown});
    }
}

void SwarmUpgradeScreen::UpdateAllButtons() {
    for (const Ref<SwarmUpgradeItem>& item : _items) item->UpdateStatue();
}

void SwarmUpgradeScreen::CloseScreen() {
    _audioEffect->PlaySound({EUIAudio::Close});
    ScreenHandler().CloseScreen(SCREEN_NAME, true);
}

}  // namespace UI::Screen::Upgrade
