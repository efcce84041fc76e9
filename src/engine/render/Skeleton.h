#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

/// Where a node of a model is, relative to its parent.
struct NodePose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    /// Goes that share of the way to `other`.
    void BlendTowards(const NodePose& other, float share);
};

/// The tree of a model's nodes, and which of them move its skin.
struct Skeleton {
    struct Node {
        std::string name;
        int parent = -1;  ///< Always an earlier node.
    };
    struct Joint {
        int node = 0;
        Mat4 inverseBind;
    };

    static constexpr int MAX_JOINTS = 32;

    std::vector<Node> nodes;
    std::vector<NodePose> restPose;  ///< One for each node.
    std::vector<Joint> joints;

    /// -1 if there is none.
    int FindNode(std::string_view name) const;
    /// The matrix of each node in that pose, with the whole model placed by `root`.
    void Resolve(std::span<const NodePose> pose, std::vector<Mat4>& matrices, const Mat4& root = Mat4()) const;
};

/// A named movement of a model's nodes.
struct SkeletalClip {
    enum class Channel { Position, Rotation, Scale };

    struct Track {
        int node = 0;
        Channel channel = Channel::Position;
        std::vector<float> times;  ///< Rising, and never empty.
        std::vector<Vec4> values;  ///< A rotation is x, y, z, w.
    };

    std::string name;
    float length = 0;  ///< Seconds.
    std::vector<Track> tracks;

    /// Overwrites what it keys, and leaves the rest of the pose as it is.
    void Sample(float seconds, std::span<NodePose> pose) const;
};

}  // namespace Engine
