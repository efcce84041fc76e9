/*
 * Runs the merge board screen: it fills the rank title, hands over to the rank-up screen when an
 * ant beats the shown rank, and offers a hint after idle time. OnInitialized wires the services
 * and sub-sections, and OnShow refreshes title, board and hint. Merges, cracked eggs and bought
 * upgrades arrive as OnAntUpgradeInGrid, which compares their level with _leaderLevel, the value
 * UpdateTitle last read. The hint is driven by ReminderUpdate, a task that OnShow registers and
 * that ends with CloseScreen or with the reset of a visible hint.
 */
#include "ui/screens/merge/MergeScreen.h"

#include "engine/platform/Input.h"
#include "services/analytics/AnalyticExtension.h"
#include "services/analytics/AnalyticKeys.h"

namespace UI::Screen::Merge {

namespace Abstraction = Services::Abstraction;
namespace AnalyticKeys = Common::ResourceKey::AnalyticKeys;
namespace Analytics = Korvane::AnalyticDomain::Extension::AnalyticExtension;
using Common::Enums::EUIAudio;
using Korvane::UIDomain::Abstraction::ECanvasType;
using Korvane::UIDomain::Abstraction::EPreviousScreenAct;
using Managements::Gameplay::Tutorial::EArrowDirection;

namespace {

// Seconds between the upgrade that reaches a new rank and the rank-up screen; touches are blocked
// meanwhile.
constexpr float RANK_UP_DELAY = 0.3f;

}  // namespace

void MergeScreen::Describe(TypeBuilder<MergeScreen>& type) {
    type.Field("_buySection", &MergeScreen::_buySection)
        .Field("_gridController", &MergeScreen::_gridController)
        .Field("_leaderImage", &MergeScreen::_leaderImage)
        .Field("_swarmImage", &MergeScreen::_swarmImage)
        .Field("_rankUpAnimation", &MergeScreen::_rankUpAnimation)
        .Field("_damageText", &MergeScreen::_damageText)
        .Field("_healthText", &MergeScreen::_healthText)
        .Field("_numText", &MergeScreen::_numText)
        .Field("_carrySize", &MergeScreen::_carrySize)
        .Field("_swarmLevel", &MergeScreen::_swarmLevel)
        .Field("_canvasGroup", &MergeScreen::_canvasGroup)
        .Field("_closeButton", &MergeScreen::_closeButton)
        .Field("_mergeReminder", &MergeScreen::_mergeReminder)
        .Field("_tutorialData", &MergeScreen::_tutorialData);
}

void MergeScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    IServiceProvider& services = ServiceProvider();
    _audioEffect = services.GetService<Abstraction::Audio::IAudioEffect>();
    _screenStack = services.GetService<Korvane::UIDomain::Abstraction::IScreenStack>();
    _taskRunner = services.GetService<Korvane::TaskDomain::Abstraction::ITaskRunner>();
    _event = services.GetService<IEvent>();
    _analytic = services.GetService<Analytics::IAnalytic>();
    _updateTask = services.GetService<Korvane::TaskDomain::Abstraction::IUpdateTask>();

    _buySection->Initialize(services);
    _buySection->CanIPlaceEgg = {this, &MergeScreen::OnPlaceEgg};
    _closeButton->OnClick.Add({this, &MergeScreen::CloseScreen});

    _gridController->Initialize(services);
    _gridController->SetInitData();

    _screenStack->CloseScreen(SCREEN_NAME, true);

    _swarmService = services.GetService<Abstraction::Swarm::ISwarmService>();
    _progressService = services.GetService<Abstraction::IProgressService>();
    // Subscribed after _progressService is set, because the handler writes the owed reward through
    // it.
    ListenToEvent(_event, EEventType::OnAntUpgradeInGrid, Bind(this, &MergeScreen::OnAntUpgradeInGrid));
    RegisterTutorialItems();
}

void MergeScreen::RegisterTutorialItems() {
    // The buttons are authored with the screen; the first cell is known only once the board has sorted its cells.
    const Ref<GridItem> first = _gridController->GridItems().front();
    // Taking the front cell needs a board with at least one cell.
    _tutorialData->AddUiTutorialDataItem(
        {"FirstSlot", first->GetSceneObject(), first->GetTransform(), nullptr, EArrowDirection::UpToDown});
}

void MergeScreen::SetSideButtonStateForTutorial(bool value) {
    _buySection->SetSideButtonStateForTutorial(value);
    _closeButton->GetSceneObject().SetActive(value);
}

void MergeScreen::OnShow(Action<> onClose, bool showAnimation) {
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    _buySection->OnShow({this, &MergeScreen::OnUpgradeBought});
    // Puts the rank-up animation back to its first frame; without a clip there is nothing to
    // sample.
    if (const Ref<Engine::AnimationClip> clip = _rankUpAnimation->Clip()) _rankUpAnimation->Sample(*clip, 0);
    UpdateTitle();
    _gridController->UpdateGridState();
    SetTouchable(true);
    _audioEffect->PlaySound({EUIAudio::PopUp});
    // Must come before the check below. If the hint is still up with its task registered, the
    // reset unregisters the task and the check registers it again; the other way round, the screen
    // would open with no polling.
    ResetMergeReminder();
    if (!_isReminderRegistered) {
        _isReminderRegistered = true;
        _updateTask->RegisterUpdateTask({this, &MergeScreen::ReminderUpdate});
    }
}

