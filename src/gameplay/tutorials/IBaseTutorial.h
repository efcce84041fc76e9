#pragma once

#include "frame/Prelude.h"

namespace Services::Abstraction {

/// What a mission shows the way with, in the world or on a screen.
class IBaseTutorial : public IInitializable {
public:
    /// `updateTarget` has the mission look for its target again, which then arrives through `SetTarget`.
    virtual void PlayStartTutorial(Ref<Transform> target, Action<> updateTarget) = 0;
    virtual void PlayStepTutorial(Ref<Transform> target) = 0;
    virtual void OnTutorialDone() = 0;
    virtual void SetTarget(Ref<Transform> currentTarget) = 0;
    /// The control that it unlocks, if any.
    virtual std::string_view UnlockedItemId() const { return {}; }
};

/// A tutorial that points at the button of one stat.
class IStatTutorial {
public:
    virtual ~IStatTutorial() = default;
    virtual void SetTarget(EUpgradeType targetUpgradeType, ESwarmType targetSwarmType) = 0;
};

}  // namespace Services::Abstraction
