#pragma once

#include <string>

#include "frame/Prelude.h"
#include "gameplay/progression/IArea.h"
#include "gameplay/progression/RewardInfo.h"

namespace Services::Abstraction {

/// The player's experience, the level that it makes, and the areas that the level opens. It raises no event.
class IProgressService {
public:
    virtual ~IProgressService() = default;

    /// Experience within the current level. At the last level it grows past what is needed.
    virtual int CurrentProgress() const = 0;
    virtual int TotalProgress() const = 0;
    /// From 1.
    virtual int CurrentLevel() const = 0;
    /// The total at which the current level is passed.
    virtual int CurrentLevelProgressTotal() const = 0;
    /// The span of the current level.
    virtual int CurrentLevelProgressNeeded() const = 0;
    virtual std::string CurrentLevelTitle() const = 0;
    virtual int MaxLevel() const = 0;

    virtual void AddProgress(int amount) = 0;
    virtual void ClearData() = 0;
    /// The reward for having reached the current level.
    virtual Data::RewardInfo GetReward() const = 0;
    /// The level whose reward has been earned and not yet taken, kept across a quit; 0 when nothing is owed. A level
    /// given back without its experience being earned owes nothing.
    virtual int OwedRewardLevel() const = 0;
    virtual void SetOwedRewardLevel(int level) = 0;
    /// The swarm rank whose experience has been earned by a merge and not yet taken on the rank-up screen, kept with
    /// the experience so that taking it and crediting it are saved together; 0 when nothing is owed.
    virtual int OwedRankReward() const = 0;
    virtual void SetOwedRankReward(int rank) = 0;

    /// The first area of a type counts, for as long as it lives.
    virtual void RegisterArea(EArea areaType, Ref<IArea> area) = 0;
    /// Both are false for an area that is not registered.
    virtual bool IsAreaUnlocked(EArea area) const = 0;
    virtual bool IsAreaCompleted(EArea area) const = 0;
};

}  // namespace Services::Abstraction
