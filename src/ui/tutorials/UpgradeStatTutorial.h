#pragma once

#include "ui/tutorials/BaseUiTutorial.h"

namespace Managements::Gameplay::Tutorial {

/// Opens the stat upgrade screen from the HUD, then points at the buy button of one stat.
class UpgradeStatTutorial final : public BaseUiTutorial, public Services::Abstraction::IStatTutorial {
public:
    static void Describe(TypeBuilder<UpgradeStatTutorial>&) {}

    void Initialize(IServiceProvider& services) override;
    void PlayStartTutorial(Ref<Transform> target, Action<> updateTarget) override;
    void PlayStepTutorial(Ref<Transform>) override {}
    void OnTutorialDone() override;
    std::string_view UnlockedItemId() const override { return "UpgradeButton"; }
    using BaseUiTutorial::SetTarget;
    /// The stat to point at; `None` for either points at nothing.
    void SetTarget(EUpgradeType targetUpgradeType, ESwarmType targetSwarmType) override;

private:
    /// After the HUD's button has opened the screen.
    void FocusOnTarget();
    void DisableFocus() { _uiTutorialController->DisableFocus(); }

    IScreenStack* _screenStack = nullptr;
    Ref<UiTutorialController> _uiTutorialController;
    EUpgradeType _targetUpgradeType = EUpgradeType::None;
    ESwarmType _targetSwarmType = ESwarmType::None;
    IEvent* _event = nullptr;
};

}  // namespace Managements::Gameplay::Tutorial
