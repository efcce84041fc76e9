/*
 * Gathers what one frame draws. Reset comes first, because AddBody measures depth along the view
 * that it stores. AddMesh sends plain meshes to the props and others to the bodies, whose joints
 * lie one after another in a shared array.
 */
#include "engine/render/DrawList.h"

namespace Engine {

std::array<std::uint8_t, 4> DrawList::Premultiply(const Color& color, float additive) {
    const Vec4 straight = glm::clamp(color.ToVec4(), 0.0f, 1.0f);
    // White with an alpha of 0.5 gives 128 in all four bytes. With `additive` at 1 the last byte
    // becomes 0, so nothing behind is covered. The 0.5 rounds to the nearest.
    const glm::u8vec4 bytes = Vec4(Vec3(straight), 1 - Math::Clamp01(additive)) * (straight.a * 255) + 0.5f;
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

void DrawList::Reset(const View& newView) {
    view = newView;
    props.clear();
    bodies.clear();
    joints.clear();
    shadows.clear();
    quads.clear();
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& localToWorld, const Look& look) {
    if (look.IsPlain()) {
        props.push_back({&mesh, localToWorld});
    } else {
        // A skinned mesh without a pose gets the same matrix for each joint that its vertices may
        // name.
        const std::size_t jointCount = mesh.IsSkinned() ? Skeleton::MAX_JOINTS : 1;
        std::ranges::fill(AddBody(mesh, jointCount, localToWorld[3], look), localToWorld);
    }
}

std::span<Mat4> DrawList::AddBody(const Mesh& mesh, std::size_t jointCount, const Vec3& position, const Look& look) {
    bodies.push_back({&mesh, look, joints.size(), jointCount, glm::dot(position - view.position, view.forward)});
    joints.resize(joints.size() + jointCount);
    // The span points into `joints`, so it must be filled before another body is added, which may
    // move the array.
    return std::span(joints).last(jointCount);
}

void DrawList::AddPicture(const Sprite* sprite, const Vec3& center, const Vec3& right, const Vec3& up,
                          std::array<std::uint8_t, 4> color, int sortingOrder) {
    quads.push_back({{{{center - right - up, {0, 1}, color},
                       {center - right + up, {0, 0}, color},
                       {center + right - up, {1, 1}, color},
                       {center + right + up, {1, 0}, color}}},
                     sprite,
                     sortingOrder});
}

}  // namespace Engine
