#pragma once

#include "gameplay/missions/BaseMission.h"

namespace Services::Data::Mission {

/// A mission that has no place in the garden to point at. Its tutorial, if it has one, is a screen's.
class ScreenMission : public BaseMission {
public:
    static void Describe(TypeBuilder<ScreenMission>& type);

    Abstraction::IBaseTutorial* Tutorial() final { return _tutorial; }
    void FindCurrentTarget() final {}

private:
    Ref<Abstraction::IBaseTutorial> _tutorial;
};

/// Have an ant of that level on the board.
class MergeLevelUpMission final : public ScreenMission {
public:
    static constexpr std::string_view MISSION_NAME = "Reach Merge Level";

    static void Describe(TypeBuilder<MergeLevelUpMission>& type);

    std::string MissionId() const override { return "MergeTargetLevelMissionKey"; }
    void Initialize(IServiceProvider& services) override;
    int MergeTargetLevel() const { return _mergeTargetLevel; }

private:
    int _mergeTargetLevel = 0;
};

/// Reach a player level.
class ReachLevelMission final : public ScreenMission {
public:
    static void Describe(TypeBuilder<ReachLevelMission>& type);

    std::string MissionId() const override { return "ReachedLevel"; }
    void Initialize(IServiceProvider& services) override;
    int TargetLevel() const { return _targetLevel; }

private:
    int _targetLevel = 0;
    std::string _missionId;
};

/// Merge that many times.
class SwarmMergeCountMission final : public ScreenMission {
public:
    static constexpr std::string_view MISSION_NAME = "Merge";

    static void Describe(TypeBuilder<SwarmMergeCountMission>& type) { type.Extends<ScreenMission>(); }

    std::string MissionId() const override { return "MergeCountMissionKey"; }
    void Initialize(IServiceProvider& services) override;
};

/// Buy stat upgrades; `None` stands for any stat, or for either kind of ant.
class UpgradeStatMission final : public ScreenMission {
public:
    static void Describe(TypeBuilder<UpgradeStatMission>& type);

    std::string MissionId() const override { return "UpgradeStat"; }
    void Initialize(IServiceProvider& services) override;
    EUpgradeType TargetUpgradeType() const { return _targetUpgradeType; }
    ESwarmType TargetSwarmType() const { return _targetSwarmType; }

private:
    EUpgradeType _targetUpgradeType = EUpgradeType::None;
    ESwarmType _targetSwarmType = ESwarmType::None;
};

}  // namespace Services::Data::Mission
