#include "gameplay/progression/ProgressDataConfig.h"

#include "gameplay/progression/SaturatingSum.h"

namespace Services::Data {

void LevelInfo::Describe(TypeBuilder<LevelInfo>& type) {
    type.Field("levelTitle", &LevelInfo::levelTitle)
        .Field("progressNeeded", &LevelInfo::progressNeeded)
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
