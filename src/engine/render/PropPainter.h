#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/MeshShaders.h"

namespace Engine {

/// Draws all the props of a frame in two calls, the matt and the glossy. It merges them anew each frame: a view holds
/// few copies each of many small meshes, and moving their vertices costs far less than drawing them.
class PropPainter {
public:
    PropPainter();

    void Paint(const DrawList& list);

private:
    struct Vertex {
        Vec3 position;
        std::array<std::uint8_t, 4> paint;
        Vec4 normalAndGloss;
    };

    void Append(const DrawList::Prop& prop);

    Gl::Program _matt = MeshShaders::MattProps();
    Gl::Program _glossy = MeshShaders::GlossyProps();
    Gl::Geometry _geometry;
    // These only grow; the counts say how much of them this frame uses.
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::size_t _vertexCount = 0;
    std::size_t _indexCount = 0;
};

}  // namespace Engine
