#include "gameplay/progression/ProgressDataConfig.h"

#include "gameplay/progression/SaturatingSum.h"

namespace Services::Data {

namespace {

/// Experience for one level: far beyond what the campaign's levels need, and short enough that the totals of a long
/// table still fit an int, where a sum that saturates would be a level never reached.
constexpr int MOST_PROGRESS = 1'000'000;

}  // namespace

void LevelInfo::Describe(TypeBuilder<LevelInfo>& type) {
    type.Field("levelTitle", &LevelInfo::levelTitle)
        .Field("progressNeeded", &LevelInfo::progressNeeded, 1, MOST_PROGRESS)
        .Field("RewardInfo", &LevelInfo::RewardInfo);
}

void ProgressDataConfig::Describe(TypeBuilder<ProgressDataConfig>& type) {
    type.Field("_levelValues", &ProgressDataConfig::_levelValues);
}

std::vector<int> ProgressDataConfig::GetCumulativeLevelValues() const {
    std::vector<int> totals;
    totals.reserve(_levelValues.size());
    for (const LevelInfo& level : _levelValues) {
        totals.push_back(SaturatingSum(totals.empty() ? 0 : totals.back(), level.progressNeeded));
    }
    return totals;
}

std::vector<std::string> ProgressDataConfig::GetLevelTitles() const {
    std::vector<std::string> titles;
    titles.reserve(_levelValues.size());
    for (const LevelInfo& level : _levelValues) titles.push_back(level.levelTitle);
    return titles;
}

}  // namespace Services::Data
