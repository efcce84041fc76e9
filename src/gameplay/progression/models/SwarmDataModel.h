/*
 * Gives out the board's lists by reference, but a single cell's content as a copy, or nullopt if
 * no entry has that id. Saving an egg and saving an ant both build an ItemInfo and replace what
 * was stored under the id.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gameplay/progression/ItemInfo.h"
#include "storage/StorageModel.h"

namespace Services::Data::Merge {

/// The saved merge board.
class SwarmDataModel final : public Korvane::StorageDomain::Data::StorageModel<SwarmDataModel> {
public:
    static constexpr std::string_view MODEL_NAME = "MeDm.bin";

    static void Describe(TypeBuilder<SwarmDataModel>& type);

    SwarmDataModel() : StorageModel(MODEL_NAME) {}

    void Initialization() override;
    /// Empties the cells, and leaves them bought.
    void ClearData() override;

    int EggLevel() const { return _eggLevel; }
    /// Counts from 1.
    int EggBoughCount() const { return _eggCount; }
    /// Not rounded.
    float LastBuyEggCost() const { return _lastEggCost; }
    // This is the live list, so a loop over it must not call BuyGrid, which may move the elements.
    const std::vector<std::string>& BoughtGrids() const { return _boughtGrids; }
    const std::vector<ItemInfo>& ItemsInsideGridInfo() const { return _itemsInsideGridsInfo; }
    std::optional<ItemInfo> GetGridInfo(const std::string& id) const;

    void EggLevelUp();
    void AddEgg();
    void SaveLastEggCost(float cost);
    void BuyGrid(const std::string& id);
    // An egg is stored with the flag true and level 0, while SaveAnt stores false and the level it
    // is given.
    void SaveEgg(const std::string& id) { UpdateFilledGridsList({id, true, 0}); }
    void SaveAnt(const std::string& id, int level) { UpdateFilledGridsList({id, false, level}); }
    void RemoveAnt(const std::string& id);

private:
    void UpdateFilledGridsList(ItemInfo item);

    // Starts at 1, so three calls of AddEgg make it 4.
    int _eggCount = 1;
    std::vector<std::string> _boughtGrids;
    std::vector<ItemInfo> _itemsInsideGridsInfo;
    int _eggLevel = 1;
    float _lastEggCost = 0;
};

}  // namespace Services::Data::Merge
