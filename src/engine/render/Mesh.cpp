/*
 * Checks the vertex lists against each other and fills in what was left out. Both ways of making a
 * mesh with data, from content and from lists in code, pass through Complete, which validates
 * before it calculates anything.
 */
#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Field("vertices", &Mesh::_vertices).Field("triangles", &Mesh::_triangles);
}

void Mesh::OnLoaded() { Complete(); }

Mesh::Mesh(Data data)
    : _vertices(std::move(data.vertices)),
      _triangles(std::move(data.triangles)),
      _normals(std::move(data.normals)),
      _paints(std::move(data.paints)),
      _influences(std::move(data.influences)) {
    Complete();
}

void Mesh::Complete() {
    const std::size_t count = _vertices.size();
    if (_triangles.size() % 3 != 0) throw std::invalid_argument("a triangle lacks a corner");
    for (const int index : _triangles) {
        // The cast turns a negative index into a huge one, so this single comparison catches both
        // ends of the range.
        if (static_cast<std::size_t>(index) >= count) throw std::invalid_argument("a triangle names a missing vertex");
    }
    for (const std::size_t size : {_normals.size(), _paints.size(), _influences.size()}) {
        if (size != 0 && size != count) throw std::invalid_argument("the vertex lists differ in length");
    }

    if (_normals.empty()) CalculateNormals();
    // An empty list becomes default paints; one that was given already has this length and stays
    // as it is.
    _paints.resize(count);
    for (const Vec3& vertex : _vertices) _bounds.Include(vertex);
    _isGlossy = std::ranges::any_of(_paints, [](const Paint& paint) { return paint.gloss > 0; });
}

void Mesh::CalculateNormals() {
    _normals.resize(_vertices.size());
    for (std::size_t i = 0; i < _triangles.size(); i += 3) {
        const Vec3& first = _vertices[_triangles[i]];
        // Left unnormalized on purpose of weight: its length is twice the triangle's area, so
        // larger triangles pull a shared vertex's normal harder. Legs of 2 and 3 at a right angle
        // count 6, legs of 1 and 1 count 1.
        const Vec3 facing = glm::cross(_vertices[_triangles[i + 1]] - first, _vertices[_triangles[i + 2]] - first);
        for (std::size_t corner = i; corner < i + 3; ++corner) _normals[_triangles[corner]] += facing;
    }
    for (Vec3& normal : _normals) normal = Math::Normalized(normal);
}

}  // namespace Engine
