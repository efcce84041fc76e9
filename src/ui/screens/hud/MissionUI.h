#pragma once

#include "engine/animation/Animation.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "frame/Prelude.h"
#include "frame/contracts/IAudioEffect.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/IMissionService.h"

namespace UI::Screen::HUD {

/// The card of the current mission: its progress, and then the button that claims its reward.
class MissionUI final : public Component {
public:
    static constexpr float DONE_HAND_TIME = 16;  ///< Seconds that a reward waits before the hand points at it.
    static constexpr std::string_view MISSION_DONE_ANIMATION = "MissionDoneAnimation";
    static constexpr std::string_view MISSION_CLICKED_ANIMATION = "MissionClickedAnimation";

    static void Describe(TypeBuilder<MissionUI>& type);

    void Initialize(IServiceProvider& services);

private:
    void SetShown(bool isShown);
    void UpdateUI();
    void ShowMission();
    void OnBarFilled();
    void SwitchToDonePanel();
    void SetCompleteMode(bool isComplete);
    float GetFillAmount() const { return _missionService->GetDoneAmountInPercent(); }
    void UpdateTask();
    void OnMissionReplayButtonClicked();
    void OnDoneButtonClicked();

    Ref<Engine::Animation> _animation;
    Ref<Engine::Label> _titleText;
    Ref<Engine::Image> _rewardInProgressImage;  ///< Rewards fly from here.
    Ref<Engine::Label> _rewardInProgressText;
    Ref<Engine::Image> _progressBar;
    Ref<Engine::Image> _missionIcon;
    Ref<Engine::Label> _doneCountText;
    float _fillingDuration = 0.1f;
    Ref<Engine::Button> _replayButton;  ///< It and the done button take turns.
    Ref<Engine::Button> _doneButton;
    Ref<SceneObject> _missionHand;

    float _doneTimer = 0;
    bool _isCompeleteMode = false;

    Services::Abstraction::IMissionService* _missionService = nullptr;
    IEvent* _event = nullptr;
    Services::Abstraction::ICurrencyService* _currencyService = nullptr;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
};

}  // namespace UI::Screen::HUD
