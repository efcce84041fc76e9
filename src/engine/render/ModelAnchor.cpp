/*
 * Looks up a node's rest matrix once, on waking, and turns its position into the space of the
 * object's parent.
 */
#include "engine/render/ModelAnchor.h"

#include "engine/render/MeshRenderer.h"

namespace Engine {

void ModelAnchor::Describe(TypeBuilder<ModelAnchor>& type) { type.Field("node", &ModelAnchor::_node); }

void ModelAnchor::Awake() {
    const std::string& name = _node.empty() ? Name() : _node;
    const Ref<Transform> parent = GetTransform().Parent();
    const Ref<MeshRenderer> renderer = parent ? parent->GetComponentInParent<MeshRenderer>() : nullptr;
    const auto node = renderer && renderer->GetModel() ? renderer->GetModel()->FindNode(name) : std::nullopt;
    if (!node) return Log::Error("{}: no model above it has a node \"{}\"", GetSceneObject().Path(), name);

    // By local placements alone, since a body may wake while it is scaled to nothing.
    Mat4 parentToModel;
    // Each step up multiplies on the left, so the product leads from the parent's space to the
    // renderer's. If the parent holds the renderer, there are no steps.
    for (const Transform* step = parent; step != &renderer->GetTransform(); step = step->Parent()) {
        parentToModel = Math::Compose(step->LocalPosition(), step->LocalRotation(), step->LocalScale()) * parentToModel;
    }
    // Column 3 is the node's position; its rotation and scale are not taken over.
    GetTransform().SetLocalPosition(glm::inverse(parentToModel) * (*node)[3]);
}

}  // namespace Engine
