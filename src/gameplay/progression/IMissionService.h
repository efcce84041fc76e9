#pragma once

#include <optional>
#include <string>

#include "frame/Prelude.h"
#include "gameplay/progression/RewardInfo.h"

namespace Engine {
class Sprite;
}

namespace Services::Abstraction {

/// The chain of missions, and the progress of the current one. Ask for progress and reward only while there is one.
class IMissionService {
public:
    virtual ~IMissionService() = default;

    /// A fraction of the target, which can pass 1.
    virtual float GetDoneAmountInPercent() const = 0;
    /// Never more than the target.
    virtual int DoneCount() const = 0;
    /// 0 until the first mission's reward has been claimed.
    virtual int GetMissionIndex() const = 0;
    virtual void AddMissionProgress(const std::string& itemId, int addValue) = 0;
    virtual std::string GetProgressText() const = 0;
    virtual std::optional<std::string> GetCurrentMissionTitle() const = 0;
    virtual Ref<Engine::Sprite> GetCurrentMissionSprite() const = 0;
    /// The current mission's target; 0 without one.
    virtual int GetCurrentMissionRepeatCount() const = 0;
    virtual bool IsAllMissionFinished() const = 0;
    virtual Data::RewardInfo MissionReward() const = 0;
    /// Pays the reward of a mission that is done, and moves on to the next.
    virtual void OnMissionClickedToDone() = 0;
    virtual bool IsThisMissionDone() const = 0;
};

}  // namespace Services::Abstraction
