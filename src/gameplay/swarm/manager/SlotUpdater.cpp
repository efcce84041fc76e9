/*
 * Decides at each call what the whole swarm does, in a fixed order of priority, and writes the
 * result into the followers. A wedge place is combined with a pose from the leader's trail, so the
 * rows bend round corners behind it. `Setup` supplies the handler and the recorder; until then
 * `UpdateSlots` does nothing.
 */
#include "gameplay/swarm/manager/SlotUpdater.h"

#include <cmath>

namespace Managements::Gameplay::Swarm::AntManager {

namespace {

constexpr float CHEW_RANGE = 6;  ///< From the leader.

}  // namespace

void SlotUpdater::Describe(TypeBuilder<SlotUpdater>& type) {
    type.Field("_spacing", &SlotUpdater::_spacing).Field("_formationOffset", &SlotUpdater::_formationOffset);
}

void SlotUpdater::Setup(Ref<FollowerHandler> handler, Ref<PathRecorder> recorder, const SwarmStats& followerStats) {
    _handler = handler;
    _recorder = recorder;
    UpdateData(followerStats);
}

void SlotUpdater::UpdateData(const SwarmStats& followerStats) {
    // Uses the same factor as the followers' jitter, so both widen together with rank.
    _pattern.UpdateSpacing(SpreadAtLevel(followerStats.Level) * _spacing);
}

void SlotUpdater::UpdateSlots(const LeaderController& leader, Ref<Nest> nest) {
    if (!_handler || !_recorder || _recorder->Count() == 0 || _handler->FollowersCount() == 0) return;

    if (!leader.IsCarry()) {
        for (const Ref<AntFollower>& follower : _handler->Followers()) follower->SearchForCarryItem(false);
        // The order matters: with a body in range, the fight is not even considered.
        if (SendToChew(leader) || SendToFight(leader)) return;
    }
    FollowPlayer(leader.IsCarry(), nest);
}

bool SlotUpdater::SendToChew(const LeaderController& leader) {
    const Ref<IEnemy> body = _locationService->GetNearestEnemyForBitting(leader.Position(), CHEW_RANGE);
    if (!body) return false;
    for (const Ref<AntFollower>& follower : _handler->Followers()) follower->SetEnemyTarget(body, {}, false);
    return true;
}

bool SlotUpdater::SendToFight(const LeaderController& leader) {
    _livingEnemies.clear();
    std::ranges::copy_if(leader.Enemies(), std::back_inserter(_livingEnemies),
                         [](const Ref<IEnemy>& enemy) { return enemy && !enemy->IsDead(); });
    // Must come before the loop, which divides by the number of enemies.
    if (_livingEnemies.empty()) return false;

    // Dealt out like cards; each round takes the next place on every enemy's ring.
    const auto followers = _handler->Followers();
    for (std::size_t i = 0; i < followers.size(); ++i) {
        const Ref<IEnemy>& enemy = _livingEnemies[i % _livingEnemies.size()];
        const std::size_t place = i / _livingEnemies.size() + 1;
        // With two enemies, followers 0, 2 and 4 get places 1, 2 and 3 at the first. If it has 4
        // damage points, those are a quarter, a half and three quarters of a turn; a fifth place
        // would fall on the first again.
        const float turns = static_cast<float>(place) / static_cast<float>(std::max(enemy->Data().DamagePoints(), 1));
        followers[i]->SetEnemyTarget(enemy, Formations::PointOnRing(turns, enemy->Radius()), false);
    }
    return true;
}

void SlotUpdater::FollowPlayer(bool isLeaderCarrying, Ref<Nest> nest) {
    // A spacing of 0.6 over records 0.2 apart gives 3 per row. The minimum of 1 keeps the rows on
    // separate records even with no spacing.
    const int recordsPerRow = std::max(1, static_cast<int>(std::nearbyint(_spacing / _recorder->RecordDistance())));
    const int newest = _recorder->Count() - 1;
    const int count = _handler->FollowersCount();

    for (int i = 0; i < count; ++i) {
        AntFollower& follower = *_handler->Followers()[i];
        if (isLeaderCarrying && !follower.IsCarry()) follower.SearchForCarryItem(true);
        // Clears what an earlier chew or fight order left behind.
        follower.SetEnemyTarget(nullptr, {}, false);

        const Formations::FormationPlace place = _pattern.GetOffset(i, count);
        const int row = place.row == Formations::FormationPlace::NO_ROW ? i : place.row;
        // Row 2 at 3 records per row takes the pose 6 before the newest. While the trail is still
        // short, the rear rows share the oldest pose.
        const RecordData& pose = _recorder->Get(std::max(newest - row * recordsPerRow, 0));
        follower.SetSlotPosition(pose.position +
                                 pose.rotation * (_handler->Jitters()[i] + place.offset + _formationOffset));
        follower.SetNestTarget(nest);
    }
}

}  // namespace Managements::Gameplay::Swarm::AntManager
