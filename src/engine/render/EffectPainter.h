#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/TextureAtlas.h"

namespace Engine {

/// Draws what is not a mesh: the sky, shadows, and the quads of lines, sprites and particles.
class EffectPainter {
public:
    EffectPainter();

    /// Wherever nothing has been drawn.
    void PaintSky(const View& view);
    void PaintShadows(const DrawList& list);
    /// By sorting order, and within one from the back to the front.
    void PaintQuads(const DrawList& list, TextureAtlas& atlas);

private:
    using Corner = DrawList::Corner;

    /// Draws the corners gathered so far, four to a quad.
    void Flush();

    Gl::Program _sky;
    Gl::Program _shadow;
    Gl::Program _picture;
    Gl::Geometry _geometry;
    std::vector<Corner> _corners;
    std::vector<std::uint32_t> _indices;
    std::vector<std::tuple<int, float, std::size_t>> _order;
};

}  // namespace Engine
