/*
 * Runs the level-up panel from opening to payment and closing. PlayAnimation shows the reward and
 * records it as owed, OnConfirm pays it and starts the closing clip, and Close hides the panel and
 * then calls the owner back. The owed level in the progress service is cleared only after the
 * payment has been broadcast.
 */
#include "ui/screens/hud/ProgressLevelUpAnimation.h"

namespace UI::Screen::HUD {
namespace {

constexpr float LEVEL_CHANGE_DELAY = 1;
constexpr std::string_view CLOSE_ANIMATION = "ProgressLevelUpAnimationBack";

}  // namespace

void ProgressLevelUpAnimation::Describe(TypeBuilder<ProgressLevelUpAnimation>& type) {
    type.Field("_confirmButton", &ProgressLevelUpAnimation::_confirmButton)
        .Field("_level", &ProgressLevelUpAnimation::_level)
        .Field("_rewardNda", &ProgressLevelUpAnimation::_rewardNda)
        .Field("_rewardIcon", &ProgressLevelUpAnimation::_rewardIcon)
        .Field("_animation", &ProgressLevelUpAnimation::_animation);
}

void ProgressLevelUpAnimation::Initialize(IServiceProvider& services) {
    _taskRunner = services.GetService<ITaskRunner>();
    _locationService = services.GetService<Services::Abstraction::ILocationService>();
    _event = services.GetService<IEvent>();
    _progressService = services.GetService<Services::Abstraction::IProgressService>();
    _currencyService = services.GetService<Services::Abstraction::ICurrencyService>();
    _confirmButton->OnClick.Add({this, &ProgressLevelUpAnimation::OnConfirm});
}

void ProgressLevelUpAnimation::PlayAnimation(int currentLevel, Action<> onDone) {
    _rewardInfo = _progressService->GetReward();
    _rewardNda->SetText(std::to_string(_rewardInfo.RewardCount));
    _rewardIcon->SetSprite(_currencyService->GetResourceSprite(_rewardInfo.Resource));
    _onDone = std::move(onDone);
    _currentLevel = currentLevel;
    _progressService->SetOwedRewardLevel(currentLevel);
    // An open panel shows the new level at once. A level change still pending does no harm, as it
    // reads the same _currentLevel.
    if (IsOpen()) return ShowLevel();

    // Starts on the old level: for level 7 it shows 6, then 7 after a second.
    _level->SetText(std::to_string(currentLevel - 1));
    GetSceneObject().SetActive(true);
    _levelChange = _taskRunner->StartDelayTask(LEVEL_CHANGE_DELAY, {this, &ProgressLevelUpAnimation::ShowLevel});
}

void ProgressLevelUpAnimation::OnConfirm() {
    // Further presses during the closing clip would pay again.
    if (std::exchange(_isClosing, true)) return;
    GetReward();
    _animation->Play(CLOSE_ANIMATION);
    _taskRunner->StartDelayTask(_animation->GetClip(CLOSE_ANIMATION)->Length(),
                                {this, &ProgressLevelUpAnimation::Close});
}

void ProgressLevelUpAnimation::GetReward() {
    // Takes the service's level, not the one shown. If the panel says 7 but the service has
    // reached 8, 8 counts as paid and the bar opens no second panel for it.
    _rewardedLevel = _progressService->CurrentLevel();
    _rewardInfo = _progressService->GetReward();
    BroadcastEvent(_event, EEventType::OnGetResource, _rewardInfo.Resource, _rewardInfo.RewardCount,
                   _locationService->MissionUITransform());
    _progressService->SetOwedRewardLevel(0);
}

void ProgressLevelUpAnimation::Close() {
    // A quick confirmation can close the panel before the level change is due.
    _taskRunner->StopRoutineTask(_levelChange);
    _isClosing = false;
    GetSceneObject().SetActive(false);
    // The callback may open the panel again at once, so the closing state is reset first and
    // _onDone is emptied before the call, leaving room for a new one.
    std::exchange(_onDone, nullptr)();
}

}  // namespace UI::Screen::HUD
