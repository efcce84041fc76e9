/*
 * Keeps two optional lists, the activated ids and the level per upgraded id, and can write them
 * out as JSON. IsInvalid looks at the ids alone, so a valid model may still lack the levels, and
 * the methods that use them handle that case.
 */
#include "gameplay/progression/models/UpgradeDataModel.h"

#include "engine/assets/JsonMapper.h"

namespace Services::Data {

void UpgradeItem::Describe(TypeBuilder<UpgradeItem>& type) {
    // These odd keys are the file's format.
    type.Field("<Id>k__BackingField", &UpgradeItem::Id).Field("<Level>k__BackingField", &UpgradeItem::Level);
}

void UpgradeDataModel::Describe(TypeBuilder<UpgradeDataModel>& type) {
    type.Field("_activatedIds", &UpgradeDataModel::_activatedIds)
        .Field("_upgradeItems", &UpgradeDataModel::_upgradeItems);
}

void UpgradeDataModel::Initialization() {
    // Both calls replace a list that is already there with an empty one.
    _activatedIds.emplace();
    _upgradeItems.emplace();
    SetAsChanged();
}

std::string UpgradeDataModel::GetDataString() const { return Engine::JsonMapper::ToJson(*this); }

bool UpgradeDataModel::IsItemActivated(const std::string& id) const {
    return _activatedIds && std::ranges::find(*_activatedIds, id) != _activatedIds->end();
}

void UpgradeDataModel::AddActivatedId(const std::string& id) {
    // Throws std::bad_optional_access if the list is absent, where the lookup above answers false.
    // An id added twice is stored twice, which does not alter the lookup's answer.
    _activatedIds.value().push_back(id);
    SetAsChanged();
}

int UpgradeDataModel::GetItemUpgradeLevel(const std::string& id) const {
    if (!_upgradeItems) {
        Log::Error("_upgradeItems is null");
        return 0;
    }
    const auto item = std::ranges::find(*_upgradeItems, id, &UpgradeItem::Id);
    return item != _upgradeItems->end() ? item->Level : 0;
}

void UpgradeDataModel::OnItemUpgraded(const std::string& id) {
    if (!_upgradeItems) _upgradeItems.emplace();
    if (const auto item = std::ranges::find(*_upgradeItems, id, &UpgradeItem::Id); item != _upgradeItems->end()) {
        ++item->Level;
    } else {
        // The first upgrade stores level 1; until then GetItemUpgradeLevel gives 0.
        _upgradeItems->push_back({id, 1});
    }
    SetAsChanged();
}

}  // namespace Services::Data
