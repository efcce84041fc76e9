#pragma once

#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "ui/screens/merge/GridItem.h"

namespace UI::Screen::Merge {

/// The cells of the board, in the order in which they unlock.
class GridController final : public Component {
public:
    static void Describe(TypeBuilder<GridController>& type);

    std::span<const Ref<GridItem>> GridItems() const { return _grids; }

    void Initialize(IServiceProvider& services);
    /// Loads the saved items, then sorts the cells by the rank that unlocks them.
    void SetInitData();
    void UpdateGridState();
    /// An egg in the first free bought cell; false if there is none.
    bool PlaceAntItem();
    /// The first egg in cell order, or null.
    Ref<SwarmItem> GetFirstEggButton() const;
    /// Every ant, not egg, in cell order, found as the range is walked.
    auto GetMergeableSwarmItems() const {
        return _grids | std::views::transform([](const Ref<GridItem>& grid) { return grid->AntItem(); }) |
               std::views::filter([](const Ref<SwarmItem>& item) { return item != nullptr && !item->IsEgg(); });
    }
    std::optional<std::pair<Ref<SwarmItem>, Ref<SwarmItem>>> GetFirstTwoMergeableItems() const;

private:
    std::vector<Ref<SwarmItem>> Ants() const;
    void UpgradeLowestLevelItemIfPossible();

    std::vector<Ref<GridItem>> _grids;
    Services::Abstraction::Swarm::ISwarmService* _swarmService = nullptr;
    IEvent* _event = nullptr;
};

}  // namespace UI::Screen::Merge
