/*
 * Draws one model at many placements, culling each copy by itself. CalculateWorldBounds fills the
 * box of every copy as well as the box around them all, and Submit tests those stored boxes.
 * Submit therefore relies on WorldBounds having been called first, as Renderers::Collect does.
 */
#include "engine/render/ScatterRenderer.h"

#include "engine/render/DrawList.h"

namespace Engine {

void Codec<ScatterRenderer::Placement>::Read(const JsonReader& json, ScatterRenderer::Placement& placement) {
    std::array<float, 5> numbers{};
    if (!json.IsArray()) json.Expect("[x, y, z, yaw, scale]");
    json.Floats(numbers);
    placement = {{numbers[0], numbers[1], numbers[2]}, numbers[3], numbers[4]};
}

void ScatterRenderer::Describe(TypeBuilder<ScatterRenderer>& type) {
    type.Extends<Renderer>()
        .Field("model", &ScatterRenderer::_model)
        .Field("placements", &ScatterRenderer::_placements);
}

void ScatterRenderer::Submit(DrawList& list) const {
    if (!_model) return;
    const Look look = GetLook();
    // Goes by the boxes rather than the placements, so nothing is drawn before they have been
    // calculated.
    for (std::size_t i = 0; i < _copyBounds.size(); ++i) {
        if (!list.view.frustum.Intersects(_copyBounds[i])) continue;
        const Mat4 localToWorld = LocalToWorld(_placements[i]);
        for (const Model::Part& part : _model->Parts()) list.AddMesh(*part.mesh, localToWorld * part.transform, look);
    }
}

Bounds ScatterRenderer::CalculateWorldBounds() const {
    Bounds all;
    // With no model there are no boxes, which also keeps the loop from using a null model.
    _copyBounds.resize(_model ? _placements.size() : 0);
    for (std::size_t i = 0; i < _copyBounds.size(); ++i) {
        _copyBounds[i] = _model->GetBounds().Transformed(LocalToWorld(_placements[i]));
        all.Include(_copyBounds[i]);
    }
    return all;
}

Mat4 ScatterRenderer::LocalToWorld(const Placement& placement) const {
    const Quat turn = glm::angleAxis(glm::radians(placement.yaw), Math::UP);
    // The placement applies before the object's own transform, so the copies move, turn and scale
    // with the object.
    return GetTransform().LocalToWorld() * Math::Compose(placement.position, turn, Vec3(placement.scale));
}

}  // namespace Engine
