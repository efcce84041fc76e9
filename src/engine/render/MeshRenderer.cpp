/*
 * Puts a model's parts, a bare mesh and a soft ground shadow into the draw list. Rigid parts go in
 * with one matrix each, while skinned ones are posed first and go in with a matrix for each joint.
 * The bounds are widened to cover what drawing may add: the reach of a pose, and the shadow below.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"

namespace Engine {

namespace {

/// How far a clip may take a model beyond its bounds at rest, as a share of its longest side.
constexpr float POSE_MARGIN = 0.4f;
/// Just clear of the ground, which lies at 0, and of what is painted on it.
constexpr float SHADOW_HEIGHT = 0.025f;
/// A shadow's half-size for a body's full size; the outer part of it is faint.
constexpr float SHADOW_REACH = 0.62f;
/// The height at which a shadow has faded to half.
constexpr float SHADOW_HALF_HEIGHT = 1.5f;

}  // namespace

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Extends<Renderer>()
        .Field("model", &MeshRenderer::_model)
        .Field("mesh", &MeshRenderer::_mesh)
        .Field("castsShadow", &MeshRenderer::_castsShadow);
}

void MeshRenderer::SetModel(Ref<Model> model) {
    _model = model;
    InvalidateBounds();
}

void MeshRenderer::SetMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    InvalidateBounds();
}

// The bounds reach down to the ground only while there is a shadow, so they change with it.
void MeshRenderer::SetCastsShadow(bool casts) {
    _castsShadow = casts;
    InvalidateBounds();
}

void MeshRenderer::Submit(DrawList& list) const {
    const Mat4& localToWorld = GetTransform().LocalToWorld();
    const Look look = GetLook();
    if (_mesh) list.AddMesh(*_mesh, localToWorld, look);
    if (CastsShadow()) SubmitShadow(list, look.tint.a);
    if (!_model) return;
    for (const Model::Part& part : _model->Parts()) {
        // The bounds at rest do not tell where a pose takes a skinned part, so only rigid parts
        // are tested against the frustum one by one.
        if (part.mesh->IsSkinned()) {
            SubmitSkinned(list, *part.mesh, look);
        } else if (list.view.frustum.Intersects(part.bounds.Transformed(localToWorld))) {
            list.AddMesh(*part.mesh, localToWorld * part.transform, look);
        }
    }
}

Bounds MeshRenderer::CalculateWorldBounds() const {
    Bounds local = LocalBounds();
    if (local.IsEmpty()) return {};
    if (_model && _model->IsSkinned()) {
        const Vec3 size = local.Size();
        // Grown before the transform, so the margin scales with the object. A model of 1 by 2 by 1
        // grows by 0.8.
        local = local.Grown(POSE_MARGIN * std::max({size.x, size.y, size.z}));
    }
    Bounds world = local.Transformed(GetTransform().LocalToWorld());
    // A body high in the air may be out of view while its shadow is not, so the box is stretched
    // down to it.
    if (CastsShadow()) world.min.y = std::min(world.min.y, SHADOW_HEIGHT);
    return world;
}

Bounds MeshRenderer::LocalBounds() const {
    Bounds bounds = _model ? _model->GetBounds() : Bounds();
    if (_mesh) bounds.Include(_mesh->GetBounds());
    return bounds;
}

void MeshRenderer::SubmitSkinned(DrawList& list, const Mesh& mesh, const Look& look) const {
    const Skeleton& skeleton = _model->GetSkeleton();
    // The scratch buffers belong to the list and are overwritten by each skinned part. The poser
    // must start from the rest pose, as it changes the entries in place.
    list.scratchPose = skeleton.restPose;
    _poser(*_model, list.scratchPose);
    skeleton.Resolve(list.scratchPose, list.scratchMatrices, GetTransform().LocalToWorld());

    const std::span<Mat4> joints = list.AddBody(mesh, skeleton.joints.size(), GetTransform().Position(), look);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        // The inverse bind matrix takes a vertex from the bind pose into the joint's own space,
        // and the node's matrix takes it from there into the world. Resolve has already applied
        // the object's transform.
        joints[i] = list.scratchMatrices[skeleton.joints[i].node] * skeleton.joints[i].inverseBind;
    }
}

void MeshRenderer::SubmitShadow(DrawList& list, float opacity) const {
    const Transform& transform = GetTransform();
    const Bounds local = LocalBounds();
    const Vec3 center = transform.TransformPoint(local.Center());
    // A body whose centre is below the ground casts no shadow.
    if (center.y < 0) return;

    // These are half-sizes: a body 1 wide gets a shadow reaching 0.62 to each side of its centre.
    const Vec3 reach = local.Size() * transform.WorldScale() * SHADOW_REACH;
    const Vec3 heading = Math::Normalized(transform.Forward() * Vec3(1, 0, 1));
    // Measured at the object's origin, not its centre, so a body standing on the ground keeps the
    // full opacity. At a height of 1.5 half is left, at 3 a third.
    const float height = std::max(transform.Position().y, 0.0f);
    list.shadows.push_back({{center.x, SHADOW_HEIGHT, center.z},
                            glm::cross(Math::UP, heading) * reach.x,
                            heading * reach.z,
                            opacity / (1 + height / SHADOW_HALF_HEIGHT)});
}

}  // namespace Engine
