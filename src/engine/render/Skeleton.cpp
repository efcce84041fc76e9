/*
 * Samples keyframed clips into poses, blends poses, and turns a pose into matrices. A pose holds
 * one entry for each node, in the skeleton's order, and its transforms are relative to the parent
 * until Resolve chains them together. Sample writes only the channels that have tracks, so the
 * caller must fill the pose beforehand.
 */
#include "engine/render/Skeleton.h"

namespace Engine {

namespace {

/// By the short way round. Keys lie so close together that the uneven pace of a straight blend does not show.
Quat Blend(const Quat& from, const Quat& to, float share) {
    // A quaternion and its negative are the same rotation, so a negative dot product flips `to`
    // onto the nearer side.
    return glm::normalize(from * (1 - share) + to * (glm::dot(from, to) < 0 ? -share : share));
}

// The quaternion's constructor takes w first, while tracks store it last.
Quat ToRotation(const Vec4& value) { return {value.w, value.x, value.y, value.z}; }

}  // namespace

void NodePose::BlendTowards(const NodePose& other, float share) {
    position = Math::Lerp(position, other.position, share);
    rotation = Blend(rotation, other.rotation, share);
    scale = Math::Lerp(scale, other.scale, share);
}

int Skeleton::FindNode(std::string_view name) const {
    const auto found = std::ranges::find(nodes, name, &Node::name);
    return found != nodes.end() ? static_cast<int>(found - nodes.begin()) : -1;
}

void Skeleton::Resolve(std::span<const NodePose> pose, std::vector<Mat4>& matrices, const Mat4& root) const {
    matrices.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Mat4 local = Math::Compose(pose[i].position, pose[i].rotation, pose[i].scale);
        // Parents come earlier in the list, so the parent's matrix is already finished here.
        matrices[i] = (nodes[i].parent < 0 ? root : matrices[nodes[i].parent]) * local;
    }
}

void SkeletalClip::Sample(float seconds, std::span<NodePose> pose) const {
    for (const Track& track : tracks) {
        // The first key later than `seconds`. With keys at 0, 1 and 2, a time of 1.25 gives 2, so
        // it blends keys 1 and 2 with a share of 0.25.
        const std::size_t after =
            std::upper_bound(track.times.begin(), track.times.end(), seconds) - track.times.begin();
        const std::size_t from = after > 0 ? after - 1 : 0;
        const std::size_t to = std::min(after, track.times.size() - 1);
        const float gap = track.times[to] - track.times[from];
        // Before the first key and from the last one on, both indices are the same; the gap is
        // then 0 and that key's value holds.
        const float share = gap > 0 ? (seconds - track.times[from]) / gap : 0;

        NodePose& node = pose[track.node];
        if (track.channel == Channel::Rotation) {
            node.rotation = Blend(ToRotation(track.values[from]), ToRotation(track.values[to]), share);
        } else {
            Vec3& value = track.channel == Channel::Position ? node.position : node.scale;
            value = Math::Lerp(track.values[from], track.values[to], share);
        }
    }
}

}  // namespace Engine
