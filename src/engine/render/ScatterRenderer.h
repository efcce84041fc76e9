#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a model many times, without an object for each copy. Only the copies in view are drawn.
class ScatterRenderer final : public Renderer {
public:
    /// Relative to the object. Content spells it `[x, y, z, yaw, scale]`.
    struct Placement {
        Vec3 position;
        float yaw = 0;
        float scale = 1;
    };

    static void Describe(TypeBuilder<ScatterRenderer>& type);

    void Submit(DrawList& list) const override;

private:
    Bounds CalculateWorldBounds() const override;
    Mat4 LocalToWorld(const Placement& placement) const;

    Ref<Model> _model;
    std::vector<Placement> _placements;
    mutable std::vector<Bounds> _copyBounds;  ///< In the world; calculated along with the bounds of them all.
};

template <>
struct Codec<ScatterRenderer::Placement> : PlainCodec<ScatterRenderer::Placement> {
    static void Read(const JsonReader& json, ScatterRenderer::Placement& placement);
};

}  // namespace Engine
