#pragma once

#include "engine/core/Application.h"
#include "engine/render/Material.h"

namespace Engine {

/// The light of the world: one sun over an ambient light. It starts as a sunny day.
class Lighting final : public Subsystem {
public:
    enum class Ambient {
        Flat,      ///< `AmbientColor` from all sides.
        Trilight,  ///< `SkyColor` from above, `EquatorColor` from the sides, `GroundColor` from below.
        Skybox,    ///< The colours of `Skybox`, times `AmbientIntensity`.
    };

    /// A colour for each of above, around and below.
    struct Gradient {
        Vec3 sky;
        Vec3 equator;
        Vec3 ground;
    };

    static Lighting& Get() { return Application::System<Lighting>(); }

    /// The ambient light that the settings add up to.
    Gradient AmbientLight() const;
    /// The colours of `Skybox`, or of the sky shader as it comes if there is none.
    Gradient Sky() const;

    Ambient AmbientMode = Ambient::Trilight;
    Color AmbientColor{0.64f, 0.67f, 0.76f};
    Color SkyColor{0.66f, 0.71f, 0.82f};
    Color EquatorColor{0.64f, 0.64f, 0.76f};
    Color GroundColor{0.58f, 0.52f, 0.54f};
    float AmbientIntensity = 1;
    Ref<Material> Skybox;  ///< With the sky shader. Without one, the camera's background shows.

    Vec3 TowardsSun{-0.50f, 0.80f, -0.33f};
    Color SunColor{0.36f, 0.29f, 0.15f};  ///< What it adds to the ambient light.
};

}  // namespace Engine
