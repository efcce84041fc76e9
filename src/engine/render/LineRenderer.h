#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Shows a band through a list of points, lying level like a mark on the ground.
/// With a sprite it is a row of that picture, whose right side points along the line.
class LineRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    const std::vector<Vec3>& Positions() const { return _positions; }
    void SetPositions(std::span<const Vec3> positions);
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    void SetPositionCount(int count);
    void SetPosition(int index, const Vec3& position);

    /// Otherwise the points are relative to its object.
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool useWorldSpace);
    /// Whether the last point joins the first.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// In world units.
    float Width() const { return _width; }
    void SetWidth(float width);

    Color StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    Color EndColor() const { return _endColor; }
    void SetEndColor(const Color& color) { _endColor = color; }

    void Submit(DrawList& list) const override;

private:
    Bounds CalculateWorldBounds() const override;
    /// In the world. The index wraps round.
    Vec3 Point(std::size_t index) const;

    std::vector<Vec3> _positions;
    bool _useWorldSpace = true;
    bool _loop = false;
    float _width = 0.1f;
    Color _startColor;
    Color _endColor;
    Ref<Sprite> _sprite;
    float _tileLength = 0;   ///< Of one picture or dash, in units; 0 stretches one over the whole line.
    float _gapLength = 0;    ///< Left empty after each.
    float _scrollSpeed = 0;  ///< Units a second at which they run towards the last point.
};

}  // namespace Engine
