#pragma once

#include "engine/Prelude.h"

namespace Services::Data::AntStat {

/// How followers behave around their slots. Times are seconds.
class FollowerShareData final : public Asset {
public:
    static void Describe(TypeBuilder<FollowerShareData>& type) {
        type.Field("PatrolRadius", &FollowerShareData::PatrolRadius)
            .Field("IdlePatrolProbability", &FollowerShareData::IdlePatrolProbability)
            .Field("PatrolAttempts", &FollowerShareData::PatrolAttempts)
            .Field("MinIdleRest", &FollowerShareData::MinIdleRest)
            .Field("MaxIdleRest", &FollowerShareData::MaxIdleRest)
            .Field("PatrolInterval", &FollowerShareData::PatrolInterval)
            .Field("CircleRadius", &FollowerShareData::CircleRadius)
            .Field("FightCrowding", &FollowerShareData::FightCrowding);
    }

    /// Further than this from its slot, a follower runs back. Times its scale, this is also how far it wanders.
    float PatrolRadius = 0;
    /// Of wandering off, at each decision. A follower that stands still decides in every frame.
    float IdlePatrolProbability = 0;
    int PatrolAttempts = 0;  ///< To find a point to wander to.
    float MinIdleRest = 0;   ///< Before the first decision.
    float MaxIdleRest = 0;
    float PatrolInterval = 0;  ///< Between later decisions.
    float CircleRadius = 0;    ///< Of the run around an enemy, in circling mode.
    /// The share of its usual room that a follower takes at an enemy, so that a large swarm all gets within reach.
    float FightCrowding = 1;
};

}  // namespace Services::Data::AntStat
