#pragma once

#include "engine/animation/Animation.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "frame/Prelude.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/world/ILocationService.h"

namespace UI::Screen::HUD {

/// The level-up panel. Confirming it pays the reward of the player's level, once.
class ProgressLevelUpAnimation final : public Component {
public:
    static void Describe(TypeBuilder<ProgressLevelUpAnimation>& type);

    void Initialize(IServiceProvider& services);

    /// Opens it; `onDone` follows its closing animation. While it waits for the player it only takes the new figures.
    void PlayAnimation(int currentLevel, Action<> onDone);

    bool IsOpen() const { return GetSceneObject().ActiveSelf(); }
    bool IsClosing() const { return _isClosing; }
    /// The last level that it paid for in this run, or 0.
    int RewardedLevel() const { return _rewardedLevel; }

private:
    void ShowLevel() { _level->SetText(std::to_string(_currentLevel)); }
    void OnConfirm();
    void GetReward();
    void Close();

    Ref<Engine::Button> _confirmButton;
    Ref<Engine::Label> _level;
    Ref<Engine::Label> _rewardNda;
    Ref<Engine::Image> _rewardIcon;  ///< Shows the resource that the reward pays.
    Ref<Engine::Animation> _animation;

    Services::Data::RewardInfo _rewardInfo;
    Action<> _onDone;
    int _currentLevel = 0;
    int _rewardedLevel = 0;
    bool _isClosing = false;
    RoutineHandle _levelChange;

    ITaskRunner* _taskRunner = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
    IEvent* _event = nullptr;
    Services::Abstraction::IProgressService* _progressService = nullptr;
    Services::Abstraction::ICurrencyService* _currencyService = nullptr;
};

}  // namespace UI::Screen::HUD
