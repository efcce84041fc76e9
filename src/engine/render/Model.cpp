/*
 * Decodes .glb assets through ReadModel, and keeps the result for lookups by name.
 */
#include "engine/render/Model.h"

#include "engine/render/ModelReader.h"

namespace Engine {

void Model::Describe(TypeBuilder<Model>& type) {
    type.DecodedFrom({".glb"}, [](std::string bytes, std::string_view) { return ReadModel(bytes); });
}

Model::Model(std::vector<Part> parts, Skeleton skeleton, std::vector<SkeletalClip> clips)
    : _parts(std::move(parts)), _skeleton(std::move(skeleton)), _clips(std::move(clips)) {
    for (const Part& part : _parts) _bounds.Include(part.bounds);
}

// The pointer leads into the model's own clips, so it must not outlive the model. Of clips with
// the same name, the first wins.
const SkeletalClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &SkeletalClip::name);
    return found != _clips.end() ? &*found : nullptr;
}

std::optional<Mat4> Model::FindNode(std::string_view name) const {
    const int node = _skeleton.FindNode(name);
    if (node < 0) return std::nullopt;
    std::vector<Mat4> matrices;
    // Resolves the whole skeleton on each call, so keep the result rather than ask every frame.
    _skeleton.Resolve(_skeleton.restPose, matrices);
    return matrices[node];
}

}  // namespace Engine
