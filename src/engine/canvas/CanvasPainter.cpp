/*
 * Canvases become quads here: a walk over a canvas's graphics places each one on the screen, cuts
 * it into textured parts and adds them to a batch. `Paint` sets the matrix and the canvas scale
 * for a whole canvas, and `Visit` then sets `_plane` for one graphic, so the painting methods work
 * only after both. Images and letters meet in `PaintPart`, which maps a piece of an atlas region
 * onto that plane. Quads collect over any number of `Paint` calls until `Flush`.
 */
#include "engine/canvas/CanvasPainter.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/platform/Screen.h"

namespace Engine {

namespace {

int FillAxis(const Image& image) {
    return image.GetFillOrigin() == FillOrigin::Left || image.GetFillOrigin() == FillOrigin::Right ? 0 : 1;
}

/// The part of an image that is filled, in fractions of it.
Rect FilledPart(const Image& image) {
    const int axis = FillAxis(image);
    Rect part{Vec2(0), Vec2(1)};
    part.size[axis] = image.FillAmount();
    if (image.GetFillOrigin() == FillOrigin::Right || image.GetFillOrigin() == FillOrigin::Top) {
        // A fill of 0.25 from the right covers 0.75 to 1. From the left or the bottom, `min` stays
        // 0.
        part.min[axis] = 1 - image.FillAmount();
    }
    return part;
}

/// The next power of the root of two, so that something that swells is not rasterised anew in every frame.
float StepUp(float scale) { return std::exp2(std::ceil(2 * std::log2(scale)) / 2); }

}  // namespace

std::array<Vec4, 4> CanvasPainter::Plane::Corners(Vec2 low, Vec2 high) const {
    return {At(low), At({high.x, low.y}), At({low.x, high.y}), At(high)};
}

Vec2 CanvasPainter::Plane::Snapped(Vec2 point) const {
    return isOnPixelGrid ? glm::round(point * pixelsPerUnit) / pixelsPerUnit : point;
}

bool CanvasPainter::Plane::IsInSight() const {
    // A rect of 100 by 20 is tested with 50 more on every side.
    const float margin = std::max(size.x, size.y) / 2;  // Text may reach beyond its rect.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec4& corner : Corners(Vec2(-margin), size + margin)) {
        // Behind the eye the division by w would mirror the point, so one such corner drops the
        // whole graphic.
        if (corner.w <= 0) return false;
        low = glm::min(low, Vec2(corner) / corner.w);
        high = glm::max(high, Vec2(corner) / corner.w);
    }
    // The bounds of the corners are compared, not the quad itself, so a tilted graphic just past a
    // corner of the screen may still pass. Requiring a positive `pixelsPerUnit` also protects the
    // divisions and the logarithm that use it later.
    return pixelsPerUnit > 0 && high.x > 0 && high.y > 0 && low.x < Screen::Size().x && low.y < Screen::Size().y;
}

void CanvasPainter::Paint(const Canvas& canvas, const Mat4& worldToScreen) {
    _worldToScreen = worldToScreen;
    // The 0 keeps world canvases off the pixel grid, as the comparison in `PlaneOf` can't be below
    // 0, and selects the other branch in `TexelsPerUnit`.
    _canvasScale = canvas.GetRenderMode() == RenderMode::WorldSpace ? 0 : canvas.ScaleFactor();
    WalkGraphics(canvas, *this);
}

void CanvasPainter::Visit(const Graphic& graphic, const InheritedStyle& style) {
    const auto* image = Cast<const Image>(&graphic);
    const auto* label = Cast<const Label>(&graphic);
    if (graphic.Alpha() <= 0 || (image == nullptr && label == nullptr)) return;
    _plane = PlaneOf(graphic.GetRectTransform(), style);
    if (!_plane.IsInSight()) return;
    // An image's colour is multiplied in here. A label gets the bare tint, since its layers each
    // have a colour of their own.
    image != nullptr ? PaintImage(*image, style.tint * image->GetColor().ToVec4()) : PaintLabel(*label, style.tint);
}

