#pragma once

#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "frame/Prelude.h"
#include "frame/contracts/IAudioEffect.h"
#include "frame/contracts/IToastService.h"
#include "gameplay/progression/ISwarmService.h"
#include "services/analytics/IAnalytic.h"
#include "services/vibration/IVibrationService.h"
#include "ui/screens/merge/Draggable.h"

namespace UI::Screen::Merge {

/// The egg or the ant in one cell of the board. An egg cracks at a tap; an ant is dragged.
class SwarmItem final : public Component {
public:
    static void Describe(TypeBuilder<SwarmItem>& type);

    int Level() const { return _level; }
    bool IsEgg() const { return _isEgg; }
    Ref<Engine::Button> CrackEggButton() const { return _crackEggButton; }
    Ref<Engine::Sprite> Sprite() const { return _antIcon->GetSprite(); }
    const std::string& GridID() const { return _gridID; }

    /// Once for each copy of the template; a copy taken again from the pool keeps its bindings.
    void Initialize(IServiceProvider& services);
    /// A new egg of the current egg level, saved for the cell.
    void PlaceEggInGrid(const std::string& gridID, Action<> onMerge);
    /// Moves the item to another cell and saves it there.
    void PlaceSwarmInGrid(const std::string& gridID, int level, Action<> onMerge);
    /// Shows what the save holds for the cell.
    void LoadItem(const std::string& gridID, Action<> onRemoveFromGrid);

    bool CanMergeWith(const SwarmItem* other) const;
    /// Whether a merge can still raise this ant: it is below the last follower level.
    bool CanILevelUp() const;
    /// This ant takes in the dragged one and goes up a level.
    void MergeWhitOtherAnt();
    void UpgradeLevel();
    /// Its cell forgets it, and so does the save.
    void RemoveFromGrid();
    /// This is the target of a drop that cannot merge.
    void OnCantMerge(const SwarmItem* other);
    void DisableDrag();
    void OnMerge();
    /// False, and a toast, for the last ant of the swarm's rank.
    bool MoveToTrash();
    void OnDragged(bool start);
    /// Back to the view pool, with nothing left running on it.
    void ReturnToPool();
    void SetLevel(int level);
    bool IsSameLevel(const SwarmItem& other) const { return other._level == _level; }

    /// Whether a press on the ant lands on the item; the item's own hit area takes the rest.
    void SetAntIconRaycast(bool isTarget) { _antIcon->SetRaycastTarget(isTarget); }
    Ref<Draggable> GetDraggable() const { return _draggable; }

private:
    void OnClickEgg();
    void OnUpgradeEgg(int level);
    void GenerateEgg();
    void SaveLevel(int level, bool isEgg);
    void UpdateLevelText();
    void UpdateAppearance();
    void ActivateSwarmMode(bool isEgg);

    Ref<Engine::Image> _antIcon;
    Ref<SceneObject> _eggIcon;
    Ref<Engine::Button> _crackEggButton;
    Ref<Engine::Label> _levelText;
    Ref<Draggable> _draggable;

    Action<> _onRemoveFromGrid;
    Services::Data::Merge::ItemInfo _itemInfo;
    std::string _gridID;
    int _level = 0;
    bool _isEgg = false;
    bool _isInitialized = false;

    Services::Abstraction::Swarm::ISwarmService* _swarmService = nullptr;
    IEvent* _event = nullptr;
    Services::Abstraction::IToastService* _toast = nullptr;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
    Services::Abstraction::Vibrate::IVibrationService* _vibrateService = nullptr;
    Korvane::AnalyticDomain::Abstraction::IAnalytic* _analytic = nullptr;
};

}  // namespace UI::Screen::Merge
