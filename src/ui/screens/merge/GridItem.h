#pragma once

#include "ui/screens/merge/GridBuy.h"
#include "ui/screens/merge/SwarmItem.h"

namespace UI::Screen::Merge {

/// One cell of the board: locked until it is bought, then the home of at most one egg or ant.
class GridItem final : public Component {
public:
    static void Describe(TypeBuilder<GridItem>& type);

    const std::string& ID() const { return _gridsData->ID; }
    int UnlockLevel() const { return _gridsData->UnlockLevel; }
    int GridIndex() const { return _gridIndex; }
    Ref<SwarmItem> AntItem() const { return _antItem; }
    Ref<GridBuy> GetGridBuy() const { return _gridBuy; }

    void Initialize(IServiceProvider& services);
    /// Shows what the save holds for the cell.
    void SetInitData(Action<> onBuy);
    bool IsGridBought() const;
    void PlaceEggItem();
    /// Takes in an ant that was dragged here from another cell.
    void PlaceItemInGrid(SwarmItem& item);
    void UpdateState();

private:
    void OnBuyGrid();
    void RemoveFromGrid() { _antItem = nullptr; }
    void SetAntInGrid(SwarmItem& item);
    bool IsLastItem(int rank) const;

    Ref<SceneObject> _activatedRoot;
    Ref<SceneObject> _lockRoot;
    Ref<Engine::Label> _unlockLevelText;
    Ref<SwarmItem> _antTemplate;
    Ref<GridBuy> _gridBuy;
    /// The cell's row in the swarm service's table.
    int _gridIndex = 0;
    Ref<GridData> _gridsData;
    Ref<Engine::Image> _lockImage;
    Color _lockColor;
    Color _canBuyColor;

    Action<> _onBuy;
    Services::Abstraction::Swarm::ISwarmService* _swarmService = nullptr;
    IServiceProvider* _serviceProvider = nullptr;
    Services::Abstraction::Vibrate::IVibrationService* _vibrationService = nullptr;
    Ref<SwarmItem> _antItem;
};

}  // namespace UI::Screen::Merge
