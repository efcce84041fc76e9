#pragma once

#include "frame/Prelude.h"

namespace Services::Data {

/// What a mission, a player level or a boss grants.
struct RewardInfo {
    static void Describe(TypeBuilder<RewardInfo>& type) {
        // A reward is paid, never taken: a balance may not go below nothing.
        type.Field("Resource", &RewardInfo::Resource)
            .Field("RewardCount", &RewardInfo::RewardCount, 0, Engine::NO_LIMIT<int>);
    }

    EResource Resource = EResource::XP;
    int RewardCount = 0;
};

}  // namespace Services::Data
