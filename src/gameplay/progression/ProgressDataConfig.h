#pragma once

#include <string>
#include <vector>

#include "gameplay/progression/RewardInfo.h"

namespace Services::Data {

struct LevelInfo {
    static void Describe(TypeBuilder<LevelInfo>& type);

    std::string levelTitle;
    int progressNeeded = 0;       ///< The experience that it takes to pass this level.
    Data::RewardInfo RewardInfo;  ///< For reaching it.
};

/// The player's levels, from the first on.
class ProgressDataConfig final : public Asset {
public:
    static constexpr std::string_view ASSET_NAME = "ProgressDataConfig";

    static void Describe(TypeBuilder<ProgressDataConfig>& type);

    const std::vector<LevelInfo>& GetLevelInfo() const { return _levelValues; }
    /// The total experience at which each level is passed.
    std::vector<int> GetCumulativeLevelValues() const;
    std::vector<int> LevelValues() const { return GetCumulativeLevelValues(); }
    std::vector<std::string> GetLevelTitles() const;
    std::vector<std::string> LevelTitles() const { return GetLevelTitles(); }

private:
    std::vector<LevelInfo> _levelValues;
};

}  // namespace Services::Data
