#pragma once

#include <optional>
#include <string>
#include <vector>

#include "storage/StorageModel.h"

namespace Services::Data {

struct UpgradeItem {
    static void Describe(TypeBuilder<UpgradeItem>& type);

    std::string Id;
    int Level = 0;
};

/// The saved ids of the controls that have been unlocked, and the saved counters.
class UpgradeDataModel final : public Korvane::StorageDomain::Data::StorageModel<UpgradeDataModel> {
public:
    static constexpr std::string_view FILE_NAME = "UDMo.bin";

    static void Describe(TypeBuilder<UpgradeDataModel>& type);

    UpgradeDataModel() : StorageModel(FILE_NAME) {}

    bool IsInvalid() const override { return !_activatedIds; }
    void Initialization() override;
    /// What has been unlocked stays so.
    void ClearData() override { SetAsChanged(); }
    std::string GetDataString() const;

    bool IsItemActivated(const std::string& id) const;
    void AddActivatedId(const std::string& id);
    int GetItemUpgradeLevel(const std::string& id) const;
    void OnItemUpgraded(const std::string& id);

private:
    std::optional<std::vector<std::string>> _activatedIds;
    std::optional<std::vector<UpgradeItem>> _upgradeItems;
};

}  // namespace Services::Data
