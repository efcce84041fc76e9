/*
 * Changes the merge board: what lies in the cells, which cells are bought, and the egg figures.
 * Filling a cell first removes the entry with the same id, so that a lookup finds the newest
 * content.
 */
#include "gameplay/progression/models/SwarmDataModel.h"

namespace Services::Data::Merge {

void SwarmDataModel::Describe(TypeBuilder<SwarmDataModel>& type) {
    type.Field("_eggCount", &SwarmDataModel::_eggCount)
        .Field("_boughtGrids", &SwarmDataModel::_boughtGrids)
        .Field("_itemsInsideGridsInfo", &SwarmDataModel::_itemsInsideGridsInfo)
        .Field("_eggLevel", &SwarmDataModel::_eggLevel)
        .Field("_lastEggCost", &SwarmDataModel::_lastEggCost);
}

void SwarmDataModel::Initialization() {
    *this = SwarmDataModel();
    // The assignment above puts the fields back to their defaults, with no cell bought, so the
    // four starting cells must be added after it.
    _boughtGrids = {"grid1", "grid2", "grid3", "grid4"};
    SetAsChanged();
}

void SwarmDataModel::ClearData() {
    _itemsInsideGridsInfo.clear();
    SetAsChanged();
}

std::optional<ItemInfo> SwarmDataModel::GetGridInfo(const std::string& id) const {
    const auto item = std::ranges::find(_itemsInsideGridsInfo, id, &ItemInfo::ID);
    return item != _itemsInsideGridsInfo.end() ? std::optional(*item) : std::nullopt;
}

void SwarmDataModel::EggLevelUp() {
    ++_eggLevel;
    SetAsChanged();
}

void SwarmDataModel::AddEgg() {
    ++_eggCount;
    SetAsChanged();
}

void SwarmDataModel::SaveLastEggCost(float cost) {
    _lastEggCost = cost;
    SetAsChanged();
}

void SwarmDataModel::BuyGrid(const std::string& id) {
    _boughtGrids.push_back(id);
    SetAsChanged();
}

// Matches by id alone, so it takes out an egg as well as an ant. An unknown id removes nothing but
// still marks the model as changed.
void SwarmDataModel::RemoveAnt(const std::string& id) {
    const auto item = std::ranges::find(_itemsInsideGridsInfo, id, &ItemInfo::ID);
    if (item != _itemsInsideGridsInfo.end()) _itemsInsideGridsInfo.erase(item);
    SetAsChanged();
}

void SwarmDataModel::UpdateFilledGridsList(ItemInfo item) {
    // Must run before the move, which gives the id away. It also marks the model as changed, so
    // the push needs no call of its own.
    RemoveAnt(item.ID);
    _itemsInsideGridsInfo.push_back(std::move(item));
}

}  // namespace Services::Data::Merge
