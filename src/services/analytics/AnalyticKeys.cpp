/*
 * Builds event names whose parts are separated by colons, and names for resources. Free text
 * passes through one cleaning function first, while numbers and enum names go in as they are.
 */
#include "services/analytics/AnalyticKeys.h"

#include <fmt/format.h>

#include "engine/core/Enum.h"

namespace Common::ResourceKey::AnalyticKeys {

using Engine::EnumName;
using namespace Enums;

namespace {

// A colon inside a part would split it in two, so colons, spaces and double quotes turn into
// underscores; apostrophes vanish. "Bob's Big: Egg" becomes "Bobs_Big__Egg".
std::string CheckForForbiddenChars(std::string_view key) {
    std::string cleaned;
    for (const char character : key) {
        if (character != '\'') cleaned += character == '"' || character == ':' || character == ' ' ? '_' : character;
    }
    return cleaned;
}

}  // namespace

std::string MissionKey(std::string_view stepName, int step) {
    // No separator stands between step and name: step 3 with "Find Egg" gives
    // "MissionDone:3Find_Egg".
    return fmt::format("MissionDone:{}{}", step, CheckForForbiddenChars(stepName));
}

std::string LevelUpKey(int level) { return fmt::format("LevelUp:Level{}", level); }
std::string AreaUnlockKey(int area) { return fmt::format("AreaUnlocked:Area{}", area); }
std::string RankUpKey(int rank) { return fmt::format("RankUp:Rank{}", rank); }
std::string EnemyChewedKey() { return "Enemy:Chewed"; }
std::string EnemyKilledKey(std::string_view enemyName) { return "Enemy:Killed:" + CheckForForbiddenChars(enemyName); }
std::string MergeKey(std::string_view itemName) { return "Merge:" + CheckForForbiddenChars(itemName); }

std::string UpgradeStatKey(ESwarmType swarmType, EUpgradeType upgradeType, int /*level*/) {
    // Every swarm type but `Leader` is reported as "Swarm", and "level" is fixed text at the end.
    return fmt::format("UpgradeStat:{}:{}level", swarmType == ESwarmType::Leader ? "Leader" : "Swarm",
                       EnumName(upgradeType));
}

std::string ResourceKey(EResource resource) {
    // `XP` and `DNA` are respelled; other resources use the enum's own name, so renaming a member
    // renames what is reported.
    if (resource == EResource::XP) return "Xp";
    return resource == EResource::DNA ? "Dna" : EnumName(resource);
}

std::string ResourceKey(ECurrencyType currencyType) {
    return currencyType == ECurrencyType::DNA ? "Dna" : EnumName(currencyType);
}

}  // namespace Common::ResourceKey::AnalyticKeys
