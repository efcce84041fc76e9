/*
 * Turns the sky, soft shadows and sorted quads into four-cornered squares, and draws them with
 * three shaders over one shared vertex layout. Each painting method selects its program, gathers
 * corners in `_corners` and ends in `Flush`, which uploads, draws and empties that list. Corners
 * must therefore arrive in fours, in the order of `SQUARE`, and with the right program in use.
 * Blending, depth test and culling are not touched here: the caller sets them first.
 */
#include "engine/render/EffectPainter.h"

#include "engine/render/Lighting.h"

namespace Engine {

namespace {

/// A cool tone, as of ground that only the sky lights.
constexpr Color SHADOW_COLOR{0.08f, 0.10f, 0.22f, 0.42f};
/// Marks a corner that has no picture, so that it needs no texture of its own.
constexpr Vec2 NO_PICTURE{-1};

constexpr const char* QUAD_VERTEX = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 worldToClip;
out vec2 uv;
out vec4 color;
void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = worldToClip * vec4(position, 1.0);
})";

// At uv.x = -1 the step is 1, so white replaces the texel and the corner's colour stands alone.
// From 0 upwards the step is 0 and the texel counts.
constexpr const char* PICTURE_PIXEL = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() { pixel = color * mix(texture(picture, uv), vec4(1.0), step(uv.x, -0.5)); })";

constexpr const char* SHADOW_PIXEL = R"(
in vec2 uv;
in vec4 color;
out vec4 pixel;
void main() {
    float inside = max(1.0 - dot(uv, uv), 0.0);
    pixel = color * inside * inside * (3.0 - 2.0 * inside);
})";

// With z equal to w the sky lies exactly on the far plane, so a less-or-equal depth test lets it
// through only where the depth is still at its cleared value of 1.
constexpr const char* SKY_VERTEX = R"(
layout(location = 0) in vec3 direction;
layout(location = 1) in vec2 corner;
out vec3 ray;
void main() {
    ray = direction;
    gl_Position = vec4(corner, 1.0, 1.0);
})";

constexpr const char* SKY_PIXEL = R"(
uniform vec3 sky, horizon, ground;
in vec3 ray;
out vec4 pixel;
void main() {
    float height = normalize(ray).y;
    pixel = vec4(mix(horizon, height > 0.0 ? sky : ground, smoothstep(0.0, 0.5, abs(height))), 1.0);
})";

// The first three corners run clockwise on screen, which matches the GL_CW front face of the
// opaque pass.
constexpr std::array<Vec2, 4> SQUARE{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

}  // namespace

EffectPainter::EffectPainter()
    : _sky(SKY_VERTEX, SKY_PIXEL),
      _shadow(QUAD_VERTEX, SHADOW_PIXEL),
      _picture(QUAD_VERTEX, PICTURE_PIXEL),
      _geometry(sizeof(Corner), {{3, GL_FLOAT, offsetof(Corner, position)},
                                 {2, GL_FLOAT, offsetof(Corner, uv)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Corner, color)}}) {}

void EffectPainter::PaintSky(const View& view) {
    const Lighting::Gradient colors = Lighting::Get().Sky();
    _sky.Use();
    _sky.Set("sky", colors.sky);
    _sky.Set("horizon", colors.equator);
    _sky.Set("ground", colors.ground);
    const Mat4 clipToWorld = glm::inverse(view.worldToClip);
    for (const Vec2& corner : SQUARE) {
        // Takes a corner of the far plane back to the world. The division by w undoes the
        // perspective, and subtracting the eye's position leaves a direction.
        const Vec4 far = clipToWorld * Vec4(corner, 1, 1);
        _corners.push_back({Vec3(far) / far.w - view.position, corner});
    }
    Flush();
}

void EffectPainter::PaintShadows(const DrawList& list) {
    _shadow.Use();
    _shadow.Set("worldToClip", list.view.worldToClip);
    for (const DrawList::Shadow& shadow : list.shadows) {
        const auto color = DrawList::Premultiply(SHADOW_COLOR.WithAlpha(SHADOW_COLOR.a * shadow.strength));
        for (const Vec2& corner : SQUARE) {
            _corners.push_back(
                {shadow.center + shadow.halfWidth * corner.x + shadow.halfLength * corner.y, corner, color});
        }
    }
    Flush();
}

void EffectPainter::PaintQuads(const DrawList& list, TextureAtlas& atlas) {
    _order.clear();
    for (const DrawList::Quad& quad : list.quads) {
        // Corners 0 and 3 lie opposite each other, so their sum is twice the centre. The factor 2
        // and the ignored camera position shift all quads alike and leave the order as it is.
        const float depth = glm::dot(quad.corners[0].position + quad.corners[3].position, list.view.forward);
        // Negated, the farthest comes first. The index breaks ties, so equal quads keep the order
        // of the list.
        _order.emplace_back(quad.sortingOrder, -depth, _order.size());
    }
    std::ranges::sort(_order);

    _picture.Use();
    _picture.Set("worldToClip", list.view.worldToClip);
    const Gl::Texture* texture = nullptr;
    const auto flush = [&] {
        if (texture != nullptr) texture->Bind();
        Flush();
    };
    for (const auto& [sortingOrder, depth, index] : _order) {
        const DrawList::Quad& quad = list.quads[index];
        Rect uv{NO_PICTURE, {}};
        if (quad.sprite != nullptr) {
            const TextureAtlas::Region& region = atlas.Find(*quad.sprite, 1);
            if (region.texture == nullptr) continue;
            // Only a change of texture ends a batch. Quads without a sprite join whichever batch
            // is open, as they ignore the texture.
            if (texture != nullptr && texture != region.texture) flush();
            texture = region.texture;
            uv = region.uv;
        }
        for (const Corner& corner : quad.corners) {
            _corners.push_back({corner.position, uv.min + corner.uv * uv.size, corner.color});
        }
    }
    flush();
}

void EffectPainter::Flush() {
    if (_corners.empty()) return;
    const std::size_t indexCount = _corners.size() / 4 * 6;
    while (_indices.size() < indexCount) {
        // The pattern only grows and is reused by later calls. With 6 indices present, the next
        // quad starts at corner 4 and adds 4, 5, 6, 6, 5, 7.
        const std::size_t first = _indices.size() / 6 * 4;
        for (const int corner : {0, 1, 2, 2, 1, 3}) _indices.push_back(first + corner);
    }
    _geometry.Upload<Corner>(_corners, {_indices.data(), indexCount});
    _geometry.Draw(0, indexCount);
    _corners.clear();
}

}  // namespace Engine
