/*
 * Collects string constants that are fixed at compile time: asset names, texts for the player and
 * identifying tags. Each is a view of a literal, which lives as long as the program, so a copy of
 * the view can be kept without copying the characters.
 */
#pragma once

#include <string_view>

namespace Common::ResourceKey {

/// The names of data assets in the resource database.
namespace VariableKey {
// The text differs from the constant's name here: it has Swarm where the name has MERGE. A lookup
// sees only the text, so the constant can be renamed freely, while a changed text is a different
// key.
inline constexpr std::string_view LEADER_MERGE_DATA_COLLECTION = "LeaderSwarmDataCollection";
inline constexpr std::string_view FOLLOWER_MERGE_DATA_COLLECTION = "FollowerSwarmDataCollection";
inline constexpr std::string_view GRIDS_DATA_COLLECTION = "GridsDataCollection";
inline constexpr std::string_view ANT_MODEL_CONFIG = "AntModelConfig";
inline constexpr std::string_view LEADER_UPGRADE_DATA_COLLECTION = "LeaderUpgradeDataCollection";
inline constexpr std::string_view FOLLOWER_UPGRADE_DATA_COLLECTION = "FollowerUpgradeDataCollection";
inline constexpr std::string_view MISSION_DATACOLLECTION = "MissionDataCollection";
inline constexpr std::string_view LevelConfigData = "LevelConfigData";
inline constexpr std::string_view AudioConfigData = "AudioConfigData";
inline constexpr std::string_view AppsFlyerDevKey = "AppsFlyerDevKey";
}  // namespace VariableKey

/// Short messages to the player.
namespace ToastKey {
inline constexpr std::string_view MAX_LEVEL_TOAST = "You reached max level!";
inline constexpr std::string_view NOT_SAME_LEVEL = "Not same level!";
inline constexpr std::string_view NOT_ENOUGH = "Not Enough";
inline constexpr std::string_view LEVEL_NOT_REACHED = "Level is not reached!";
inline constexpr std::string_view NOT_ENOUGH_SPACE = "Not Enough Space";
inline constexpr std::string_view CANT_REMOVE_HIGHEST_ANT = "You can't remove the highest ant!";
}  // namespace ToastKey

namespace TimeKeys {
// The 2 is part of the text, so this key does not equal one that reads adCooldown.
inline constexpr std::string_view AD_COOLDOWN = "adCooldown2";
}  // namespace TimeKeys

/// The names of analytics back ends.
namespace AnalyticTypes {
inline constexpr std::string_view APPS_FLYER = "AppsFlyer";
inline constexpr std::string_view APP_METRICA = "AppMetrica";
inline constexpr std::string_view FIREBASE = "Firebase";
inline constexpr std::string_view GAME_ANALYTIC = "GameAnalytic";
inline constexpr std::string_view METRIX = "Metrix";
}  // namespace AnalyticTypes

namespace LogKey {
// A string_view does not turn into a std::string by itself, so ILogService, which takes its tags
// as strings, needs an explicit conversion.
inline constexpr std::string_view ORSEK_TAG_KEY = "Orsek-PC";
}  // namespace LogKey

}  // namespace Common::ResourceKey
