/*
 * Keeps one cell's contents and look in line with the swarm service. Initialize fetches the cell's
 * data, SetInitData restores a saved item and connects the price, and UpdateState redraws the
 * lock. Each item placed here receives a callback to RemoveFromGrid, through which it can clear
 * the cell's reference when it leaves.
 */
#include "ui/screens/merge/GridItem.h"

#include "engine/scene/ViewPool.h"

namespace UI::Screen::Merge {

void GridItem::Describe(TypeBuilder<GridItem>& type) {
    type.Field("_activatedRoot", &GridItem::_activatedRoot)
        .Field("_lockRoot", &GridItem::_lockRoot)
        .Field("_unlockLevelText", &GridItem::_unlockLevelText)
        .Field("_antTemplate", &GridItem::_antTemplate)
        .Field("_gridBuy", &GridItem::_gridBuy)
        .Field("_gridIndex", &GridItem::_gridIndex, 0, Engine::NO_LIMIT<int>)
        .Field("_lockImage", &GridItem::_lockImage)
        .Field("_lockColor", &GridItem::_lockColor)
        .Field("_canBuyColor", &GridItem::_canBuyColor);
}

void GridItem::Initialize(IServiceProvider& services) {
    _vibrationService = services.GetService<Services::Abstraction::Vibrate::IVibrationService>();
    _gridBuy->Initialize(services);
    // Kept for items spawned later, so the provider has to outlive the cell.
    _serviceProvider = &services;
    _swarmService = services.GetService<Services::Abstraction::Swarm::ISwarmService>();
    // ID and UnlockLevel read this data and cannot be used before it is set.
    _gridsData = _swarmService->GetGridsData(_gridIndex);
}

void GridItem::SetInitData(Action<> onBuy) {
    _onBuy = std::move(onBuy);
    _gridBuy->SetData(_gridsData, {this, &GridItem::OnBuyGrid});
    _unlockLevelText->SetText(fmt::format("Unlock At Rank {}", UnlockLevel()));
    // Without a saved item the cell stays empty.
    if (!_swarmService->GetItemInsideGridInfo(ID())) return;
    const Ref<SwarmItem> item = Engine::ViewPool::Spawn(_antTemplate, GetTransform());
    item->Initialize(*_serviceProvider);
    item->LoadItem(ID(), {this, &GridItem::RemoveFromGrid});
    SetAntInGrid(*item);
}

bool GridItem::IsGridBought() const { return _swarmService->IsGridBought(ID()); }

void GridItem::PlaceEggItem() {
    const Ref<SwarmItem> item = Engine::ViewPool::Spawn(_antTemplate, GetTransform());
    item->Initialize(*_serviceProvider);
    item->PlaceEggInGrid(ID(), {this, &GridItem::RemoveFromGrid});
    SetAntInGrid(*item);
}

void GridItem::PlaceItemInGrid(SwarmItem& item) {
    // The ant keeps its level and only changes its cell; the new callback now points to this cell.
    SetAntInGrid(item);
    item.PlaceSwarmInGrid(ID(), item.Level(), {this, &GridItem::RemoveFromGrid});
}

void GridItem::SetAntInGrid(SwarmItem& item) {
    _antItem = item;
    item.GetTransform().SetParent(GetTransform());
}

// A cell that unlocks at rank 5 looks locked at rank 4; at rank 5 it shows its price and the other
// lock color, until it is bought.
void GridItem::UpdateState() {
    const bool isBought = IsGridBought();
    const int rank = _swarmService->GetHighestAntInGrids();
    _activatedRoot->SetActive(isBought);
    _lockRoot->SetActive(!isBought);
    _gridBuy->SetActivationState(!isBought && rank >= UnlockLevel());
    _lockImage->SetColor(rank < UnlockLevel() || isBought ? _lockColor : _canBuyColor);
    _unlockLevelText->GetSceneObject().SetActive(IsLastItem(rank));
}

// Only the next rank's cells show their unlock text: rank 6 selects level 7. The lower bound of 4
// applies up to rank 3, so a new board points to level 4.
bool GridItem::IsLastItem(int rank) const {
    return Math::Approximately(static_cast<float>(UnlockLevel()), static_cast<float>(std::max(4, rank + 1)));
}

void GridItem::OnBuyGrid() {
    _vibrationService->PlayVibrate();
    // Leads to GridController::UpdateGridState, which refreshes every cell, including this one.
    _onBuy();
}

}  // namespace UI::Screen::Merge
