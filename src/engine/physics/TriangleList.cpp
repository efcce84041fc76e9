/*
 * Flattens indexed geometry into plain lists of corners; a model's list is the lists of its parts,
 * one after another.
 */
#include "engine/physics/TriangleList.h"

namespace Engine {

std::vector<Vec3> TriangleList(const Mesh& mesh, const Mat4& transform) {
    std::vector<Vec3> corners;
    corners.reserve(mesh.Triangles().size());
    for (const int index : mesh.Triangles()) corners.emplace_back(transform * Vec4(mesh.Vertices()[index], 1));
    return corners;
}

std::vector<Vec3> TriangleList(const Model& model, const Mat4& transform) {
    std::vector<Vec3> corners;
    for (const Model::Part& part : model.Parts()) {
        // The part's own transform acts first and the given one after it.
        const std::vector<Vec3> own = TriangleList(*part.mesh, transform * part.transform);
        corners.insert(corners.end(), own.begin(), own.end());
    }
    return corners;
}

}  // namespace Engine
