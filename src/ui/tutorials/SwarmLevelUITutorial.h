#pragma once

#include "gameplay/progression/ISwarmService.h"
#include "ui/tutorials/BaseUiTutorial.h"

namespace Managements::Gameplay::Tutorial {

/// Points at the HUD's merge button and then, on the merge screen, at the egg-upgrade button or at the first cell,
/// for as long as there is something to learn there. Nothing is blocked.
class SwarmLevelUITutorial final : public BaseUiTutorial {
public:
    static void Describe(TypeBuilder<SwarmLevelUITutorial>& type);

    void Initialize(IServiceProvider& services) override;
    void PlayStartTutorial(Ref<Transform> target, Action<> updateTarget) override;
    void PlayStepTutorial(Ref<Transform>) override {}
    void OnTutorialDone() override;

private:
    void OnOpenScreen(const std::string& screenName);
    void OnCloseScreen(const std::string& screenName);
    void DisableFocus() { _tutorialController->DisableFocus(); }

    bool _showUpgradeButton = false;
    bool _showSlotButton = false;

    IScreenStack* _screenStack = nullptr;
    IEvent* _event = nullptr;
    Ref<UiTutorialController> _tutorialController;
    Services::Abstraction::Swarm::ISwarmService* _swarmService = nullptr;
};

}  // namespace Managements::Gameplay::Tutorial
