#pragma once

#include "engine/canvas/CanvasWalk.h"
#include "engine/canvas/QuadBatch.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureAtlas.h"

namespace Engine {

class Image;
class Label;

/// Turns the graphics of canvases into quads.
class CanvasPainter {
public:
    /// `worldToScreen` gives homogeneous screen points.
    void Paint(const Canvas& canvas, const Mat4& worldToScreen);
    void Flush() { _batch.Flush(); }

    // For `WalkGraphics`.
    static bool Wants(const InheritedStyle& style) { return style.tint.a > 0; }
    void Visit(const Graphic& graphic, const InheritedStyle& style);

private:
    /// Where the graphic being painted lies on the screen. Its own points are measured from its rect's bottom left.
    struct Plane {
        Vec4 origin;
        Vec4 right;
        Vec4 up;
        Vec2 size;
        float pixelsPerUnit = 0;
        bool isOnPixelGrid = false;  ///< Upright and at rest, so that its edges can lie between pixels.

        Vec4 At(Vec2 point) const { return origin + right * point.x + up * point.y; }
        std::array<Vec4, 4> Corners(Vec2 low, Vec2 high) const;
        Vec2 Snapped(Vec2 point) const;
        bool IsInSight() const;
    };

    /// One layer of a label's letters. Lengths are in ems.
    struct Stroke {
        Vec4 color;
        float growth = 0;
        float softness = 0;
        Vec2 offset;
    };

    Plane PlaneOf(const RectTransform& rect, const InheritedStyle& style) const;
    float TexelsPerUnit() const;

    void PaintImage(const Image& image, const Vec4& color);
    void PaintWhole(const Image& image, const Vec4& color);
    void PaintSliced(const Image& image, const Vec4& color);
    /// `from` and `to` are fractions of the region, from its bottom left.
    void PaintPart(const TextureAtlas::Region& region, Vec2 from, Vec2 to, Vec2 low, Vec2 high,
                   const QuadBatch::Paint& paint);

    void PaintLabel(const Label& label, const Vec4& tint);
    /// Letters that a tag colours take that colour times `tagTint`, if there is one.
    void PaintLetters(const Label& label, const Stroke& stroke, std::optional<Vec4> tagTint = std::nullopt);

    QuadBatch _batch;
    TextureAtlas& _atlas = Graphics::Get().Atlas();
    Mat4 _worldToScreen;
    float _canvasScale = 0;  ///< 0 in the world.
    Plane _plane;
};

}  // namespace Engine
