#pragma once

#include <string>
#include <type_traits>

#include "engine/Prelude.h"
#include "frame/contracts/Enums.h"

namespace Services::Abstraction {
class IArea;
class IEnemy;
namespace Indicator {
class IIndicatorTarget;
}
}  // namespace Services::Abstraction

namespace Common::Extensions {

/// The game's events. `Carries` below has the values of each.
enum class EEventType {
    OnApplicationStateChange = 0,  ///< Whether the game now has the focus.
    OnApplicationQuit = 1,
    OnAdAvailable = 2,
    OnStartLoadingLevel = 3,  ///< The level's name.
    OnCloseLevel = 4,
    OnLevelStarted = 5,   ///< The level's name.
    OnItemActivated = 6,  ///< The item's id.
    OnEggLevelUp = 7,
    UpdateHudVisual = 8,
    OnCurrencyValueChanged = 9,  ///< The change, not the new balance.
    OnMerge = 10,
    CheckAntsLevelUp = 11,            ///< The rank-up screen has closed.
    OnLeaderAttackStateChanged = 12,  ///< On every attack update, changed or not.
    OnUIItemReachedToTarget = 13,     ///< A flying icon has landed on the HUD.
    OnGetResource = 14,               ///< Earned: what, how much, and where from.
    OnProgressUpdated = 15,
    OnLevelUp = 16,  ///< The new player level.
    OnLeaderDie = 17,
    OnLeaderSpawn = 18,
    OnEnemyDied = 19,
    OnUpdateMission = 20,
    OnEnemyDestroyed = 21,  ///< Its body has melted away.
    OnHealTeammate = 22,
    OnMeatAddedToNest = 23,
    OnDropToNest = 24,  ///< The item's weight, before the nest's factor.
    OnStartGoingTo = 25,
    OnPickUpItem = 26,
    OnAreaUnlocked = 27,
    OnAntUpgradeInGrid = 28,  ///< Where the board's item is, and its level.
    OnStatUpgraded = 29,
    OnMusicStateChanged = 30,
    OnCargoChanged = 31,  ///< Carried, and capacity.
    OnCollectablePickedUp = 32,
    OnCollectableDrop = 33,
    OnTargetEnemyChanged = 34,
    OnMissionUiClicked = 35,
    OnIndicatorTargetStateChange = 36,
    OnMergeItemDragged = 37,  ///< True as the drag starts, false as it ends.
    OnPlayerCriticalHit = 38,
    OnSplashEnd = 39,
    OnEnemyBitten = 40,  ///< Its body is chewed up.
    ZoomInDeadBody = 41,
    MissionHudActiveState = 42,
    OnOpenScreen = 43,   ///< The screen's name.
    OnCloseScreen = 44,  ///< The screen's name.
    OnEggCracked = 45,
};

/// The types of the values that go with an event.
template <class... Values>
struct Payload {
    template <class... Others>
    constexpr bool Is() const {
        return std::is_same_v<Payload, Payload<Others...>>;
    }
};

template <class... Values>
constexpr bool Carries(EEventType eventType, Payload<Values...> given) {
    using namespace Enums;
    using Services::Abstraction::IArea;
    using Services::Abstraction::IEnemy;
    using Services::Abstraction::Indicator::IIndicatorTarget;
    using enum EEventType;

    switch (eventType) {
        case OnApplicationStateChange:
        case OnMusicStateChanged:
        case OnMergeItemDragged:
        case ZoomInDeadBody:
        case MissionHudActiveState: return given.template Is<bool>();
        case OnStartLoadingLevel:
        case OnLevelStarted:
        case OnItemActivated:
        case OnOpenScreen:
        case OnCloseScreen: return given.template Is<std::string>();
        case OnEggLevelUp:
        case OnLevelUp: return given.template Is<int>();
        case OnCurrencyValueChanged: return given.template Is<ECurrencyType, int>();
        case OnLeaderAttackStateChanged: return given.template Is<ELeaderAttackState>();
        case OnUIItemReachedToTarget:
        case OnDropToNest: return given.template Is<EResource, int>();
        case OnGetResource: return given.template Is<EResource, int, Ref<Transform>>();
        case OnEnemyDied:
        case OnEnemyDestroyed:
        case OnTargetEnemyChanged:
        case OnEnemyBitten: return given.template Is<Ref<IEnemy>>();
        case OnPickUpItem: return given.template Is<EResource>();
        case OnAreaUnlocked: return given.template Is<Ref<IArea>>();
        case OnAntUpgradeInGrid: return given.template Is<Vec3, int>();
        case OnStatUpgraded: return given.template Is<EUpgradeType, ESwarmType>();
        case OnCargoChanged: return given.template Is<int, int>();
        case OnIndicatorTargetStateChange: return given.template Is<Ref<IIndicatorTarget>>();
        default: return given.template Is<>();
    }
}

}  // namespace Common::Extensions
