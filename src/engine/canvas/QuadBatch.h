#pragma once

#include <array>
#include <vector>

#include "engine/render/Gl.h"

namespace Engine {

/// Collects textured quads, and draws them in order with one call for each change of texture.
class QuadBatch {
public:
    /// A texel t is drawn as clamp(t * gain + bias) * color. That one cheap formula serves a picture (1, 0), a plain
    /// colour (0, 1), and any edge of a letter's distance field, so they all share a draw call.
    struct Paint {
        const Gl::Texture* texture = nullptr;  ///< Any will do where the gain is 0.
        Vec4 color;                            ///< With straight alpha.
        float gain = 1;
        float bias = 0;
    };

    QuadBatch();

    /// The corners are homogeneous screen points: bottom left, bottom right, top left, top right.
    void Add(const std::array<Vec4, 4>& corners, Vec2 uvBottomLeft, Vec2 uvTopRight, const Paint& paint);
    void Flush();

private:
    struct Vertex {
        Vec4 position;
        Vec2 uv;
        Vec2 gainAndBias;
        glm::u8vec4 color;
    };

    struct Run {
        const Gl::Texture* texture;
        std::size_t quads;
    };

    Gl::Program _program;
    Gl::Geometry _geometry;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

}  // namespace Engine
