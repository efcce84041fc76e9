#pragma once

#include <span>
#include <vector>

#include "gameplay/missions/BaseMission.h"
#include "gameplay/missions/MissionDataModel.h"
#include "gameplay/progression/IUpgradeService.h"
#include "resources/database/IVariableDatabase.h"
#include "services/analytics/Analytics.h"
#include "storage/IStorage.h"

namespace Services::Core::Mission {

/// Leads the player through the chain. An unfinished mission starts over at every launch; a finished one waits for its
/// claim.
class MissionService final : public Object, public Abstraction::IMissionService {
public:
    using BaseMission = Data::Mission::BaseMission;

    static constexpr float DELAY_TO_INITIALIZE = 0.5f;
    static constexpr float DELAY_BETWEEN_MISSION = 0.1f;

    static void Describe(TypeBuilder<MissionService>& type);

    float GetDoneAmountInPercent() const override;
    int DoneCount() const override;
    int GetMissionIndex() const override { return _missionDataModel->CurrentMissionIndexNumber(); }
    void AddMissionProgress(const std::string& itemId, int addValue) override;
    std::string GetProgressText() const override;
    std::optional<std::string> GetCurrentMissionTitle() const override;
    Ref<Engine::Sprite> GetCurrentMissionSprite() const override;
    int GetCurrentMissionRepeatCount() const override;
    bool IsAllMissionFinished() const override { return GetMissionIndex() >= std::ssize(_missionsList); }
    Data::RewardInfo MissionReward() const override { return CurrentMission()->GetRewardInfo(); }
    void OnMissionClickedToDone() override;
    bool IsThisMissionDone() const override { return _missionDataModel->IsMissionDone(); }

    std::span<const Ref<BaseMission>> Missions() const { return _missionsList; }
    /// Null once all are finished.
    Ref<BaseMission> CurrentMission() const;

private:
    void Initialization(IServiceProvider& services, Abstraction::ILocationService* locationService,
                        ITaskRunner* taskRunner, IEvent* event,
                        Korvane::ResourceDomain::Abstraction::IVariableDatabase& database,
                        Korvane::StorageDomain::Abstraction::IStorage* storage, IAnalytic* analytic,
                        Abstraction::IUpgradeService* upgradeService);

    void OnLevelStarted(const std::string& levelName);
    Routine StartChain();
    /// Behind the player, and the current one once it is done.
    int PassedMissionCount() const;
    /// Unlocks again what the missions behind the player unlocked, should its record have been lost.
    void RestoreUnlockedItems();
    /// Gives back the experience of the levels that the missions behind the player reached, should it have been lost.
    void RestoreReachedLevel();
    void CreateNextMission();
    void CheckDone();

    std::vector<Ref<BaseMission>> _missionsList;
    Ref<Data::Mission::MissionDataModel> _missionDataModel;
    IServiceProvider* _serviceProvider = nullptr;
    Abstraction::ILocationService* _locationService = nullptr;
    ITaskRunner* _taskRunner = nullptr;
    IEvent* _event = nullptr;
    IAnalytic* _analytic = nullptr;
    Abstraction::IUpgradeService* _upgradeService = nullptr;
};

}  // namespace Services::Core::Mission
