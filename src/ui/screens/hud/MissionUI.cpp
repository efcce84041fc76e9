/*
 * Drives the mission card, which is in one of two modes: progress, with the replay button, or
 * done, with the done button and a pointing hand. The mission event leads to UpdateUI, which hides
 * the card, switches to done or moves the bar; the end of the bar's animation checks for
 * completion once more. A tap on the done button tells the service, and a later mission event
 * brings the card back to progress. SetCompleteMode is the shared step that resets the tween,
 * timer, buttons and hand.
 */
#include "ui/screens/hud/MissionUI.h"

#include "engine/animation/Tween.h"
#include "gameplay/world/ILocationService.h"

namespace UI::Screen::HUD {
namespace {

namespace Abstraction = Services::Abstraction;

/// Up to this index the hand shows at once.
constexpr int LAST_GUIDED_MISSION = 2;

}  // namespace

void MissionUI::Describe(TypeBuilder<MissionUI>& type) {
    type.Field("_animation", &MissionUI::_animation)
        .Field("_titleText", &MissionUI::_titleText)
        .Field("_rewardInProgressImage", &MissionUI::_rewardInProgressImage)
        .Field("_rewardInProgressText", &MissionUI::_rewardInProgressText)
        .Field("_progressBar", &MissionUI::_progressBar)
        .Field("_missionIcon", &MissionUI::_missionIcon)
        .Field("_doneCountText", &MissionUI::_doneCountText)
        .Field("_fillingDuration", &MissionUI::_fillingDuration)
        .Field("_replayButton", &MissionUI::_replayButton)
        .Field("_doneButton", &MissionUI::_doneButton)
        .Field("_missionHand", &MissionUI::_missionHand);
}

void MissionUI::Initialize(IServiceProvider& services) {
    _event = services.GetService<IEvent>();
    ListenToEvent(_event, EEventType::OnUpdateMission, Bind(this, &MissionUI::UpdateUI));
    _missionService = services.GetService<Abstraction::IMissionService>();
    _currencyService = services.GetService<Abstraction::ICurrencyService>();
    _audioEffect = services.GetService<Abstraction::Audio::IAudioEffect>();
    ListenToEvent(_event, EEventType::MissionHudActiveState, Bind(this, &MissionUI::SetShown));
    services.GetService<Abstraction::ILocationService>()->SetMissionUITransform(_rewardInProgressImage->GetTransform());
    _replayButton->OnClick.Add({this, &MissionUI::OnMissionReplayButtonClicked});
    _doneButton->OnClick.Add({this, &MissionUI::OnDoneButtonClicked});
    services.GetService<IUpdateTask>()->RegisterUpdateTask({this, &MissionUI::UpdateTask});
    // Needs the mission service from above; if all missions are finished, the card is hidden from
    // the start.
    SetShown(true);
}

void MissionUI::SetShown(bool isShown) {
    // An event that asks for the card can't bring it back once all missions are finished.
    GetSceneObject().SetActive(isShown && !_missionService->IsAllMissionFinished());
}

void MissionUI::UpdateUI() {
    if (_missionService->IsAllMissionFinished()) return SetShown(false);
    if (_missionService->IsThisMissionDone()) return SwitchToDonePanel();

    SetCompleteMode(false);
    ShowMission();
    _titleText->SetText(_missionService->GetCurrentMissionTitle().value_or(""));
    _doneCountText->SetText(_missionService->GetProgressText());

    const float fill = GetFillAmount();
    // An empty bar is set at once instead of running backwards from the mission before.
    if (fill == 0) return _progressBar->SetFillAmount(0);
    Engine::Tweens::Fill(*_progressBar, fill, _fillingDuration).OnComplete({this, &MissionUI::OnBarFilled});
}

void MissionUI::OnBarFilled() {
    // The service marks a mission as done only after it has announced the last step.
    if (_missionService->IsThisMissionDone()) SwitchToDonePanel();
}

void MissionUI::ShowMission() {
    const Services::Data::RewardInfo reward = _missionService->MissionReward();
    _missionIcon->SetSprite(_missionService->GetCurrentMissionSprite());
    _rewardInProgressText->SetText(std::to_string(reward.RewardCount));
    _rewardInProgressImage->SetSprite(_currencyService->GetResourceSprite(reward.Resource));
}

void MissionUI::SwitchToDonePanel() {
    SetCompleteMode(true);
    ShowMission();
    _titleText->SetText("Mission Completed");
    _doneCountText->SetText("Done");
    _animation->Play(MISSION_DONE_ANIMATION);
    // Set directly, as SetCompleteMode has just killed the tween that may have been filling it.
    _progressBar->SetFillAmount(1);
}

void MissionUI::SetCompleteMode(bool isComplete) {
    // An old fill would otherwise keep moving the bar, for one over the full bar that
    // SwitchToDonePanel sets.
    Engine::Tweens::Kill(*_progressBar);
    _isCompeleteMode = isComplete;
    _doneTimer = 0;
    _doneButton->GetSceneObject().SetActive(isComplete);
    _replayButton->GetSceneObject().SetActive(!isComplete);
    // Indexes 0 to 2 show the hand straight away; from 3 on it waits until UpdateTask has counted
    // up to DONE_HAND_TIME.
    _missionHand->SetActive(isComplete && _missionService->GetMissionIndex() <= LAST_GUIDED_MISSION);
}

void MissionUI::UpdateTask() {
    if (!_isCompeleteMode) return;
    _doneTimer += Time::DeltaTime();
    if (_doneTimer >= DONE_HAND_TIME) _missionHand->SetActive(true);
}

void MissionUI::OnMissionReplayButtonClicked() { BroadcastEvent(_event, EEventType::OnMissionUiClicked); }

void MissionUI::OnDoneButtonClicked() {
    // The button stays on the card until the next mission starts.
    if (!std::exchange(_isCompeleteMode, false)) return;
    // The flag cleared above makes a second tap do nothing, and stops UpdateTask from showing the
    // hand again.
    _missionHand->SetActive(false);
    _audioEffect->PlaySound({Common::Enums::EUIAudio::BuyButton});
    _missionService->OnMissionClickedToDone();
    _animation->Play(MISSION_CLICKED_ANIMATION);
    // Asked after the service has handled the tap, since that tap may have closed the last mission
    // and left nothing to show.
    if (_missionService->IsAllMissionFinished()) SetShown(false);
}

}  // namespace UI::Screen::HUD