CanvasPainter::Plane CanvasPainter::PlaneOf(const RectTransform& rect, const InheritedStyle& style) const {
    const Mat4& toWorld = rect.LocalToWorld();
    // The squash applies to world points. The two axes below are directions, so they take its
    // scale but not its shift.
    const Vec3 corner = rect.TransformPoint(Vec3(rect.GetRect().min, 0)) * style.squash + style.squashShift;
    Plane plane{_worldToScreen * Vec4(corner, 1), _worldToScreen * toWorld[0] * style.squash,
                _worldToScreen * toWorld[1] * style.squash, rect.GetRect().size};

    // Under perspective the scale varies over the rect, so it is taken at the middle, as the
    // derivative of x / w along each axis: (axis.x * w - x * axis.w) / w². With w = 1 and axis.w =
    // 0, that is just the axis's length.
    const Vec4 middle = plane.At(plane.size / 2.0f);
    const auto pixelsAlong = [&](const Vec4& axis) {
        return glm::length(Vec2(axis) * middle.w - Vec2(middle) * axis.w) / (middle.w * middle.w);
    };
    plane.pixelsPerUnit = std::max(pixelsAlong(plane.right), pixelsAlong(plane.up));
    // A canvas scale of 2 allows a total error of 0.0002. A squash of 0.95 makes both axes 1.9, an
    // error of 0.2, so a pressed button leaves the grid.
    plane.isOnPixelGrid =
        std::abs(plane.right.x - _canvasScale) + std::abs(plane.up.y - _canvasScale) < _canvasScale * 1e-4f;
    // Rounds to a whole pixel, and the extra 0.01 sends halves up even when float error leaves
    // them just short: 10.495 becomes 11. A w of 1 stays 1.
    if (plane.isOnPixelGrid) plane.origin = glm::floor(plane.origin + 0.51f);
    return plane;
}

float CanvasPainter::TexelsPerUnit() const {
    if (_canvasScale == 0) return StepUp(_plane.pixelsPerUnit);
    constexpr float overshoot = 1.2f;  // What pops in, or is punched, keeps the pixels that it has at rest.
    // With a canvas scale of 2, a graphic at 2.3 pixels per unit gives 1.15 / 1.2, which is raised
    // to 1, so the result stays 2. At 3 pixels per unit, 1.25 steps up to 1.414 and the result is
    // 2.83.
    return _canvasScale * StepUp(std::max(_plane.pixelsPerUnit / _canvasScale / overshoot, 1.0f));
}

void CanvasPainter::PaintImage(const Image& image, const Vec4& color) {
    // The sizes are divisors and dividends further on, and `PaintSliced` relies on a fill above 0
    // for its shrinking.
    if (image.FillAmount() <= 0 || _plane.size.x <= 0 || _plane.size.y <= 0) return;
    if (!image.GetSprite()) {
        const Rect part = FilledPart(image);
        const auto corners =
            _plane.Corners(_plane.Snapped(part.min * _plane.size), _plane.Snapped(part.Max() * _plane.size));
        _batch.Add(corners, Vec2(0), Vec2(0), {nullptr, color, 0, 1});
    } else if (image.GetSprite()->Border() == Vec4(0) || image.PreserveAspect()) {
        PaintWhole(image, color);
    } else {
        PaintSliced(image, color);
    }
}

