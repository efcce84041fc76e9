/*
 * Holds the list of levels as an asset, each with the name of its scene and its lighting, and
 * shows it to others through ILevelsConfig.
 */
#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "startup/levels/ILevel.h"

namespace Services::Data::Level {

enum class AmbientMode { Color, Trilight, Skybox };

/// A level's scene and its lighting.
struct LevelConfig {
    static void Describe(TypeBuilder<LevelConfig>& type);

    std::string LevelName;
    // Qualified because the member has the same name as its type, and hides it within the struct.
    Level::AmbientMode AmbientMode = Level::AmbientMode::Color;
    Color AmbientColor;
    Color SkyColor;
    Color EquatorColor;
    Color GroundColor;
    Ref<Engine::Material> SkyBoxMaterial;
    float IntensityMultiplier = 1;  ///< Of the light from the skybox.
};

class LevelConfigData final : public Asset, public Abstraction::Level::ILevelsConfig {
public:
    static void Describe(TypeBuilder<LevelConfigData>& type);

    // A view into the asset's own vector, valid only while the asset lives.
    std::span<const LevelConfig> LevelsData() const override { return _levelsData; }

private:
    std::vector<LevelConfig> _levelsData;
};

}  // namespace Services::Data::Level
