/*
 * Plays the rank-up reveal and pays the rank's experience. OnShow records the reward as owed and
 * starts the SetData routine, which uncovers the screen in timed steps; a tap stops it and
 * SetDataImmediately shows the end state instead. Confirming closes the screen, pays through
 * PayRankReward and then asks for a level-up check. PayOwedReward uses the same payment without a
 * screen, for a reward still on record. The rank is never stored here: each step reads it from the
 * swarm service as the highest ant on the board.
 */
#include "ui/screens/rankup/RankUpScreen.h"

#include "services/analytics/AnalyticExtension.h"
#include "services/analytics/AnalyticKeys.h"

namespace UI::Screen {

namespace AnalyticKeys = Common::ResourceKey::AnalyticKeys;
namespace Analytics = Korvane::AnalyticDomain::Extension::AnalyticExtension;
using Korvane::AnalyticDomain::Abstraction::IAnalytic;
using Services::Abstraction::ILocationService;
using Services::Abstraction::IProgressService;
using Services::Abstraction::Swarm::ISwarmService;

namespace {

constexpr float FIRST_FOLLOWER_DELAY = 0.1f;
constexpr float FASTEST_FOLLOWER_DELAY = 0.05f;  ///< The delay shrinks while it is above this.
constexpr float FOLLOWER_DELAY_STEP = 0.02f;

// Missing data counts as zero health, so the gain can be worked out even where one of the two
// ranks has no leader entry.
int HealthOf(const Ref<Services::Data::AntStat::SwarmData>& data) { return data ? data->Health : 0; }

void SetActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(isActive);
}

/// Pays the experience of that rank, flying from the leader to the bar; it is owed no more, in the same record as the
/// experience.
void PayRankReward(int rank, const ISwarmService& swarm, IProgressService& progress, IEvent* event,
                   const ILocationService& location, IAnalytic* analytic) {
    const Ref<Services::Data::AntStat::SwarmData> data = swarm.GetFollowerSwarmData(rank);
    // A rank without data pays 0, yet the debt below is still cleared, so it is not tried again at
    // each start.
    const int amount = data ? data->XpReward : 0;
    BroadcastEvent(event, EEventType::OnGetResource, EResource::XP, amount, location.PlayerTransform());
    Analytics::EarnCurrency(analytic, AnalyticKeys::ResourceKey(EResource::XP), amount, "Merge", "MergeDone");
    // Zero means nothing is owed; PayOwedReward returns early on it.
    progress.SetOwedRankReward(0);
}

}  // namespace

void RankUpScreen::Describe(TypeBuilder<RankUpScreen>& type) {
    type.Field("_animations", &RankUpScreen::_animations)
        .Field("_ant1", &RankUpScreen::_ant1)
        .Field("_ant2", &RankUpScreen::_ant2)
        .Field("_confirmButton", &RankUpScreen::_confirmButton)
        .Field("_followers", &RankUpScreen::_followers)
        .Field("_followersAnimation", &RankUpScreen::_followersAnimation)
        .Field("_descriptions", &RankUpScreen::_descriptions)
        .Field("_currentRank", &RankUpScreen::_currentRank)
        .Field("_currentHealth", &RankUpScreen::_currentHealth)
        .Field("_previousSwarmCount", &RankUpScreen::_previousSwarmCount)
        .Field("_currentSwarmCount", &RankUpScreen::_currentSwarmCount);
}

void RankUpScreen::OnInitialized() {
    BaseScreenItem::OnInitialized();
    _swarmService = ServiceProvider().GetService<ISwarmService>();
    _taskRunner = ServiceProvider().GetService<ITaskRunner>();
    _locationService = ServiceProvider().GetService<ILocationService>();
    _event = ServiceProvider().GetService<IEvent>();
    _analytic = ServiceProvider().GetService<IAnalytic>();
    _progressService = ServiceProvider().GetService<IProgressService>();
    _confirmButton->OnClick.Add({this, &RankUpScreen::CloseScreen});
}

void RankUpScreen::OnShow(Action<> onClose, bool showAnimation) {
    // Both flags are left over from the last showing; unless they are reset, the skip and the
    // confirm button would stay dead.
    _isSkipped = false;
    _isClosing = false;
    BaseScreenItem::OnShow(std::move(onClose), showAnimation);
    // Until the confirm is tapped, a quit leaves the rank's experience to be paid at the next start.
    _progressService->SetOwedRankReward(_swarmService->GetHighestAntInGrids());
    // Shown twice in one frame, the screen runs two reveals in step; a skip stops the later one, and the earlier one
    // shows nothing that the end state does not.
    _lastRoutine = _taskRunner->StartRoutineTask(SetData());
}

// Only the first tap of a showing skips, and none does once the screen is closing.
void RankUpScreen::OnPointerClick(const Engine::PointerEventData&) {
    if (_isSkipped || _isClosing) return;
    _isSkipped = true;
    // Stopped before the end state is set, or the routine could go on changing the screen after
    // it.
    _taskRunner->StopRoutineTask(_lastRoutine);
    SetDataImmediately();
    for (const Ref<Engine::Animation>& animation : _animations) {
        // Stopped first, so playback does not move on from the last frame sampled below.
        animation->Stop();
        if (const auto clip = animation->Clip()) animation->Sample(*clip, clip->Length());
    }
}