void CanvasPainter::PaintWhole(const Image& image, const Vec4& color) {
    const Sprite& sprite = *image.GetSprite();
    const Vec2 stretch = _plane.size / sprite.Size();
    // A 50 by 50 sprite in a 200 by 100 rect stretches by (4, 2), so it fits at 2. With its aspect
    // preserved it becomes 100 by 100 with its corner at (50, 0). Otherwise it fills the rect, and
    // `fit` just sets the resolution asked of the atlas.
    const float fit = std::min(stretch.x, stretch.y);
    const Vec2 size = _plane.Snapped(image.PreserveAspect() ? sprite.Size() * fit : _plane.size);
    const Vec2 corner = _plane.Snapped((_plane.size - size) / 2.0f);
    const TextureAtlas::Region& region = _atlas.Find(sprite, fit * TexelsPerUnit());
    const Rect part = FilledPart(image);
    // The same fractions cut the region and the quad, so a partial fill crops the picture instead
    // of squeezing it.
    PaintPart(region, part.min, part.Max(), corner + part.min * size, corner + part.Max() * size,
              {region.texture, color});
}

void CanvasPainter::PaintSliced(const Image& image, const Vec4& color) {
    const Sprite& sprite = *image.GetSprite();
    const Vec2 lowBorder(sprite.Border().x, sprite.Border().y);
    const Vec2 highBorder(sprite.Border().z, sprite.Border().w);
    // How many times the two borders fit into the rect: borders of 20 and 20 in a width of 30 give
    // 0.75, which then caps the border scale so that they don't overlap. The 1e-3 avoids dividing
    // by zero on an axis without borders.
    const Vec2 room = _plane.size / glm::max(lowBorder + highBorder, 1e-3f);
    const float borderScale = std::min({image.BorderScale(), room.x, room.y});
    if (borderScale <= 0) return PaintWhole(image, color);
    const TextureAtlas::Region& region = _atlas.Find(sprite, borderScale * TexelsPerUnit());
    // Leaves before the region's texel counts are used as divisors.
    if (region.texture == nullptr) return;

    // The cuts lie between texels, and between pixels.
    const Vec2 texelsPerUnit = region.texels / sprite.Size();
    // Rounds to the nearest texel, with halves going down: 3.5 gives 3, 3.6 gives 4.
    const Vec2 lowTexels = glm::floor(lowBorder * texelsPerUnit + 0.49f);
    const Vec2 highTexels = glm::floor(highBorder * texelsPerUnit + 0.49f);
    // Derived from the rounded texels rather than the sprite's own border, so that the borders
    // keep their scale.
    Vec2 lowEdge = _plane.Snapped(lowTexels / texelsPerUnit * borderScale);
    Vec2 highEdge = _plane.Snapped(highTexels / texelsPerUnit * borderScale);

    const Vec2 whole = _plane.Snapped(_plane.size);
    const Rect part = FilledPart(image);
    Rect area{part.min * whole, part.size * whole};
    if (const int axis = FillAxis(image); part.size[axis] < 1 && area.size[axis] < lowEdge[axis] + highEdge[axis]) {
        // Too short for its two ends: it shrinks to a dot, which stays inside a rounded frame.
        const float shrink = area.size[axis] / (lowEdge[axis] + highEdge[axis]);
        // A bar of 100 by 20 with ends of 10 and 10, filled to 0.05, is 5 long. The shrink is
        // 0.25, so its height becomes 5, moved in by 7.5 to stay centred, and its ends become 2.5
        // each.
        area.min[1 - axis] += area.size[1 - axis] * (1 - shrink) / 2;
        area.size[1 - axis] *= shrink;
        lowEdge *= shrink;
        highEdge *= shrink;
    }

    const Vec2 inner = glm::min(area.min + lowEdge, area.Max());
    // The clamps keep the cuts in ascending order when rounding makes the edges overlap. A middle
    // that has no room left comes out empty, and `PaintPart` skips it.
    const std::array<Vec2, 4> cuts{area.min, inner, glm::max(area.Max() - highEdge, inner), area.Max()};
    // These span the whole sprite whatever the fill, so a partly filled bar keeps both its ends,
    // unlike in `PaintWhole`.
    const std::array<Vec2, 4> fractions{Vec2(0), lowTexels / region.texels, 1.0f - highTexels / region.texels, Vec2(1)};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            PaintPart(region, {fractions[x].x, fractions[y].y}, {fractions[x + 1].x, fractions[y + 1].y},
                      {cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}, {region.texture, color});
        }
    }
}

