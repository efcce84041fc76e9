/*
 * Ties the names used in content to the members that hold a level's lighting and the list of
 * levels.
 */
#include "startup/levels/LevelConfigData.h"

namespace Services::Data::Level {

void LevelConfig::Describe(TypeBuilder<LevelConfig>& type) {
    // The strings are what content files are matched against, so renaming one means changing the
    // files too, while a member can be renamed freely.
    type.Field("LevelName", &LevelConfig::LevelName)
        .Field("AmbientMode", &LevelConfig::AmbientMode)
        .Field("AmbientColor", &LevelConfig::AmbientColor)
        .Field("SkyColor", &LevelConfig::SkyColor)
        .Field("EquatorColor", &LevelConfig::EquatorColor)
        .Field("GroundColor", &LevelConfig::GroundColor)
        .Field("SkyBoxMaterial", &LevelConfig::SkyBoxMaterial)
        .Field("IntensityMultiplier", &LevelConfig::IntensityMultiplier);
}

void LevelConfigData::Describe(TypeBuilder<LevelConfigData>& type) {
    type.Field("LevelsData", &LevelConfigData::_levelsData);
}

}  // namespace Services::Data::Level