// The waits add up: 1 s on the old portrait, 1 s on the new one, the followers, 0.5 s, 0.2 s for
// each description and 1 s before the button. With five followers (0.32 s) and three descriptions
// (0.6 s) that makes about 4.4 s.
Routine RankUpScreen::SetData() {
    SetLabels();
    SetActive(_descriptions, false);
    _confirmButton->GetSceneObject().SetActive(false);
    SetActive(_followers, false);
    const Ref<Engine::Sprite> previous = PreviousRank()->Sprite;
    _ant1->SetSprite(previous);
    _ant2->SetSprite(previous);
    co_await Engine::WaitForSeconds(1);

    _ant1->SetSprite(NewRank()->Sprite);
    co_await Engine::WaitForSeconds(1);

    // The followers speed up: the waits run 0.1, 0.08, 0.06 and 0.04 s, then stay at 0.04, because
    // the step is taken only while the delay is above 0.05.
    float delay = FIRST_FOLLOWER_DELAY;
    for (int i = 0; i < ShownFollowerCount(); ++i) {
        // Ends a reveal that the skip could not stop, since only the handle of the latest one is
        // kept.
        if (_isSkipped) co_return;
        _followers[i]->SetActive(true);
        // A picture beyond the end of the animation list still appears, just without a clip.
        if (i < std::ssize(_followersAnimation)) _followersAnimation[i]->Play();
        co_await Engine::WaitForSeconds(delay);
        if (delay > FASTEST_FOLLOWER_DELAY) delay -= FOLLOWER_DELAY_STEP;
    }
    co_await Engine::WaitForSeconds(0.5f);

    for (const Ref<SceneObject>& description : _descriptions) {
        description->SetActive(true);
        co_await Engine::WaitForSeconds(0.2f);
    }
    co_await Engine::WaitForSeconds(1);
    _confirmButton->GetSceneObject().SetActive(true);
}

void RankUpScreen::SetDataImmediately() {
    SetLabels();
    // Hidden first because the reveal may have stopped at any point; the loop below then shows
    // exactly the wanted number.
    SetActive(_followers, false);
    SetActive(_descriptions, true);
    _ant1->SetSprite(NewRank()->Sprite);
    for (int i = 0; i < ShownFollowerCount(); ++i) _followers[i]->SetActive(true);
    _confirmButton->GetSceneObject().SetActive(true);
}

void RankUpScreen::SetLabels() {
    const int rank = _swarmService->GetHighestAntInGrids();
    _previousSwarmCount->SetText(std::to_string(PreviousRank()->Count));
    _currentRank->SetText(fmt::format("Rank {}", NewRank()->Level));
    // The gain is the leader's health at this rank less that of the rank below: 120 after 90 shows
    // as "+30".
    const int healthGain =
        HealthOf(_swarmService->GetLeaderSwarmData(rank)) - HealthOf(_swarmService->GetLeaderSwarmData(rank - 1));
    _currentHealth->SetText(fmt::format("+{}", healthGain));
    _currentSwarmCount->SetText(std::to_string(NewRank()->Count));
}

void RankUpScreen::CloseScreen() {
    // The button stays in view while the closing clip plays.
    if (std::exchange(_isClosing, true)) return;
    ScreenHandler().CloseScreen(SCREEN_NAME, true);
    // Paid before the broadcast below, so the level-up check comes after the experience has been
    // sent out.
    AddXp();
    BroadcastEvent(_event, EEventType::CheckAntsLevelUp);
}

// Takes the rank from the board, the same source OnShow used when it recorded the debt.
void RankUpScreen::AddXp() {
    PayRankReward(_swarmService->GetHighestAntInGrids(), *_swarmService, *_progressService, _event, *_locationService,
                  _analytic);
}

// Static, since no screen need exist at this point; it fetches the services it needs itself.
void RankUpScreen::PayOwedReward(IServiceProvider& services) {
    auto& progress = *services.GetService<IProgressService>();
    if (progress.OwedRankReward() <= 0) return;
    const auto& swarm = *services.GetService<ISwarmService>();
    // The board and the experience are two records: if the merge itself was not saved, neither is its rank owed, and
    // the merge made again pays it.
    if (progress.OwedRankReward() > swarm.GetHighestAntInGrids()) {
        // Dropped without payment: with 6 owed and 5 as the highest ant, the debt is cleared. With
        // 5 owed and 5 or more on the board, rank 5 is paid below.
        progress.SetOwedRankReward(0);
        return;
    }
    PayRankReward(progress.OwedRankReward(), swarm, progress, services.GetService<IEvent>(),
                  *services.GetService<ILocationService>(), services.GetService<IAnalytic>());
}

Ref<RankUpScreen::SwarmData> RankUpScreen::NewRank() const {
    return _swarmService->GetFollowerSwarmData(_swarmService->GetHighestAntInGrids());
}

// Callers use the result without a null check, so the rank below the current one must have
// follower data.
Ref<RankUpScreen::SwarmData> RankUpScreen::PreviousRank() const {
    return _swarmService->GetFollowerSwarmData(_swarmService->GetHighestAntInGrids() - 1);
}

// Bounds the indexing of _followers: a rank of 12 followers with 8 pictures shows 8, while a rank
// of 3 shows 3.
int RankUpScreen::ShownFollowerCount() const { return std::min(NewRank()->Count, static_cast<int>(_followers.size())); }

}  // namespace UI::Screen
