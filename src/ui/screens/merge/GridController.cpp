/*
 * Runs the board as a whole: it sets up the cells, refreshes them on events, finds places for eggs
 * and looks for pairs. Initialize has to precede SetInitData, because the cells get their data
 * there. Sorting then fixes the cell order on which the searches rely. When an egg cracks on a
 * full board without a pair, the lowest ant may be upgraded.
 */
#include "ui/screens/merge/GridController.h"

#include <algorithm>

namespace UI::Screen::Merge {

void GridController::Describe(TypeBuilder<GridController>& type) { type.Field("_grids", &GridController::_grids); }

void GridController::Initialize(IServiceProvider& services) {
    _swarmService = services.GetService<Services::Abstraction::Swarm::ISwarmService>();
    _event = services.GetService<IEvent>();
    for (const Ref<GridItem>& grid : _grids) grid->Initialize(services);
    // The lambda drops the event's int, which UpdateGridState does not take.
    ListenToEvent(_event, EEventType::OnEggLevelUp, Bind(this, [this](int) { UpdateGridState(); }));
    ListenToEvent(_event, EEventType::OnMerge, Bind(this, &GridController::UpdateGridState));
    ListenToEvent(_event, EEventType::OnEggCracked, Bind(this, &GridController::UpgradeLowestLevelItemIfPossible));
}

void GridController::SetInitData() {
    for (const Ref<GridItem>& grid : _grids) grid->SetInitData({this, &GridController::UpdateGridState});
    // Stable, so cells with the same unlock rank keep the order they had in _grids.
    std::ranges::stable_sort(_grids, {}, [](const Ref<GridItem>& grid) { return grid->UnlockLevel(); });
}

void GridController::UpdateGridState() {
    for (const Ref<GridItem>& grid : _grids) grid->UpdateState();
}

bool GridController::PlaceAntItem() {
    const auto free = std::ranges::find_if(
        _grids, [](const Ref<GridItem>& grid) { return grid->IsGridBought() && !grid->AntItem(); });
    if (free == _grids.end()) return false;
    (*free)->PlaceEggItem();
    return true;
}

Ref<SwarmItem> GridController::GetFirstEggButton() const {
    for (const Ref<GridItem>& grid : _grids) {
        if (const Ref<SwarmItem> item = grid->AntItem(); item && item->IsEgg()) return item;
    }
    return nullptr;
}

// Pairs the earliest ant that has a partner: levels 1, 3, 2, 3, 1 give the two ants of level 1,
// not the closer pair of level 3.
std::optional<std::pair<Ref<SwarmItem>, Ref<SwarmItem>>> GridController::GetFirstTwoMergeableItems() const {
    const std::vector<Ref<SwarmItem>> ants = Ants();
    for (auto first = ants.begin(); first != ants.end(); ++first) {
        const auto second = std::find_if(
            first + 1, ants.end(), [&](const Ref<SwarmItem>& item) { return item->Level() == (*first)->Level(); });
        if (second != ants.end()) return std::pair(*first, *second);
    }
    return std::nullopt;
}

// Copies the lazy range into a vector, because sorting and stepping with first + 1 need random
// access, which a filtered view lacks.
std::vector<Ref<SwarmItem>> GridController::Ants() const {
    std::vector<Ref<SwarmItem>> ants;
    for (const Ref<SwarmItem>& item : GetMergeableSwarmItems()) ants.push_back(item);
    return ants;
}

void GridController::UpgradeLowestLevelItemIfPossible() {
    const auto boughtCount =
        std::ranges::count_if(_grids, [](const Ref<GridItem>& grid) { return grid->IsGridBought(); });
    std::vector<Ref<SwarmItem>> ants = Ants();
    // Eggs are not among the ants, so a single egg or empty bought cell makes the counts differ
    // and ends the attempt.
    if (std::ssize(ants) != boughtCount) return;
    std::ranges::stable_sort(ants, {}, &SwarmItem::Level);
    // After sorting, equal levels are neighbors, so one pass finds any pair the player could still
    // merge.
    if (std::ranges::adjacent_find(ants, {}, &SwarmItem::Level) != ants.end()) return;
    if (ants.empty()) return Log::Info("**** Upgraded lowest level item to level . ****");
    SwarmItem& lowest = *ants.front();
    // The egg level is the ceiling: with ants 2, 3, 4 and egg level 3, the ant of level 2 is
    // upgraded; with egg level 2 nothing happens.
    if (lowest.Level() >= _swarmService->GetEggLevel()) return;
    lowest.UpgradeLevel();
    Log::Info("**** Upgraded lowest level item to level {}. ****", lowest.Level());
}

}  // namespace UI::Screen::Merge