void CanvasPainter::PaintPart(const TextureAtlas::Region& region, Vec2 from, Vec2 to, Vec2 low, Vec2 high,
                              const QuadBatch::Paint& paint) {
    if (region.texture == nullptr || high.x <= low.x || high.y <= low.y) return;
    // Fractions count upwards but v counts downwards: a y of 0.25 reads at 0.75 of the region's uv
    // height.
    const auto uvAt = [&](Vec2 fraction) { return region.uv.min + region.uv.size * Vec2(fraction.x, 1 - fraction.y); };
    _batch.Add(_plane.Corners(low, high), uvAt(from), uvAt(to), paint);
}

void CanvasPainter::PaintLabel(const Label& label, const Vec4& tint) {
    const TextStyle& style = label.Style();
    const float alpha = tint.a * label.Alpha();
    // The layers beneath fade sooner, or they would darken the letters through which they show.
    const Vec4 beneath(Vec3(tint), alpha * alpha);
    // The shadow is cast by the outlined shape, so both layers beneath share this edge.
    const float outerEdge = style.weight + style.outline;
    if (style.shadowColor.a > 0) {
        PaintLetters(label,
                     {style.shadowColor.ToVec4() * beneath, outerEdge, style.shadowSoftness, style.shadowOffset});
    }
    if (style.outline > 0) PaintLetters(label, {style.outlineColor.ToVec4() * beneath, outerEdge});
    // Painted last, to lie on top. Only this layer passes a tag tint, so tags leave the shadow and
    // outline alone. The tint includes the label's alpha because a tag's colour replaces the
    // label's colour altogether.
    PaintLetters(label, {label.GetColor().ToVec4() * tint, style.weight}, Vec4(Vec3(tint), alpha));
}

void CanvasPainter::PaintLetters(const Label& label, const Stroke& stroke, std::optional<Vec4> tagTint) {
    const TextLayout& layout = label.LaidOut();
    const Font* font = layout.GetFont();
    if (font == nullptr) return;
    for (const TextLayout::Letter& letter : layout.Letters()) {
        const TextureAtlas::Region& region = _atlas.Find(*font, letter.code);
        // A letter without size would divide by zero in the ramp.
        if (region.texture == nullptr || letter.size <= 0) continue;

        // The edge is a ramp of one pixel, or of the softness, that many ems wide.
        const float ramp = std::max(1 / (letter.size * _plane.pixelsPerUnit), 2 * stroke.softness);
        // Gain and bias place the ramp's middle at the stroke's growth: with no growth, a value of
        // 0.5 gives 0.5 * gain + bias = 0.5. Growth raises the bias, up to 0, so that a value of 0
        // never comes out above 0.
        const float gain = 2 * Font::REACH / ramp;
        const float bias = std::min(0.5f + (stroke.growth - Font::REACH) / ramp, 0.0f);
        const Vec4 color = tagTint && letter.color ? letter.color->ToVec4() * *tagTint : stroke.color;

        // The margin that the ramp doesn't reach is trimmed from all four sides, in ems. Wide or
        // soft strokes need it all and trim nothing.
        const Vec2 unused(std::max(Font::REACH - stroke.growth - ramp, 0.0f));
        // Only the height is snapped, so lines sit on whole pixels while the layout's horizontal
        // spacing stays exact.
        const Vec2 origin = Vec2(letter.origin.x, _plane.Snapped(letter.origin).y) + stroke.offset * letter.size;
        PaintPart(region, unused / region.bounds.size, 1.0f - unused / region.bounds.size,
                  origin + (region.bounds.min + unused) * letter.size,
                  origin + (region.bounds.Max() - unused) * letter.size, {region.texture, color, gain, bias});
    }
}

}  // namespace Engine
