/*
 * Gathers quads into one vertex and one index list, and draws them through a single shader
 * program. Adding a quad also extends the current run or opens a new one when the texture changes;
 * flushing uploads both lists once, draws the runs in the order they were added, and empties
 * everything for the next round.
 */
#include "engine/canvas/QuadBatch.h"

#include "engine/platform/Screen.h"

namespace Engine {

namespace {

constexpr std::size_t INDICES_PER_QUAD = 6;

// Positions come multiplied by their w, so w is subtracted where a flat point would subtract 1. On
// a screen 1000 wide, point 500 with w 2 arrives as 1000 and gives 1000 * 2 / 1000 - 2 = 0, the
// middle. The tint leaves with its colour multiplied by alpha.
constexpr std::string_view VERTEX_SHADER = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec2 gainAndBias;
layout(location = 3) in vec4 color;
uniform vec2 screenSize;
out vec2 texel;
flat out vec2 ramp;
flat out vec4 tint;

void main() {
    gl_Position = vec4(position.xy * 2.0 / screenSize - position.w, position.zw);
    texel = uv;
    ramp = gainAndBias;
    tint = vec4(color.rgb * color.a, color.a);
})";

constexpr std::string_view FRAGMENT_SHADER = R"(
uniform highp sampler2D atlas;
in vec2 texel;
flat in vec2 ramp;
flat in vec4 tint;
out vec4 pixel;

void main() {
    pixel = clamp(texture(atlas, texel) * ramp.x + ramp.y, 0.0, 1.0) * tint;
})";

}  // namespace

QuadBatch::QuadBatch()
    : _program(VERTEX_SHADER, FRAGMENT_SHADER),
      _geometry(sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, position)},
                                 {2, GL_FLOAT, offsetof(Vertex, uv)},
                                 {2, GL_FLOAT, offsetof(Vertex, gainAndBias)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}}) {
    constexpr std::size_t quadsInABusyFrame = 2048;
    _vertices.reserve(4 * quadsInABusyFrame);
    _indices.reserve(INDICES_PER_QUAD * quadsInABusyFrame);
}

void QuadBatch::Add(const std::array<Vec4, 4>& corners, Vec2 uvBottomLeft, Vec2 uvTopRight, const Paint& paint) {
    // A quad without a texture joins any run, and a run that has none yet adopts the first that
    // comes. Textures A, none, A, B thus make two runs, of three quads and one.
    const bool changesTexture = !_runs.empty() && paint.texture != nullptr && _runs.back().texture != nullptr &&
                                paint.texture != _runs.back().texture;
    if (_runs.empty() || changesTexture) _runs.push_back({nullptr, 0});
    if (paint.texture != nullptr) _runs.back().texture = paint.texture;
    ++_runs.back().quads;

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Two triangles that share the edge from bottom right to top left.
    for (const std::uint32_t corner : {0, 1, 2, 2, 1, 3}) _indices.push_back(first + corner);
    // Adding a half rounds to the nearest byte, where the conversion alone would cut off.
    const glm::u8vec4 color(glm::clamp(paint.color, 0.0f, 1.0f) * 255.0f + 0.5f);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Odd corners are the right ones, and the last two the top ones.
        const Vec2 uv(i % 2 == 0 ? uvBottomLeft.x : uvTopRight.x, i < 2 ? uvBottomLeft.y : uvTopRight.y);
        _vertices.push_back({corners[i], uv, {paint.gain, paint.bias}, color});
    }
}

void QuadBatch::Flush() {
    if (_runs.empty()) return;
    _program.Use();
    _program.Set("screenSize", Screen::Size());
    _geometry.Upload<Vertex>(_vertices, _indices);
    std::size_t first = 0;
    for (const Run& run : _runs) {
        run.texture != nullptr ? run.texture->Bind() : glBindTexture(GL_TEXTURE_2D, 0);
        _geometry.Draw(first, run.quads * INDICES_PER_QUAD);
        // Runs lie back to back in the index list, so each starts where the one before it ended.
        first += run.quads * INDICES_PER_QUAD;
    }
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

}  // namespace Engine
