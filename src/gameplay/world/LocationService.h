/*
 * Keeps track of the player, the nests, the enemies and the collectables that are registered with
 * it, and answers which of them is nearest. Living enemies are grouped by id and collectables by
 * resource, while dead enemies that can be bitten wait in a list of their own. Objects enter and
 * leave through the register, add and remove calls, and the searches are const reads over what is
 * held at that moment.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/world/ILocationService.h"

namespace Services::Core::Gameplay {

class LocationService final : public Object, public Abstraction::ILocationService {
public:
    using IEnemy = Abstraction::IEnemy;

    static void Describe(TypeBuilder<LocationService>& type) { type.Constructor<Abstraction::IProgressService*>(); }

    explicit LocationService(Abstraction::IProgressService* progressService) : _progressService(progressService) {}

    Ref<Transform> NestTransform() const override { return _nestTransform; }
    Ref<Transform> PlayerTransform() const override { return _playerTransform; }
    Ref<Transform> MissionUITransform() const override { return _missionUITransform; }
    void SetMissionUITransform(Ref<Transform> transform) override { _missionUITransform = transform; }

    Ref<IEnemy> GetNearestEnemyById(const std::string& enemyID) const override;
    Ref<Transform> GetNearestResource(EResource resourceType) const override;

    void RegisterEnemy(const std::string& enemyId, Ref<IEnemy> enemy) override;
    void RemoveEnemy(const std::string& enemyId, Ref<IEnemy> enemy) override;
    void RegisterCollectable(Ref<Collectable> collectable) override;
    void RemoveCollectable(Ref<Collectable> collectable) override;
    void RegisterNest(Ref<Transform> nestTransform) override;
    void AddDeliveryNest(Ref<Transform> nestTransform) override;
    Ref<Transform> GetNearestNest() const override;
    void RegisterPlayer(Ref<Transform> playerTransform) override;

    Ref<IEnemy> GetNearestEnemyForBitting(const Vec3& leaderPosition, float distance) const override;
    // The limit is named as a squared distance, unlike the plain one of GetNearestEnemyForBitting,
    // so a reach of 3 would be passed as 9.
    Ref<Collectable> FindCarryItem(const Vec3& position, float sqrDistance,
                                   const Delegate<bool(const Collectable&)>& canTake = nullptr) const override;
    void AddBiteEnemy(Ref<IEnemy> enemy) override;
    void RemoveBiteEnemy(Ref<IEnemy> enemy) override;
    std::optional<Vec3> GetNearestBoss() const override;

private:
    // Kept in a vector rather than a map, because a map keyed by EResource would lose the order of
    // first arrival.
    struct Stock {
        EResource resource;
        std::vector<Ref<Collectable>> items;
    };

    bool IsWithinReach(const Ref<IEnemy>& enemy) const;

    // Not owned: nothing here deletes it, so it has to outlive every use made of it.
    Abstraction::IProgressService* _progressService;
    Ref<Transform> _nestTransform;
    Ref<Transform> _playerTransform;
    Ref<Transform> _missionUITransform;
    std::vector<Stock> _collectables;                          ///< In the order in which the resources first came.
    std::map<std::string, std::vector<Ref<IEnemy>>> _enemies;  ///< The living, by kind.
    std::vector<Ref<IEnemy>> _waitForBiteEnemies;              ///< In the order of their deaths.
    std::vector<std::string> _bossIds;
    std::vector<Ref<Transform>> _deliveryNests;
    // Kept from one search for the nearest nest to the next, so that a steady frame allocates nothing.
    mutable std::vector<Transform*> _nestsByDistance;
    // Both buffers are mutable so that a const search can write them, which means that two
    // searches must not run at the same time.
    mutable Engine::NavMeshPath _nestPath;
};

}  // namespace Services::Core::Gameplay
