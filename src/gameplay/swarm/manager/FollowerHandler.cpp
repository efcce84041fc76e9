/*
 * Keeps the list of living followers and a parallel list of random slot offsets. Followers come
 * from a pool, are ticked through a registered update task, and hand themselves back through a
 * death callback, which schedules a refill. `Initialize` must come before `Setup`, because
 * spawning needs the stored services.
 */
#include "gameplay/swarm/manager/FollowerHandler.h"

namespace Managements::Gameplay::Swarm::AntManager {

namespace {

constexpr float TOP_UP_DELAY = 10;  ///< Seconds after a dead follower has gone.

}  // namespace

void FollowerHandler::Describe(TypeBuilder<FollowerHandler>& type) {
    type.Field("_followerTemplate", &FollowerHandler::_followerTemplate)
        .Field("_jitterRadius", &FollowerHandler::_jitterRadius);
}

void FollowerHandler::Initialize(IServiceProvider& services) {
    _serviceProvider = &services;
    _swarmService = services.GetService<ISwarmService>();
    _taskRunner = services.GetService<ITaskRunner>();
    ListenToEvent(services.GetService<IEvent>(), EEventType::OnStatUpgraded,
                  Bind(this, &FollowerHandler::OnStatUpgraded));
    services.GetService<IUpdateTask>()->RegisterUpdateTask({this, &FollowerHandler::UpdateFollowers});
}

void FollowerHandler::Setup(Ref<LeaderController> leader, Ref<Transform> defaultNest, const SwarmStats& followerStats) {
    _leader = leader;
    _defaultNest = defaultNest;
    _followerAntData = followerStats;
    // Spawned without offsets, which are then filled in one go. The leader, nest and stats above
    // must already be set, as `AddFollower` reads all three.
    for (int i = 0; i < followerStats.SwarmGroupCounts; ++i) AddFollower(false);
    EnsureJitters();
}

void FollowerHandler::AddFollower(bool withJitter) {
    if (!_leader) return;
    const Ref<AntFollower> follower = Engine::ViewPool::Spawn(_followerTemplate, _defaultNest->Position(), Quat());
    follower->Initialize(*_serviceProvider);
    // The body is the same at every rank; only the stats change.
    follower->SetBody(_swarmService->GetAntModelTemplate(ISwarmService::FOLLOWER_BODY_LEVEL, ESwarmType::Follower));
    follower->SetData(_followerAntData, {this, &FollowerHandler::OnFollowerDie});
    _followers.push_back(follower);
    if (withJitter) EnsureJitters();
}

void FollowerHandler::UpdateData(const SwarmStats& followerStats) {
    PassOnStats(followerStats);
    // The radius depends on the rank, so old offsets are thrown away. The new stats must be in
    // place first, or the old radius would be used again.
    _jitters.clear();
    EnsureJitters();
    TopUp();
}

int FollowerHandler::GetCarryCount() const {
    return static_cast<int>(std::ranges::count_if(_followers, [](const auto& ant) { return ant->IsCarry(); }));
}

void FollowerHandler::UpdateFollowers() {
    for (const Ref<AntFollower>& follower : _followers) follower->UpdateTask();
}

void FollowerHandler::PassOnStats(const SwarmStats& followerStats) {
    _followerAntData = followerStats;
    for (const Ref<AntFollower>& follower : _followers) follower->UpdateData(followerStats);
}

// Only ever adds, so there are at least as many offsets as followers and indexing by follower is
// valid. At rank 8 a radius of 0.05 becomes 0.055.
void FollowerHandler::EnsureJitters() {
    const float radius = _jitterRadius * SpreadAtLevel(_followerAntData.Level);
    while (_jitters.size() < _followers.size()) _jitters.push_back(Random::InsideUnitSphere() * radius);
}

void FollowerHandler::TopUp() {
    // `count` rises by itself, so the loop ends even when `AddFollower` declines. A swarm above
    // its size is not cut down.
    for (int count = FollowersCount(); count < _followerAntData.SwarmGroupCounts; ++count) AddFollower(true);
}

void FollowerHandler::OnStatUpgraded(EUpgradeType upgradeType, ESwarmType swarmType) {
    // Followers walk at the leader's speed.
    const bool isLeadersSpeed = swarmType == ESwarmType::Leader && upgradeType == EUpgradeType::MoveSpeed;
    if (swarmType == ESwarmType::Follower || isLeadersSpeed) {
        PassOnStats(_swarmService->GetSwarmStat(ESwarmType::Follower));
    }
}

void FollowerHandler::OnFollowerDie(AntFollower& follower) {
    std::erase(_followers, &follower);
    Engine::ViewPool::Despawn(follower);
    // Each death starts its own timer, but the refill goes by the head count: if two of five die 4
    // seconds apart, the first timer adds both and the second adds none.
    _taskRunner->StartDelayTask(TOP_UP_DELAY, {this, &FollowerHandler::TopUp});
}

}  // namespace Managements::Gameplay::Swarm::AntManager
