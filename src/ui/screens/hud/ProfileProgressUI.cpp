/*
 * Keeps an experience bar in step with icons that land, while the progress service already holds
 * the full amount. A landing goes through UpdatePlayerProgress to AnimateProgress, and the end of
 * the fill tween calls OnComplete, which checks whether a new level has been reached by landed
 * experience. If so, the bar moves to that level and the panel opens. Closing the panel announces
 * the level and runs the same check again, which picks up levels gained meanwhile.
 */
#include "ui/screens/hud/ProfileProgressUI.h"

#include "engine/animation/Tween.h"
#include "ui/screens/GeneralFormat.h"

namespace UI::Screen::HUD {
namespace {

namespace Abstraction = Services::Abstraction;

constexpr float FILL_DURATION = 0.1f;

}  // namespace

void ProfileProgressUI::Describe(TypeBuilder<ProfileProgressUI>& type) {
    type.Field("_progressImage", &ProfileProgressUI::_progressImage)
        .Field("_swarmLevel", &ProfileProgressUI::_swarmLevel)
        .Field("_progressLevel", &ProfileProgressUI::_progressLevel)
        .Field("_progressLevelUpAnimation", &ProfileProgressUI::_progressLevelUpAnimation)
        .Field("_xpText", &ProfileProgressUI::_xpText)
        .Field("_profileImage", &ProfileProgressUI::_profileImage)
        .Field("_levelAnimation", &ProfileProgressUI::_levelAnimation);
}

void ProfileProgressUI::Initialize(IServiceProvider& services) {
    // The panel comes first because the end of this method may already open it.
    _progressLevelUpAnimation->Initialize(services);
    _progressService = services.GetService<Abstraction::IProgressService>();
    _event = services.GetService<IEvent>();
    _swarmService = services.GetService<Abstraction::Swarm::ISwarmService>();
    _vibrationService = services.GetService<Abstraction::Vibrate::IVibrationService>();
    _audioEffect = services.GetService<Abstraction::Audio::IAudioEffect>();
    Load();
    ListenToEvent(_event, EEventType::OnUIItemReachedToTarget, Bind(this, &ProfileProgressUI::UpdatePlayerProgress));
    ListenToEvent(_event, EEventType::CheckAntsLevelUp, Bind(this, &ProfileProgressUI::UpdateSwarmRank));
    ListenToEvent(_event, EEventType::OnLevelUp, Bind(this, &ProfileProgressUI::OnLevelUp));
    AnimateProgress(0);
    // A level reached before a quit, whose panel waited or had yet to open, comes back with its panel and still pays.
    if (_progressService->OwedRewardLevel() > 0) OpenLevelUpPanel();
}

void ProfileProgressUI::Load() {
    // This also shifts _currentProgress, so the service's figure must be assigned after it.
    MoveToCurrentLevel();
    _currentProgress = static_cast<float>(_progressService->CurrentProgress());
    UpdateData();
    UpdateSwarmRank();
}

void ProfileProgressUI::MoveToCurrentLevel() {
    // Progress counts from _levelStart, so it is rebased before that field changes. With a bar
    // that began at 100, a new level at 300 and 230 landed, 230 - 200 leaves 30 on the new bar.
    _currentProgress -= static_cast<float>(CurrentLevelStart() - _levelStart);
    _levelStart = CurrentLevelStart();
    _level = _progressService->CurrentLevel();
    _totalNeededProgress = static_cast<float>(_progressService->CurrentLevelProgressNeeded());
}

int ProfileProgressUI::CurrentLevelStart() const {
    return _progressService->TotalProgress() - _progressService->CurrentProgress();
}

float ProfileProgressUI::Fill() const {
    // An overfull bar stays at 1, and 0 of 0 also gives 1 instead of a division by zero.
    return _currentProgress < _totalNeededProgress ? _currentProgress / _totalNeededProgress : 1;
}

void ProfileProgressUI::UpdateData() {
    _progressLevel->SetText(std::to_string(_level));
    _xpText->SetText(fmt::format("{}/{}", GeneralFormat(_currentProgress), GeneralFormat(_totalNeededProgress)));
    _progressImage->SetFillAmount(Fill());
}

void ProfileProgressUI::UpdateSwarmRank() {
    const int rank = _swarmService->GetHighestAntInGrids();
    _swarmLevel->SetText(fmt::format("Rank {}", rank));
    // Without leader data for the rank, the previous portrait stays.
    if (const auto leader = _swarmService->GetLeaderSwarmData(rank)) _profileImage->SetSprite(leader->Sprite);
}

void ProfileProgressUI::UpdatePlayerProgress(EResource resource, int count) {
    // Icons of other resources announce their landing with the same event.
    if (resource == EResource::XP) AnimateProgress(count);
}

// Adding 0 is useful too: it refreshes the text and fill and, through the tween's end, repeats the
// level check.
void ProfileProgressUI::AnimateProgress(int added) {
    _currentProgress += static_cast<float>(added);
    _xpText->SetText(fmt::format("{} / {}", GeneralFormat(_currentProgress), GeneralFormat(_totalNeededProgress)));
    // Landings can follow each other faster than the fill lasts, so the newest one replaces the
    // running tween.
    Engine::Tweens::Kill(*_progressImage);
    Engine::Tweens::Fill(*_progressImage, Fill(), FILL_DURATION).OnComplete({this, &ProfileProgressUI::OnComplete});
}

void ProfileProgressUI::OnComplete() {
    // The service is credited when an icon sets off, so its level can be ahead of the bar. If the
    // new level starts 200 above _levelStart and only 180 has landed, the bar waits for the rest.
    const bool hasLanded = _currentProgress >= static_cast<float>(CurrentLevelStart() - _levelStart);
    if (_progressService->CurrentLevel() <= _level || !hasLanded) return;
    // Nothing is lost by leaving here, since OnLevelUpConfirmed calls this method again once the
    // panel has closed.
    if (_progressLevelUpAnimation->IsClosing()) return;

    MoveToCurrentLevel();
    _progressImage->SetFillAmount(0);
    AnimateProgress(0);
    // A panel that was confirmed while this experience was in the air has paid for this level already.
    if (_level <= _progressLevelUpAnimation->RewardedLevel()) return _progressLevel->SetText(std::to_string(_level));
    OpenLevelUpPanel();
}

void ProfileProgressUI::OpenLevelUpPanel() {
    // A panel that is already open only takes the new level, without repeating the sound, the
    // vibration or the hiding of the level display.
    if (!_progressLevelUpAnimation->IsOpen()) {
        _levelAnimation->Play("HideProgressLevelAnimation");
        _audioEffect->PlaySound({Common::Enums::EUIAudio::LevelUp});
        _vibrationService->PlayVibrate();
    }
    _progressLevelUpAnimation->PlayAnimation(_level, {this, &ProfileProgressUI::OnLevelUpConfirmed});
}

void ProfileProgressUI::OnLevelUpConfirmed() {
    UpdateData();
    _levelAnimation->Play("ShowProgressLevelAnimation");
    // This bar listens to OnLevelUp itself. If the service is already another level ahead,
    // handling its own broadcast would reload the bar at that level and skip the panel.
    _isAnnouncingLevel = true;
    BroadcastEvent(_event, EEventType::OnLevelUp, _progressService->CurrentLevel());
    _isAnnouncingLevel = false;
    OnComplete();  // The bar may have filled again while the panel closed.
}

void ProfileProgressUI::OnLevelUp(int level) {
    // While the panel is open, its closing brings the bar up to date instead.
    if (_isAnnouncingLevel || level <= _level || _progressLevelUpAnimation->IsOpen()) return;
    Load();
    AnimateProgress(0);
}

}  // namespace UI::Screen::HUD
