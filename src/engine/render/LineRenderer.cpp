/*
 * Lays a band of flat quads along the points, placed by distance travelled from the first point.
 * Submit adds up the segments, settles how far apart the tiles lie, then walks the segments again
 * and cuts each tile where a segment ends. Point gives it the corners in world space and wraps the
 * index, which is what closes a loop. Setters that move an edge of the band invalidate the bounds
 * that CalculateWorldBounds works out.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

namespace Engine {

namespace {

// Lower limit for a tile and for the whole line, in world units. It keeps the period above zero,
// so the divisions by it in Submit hold and the loop over tiles ends.
constexpr float SHORTEST_TILE = 0.01f;

/// The level direction to the left of travel; zero if the points coincide.
Vec3 LeftOf(const Vec3& from, const Vec3& to) { return Math::Normalized(glm::cross(to - from, Math::UP)); }

}  // namespace

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Extends<Renderer>()
        .Field("positions", &LineRenderer::_positions)
        .Field("useWorldSpace", &LineRenderer::_useWorldSpace)
        .Field("loop", &LineRenderer::_loop)
        .Field("width", &LineRenderer::Width, &LineRenderer::SetWidth)
        .Field("startColor", &LineRenderer::_startColor)
        .Field("endColor", &LineRenderer::_endColor)
        .Field("sprite", &LineRenderer::_sprite)
        .Field("tileLength", &LineRenderer::_tileLength)
        .Field("gapLength", &LineRenderer::_gapLength)
        .Field("scrollSpeed", &LineRenderer::_scrollSpeed);
}

void LineRenderer::SetPositions(std::span<const Vec3> positions) {
    _positions.assign(positions.begin(), positions.end());
    InvalidateBounds();
}

void LineRenderer::SetPositionCount(int count) {
    _positions.resize(count);
    InvalidateBounds();
}

// The index must lie below the current count, so set the count first; `at` throws
// `std::out_of_range` for any other, a negative one included.
void LineRenderer::SetPosition(int index, const Vec3& position) {
    _positions.at(index) = position;
    InvalidateBounds();
}

// The stored numbers stay as they are and are only read differently, so the line may jump and its
// bounds with it.
void LineRenderer::SetUseWorldSpace(bool useWorldSpace) {
    _useWorldSpace = useWorldSpace;
    InvalidateBounds();
}

void LineRenderer::SetWidth(float width) {
    _width = width;
    InvalidateBounds();
}

void LineRenderer::Submit(DrawList& list) const {
    if (_positions.size() < 2) return;
    // Four points make three segments, or four in a loop, where the last runs from point 3 to
    // point 4, which wraps to 0.
    const std::size_t segments = _positions.size() - (_loop ? 0 : 1);
    float length = 0;
    for (std::size_t i = 0; i < segments; ++i) length += glm::distance(Point(i), Point(i + 1));
    if (length < SHORTEST_TILE) return;

    const float tile = _tileLength >= SHORTEST_TILE ? _tileLength : length;
    float period = tile + std::max(_gapLength, 0.0f);
    // Taken before a loop adjusts the period, so that picture and gap shrink or stretch together.
    // With a tile of 1 and a gap of 0.5, the period is 1.5 and two thirds of it are filled; a loop
    // of length 10 rounds 6.67 periods to 7, each about 1.43 long.
    const float filled = tile / period;
    if (_loop) period = length / std::max(std::round(length / period), 1.0f);  // So that the ends meet.
    const auto shift = static_cast<float>(std::fmod(Time::Now() * _scrollSpeed, period));
    const Vec4 tint = GetLook().tint.ToVec4();

    float start = 0;
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec3 from = Point(i);
        const Vec3 to = Point(i + 1);
        const float end = start + glm::distance(from, to);
        const Vec3 left = LeftOf(from, to);
        // At a joint both neighbours add the same two directions, so their quads share an edge and
        // leave no crack. At an open end the segment's own direction is used. Adding the size
        // before subtracting 1 keeps the unsigned index from falling below zero.
        const Vec3 leftAtStart =
            Math::Normalized(left + (_loop || i > 0 ? LeftOf(Point(i + _positions.size() - 1), from) : left));
        const Vec3 leftAtEnd = Math::Normalized(left + (_loop || i + 1 < segments ? LeftOf(to, Point(i + 2)) : left));

        // One quad for each tile's share of this segment.
        for (auto n = static_cast<int>(std::floor((start - shift) / period));; ++n) {
            // The first n can be -1, for a tile that began before this segment. With period 1.5,
            // two thirds filled, and shift 1, tile -1 runs from -0.5 to 0.5, and only 0 to 0.5 is
            // drawn, with u from 0.5 to 1.
            const float tileStart = shift + static_cast<float>(n) * period;
            if (tileStart >= end) break;
            const std::array span{std::max(tileStart, start), std::min(tileStart + period * filled, end)};
            // Only the gap falls in this segment. A segment of no length also ends here or at the
            // break, so the division by `end - start` below never meets zero.
            if (span[1] <= span[0]) continue;

            DrawList::Quad& quad = list.quads.emplace_back(DrawList::Quad{{}, _sprite, SortingOrder()});
            for (std::size_t edge = 0; edge < 2; ++edge) {
                const float at = span[edge];
                const Vec3 middle = Math::Lerp(from, to, (at - start) / (end - start));
                // The exact comparison works because the span copies `start` or `end` unchanged
                // when it cuts a tile there. Cuts inside the segment stay square to it.
                const Vec3 side = (at == start ? leftAtStart : at == end ? leftAtEnd : left) * (_width / 2);
                // Measured from the uncut tile, so the picture carries on across a corner into the
                // next segment's quad.
                const float u = (at - tileStart) / (period * filled);
                const Vec4 shade = Math::Lerp(_startColor.ToVec4(), _endColor.ToVec4(), at / length) * tint;
                const auto color = DrawList::Premultiply(Color::FromVec4(shade));
                quad.corners[2 * edge] = {middle - side, {u, 1}, color};
                quad.corners[2 * edge + 1] = {middle + side, {u, 0}, color};
            }
        }
        start = end;
    }
}

Bounds LineRenderer::CalculateWorldBounds() const {
    Bounds bounds;
    for (const Vec3& position : _positions) bounds.Include(position);
    // The width is in world units, so it is added after the transform and does not scale with the
    // object. A loop's closing segment needs no more room, as it joins two points already
    // included.
    return (_useWorldSpace ? bounds : bounds.Transformed(GetTransform().LocalToWorld())).Grown(_width / 2);
}

Vec3 LineRenderer::Point(std::size_t index) const {
    const Vec3& position = _positions[index % _positions.size()];
    return _useWorldSpace ? position : GetTransform().TransformPoint(position);
}

}  // namespace Engine
