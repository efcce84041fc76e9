#pragma once

#include <optional>
#include <vector>

#include "frame/Prelude.h"
#include "storage/StorageModel.h"

namespace Services::Data::Swarm {

struct SwarmUpgradeDataItem {
    static void Describe(TypeBuilder<SwarmUpgradeDataItem>& type);

    EUpgradeType UpgradeType = EUpgradeType::MoveSpeed;
    int Level = 0;
    ESwarmType SwarmType = ESwarmType::None;
};

/// The saved level of each stat that has been upgraded.
class SwarmUpgradeDataModel final : public Korvane::StorageDomain::Data::StorageModel<SwarmUpgradeDataModel> {
public:
    static constexpr std::string_view MODEL_NAME = "SUDm.bin";

    static void Describe(TypeBuilder<SwarmUpgradeDataModel>& type);

    SwarmUpgradeDataModel() : StorageModel(MODEL_NAME) {}

    bool IsInvalid() const override { return !_swarmUpgradeDataItem; }
    /// Leaves it unchanged: there is no file until the first upgrade.
    void Initialization() override { _swarmUpgradeDataItem.emplace(); }
    void ClearData() override {}

    int GetUpgradeLevel(EUpgradeType type, ESwarmType swarmType) const;
    void UpgradeItem(EUpgradeType type, ESwarmType swarmType);

private:
    std::optional<std::vector<SwarmUpgradeDataItem>> _swarmUpgradeDataItem;
};

}  // namespace Services::Data::Swarm
