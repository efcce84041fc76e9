#include "gameplay/progression/SwarmUpgradeData.h"

namespace Services::Data::Swarm {

namespace {

/// Of a stat, and of its whole increment: a speed, a blow or a load that far beyond the campaign's still moves a
/// body by a finite step, where one near the largest float makes its vectors infinite.
constexpr float MOST_STAT = 1000;

}  // namespace

void UpgradeItemInfo::Describe(TypeBuilder<UpgradeItemInfo>& type) {
    // A price below nothing would pay the buyer.
    type.Field("CurrencyType", &UpgradeItemInfo::CurrencyType)
        .Field("CurrencyAmount", &UpgradeItemInfo::CurrencyAmount, 0, Engine::NO_LIMIT<int>)
        .Field("NeededLevel", &UpgradeItemInfo::NeededLevel, 0, Engine::NO_LIMIT<int>)
        .Field("UpgradeStatValue", &UpgradeItemInfo::UpgradeStatValue, 0.0f, MOST_STAT);
}

void SwarmUpgradeData::Describe(TypeBuilder<SwarmUpgradeData>& type) {
    type.Field("IsIncrementInPercent", &SwarmUpgradeData::IsIncrementInPercent)
        .Field("BaseValue", &SwarmUpgradeData::BaseValue, 0.0f, MOST_STAT)
        .Field("swarmType", &SwarmUpgradeData::swarmType)
        .Field("UpgradeType", &SwarmUpgradeData::UpgradeType)
        .Field("Sprite", &SwarmUpgradeData::Sprite)
        .Field("Description", &SwarmUpgradeData::Description)
        .Field("UpgradeInfo", &SwarmUpgradeData::UpgradeInfo);
}

void SwarmUpgradeData::OnLoaded() {
    if (UpgradeInfo.empty()) throw std::invalid_argument("UpgradeInfo needs a row for level 0");
    // The chewing time is the base less the increment, and a time below nothing would never be waited out.
    if (UpgradeType != EUpgradeType::ChewingTime) return;
    for (std::size_t level = 0; level < UpgradeInfo.size(); ++level) {
        if (UpgradeInfo[level].UpgradeStatValue <= BaseValue) continue;
        throw std::out_of_range(
            fmt::format("UpgradeInfo[{}].UpgradeStatValue: expected a number from 0 to {}, the "
                        "BaseValue, found {}",
                        level, BaseValue, UpgradeInfo[level].UpgradeStatValue));
    }
}

}  // namespace Services::Data::Swarm
