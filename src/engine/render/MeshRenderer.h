#pragma once

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a model, a bare mesh, or both.
class MeshRenderer final : public Renderer {
public:
    /// Changes the model's rest pose, one entry for each node, into the pose of the moment.
    using Poser = Delegate<void(const Model&, std::vector<NodePose>&)>;

    static void Describe(TypeBuilder<MeshRenderer>& type);

    Ref<Model> GetModel() const { return _model; }
    void SetModel(Ref<Model> model);
    Ref<Mesh> GetMesh() const { return _mesh; }
    void SetMesh(Ref<Mesh> mesh);

    /// Whether a soft shadow lies on the ground under it. Unless told, only a skinned model has one.
    bool CastsShadow() const { return _castsShadow.value_or(_model && _model->IsSkinned()); }
    void SetCastsShadow(bool casts);

    /// It is asked only when a skinned model is drawn.
    void SetPoser(Poser poser) { _poser = std::move(poser); }

    void Submit(DrawList& list) const override;

private:
    Bounds CalculateWorldBounds() const override;
    Bounds LocalBounds() const;
    void SubmitSkinned(DrawList& list, const Mesh& mesh, const Look& look) const;
    void SubmitShadow(DrawList& list, float opacity) const;

    Ref<Model> _model;
    Ref<Mesh> _mesh;
    std::optional<bool> _castsShadow;
    Poser _poser;
};

}  // namespace Engine
