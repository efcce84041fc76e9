/*
 * Declares the world missions and the data each is authored with. `WorldMission` adds the tutorial
 * that they share, and each final class supplies an id, an event subscription in `Initialize` and
 * a target search. Authored fields reach the object through `Describe`, where each class extends
 * its parent's description, so a new field has to be added there as well as to the class.
 */
#pragma once

#include "gameplay/missions/BaseMission.h"
#include "gameplay/tutorials/DefaultTutorial.h"

namespace Services::Data::Mission {

/// A mission that is played in the garden.
class WorldMission : public BaseMission {
public:
    static void Describe(TypeBuilder<WorldMission>& type);

    // Points into the mission itself, so it is never null but must not be kept longer than the
    // mission. Being final, it gives every world mission the same kind of tutorial.
    Abstraction::IBaseTutorial* Tutorial() final { return &_tutorial; }

private:
    Managements::Gameplay::Tutorial::DefaultTutorial _tutorial;
};

/// Chew bodies up.
class BittingMission final : public WorldMission {
public:
    // How far from the player a body may lie and still be chosen as the target; it does not limit
    // which bites count.
    static constexpr float SEARCH_RADIUS = 100;

    // Has no fields of its own, but still extends the parent so that the tutorial field is
    // described.
    static void Describe(TypeBuilder<BittingMission>& type) { type.Extends<WorldMission>(); }

    std::string MissionId() const override { return "BittingMission"; }
    void Initialize(IServiceProvider& services) override;
    void FindCurrentTarget() override;
};

/// Pick items up.
class CollectMission final : public WorldMission {
public:
    // Not the same text as `MissionId()`, so the two cannot stand in for each other.
    static constexpr std::string_view MISSION_NAME = "Collect";

    static void Describe(TypeBuilder<CollectMission>& type);

    std::string MissionId() const override { return "CollectMission"; }
    void Initialize(IServiceProvider& services) override;
    void FindCurrentTarget() override { SetCurrentTarget(_locationService->GetNearestResource(_resourceType)); }
    EResource ResourceType() const { return _resourceType; }

private:
    EResource _resourceType = EResource::None;
};

/// Pick an item up, and from then on deliver.
class CollectDeliverMissionTutorial final : public WorldMission {
public:
    static void Describe(TypeBuilder<CollectDeliverMissionTutorial>& type);

    // The same id as `CollectMission`, so the id alone does not tell the two classes apart.
    std::string MissionId() const override { return "CollectMission"; }
    void Initialize(IServiceProvider& services) override;
    // Looks for the resource before the first pick-up and for a nest after it.
    void FindCurrentTarget() override;
    EResource ResourceType() const { return _resourceType; }
    EResource Deliverable() const { return _deliverable; }

private:
    EResource _deliverable = EResource::None;
    EResource _resourceType = EResource::None;
    // Run-time state, left out of `Describe` and reset by `Initialize`.
    bool _isPickedUp = false;
};

/// Deliver items, whatever they weigh.
class DeliverMission final : public WorldMission {
public:
    static constexpr std::string_view MISSION_NAME = "Deliver";

    static void Describe(TypeBuilder<DeliverMission>& type);

    std::string MissionId() const override { return "DeliverMissionKey"; }
    void Initialize(IServiceProvider& services) override;
    // Any nest will do: the nearest is taken whatever the deliverable is.
    void FindCurrentTarget() override { SetCurrentTarget(_locationService->GetNearestNest()); }
    EResource Deliverable() const { return _deliverable; }

private:
    EResource _deliverable = EResource::None;
};

/// Earn a resource that many times, in whatever amounts.
class GetResourceMission final : public WorldMission {
public:
    static void Describe(TypeBuilder<GetResourceMission>& type);

    std::string MissionId() const override { return "GetResourceMission"; }
    void Initialize(IServiceProvider& services) override;
    void FindCurrentTarget() override { SetCurrentTarget(_locationService->GetNearestResource(_resourceType)); }
    EResource ResourceType() const { return _resourceType; }

private:
    EResource _resourceType = EResource::None;
};

/// Defeat enemies of one kind, or of "Any".
class KillEnemiesMission final : public WorldMission {
public:
    static void Describe(TypeBuilder<KillEnemiesMission>& type);

    /// "big_red_ant" gives "Big Red Ant".
    static std::string ConvertSnakeCaseToTitleCase(std::string_view input);

    std::string MissionId() const override { return "KilledEnemyMission"; }
    void Initialize(IServiceProvider& services) override;
    void FindCurrentTarget() override;
    const std::string& EnemyId() const { return _enemyID; }
    bool IsSkippedWithoutOne() const { return _skipIfHaveNot; }

private:
    // Compared exactly, case included, with the ID in the enemy's data; "Any" accepts every death.
    std::string _enemyID;
    bool _skipIfHaveNot = false;  ///< It completes by itself as soon as there is no such enemy.
    std::string _missionName;
};

}  // namespace Services::Data::Mission
