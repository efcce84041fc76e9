#include "engine/render/Lighting.h"

#include "engine/render/ShaderProperties.h"

namespace Engine {

Lighting::Gradient Lighting::AmbientLight() const {
    if (AmbientMode == Ambient::Flat) return {AmbientColor.ToVec4(), AmbientColor.ToVec4(), AmbientColor.ToVec4()};
    if (AmbientMode == Ambient::Trilight) return {SkyColor.ToVec4(), EquatorColor.ToVec4(), GroundColor.ToVec4()};

    // A surface sees half of the sky, not one point of it; and full intensity leaves room for the sun.
    const Gradient sky = Sky();
    const float share = 0.85f * AmbientIntensity / 2;
    return {(sky.sky + sky.equator) * share, (sky.equator + (sky.sky + sky.ground) / 2.0f) * share,
            (sky.ground + sky.equator) * share};
}

Lighting::Gradient Lighting::Sky() const {
    using namespace ShaderProperties;
    const PropertyBlock& colors = Skybox ? *Skybox : Shader::Find(Shader::SKY)->defaults;
    return {colors.GetColor(SKY_COLOR).ToVec4(), colors.GetColor(HORIZON_COLOR).ToVec4(),
            colors.GetColor(GROUND_COLOR).ToVec4()};
}

}  // namespace Engine
