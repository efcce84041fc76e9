#pragma once

#include "engine/animation/Animation.h"
#include "ui/screens/upgrade/UpgradeButtonController.h"

namespace UI::Screen::Upgrade {

/// One stat's row: its level, its bonus now and at the next level, and its buy button.
class SwarmUpgradeItem final : public Component {
public:
    static void Describe(TypeBuilder<SwarmUpgradeItem>& type);

    Ref<Engine::Button> BuyButton() const { return _upgradeButtonController->BuyButton(); }

    void Initialize(IServiceProvider& services);
    void SetData(Ref<SwarmUpgradeData> data);
    void UpdateStatue();

private:
    void OnBought();
    void UpdateStatText();
    std::string FormatIncrement(float increment) const;

    Ref<Engine::Label> _descriptionText;
    Ref<Engine::Image> _icon;
    Ref<Engine::Label> _statValueText;
    Ref<UpgradeButtonController> _upgradeButtonController;
    Ref<Engine::Label> _statsLevel;
    Ref<Engine::Animation> _animation;  ///< Plays at every purchase.

    Ref<SwarmUpgradeData> _swarmUpgradeData;
    bool _isReachedMaxLevel = false;
    Services::Abstraction::Swarm::ISwarmUpgradeService* _swarmUpgradeService = nullptr;
};

}  // namespace UI::Screen::Upgrade
