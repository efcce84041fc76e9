#pragma once

#include "frame/Prelude.h"

namespace Services::Data {

/// What a mission, a player level or a boss grants.
struct RewardInfo {
    static void Describe(TypeBuilder<RewardInfo>& type) {
        type.Field("Resource", &RewardInfo::Resource).Field("RewardCount", &RewardInfo::RewardCount);
    }

    EResource Resource = EResource::XP;
    int RewardCount = 0;
};

}  // namespace Services::Data