// The leader's health, carry size and sprite and the followers' count come from separate lookups
// at the same level. Without leader data the old texts and pictures stay, though _leaderLevel has
// already changed.
void MergeScreen::UpdateTitle() {
    _leaderLevel = _swarmService->GetHighestAntInGrids();
    const Ref<Services::Data::AntStat::SwarmData> leader = _swarmService->GetLeaderSwarmData(_leaderLevel);
    if (!leader) return;
    _healthText->SetText(std::to_string(leader->Health));
    _carrySize->SetText(std::to_string(leader->CarrySize));
    _swarmLevel->SetText(std::to_string(_leaderLevel));
    const Ref<Services::Data::AntStat::SwarmData> follower = _swarmService->GetFollowerSwarmData(_leaderLevel);
    _numText->SetText(std::to_string(follower->Count));
    // The rank's row pictures the body of its level, which only the leader puts on.
    _swarmImage->SetSprite(
        _swarmService->GetFollowerSwarmData(Abstraction::Swarm::ISwarmService::FOLLOWER_BODY_LEVEL)->Sprite);
    _leaderImage->SetSprite(leader->Sprite);
}

// Only a level above the title's starts a hand-off, and only one can be pending. With _leaderLevel
// at 4, a merge to 4 is ignored, while a merge to 5 records reward 5, blocks touches and starts
// the delay.
void MergeScreen::OnAntUpgradeInGrid(const Vec3& /*position*/, int level) {
    if (level <= _leaderLevel || _rankUpHandOff) return;
    // The rank's experience is owed from the merge that reached it, saved with the board, before its screen opens.
    _progressService->SetOwedRankReward(level);
    SetTouchable(false);
    _rankUpHandOff = _taskRunner->StartDelayTask(RANK_UP_DELAY, {this, &MergeScreen::OpenRankUpScreen});
    Analytics::CustomEvent(_analytic, AnalyticKeys::RankUpKey(level));
}

void MergeScreen::OpenRankUpScreen() {
    // Cleared first, so a later rank can start its own hand-off even if opening the screen throws.
    _rankUpHandOff = {};
    try {
        _screenStack->ShowScreen(RANK_UP_SCREEN_NAME, ECanvasType::ScreenCanvas, EPreviousScreenAct::Queue, {});
        // Reached only once ShowScreen has returned, so a failed opening does not also close the
        // board.
        CloseScreen();
    } catch (...) {
        // Whatever went wrong, the board must not stay deaf.
        SetTouchable(true);
        throw;
    }
    SetTouchable(true);
}

// Sends a purchase that reaches a new rank through the same event as a merge, which leads back to
// OnAntUpgradeInGrid. One ant of that level is enough, hence the return after the first; if the
// board holds none, nothing is sent.
void MergeScreen::OnUpgradeBought(int level) {
    if (level <= _leaderLevel) return;
    for (const Ref<SwarmItem>& item : GetMergeableSwarmItems()) {
        if (item->Level() != level) continue;
        BroadcastEvent(_event, EEventType::OnAntUpgradeInGrid, item->GetTransform().Position(), level);
        return;
    }
}

void MergeScreen::CloseScreen() {
    _audioEffect->PlaySound({EUIAudio::Close});
    _screenStack->CloseScreen(SCREEN_NAME, true);
    _updateTask->UnRegisterUpdateTask({this, &MergeScreen::ReminderUpdate});
    _isReminderRegistered = false;
}

void MergeScreen::ReminderUpdate() {
    if (!IsActive()) return;
    // Comes before the visibility test, so a press also takes down a hint that is showing.
    if (Engine::Input::WasPointerPressed()) ResetMergeReminder();
    if (_isReminderVisible) return;
    // Time adds up only while the screen is active and no hint shows; at 60 frames a second, the 2
    // s threshold takes about 120 updates.
    _inactivityTimer += Time::DeltaTime();
    if (_inactivityTimer >= MergeReminder::INACTIVITY_THRESHOLD) TryShowMergeReminder();
}

void MergeScreen::TryShowMergeReminder() {
    // Set before the search, so that without a pair the reset takes its visible-hint branch and
    // ends the polling too. The board is then not searched again until OnShow registers the task
    // anew.
    _isReminderVisible = true;
    const auto pair = _gridController->GetFirstTwoMergeableItems();
    if (!pair) return ResetMergeReminder();
    _mergeReminder->ShowMergeReminder(pair->first->GetTransform(), pair->second->GetTransform());
    _inactivityTimer = 0;
}

// With no hint up, this only hides the hand and sets the idle count back to zero. With one up, it
// also unregisters ReminderUpdate.
void MergeScreen::ResetMergeReminder() {
    if (_isReminderVisible && _isReminderRegistered) {
        _updateTask->UnRegisterUpdateTask({this, &MergeScreen::ReminderUpdate});
        _isReminderRegistered = false;
    }
    _inactivityTimer = 0;
    _isReminderVisible = false;
    _mergeReminder->Hide();
}

}  // namespace UI::Screen::Merge
