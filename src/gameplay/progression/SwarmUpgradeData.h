#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "frame/Prelude.h"

namespace Services::Data::Swarm {

/// One level of a stat, and the step from it to the next.
struct UpgradeItemInfo {
    static void Describe(TypeBuilder<UpgradeItemInfo>& type);

    ECurrencyType CurrencyType = ECurrencyType::None;
    int CurrencyAmount = 0;
    int NeededLevel = 0;         ///< The rank from which the step is on sale.
    float UpgradeStatValue = 0;  ///< The whole increment at this level, not the gain over the last.
};

/// The levels of one stat of the leader or of the followers.
struct SwarmUpgradeData final : Asset {
    static void Describe(TypeBuilder<SwarmUpgradeData>& type);
    void OnLoaded() override;

    bool IsIncrementInPercent = false;  ///< How the screen shows it.
    float BaseValue = 0;
    ESwarmType swarmType = ESwarmType::None;
    EUpgradeType UpgradeType = EUpgradeType::None;
    Ref<Engine::Sprite> Sprite;
    std::string Description;
    std::vector<UpgradeItemInfo> UpgradeInfo;  ///< From level 0 on.
};

}  // namespace Services::Data::Swarm
