#include "gameplay/progression/SwarmUpgradeData.h"

namespace Services::Data::Swarm {

void UpgradeItemInfo::Describe(TypeBuilder<UpgradeItemInfo>& type) {
    type.Field("CurrencyType", &UpgradeItemInfo::CurrencyType)
        .Field("CurrencyAmount", &UpgradeItemInfo::CurrencyAmount)
        .Field("NeededLevel", &UpgradeItemInfo::NeededLevel)
        .Field("UpgradeStatValue", &UpgradeItemInfo::UpgradeStatValue);
}

void SwarmUpgradeData::Describe(TypeBuilder<SwarmUpgradeData>& type) {
    type.Field("IsIncrementInPercent", &SwarmUpgradeData::IsIncrementInPercent)
        .Field("BaseValue", &SwarmUpgradeData::BaseValue)
        .Field("swarmType", &SwarmUpgradeData::swarmType)
        .Field("UpgradeType", &SwarmUpgradeData::UpgradeType)
        .Field("Sprite", &SwarmUpgradeData::Sprite)
        .Field("Description", &SwarmUpgradeData::Description)
        .Field("UpgradeInfo", &SwarmUpgradeData::UpgradeInfo);
}

void SwarmUpgradeData::OnLoaded() {
    if (UpgradeInfo.empty()) throw std::invalid_argument("UpgradeInfo needs a row for level 0");
}

}  // namespace Services::Data::Swarm
