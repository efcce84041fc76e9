/*
 * Declares the merge screen, which joins the board, the egg shop, the rank title and the idle hint
 * in one object. Callers reach eggs, ants and the two sub-sections through getters, while closing,
 * the rank hand-off and the hint polling stay private and share the state fields at the end of the
 * class.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "gameplay/progression/IProgressService.h"
#include "ui/screens/merge/BuySection.h"
#include "ui/screens/merge/GridController.h"
#include "ui/screens/merge/MergeReminder.h"
#include "ui/screenstack/BaseScreenItem.h"
#include "ui/tutorials/UiTutorialData.h"

namespace UI::Screen::Merge {

/// Where the swarm grows: the board of eggs and ants, what the swarm's rank gives, and the egg shop.
class MergeScreen final : public Korvane::UIDomain::Core::BaseScreenItem {
public:
    static constexpr std::string_view SCREEN_NAME = "MergeScreen";
    static constexpr std::string_view OPEN_SCREEN_ANIMATION_NAME = "ScreenSlideIn";
    static constexpr std::string_view CLOSE_SCREEN_ANIMATION_NAME = "ScreenSlideOut";
    static constexpr std::string_view RANK_UP_SCREEN_NAME = "RankUpScreen";

    static void Describe(TypeBuilder<MergeScreen>& type);

    std::string_view ScreenName() const override { return SCREEN_NAME; }
    std::string_view OpenScreenAnimationName() const override { return OPEN_SCREEN_ANIMATION_NAME; }
    std::string_view CloseScreenAnimationName() const override { return CLOSE_SCREEN_ANIMATION_NAME; }
    void OnInitialized() override;
    void OnShow(Action<> onClose, bool showAnimation) override;

    /// The first egg on the board in cell order, or null.
    Ref<SwarmItem> GetEggSwarmItem() const { return _gridController->GetFirstEggButton(); }
    /// Hides the egg, egg-level and close buttons, or shows them again as they were.
    void SetSideButtonStateForTutorial(bool value);
    /// Every ant on the board in cell order, found as the range is walked.
    auto GetMergeableSwarmItems() const { return _gridController->GetMergeableSwarmItems(); }

    Ref<GridController> GetGridController() const { return _gridController; }
    Ref<BuySection> GetBuySection() const { return _buySection; }

private:
    // Bound to the buy section's CanIPlaceEgg; it both tries the placement and passes on the grid
    // controller's answer.
    bool OnPlaceEgg() { return _gridController->PlaceAntItem(); }
    void OnAntUpgradeInGrid(const Vec3& position, int level);
    void OnUpgradeBought(int level);
    void OpenRankUpScreen();
    // With false, pointer rays pass through the whole canvas group, so its cells and buttons stop
    // reacting together.
    void SetTouchable(bool isTouchable) { _canvasGroup->SetBlocksRaycasts(isTouchable); }
    void UpdateTitle();
    void CloseScreen();
    void ReminderUpdate();
    void TryShowMergeReminder();
    void ResetMergeReminder();
    void RegisterTutorialItems();

    Ref<BuySection> _buySection;
    Ref<GridController> _gridController;
    Ref<Engine::Image> _leaderImage;
    // Shows the follower sprite of one fixed body level, unlike _leaderImage, which changes with
    // the rank.
    Ref<Engine::Image> _swarmImage;
    Ref<Engine::Animation> _rankUpAnimation;
    Ref<Engine::Label> _damageText;
    Ref<Engine::Label> _healthText;
    Ref<Engine::Label> _numText;
    Ref<Engine::Label> _carrySize;
    Ref<Engine::Label> _swarmLevel;
    Ref<Engine::CanvasGroup> _canvasGroup;
    Ref<Engine::Button> _closeButton;
    Ref<MergeReminder> _mergeReminder;
    Ref<Managements::Gameplay::Tutorial::UiTutorialData> _tutorialData;

    // The service pointers are borrowed and stay null until OnInitialized has fetched them.
    Korvane::UIDomain::Abstraction::IScreenStack* _screenStack = nullptr;
    Services::Abstraction::Swarm::ISwarmService* _swarmService = nullptr;
    Services::Abstraction::IProgressService* _progressService = nullptr;
    IEvent* _event = nullptr;
    Korvane::TaskDomain::Abstraction::ITaskRunner* _taskRunner = nullptr;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
    Korvane::AnalyticDomain::Abstraction::IAnalytic* _analytic = nullptr;
    Korvane::TaskDomain::Abstraction::IUpdateTask* _updateTask = nullptr;

    // The rank last read by UpdateTitle; a level above it counts as a new rank.
    int _leaderLevel = 0;
    // Seconds since the last reset, held against MergeReminder::INACTIVITY_THRESHOLD.
    float _inactivityTimer = 0;
    // Also true for the moment in which TryShowMergeReminder looks for a pair.
    bool _isReminderVisible = false;
    // Keeps OnShow from registering ReminderUpdate twice when the screen is shown again without
    // being closed.
    bool _isReminderRegistered = false;
    // Set from a new rank until OpenRankUpScreen runs; while it is set, further upgrades start no
    // second hand-off.
    RoutineHandle _rankUpHandOff;
};

}  // namespace UI::Screen::Merge
