#pragma once

#include "ui/screens/merge/MergeScreen.h"
#include "ui/tutorials/BaseUiTutorial.h"
#include "ui/tutorials/MergeTutorialArrow.h"

namespace Managements::Gameplay::Tutorial {

/// Opens the merge screen from the HUD, buys and cracks two eggs, and then shows with a hand how to merge two ants.
class MergeUiTutorial final : public BaseUiTutorial {
public:
    static constexpr int EGGS_TO_CRACK = 2;
    /// After a drop, for the ant to have come to rest before the hand is shown again.
    static constexpr float SETTLE_SECONDS = 0.4f;

    static void Describe(TypeBuilder<MergeUiTutorial>& type);

    void Initialize(IServiceProvider& services) override;
    void PlayStartTutorial(Ref<Transform> target, Action<> updateTarget) override;
    void PlayStepTutorial(Ref<Transform>) override {}
    void OnTutorialDone() override {}
    std::string_view UnlockedItemId() const override { return "MergeButton"; }

private:
    using MergeScreen = UI::Screen::Merge::MergeScreen;
    using SwarmItem = UI::Screen::Merge::SwarmItem;

    /// After the HUD's button has opened the merge screen, and after each egg but the last.
    void ShowEggBuyButton();
    /// After the egg shop has placed the egg.
    void OnEggBuyButtonClicked();
    void ClickAndCrackTheEgg();
    void OnEggCracked();
    /// The hand, while the board holds two ants that can merge.
    void MergeItems();
    void OnMerge();
    /// A drag that ends without a merge may have moved or thrown away one of the pair.
    void OnMergeItemDragged(bool isStarted);
    /// Unless the hint has ended meanwhile.
    void RefreshMergeHint();
    void EndMergeHint();

    Ref<MergeTutorialArrow> _mergeTutorialArrowTemplate;

    IScreenStack* _screenStack = nullptr;
    Ref<UiTutorialController> _uiTutorialController;
    IEvent* _event = nullptr;
    ITaskRunner* _taskRunner = nullptr;

    int _crackedEgg = 0;
    Ref<MergeTutorialArrow> _mergeTutorialArrow;
    Ref<MergeScreen> _mergeScreen;
};

}  // namespace Managements::Gameplay::Tutorial
