#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "gameplay/progression/IMissionService.h"
#include "gameplay/tutorials/BaseTutorialAction.h"
#include "gameplay/tutorials/IBaseTutorial.h"
#include "gameplay/world/ILocationService.h"

namespace Services::Data::Mission {

/// One link of the chain. A kind knows which event counts as a step, where the player should go, and which tutorial
/// shows the way.
class BaseMission : public Asset {
public:
    static void Describe(TypeBuilder<BaseMission>& type);

    /// May be null.
    virtual Abstraction::IBaseTutorial* Tutorial() = 0;
    /// The kind's id, under which progress is reported and saved.
    virtual std::string MissionId() const = 0;

    /// Starts its tutorial and its listeners.
    virtual void Initialize(IServiceProvider& services);
    virtual void FindCurrentTarget() = 0;
    /// Ends both, runs its end action, and activates its items.
    virtual void OnComplete();

    /// The controls that it unlocks, itself or through its tutorial.
    std::vector<std::string> UnlockedItemIds();
    const RewardInfo& GetRewardInfo() const { return _rewardInfo; }
    Ref<Transform> CurrentTarget() const { return _currentTarget; }

    std::string MissionTitle;
    int TargetCount = 0;
    Ref<Engine::Sprite> MissionIcon;

protected:
    void SetCurrentTarget(Ref<Transform> target);
    /// Reports progress, which may complete the mission, and points the tutorial at the next target.
    void OnProgressStep(int step);

    /// Makes a listener that is dropped when the mission completes.
    template <class Listener>
    auto WhileRunning(Listener listener) {
        using ListenerAction = decltype(Bind(this, listener));
        return _running ? ListenerAction(&*_running, std::move(listener)) : ListenerAction();
    }

    IEvent* _event = nullptr;
    Abstraction::ILocationService* _locationService = nullptr;

private:
    RewardInfo _rewardInfo;
    Ref<Managements::Gameplay::Tutorial::BaseTutorialAction> _endTutorialAction;  ///< Optional.
    std::vector<std::string> _activateIds;                                        ///< Controls that it unlocks.

    IServiceProvider* _serviceProvider = nullptr;
    Abstraction::IMissionService* _missionService = nullptr;
    std::optional<Object> _running;  ///< Exists from `Initialize` to `OnComplete`, and owns the listeners.
    Ref<Transform> _currentTarget;
};

}  // namespace Services::Data::Mission
