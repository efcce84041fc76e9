/*
 * Keeps one board item, egg or ant, in step with its picture and with the save entry of its cell.
 * An item is initialized first, then given a cell by PlaceEggInGrid, PlaceSwarmInGrid or LoadItem,
 * each of which stores a callback that tells the cell when the item leaves. Cracking and merging
 * save the new state first, then redraw, then broadcast, so listeners find the save up to date.
 * _gridID ties the item to its save entry, and an empty one marks an item that is off the board.
 */
#include "ui/screens/merge/SwarmItem.h"

#include "engine/animation/Tween.h"
#include "engine/scene/ViewPool.h"
#include "frame/common/ResourceKeys.h"
#include "services/analytics/AnalyticExtension.h"
#include "services/analytics/AnalyticKeys.h"

namespace UI::Screen::Merge {

namespace Abstraction = Services::Abstraction;
namespace AnalyticKeys = Common::ResourceKey::AnalyticKeys;
namespace Analytics = Korvane::AnalyticDomain::Extension::AnalyticExtension;
namespace ToastKey = Common::ResourceKey::ToastKey;
using Common::Enums::EMergeAudio;

void SwarmItem::Describe(TypeBuilder<SwarmItem>& type) {
    type.Field("_antIcon", &SwarmItem::_antIcon)
        .Field("_eggIcon", &SwarmItem::_eggIcon)
        .Field("_crackEggButton", &SwarmItem::_crackEggButton)
        .Field("_levelText", &SwarmItem::_levelText)
        .Field("_draggable", &SwarmItem::_draggable);
}

void SwarmItem::Initialize(IServiceProvider& services) {
    // A pooled copy comes through here again; without this guard each reuse would add another
    // click handler and another egg listener, and one tap would be handled several times.
    if (!_isInitialized) {
        _isInitialized = true;
        _event = services.GetService<IEvent>();
        _swarmService = services.GetService<Abstraction::Swarm::ISwarmService>();
        _crackEggButton->OnClick.Add({this, &SwarmItem::OnClickEgg});
        ListenToEvent(_event, EEventType::OnEggLevelUp, Bind(this, &SwarmItem::OnUpgradeEgg));
        _toast = services.GetService<Abstraction::IToastService>();
        _audioEffect = services.GetService<Abstraction::Audio::IAudioEffect>();
        _vibrateService = services.GetService<Abstraction::Vibrate::IVibrationService>();
        _analytic = services.GetService<Analytics::IAnalytic>();
    }
    // Done on every call, since a reused copy may have gone back to the pool with its button
    // showing.
    _crackEggButton->GetSceneObject().SetActive(false);
    _draggable->Initialize(services);
}

void SwarmItem::PlaceEggInGrid(const std::string& gridID, Action<> onMerge) {
    _onRemoveFromGrid = std::move(onMerge);
    GetTransform().SetLocalPosition(Vec3(0));
    _gridID = gridID;
    GenerateEgg();
}

void SwarmItem::GenerateEgg() {
    SetAntIconRaycast(false);
    _isEgg = true;
    // An egg takes the current egg level, not one of its own, so the save is told only that the
    // cell holds an egg.
    _level = _swarmService->GetEggLevel();
    UpdateLevelText();
    _swarmService->SaveEggAtGrid(_gridID);
    _crackEggButton->GetSceneObject().SetActive(true);
    ActivateSwarmMode(true);
}

void SwarmItem::PlaceSwarmInGrid(const std::string& gridID, int level, Action<> onMerge) {
    _onRemoveFromGrid = std::move(onMerge);
    GetTransform().SetLocalPosition(Vec3(0));
    _gridID = gridID;
    // Saves the item as what it already is: _isEgg is kept, so a moved egg stays an egg in its new
    // cell.
    SaveLevel(level, _isEgg);
}

void SwarmItem::LoadItem(const std::string& gridID, Action<> onRemoveFromGrid) {
    _onRemoveFromGrid = std::move(onRemoveFromGrid);
    GetTransform().SetLocalPosition(Vec3(0));
    _gridID = gridID;
    const std::optional<Services::Data::Merge::ItemInfo> info = _swarmService->GetItemInsideGridInfo(gridID);
    if (!info) return Log::Error("CantLoad");
    _itemInfo = *info;
    _isEgg = info->IsEgg;
    if (_isEgg) {
        // The stored level is passed over for eggs: one saved when the egg level was 2 comes back
        // at 3 if the egg level has risen to 3 since.
        _level = _swarmService->GetEggLevel();
        UpdateLevelText();
        SetAntIconRaycast(false);
        _crackEggButton->GetSceneObject().SetActive(true);
        ActivateSwarmMode(true);
    } else {
        _level = info->level;
        UpdateLevelText();
        SetAntIconRaycast(true);
        _crackEggButton->GetSceneObject().SetActive(false);
        UpdateAppearance();
    }
}

void SwarmItem::SaveLevel(int level, bool isEgg) {
    _level = level;
    UpdateLevelText();
    // The level goes into the save only for an ant; for an egg it changes just this item and its
    // text.
    if (isEgg) {
        _swarmService->SaveEggAtGrid(_gridID);
    } else {
        _swarmService->SaveAntAtGrid(_gridID, level);
    }
}

void SwarmItem::SetLevel(int level) {
    _level = level;
    UpdateLevelText();
}

void SwarmItem::UpdateLevelText() { _levelText->SetText(fmt::format("Rank {}", _level)); }

// Switches to the ant picture before looking up the sprite, so with no data for the level the ant
// still shows, with its former sprite, and an error is logged.
void SwarmItem::UpdateAppearance() {
    ActivateSwarmMode(false);
    const Ref<Services::Data::AntStat::SwarmData> data = _swarmService->GetFollowerSwarmData(_level);
    if (!data) return Log::Error("SwarmData Cant Find");
    _antIcon->SetSprite(data->Sprite);
}

void SwarmItem::ActivateSwarmMode(bool isEgg) {
    _eggIcon->SetActive(isEgg);
    _antIcon->GetSceneObject().SetActive(!isEgg);
}

void SwarmItem::OnClickEgg() {
    // A second tap that lands before the button has gone cracks nothing more.
    if (!_isEgg) return;
    _audioEffect->PlaySound({EMergeAudio::TapOnEgg});
    // Cleared before the save and the broadcasts, so an egg upgrade or a second tap that follows
    // finds an ant and does nothing.
    _isEgg = false;
    _crackEggButton->GetSceneObject().SetActive(false);
    SaveLevel(_level, false);
    UpdateAppearance();
    // Carries the ant's level, so an egg cracked above the shown rank leads to the rank-up screen
    // just as a merge does.
    BroadcastEvent(_event, EEventType::OnAntUpgradeInGrid, GetTransform().Position(), _level);
    _vibrateService->PlayVibrate();
    BroadcastEvent(_event, EEventType::OnEggCracked);
}

void SwarmItem::OnUpgradeEgg(int level) {
    // Every initialized item hears this event, including ants and items already taken off the
    // board. Without the test for an empty cell, a pooled egg would write to the save.
    if (!_isEgg || _gridID.empty()) return;
    SaveLevel(level, true);
}

bool SwarmItem::CanMergeWith(const SwarmItem* other) const {
    return other != nullptr && !other->_isEgg && CanILevelUp() && other->_level == _level;
}

bool SwarmItem::CanILevelUp() const { return _level < _swarmService->GetMaxUpgradeLevel(); }

void SwarmItem::MergeWhitOtherAnt() {
    // Asked before SaveLevel, which may raise the highest level. If the highest ant is 4 and this
    // one is 4, the merge makes a 5 and gets the new-rank sound; two ants of level 3 get the
    // normal one.
    const bool isNewRank = _level == _swarmService->GetHighestAntInGrids();
    _audioEffect->PlaySound({isNewRank ? EMergeAudio::NewLevelMerge : EMergeAudio::NormalMerge});
    _vibrateService->PlayVibrate();
    SaveLevel(_level + 1, false);
    UpdateAppearance();
    BroadcastEvent(_event, EEventType::OnMerge);
    BroadcastEvent(_event, EEventType::OnAntUpgradeInGrid, GetTransform().Position(), _level);
    Analytics::CustomEvent(_analytic, AnalyticKeys::MergeKey("MergeDone"), 1);
}

// Raises the level by one as a merge does, but with no sound, vibration, event or analytics.
void SwarmItem::UpgradeLevel() {
    SaveLevel(_level + 1, false);
    UpdateAppearance();
}

void SwarmItem::RemoveFromGrid() {
    // Once out, the item must not take away what a later item saved for the same cell.
    if (_gridID.empty()) return;
    // The cell's callback runs while _gridID is still set, and is then dropped so that it cannot
    // run again for this stay.
    _onRemoveFromGrid();
    _onRemoveFromGrid = {};
    // The exchange empties _gridID as it hands the old value over, which turns a second call into
    // a no-op.
    _swarmService->RemoveAntFromGrid(std::exchange(_gridID, {}));
}

void SwarmItem::ReturnToPool() {
    // Stopped before the scale is reset; a tween still running could change the scale again on a
    // copy waiting in the pool.
    Engine::Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(Vec3(1));
    Engine::ViewPool::Despawn(*this);
}

// The sound plays for every refused drop, but a toast needs an ant here and another item. Unequal
// levels get the first message, equal levels at the maximum the second, and any other refusal
// stays silent.
void SwarmItem::OnCantMerge(const SwarmItem* other) {
    _audioEffect->PlaySound({EMergeAudio::CantMerge});
    if (_isEgg || other == nullptr) return;
    if (other->_level != _level) {
        _toast->ShowToast(ToastKey::NOT_SAME_LEVEL, Abstraction::IToastService::USUAL_DURATION);
    } else if (_swarmService->IsMergeReachedMaxLevel()) {
        _toast->ShowToast(ToastKey::MAX_LEVEL_TOAST, Abstraction::IToastService::USUAL_DURATION);
    }
}

void SwarmItem::DisableDrag() { SetAntIconRaycast(false); }

void SwarmItem::OnMerge() {
    // No longer the level it merged at, so the used-up ant fails a level comparison with others of
    // its former rank.
    _level = -1;
    RemoveFromGrid();
}

bool SwarmItem::MoveToTrash() {
    // The swarm's rank is its highest ant, so the last one of that level must stay. With a single
    // 5 as the highest the drop is refused; with two of them, one may go.
    if (_level == _swarmService->GetHighestAntInGrids() && _swarmService->GetCountOfAntByLevel(_level) < 2) {
        _toast->ShowToast(ToastKey::CANT_REMOVE_HIGHEST_ANT, Abstraction::IToastService::USUAL_DURATION);
        return false;
    }
    SetAntIconRaycast(false);
    // Leaves the cell and the save before going back to the pool, so the copy is not handed out
    // again while still tied to its old cell.
    RemoveFromGrid();
    ReturnToPool();
    _vibrateService->PlayVibrate();
    _audioEffect->PlaySound({EMergeAudio::MoveToTrash});
    Analytics::CustomEvent(_analytic, AnalyticKeys::MergeKey("AntTrashed"), 1);
    return true;
}

void SwarmItem::OnDragged(bool start) {
    if (start) {
        _audioEffect->PlaySound({EMergeAudio::TapOnAnt});
        _vibrateService->PlayVibrate();
    }
    BroadcastEvent(_event, EEventType::OnMergeItemDragged, start);
}

}  // namespace UI::Screen::Merge
