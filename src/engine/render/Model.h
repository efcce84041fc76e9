#pragma once

#include <memory>
#include <optional>

#include "engine/render/Mesh.h"
#include "engine/render/Skeleton.h"

namespace Engine {

/// The meshes, nodes and clips of a .glb file, in the game's coordinates.
class Model final : public Asset {
public:
    /// A mesh and its place in the model at rest.
    struct Part {
        std::shared_ptr<Mesh> mesh;
        Mat4 transform;
        Bounds bounds;  ///< In the model's space.
    };

    static void Describe(TypeBuilder<Model>& type);

    Model(std::vector<Part> parts, Skeleton skeleton, std::vector<SkeletalClip> clips);

    const std::vector<Part>& Parts() const { return _parts; }
    /// At rest.
    const Bounds& GetBounds() const { return _bounds; }
    const Skeleton& GetSkeleton() const { return _skeleton; }
    bool IsSkinned() const { return !_skeleton.joints.empty(); }

    const std::vector<SkeletalClip>& Clips() const { return _clips; }
    /// Null if there is none.
    const SkeletalClip* FindClip(std::string_view name) const;
    /// The node-to-model matrix of the node of that name, at rest.
    std::optional<Mat4> FindNode(std::string_view name) const;

private:
    std::vector<Part> _parts;
    Skeleton _skeleton;
    std::vector<SkeletalClip> _clips;
    Bounds _bounds;
};

}  // namespace Engine
