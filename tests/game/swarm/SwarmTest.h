#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/SceneManager.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/swarm/manager/FollowerHandler.h"
#include "playtest/Stick.h"
#include "support/GameTest.h"

/// The real game, and a player's hands.
class SwarmTest : public GameTest {
protected:
    using AntFollower = Managements::Gameplay::Swarm::Follower::AntFollower;
    using Collectable = Managements::Gameplay::Collectable;
    using FollowerHandler = Managements::Gameplay::Swarm::AntManager::FollowerHandler;
    using IEnemy = Services::Abstraction::IEnemy;
    using ILocationService = Services::Abstraction::ILocationService;
    using ISwarmService = Services::Abstraction::Swarm::ISwarmService;
    using Key = Engine::Key;
    using LeaderController = Managements::Gameplay::Swarm::Leader::LeaderController;
    using Pointer = Engine::PointerEvent::Kind;

    /// Open ground in the home clearing, out of sight of the nest.
    static constexpr Vec3 MEADOW{2.5f, 0, 11};

    /// Launches, and starts to count what the nests credit.
    void Start();
    /// The same, but with no enemies or loot, and with the swarm at rest on the meadow.
    void StartOnEmptyMeadow();

    template <class T>
    static T& Find() {
        return *Engine::SceneManager::Get().FindComponent<T>();
    }
    LeaderController& Leader() const { return *_leader; }
    std::span<const Ref<AntFollower>> Followers() const { return _handler->Followers(); }
    int FollowersLoad() const { return _handler->GetCarryCount(); }
    static Vec3 NestPosition() { return Service<ILocationService>().NestTransform()->Position(); }
    /// How many items have landed in a nest.
    int Credited() const { return _credited; }

    void Teleport(const Vec3& position) { Leader().GetTransform().SetPosition(position); }
    /// As merging up to that rank and closing the rank-up screen does.
    void RankUp(int rank);
    Collectable& DropMeat(const Vec3& position);
    /// It neither walks nor strikes, and leaves six pieces of meat.
    IEnemy& PlaceSittingPrey(const Vec3& position, int health);

    /// Holds the stick over that way; the zero vector lets go of it.
    void PushStick(const Vec3& direction) { _stick.Push(direction); }
    /// Steers along the navigation mesh for one frame.
    void StepTowards(const Vec3& goal);
    /// False if the leader is not there within that many seconds.
    bool WalkTo(const Vec3& goal, float seconds = 15);

private:
    Ref<LeaderController> _leader;
    Ref<FollowerHandler> _handler;
    int _credited = 0;
    Playtest::Stick _stick;
};

using Common::Extensions::VectorExtensions::DistanceXZ;
