/*
 * Counts upgrades for each pair of upgrade type and swarm type, with entries created on a pair's
 * first upgrade.
 */
#include "gameplay/progression/models/SwarmUpgradeDataModel.h"

namespace Services::Data::Swarm {

namespace {

// Serves const and non-const lists alike. The pointer leads into the list, so it must not be kept
// across a push_back.
auto* FindItem(auto& items, EUpgradeType type, ESwarmType swarmType) {
    const auto found = std::ranges::find_if(items, [&](const SwarmUpgradeDataItem& item) {
        return item.UpgradeType == type && item.SwarmType == swarmType;
    });
    return found != items.end() ? &*found : nullptr;
}

}  // namespace

void SwarmUpgradeDataItem::Describe(TypeBuilder<SwarmUpgradeDataItem>& type) {
    type.Field("UpgradeType", &SwarmUpgradeDataItem::UpgradeType)
        .Field("Level", &SwarmUpgradeDataItem::Level)
        .Field("SwarmType", &SwarmUpgradeDataItem::SwarmType);
}

void SwarmUpgradeDataModel::Describe(TypeBuilder<SwarmUpgradeDataModel>& type) {
    type.Field("_swarmUpgradeDataItem", &SwarmUpgradeDataModel::_swarmUpgradeDataItem);
}

int SwarmUpgradeDataModel::GetUpgradeLevel(EUpgradeType type, ESwarmType swarmType) const {
    // The list must exist by now, through Initialization or a load, or value() throws
    // std::bad_optional_access.
    const SwarmUpgradeDataItem* item = FindItem(_swarmUpgradeDataItem.value(), type, swarmType);
    return item != nullptr ? item->Level : 0;
}

void SwarmUpgradeDataModel::UpgradeItem(EUpgradeType type, ESwarmType swarmType) {
    if (SwarmUpgradeDataItem* item = FindItem(_swarmUpgradeDataItem.value(), type, swarmType)) {
        ++item->Level;
    } else {
        // The first upgrade stores level 1, the next makes it 2. The values follow the order of
        // the struct's fields, level in the middle.
        _swarmUpgradeDataItem->push_back({type, 1, swarmType});
    }
    SetAsChanged();
}

}  // namespace Services::Data::Swarm
