/*
 * Holds the state and wiring of the buy area under the merge board. The owner calls Initialize
 * once the services exist, supplies CanIPlaceEgg, and calls OnShow whenever the section appears.
 * Clicks and events then drive the private methods, which read prices and levels from the swarm
 * service instead of keeping copies. Only the unlock and trash flags are remembered between calls.
 */
#pragma once

#include "engine/animation/Animation.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "frame/Prelude.h"
#include "frame/contracts/IAudioEffect.h"
#include "frame/contracts/IToastService.h"
#include "frame/tasks/TaskServices.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/ISwarmService.h"
#include "services/analytics/IAnalytic.h"
#include "services/vibration/IVibrationService.h"

namespace UI::Screen::Merge {

/// Whether the board found a free bought cell and put an egg there.
using CanPlaceEgg = Delegate<bool()>;

/// Below the board: buys eggs with meat and raises the egg level with DNA; the trash takes their place during a drag.
class BuySection final : public Component {
public:
    // Played when a drag begins; its reversed counterpart below plays when the drag ends.
    static constexpr std::string_view TRASH_OPEN_ANIMATION_NAME = "MergeScreenTrashAnimation";
    static constexpr std::string_view TRASH_CLOSE_ANIMATION_NAME = "MergeScreenTrashAnimation_Reversed";

    static void Describe(TypeBuilder<BuySection>& type);

    // Both getters hand out the live button, not a copy, so what a caller changes shows on the
    // screen.
    Ref<Engine::Button> UpgradeButton() const { return _upgradeButton; }
    Ref<Engine::Button> EggButton() const { return _generateEgg; }

    void Initialize(IServiceProvider& services);
    void OnShow(Action<int> onUpgradeBought);
    void SetSideButtonStateForTutorial(bool value);

    // Has to be set from outside before the first egg click. A true result means that the egg is
    // already on the board, so call it only when the purchase will go through.
    CanPlaceEgg CanIPlaceEgg;

private:
    // Ignores which currency changed and by how much: both prices are simply checked again.
    void OnCurrencyValueChanged(ECurrencyType, int) { UpdateButtonsState(); }
    void UpdateButtonsState();
    void UpdateBuyEggButtonStatue();
    void UpdateUpgradeButtonStatue();
    void UpgradeButtonLockState();
    void SetTrashBinVisibility(bool visible);
    void OnClickEggButton();
    void OnClickUpgradeButton();
    void PlayEggTextAnimation();
    void Refuse(std::string_view reason);

    Color _lessMoneyColor;
    Color _haveEnoughMoneyColor;
    Ref<Engine::Button> _upgradeButton;
    Ref<SceneObject> _maxLevelItem;
    Ref<SceneObject> _upgradeCurrencyItem;
    Ref<Engine::Label> _upgradeCostText;
    Ref<Engine::Button> _generateEgg;
    Ref<Engine::Label> _generateEggCostText;
    Ref<Engine::Label> _levelText;
    Ref<Engine::Animation> _trashAnimation;
    // Named as the merge screen's content names it.
    Ref<Engine::Animation> _EggLevelupAnimation;  // NOLINT(bugprone-reserved-identifier)

    Services::Abstraction::ICurrencyService* _currencyService = nullptr;
    Services::Abstraction::Swarm::ISwarmService* _swarmService = nullptr;
    Services::Abstraction::IToastService* _toast = nullptr;
    IEvent* _event = nullptr;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
    Korvane::TaskDomain::Abstraction::ITaskRunner* _taskRunner = nullptr;
    Services::Abstraction::Vibrate::IVibrationService* _vibrationService = nullptr;
    Korvane::AnalyticDomain::Abstraction::IAnalytic* _analytic = nullptr;

    Action<int> _onUpgradeBought;
    // False until UpgradeButtonLockState first runs, on a show or a merge.
    bool _isUpgradeButtonUnlocked = false;
    // Follows the drag event; while it is true, both buttons stay hidden.
    bool _isTrashVisible = false;
};

}  // namespace UI::Screen::Merge
