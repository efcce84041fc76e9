#pragma once

#include <vector>

#include "ui/screens/upgrade/SwarmUpgradeItem.h"
#include "ui/screenstack/BaseScreenItem.h"
#include "ui/tutorials/UiTutorialData.h"

namespace UI::Screen::Upgrade {

/// A row for each stat of the leader and of the followers that has an upgrade table.
class SwarmUpgradeScreen final : public Korvane::UIDomain::Core::BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "SwarmUpgradeScreen";
    static constexpr std::string_view OPEN_SCREEN_ANIMATION_NAME = "ScreenSlideIn";
    static constexpr std::string_view CLOSE_SCREEN_ANIMATION_NAME = "ScreenSlideOut";

    static void Describe(TypeBuilder<SwarmUpgradeScreen>& type);

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    std::string_view OpenScreenAnimationName() const override { return OPEN_SCREEN_ANIMATION_NAME; }
    std::string_view CloseScreenAnimationName() const override { return CLOSE_SCREEN_ANIMATION_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;

private:
    /// The leader's rows, then the followers'.
    void GenerateUpgradeableItems(const Services::Abstraction::Swarm::ISwarmUpgradeService& upgrades);
    void GenerateFollowerUpgradeItems(const Services::Abstraction::Swarm::ISwarmUpgradeService& upgrades);
    /// A row for each entry of the table, in its order, under `root`.
    void AddRows(std::span<const Ref<SwarmUpgradeData>> tables, Ref<Transform> root);
    void OnCurrencyValueChanged(ECurrencyType, int) { UpdateAllButtons(); }
    void UpdateAllButtons();
    void CloseScreen();

    Ref<SwarmUpgradeItem> _upgradeItemTemplate;
    Ref<Transform> _leaderRoot;
    Ref<Transform> _swarmRoot;
    Ref<Engine::Button> _closeButton;
    Ref<Managements::Gameplay::Tutorial::UiTutorialData> _tutorialData;

    std::vector<Ref<SwarmUpgradeItem>> _items;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
};

}  // namespace UI::Screen::Upgrade
