#pragma once

#include <string>
#include <string_view>

#include "frame/contracts/Enums.h"

/// The names of the game's analytics events.
namespace Common::ResourceKey::AnalyticKeys {

inline constexpr std::string_view AD_BANNER = "banner";
inline constexpr std::string_view AD_REWARDED = "rewarded";
inline constexpr std::string_view AD_INTERSTITIAL = "interstitial";
inline constexpr std::string_view SPLASH_START = "SplashStart";
inline constexpr std::string_view LOADING_END = "LoadingEnd";
inline constexpr std::string_view PLAYER_DEATH = "PlayerDeath";

/// The vocabulary of resource events; the members' names are sent.
enum class EResourceItemType { Merge, Mission, Progress, Looting, Upgrade, Combat };
enum class EResourceItemId { MergeDone, MissionDone, LevelReached, DeliverBase, GameStart, BuyEgg, EnemyDied };

std::string MissionKey(std::string_view stepName, int step);
std::string LevelUpKey(int level);
std::string AreaUnlockKey(int area);
std::string RankUpKey(int rank);
std::string EnemyChewedKey();
std::string EnemyKilledKey(std::string_view enemyName);
std::string MergeKey(std::string_view itemName);
/// The level does not enter the name.
std::string UpgradeStatKey(Enums::ESwarmType swarmType, Enums::EUpgradeType upgradeType, int level);
std::string ResourceKey(Enums::EResource resource);
std::string ResourceKey(Enums::ECurrencyType currencyType);

}  // namespace Common::ResourceKey::AnalyticKeys
