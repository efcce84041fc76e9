/*
 * Merges the meshes of a frame's props into one vertex and one index array, already moved into
 * world space, then uploads them once and draws them in two ranges. Paint appends the matt props
 * first and the glossy ones after them, so that each shader program gets one unbroken run of
 * indices. Append writes at the running counts and advances them.
 */
#include "engine/render/PropPainter.h"

namespace Engine {

PropPainter::PropPainter()
    : _geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, paint)},
                                 {4, GL_FLOAT, offsetof(Vertex, normalAndGloss)}}) {}

void PropPainter::Paint(const DrawList& list) {
    _vertexCount = _indexCount = 0;
    for (const DrawList::Prop& prop : list.props) {
        if (!prop.mesh->IsGlossy()) Append(prop);
    }
    // Marks where the glossy indices begin; it must be read between the two loops.
    const std::size_t mattIndices = _indexCount;
    for (const DrawList::Prop& prop : list.props) {
        if (prop.mesh->IsGlossy()) Append(prop);
    }

    _geometry.Upload<Vertex>({_vertices.data(), _vertexCount}, {_indices.data(), _indexCount});
    MeshShaders::Use(_matt, list.view);
    _geometry.Draw(0, mattIndices);
    MeshShaders::Use(_glossy, list.view);
    _geometry.Draw(mattIndices, _indexCount - mattIndices);
}

void PropPainter::Append(const DrawList::Prop& prop) {
    const Mesh& mesh = *prop.mesh;
    const std::size_t count = mesh.Vertices().size();
    // Both arrays grow before any pointer into them is taken, since growing can move their
    // storage.
    if (_vertices.size() < _vertexCount + count) _vertices.resize(_vertexCount + count);
    if (_indices.size() < _indexCount + mesh.Triangles().size()) _indices.resize(_indexCount + mesh.Triangles().size());

    std::uint32_t* index = _indices.data() + _indexCount;
    // Mesh corners count from 0, so they are shifted past the vertices already there: after 24
    // vertices, corner 3 becomes 27.
    for (const int corner : mesh.Triangles()) *index++ = _vertexCount + corner;

    const Vec3 x = prop.localToWorld[0];
    const Vec3 y = prop.localToWorld[1];
    const Vec3 z = prop.localToWorld[2];
    const Vec3 origin = prop.localToWorld[3];
    const Vec3* position = mesh.Vertices().data();
    const Vec3* normal = mesh.Normals().data();
    const Engine::Paint* paint = mesh.Paints().data();
    for (Vertex& vertex : std::span(_vertices).subspan(_vertexCount, count)) {
        vertex.position = origin + x * position->x + y * position->y + z * position->z;
        vertex.paint = paint->ColorAndGlow();
        // A normal is a direction, so unlike the position it leaves out the origin.
        vertex.normalAndGloss = {x * normal->x + y * normal->y + z * normal->z, paint->GlossShare()};
        ++position, ++normal, ++paint;
    }
    _vertexCount += count;
    _indexCount += mesh.Triangles().size();
}

}  // namespace Engine
