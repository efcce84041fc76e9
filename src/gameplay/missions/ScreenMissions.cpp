/*
 * Defines how missions without a target in the world count their steps. Each Initialize first runs
 * the base version, which sets up the event source and the running state, and then listens for one
 * event through WhileRunning. Kinds that ask for a state also test it at once, since it may
 * already hold when the mission starts.
 */
#include "gameplay/missions/ScreenMissions.h"

#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/progression/ISwarmUpgradeService.h"

namespace Services::Data::Mission {

using Abstraction::Swarm::ISwarmService;
using Abstraction::Swarm::ISwarmUpgradeService;

void ScreenMission::Describe(TypeBuilder<ScreenMission>& type) {
    type.Extends<BaseMission>().Field("_tutorial", &ScreenMission::_tutorial);
}

void MergeLevelUpMission::Describe(TypeBuilder<MergeLevelUpMission>& type) {
    type.Extends<ScreenMission>().Field("_mergeTargetLevel", &MergeLevelUpMission::_mergeTargetLevel);
}

void MergeLevelUpMission::Initialize(IServiceProvider& services) {
    BaseMission::Initialize(services);
    const Action<> check = WhileRunning([this, swarm = services.GetService<ISwarmService>()] {
        if (swarm->GetHighestAntInGrids() >= _mergeTargetLevel) OnProgressStep(1);
    });
    ListenToEvent(_event, EEventType::OnMerge, check);
    // No further merge is needed if the board already has such an ant: a highest level of 5 meets
    // a target of 4 immediately.
    check();
}

void ReachLevelMission::Describe(TypeBuilder<ReachLevelMission>& type) {
    type.Extends<ScreenMission>()
        .Field("_targetLevel", &ReachLevelMission::_targetLevel)
        .Field("_missionId", &ReachLevelMission::_missionId);
}

void ReachLevelMission::Initialize(IServiceProvider& services) {
    BaseMission::Initialize(services);
    const Action<int> check = WhileRunning([this](int level) {
        // The comparison allows for skipped levels: with a target of 5, an event for level 6 still
        // counts.
        if (level >= _targetLevel) OnProgressStep(1);
    });
    ListenToEvent(_event, EEventType::OnLevelUp, check);
    // A player who is already at the level may get no further event for it, so the current level
    // goes through the same test.
    check(services.GetService<Abstraction::IProgressService>()->CurrentLevel());
}

void SwarmMergeCountMission::Initialize(IServiceProvider& services) {
    BaseMission::Initialize(services);
    // There is no test at the start here: merges made before the mission do not count.
    ListenToEvent(_event, EEventType::OnMerge, WhileRunning([this] { OnProgressStep(1); }));
}

void UpgradeStatMission::Describe(TypeBuilder<UpgradeStatMission>& type) {
    type.Extends<ScreenMission>()
        .Field("_targetUpgradeType", &UpgradeStatMission::_targetUpgradeType)
        .Field("_targetSwarmType", &UpgradeStatMission::_targetSwarmType);
}

void UpgradeStatMission::Initialize(IServiceProvider& services) {
    BaseMission::Initialize(services);
    // A tutorial of another kind does not take a stat and an ant type, so it is left as it is.
    if (auto* tutorial = Cast<Abstraction::IStatTutorial>(Tutorial())) {
        tutorial->SetTarget(_targetUpgradeType, _targetSwarmType);
    }
    ListenToEvent(_event, EEventType::OnStatUpgraded, WhileRunning([this](EUpgradeType stat, ESwarmType swarmType) {
                      // The two conditions are independent: with `None` as the stat and a set ant
                      // type, any stat counts, but just for that type.
                      const bool isStat = _targetUpgradeType == EUpgradeType::None || _targetUpgradeType == stat;
                      const bool isAnt = _targetSwarmType == ESwarmType::None || _targetSwarmType == swarmType;
                      if (isStat && isAnt) OnProgressStep(1);
                  }));

    // What the rank does not let the player buy is counted as bought: it could never be.
    const int available =
        services.GetService<ISwarmUpgradeService>()->PurchasableUpgradeCount(_targetUpgradeType, _targetSwarmType);
    // With a target of 5 and 3 upgrades available, 2 steps are credited now and 3 are left to buy.
    // With none available, all 5 are credited and the mission completes during its own start. The
    // listener is added before this, but buying is not needed for the credit.
    if (available < TargetCount) OnProgressStep(TargetCount - available);
}

}  // namespace Services::Data::Mission
