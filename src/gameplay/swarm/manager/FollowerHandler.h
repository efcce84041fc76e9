#pragma once

#include <span>

#include "gameplay/swarm/follower/AntFollower.h"
#include "gameplay/swarm/leader/LeaderController.h"

namespace Managements::Gameplay::Swarm::AntManager {

using Follower::AntFollower;
using Leader::LeaderController;

/// How much looser than at rank 0 the swarm stands.
inline float SpreadAtLevel(int level) { return 1 + 0.0125f * static_cast<float>(level); }

/// Spawns the followers at the nest, ticks them, passes new stats on to them and replaces the dead.
class FollowerHandler final : public Component, public IInitializable {
public:
    static void Describe(TypeBuilder<FollowerHandler>& type);

    void Initialize(IServiceProvider& services) override;
    void Setup(Ref<LeaderController> leader, Ref<Transform> defaultNest, const SwarmStats& followerStats);
    void AddFollower(bool withJitter);
    /// For a new rank.
    void UpdateData(const SwarmStats& followerStats);

    /// In the order of spawning, the recently dead among them.
    std::span<const Ref<AntFollower>> Followers() const { return _followers; }
    int FollowersCount() const { return static_cast<int>(_followers.size()); }
    /// A small offset for the slot of each follower, so that the swarm does not look like a grid.
    std::span<const Vec3> Jitters() const { return _jitters; }
    int GetCarryCount() const;

private:
    void UpdateFollowers();
    void PassOnStats(const SwarmStats& followerStats);
    void EnsureJitters();
    void TopUp();
    void OnStatUpgraded(EUpgradeType upgradeType, ESwarmType swarmType);
    void OnFollowerDie(AntFollower& follower);

    Ref<AntFollower> _followerTemplate;
    float _jitterRadius = 0.05f;

    Ref<LeaderController> _leader;
    Ref<Transform> _defaultNest;
    SwarmStats _followerAntData;
    std::vector<Ref<AntFollower>> _followers;
    std::vector<Vec3> _jitters;

    IServiceProvider* _serviceProvider = nullptr;
    ISwarmService* _swarmService = nullptr;
    ITaskRunner* _taskRunner = nullptr;
};

}  // namespace Managements::Gameplay::Swarm::AntManager
