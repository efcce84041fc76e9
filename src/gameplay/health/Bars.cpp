/*
 * Fills, places and separates bars and labels that stand in the world but must read well on the
 * screen. Overlaps are measured in pixels by projecting rects through the camera, and corrected by
 * moving the object along the camera's up axis. Place overwrites the position, so the corrections
 * have to come after it, and bounds handed to KeepClearOf describe the bar only as long as it has
 * not moved since.
 */
#include "gameplay/health/Bars.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

namespace Managements::Gameplay::Bars {

float Ratio(float currentValue, float maxValue) { return maxValue > 0 ? Math::Clamp01(currentValue / maxValue) : 1; }

void Fill(Engine::Image& image, float currentValue, float maxValue) {
    // A tween still running from an earlier change would otherwise go on writing the fill amount
    // over the new one.
    Engine::Tweens::Kill(image);
    if (currentValue >= maxValue) {
        image.SetFillAmount(1);
    } else {
        Engine::Tweens::Fill(image, Ratio(currentValue, maxValue), FILL_DURATION);
    }
}

void Place(Transform& bar, const Vec3& position, const Engine::Camera& camera) {
    bar.SetPosition(position);
    // Facing along the camera's forward axis, not towards its position, keeps the bar parallel to
    // the screen even near the edges.
    bar.SetRotation(Math::LookRotation(camera.GetTransform().Forward()));
}

namespace {

using Bounds = ScreenBounds;

/// Grows `bounds` by the screen rect of `rect`.
void AddRect(Bounds& bounds, const Engine::RectTransform& rect, const Engine::Camera& camera) {
    const Engine::Rect& area = rect.GetRect();
    // All four corners are needed, since a rect that is tilted in the view can have its extremes
    // at any of them.
    for (const Vec2& corner : {area.min, area.Max(), Vec2(area.min.x, area.Max().y), Vec2(area.Max().x, area.min.y)}) {
        const Vec2 point(camera.WorldToScreenPoint(rect.LocalToWorld() * Engine::Vec4(corner, 0, 1)));
        bounds = {glm::min(bounds.first, point), glm::max(bounds.second, point)};
    }
}

/// The screen bounds of the rects of `part` and of its active parts below. It walks the hierarchy in place: the boss
/// bar asks every frame, and a frame must not allocate.
void AddParts(Bounds& bounds, const Transform& part, const Engine::Camera& camera) {
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&part)) AddRect(bounds, *rect, camera);
    for (const Transform* child : part.Children()) {
        if (child->GetSceneObject().ActiveSelf()) AddParts(bounds, *child, camera);
    }
}

// Inverted bounds, so that the first point added replaces both ends. If no rect is added they stay
// inverted, and the overlap tests that use them find nothing to move.
Bounds Empty() { return {Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())}; }

/// Slides a placed object by that many pixels up the screen (down when negative), at its depth in the view.
void SlideOnScreen(Transform& placed, float pixels, const Engine::Camera& camera) {
    const float depth = camera.WorldToScreenPoint(placed.Position()).z;
    if (depth <= 0) return;
    placed.SetPosition(placed.Position() + camera.GetTransform().Up() * (pixels * camera.MetresPerPixel(depth)));
}

}  // namespace

void KeepBelowHud(Transform& bar, const Vec3& anchor, const Engine::Camera& camera) {
    const float height = static_cast<float>(Engine::Screen::Height());
    const float hudBottom = height * (1 - HUD_BAND);
    // When the anchor itself is above the line, the bar is left where it is. Screen y grows
    // upwards here: with a height of 1000 and a band of 0.1 the line is at 900, and a bar whose
    // top is at 930 slides down by 30.
    if (camera.WorldToScreenPoint(anchor).y > hudBottom) return;
    Bounds bounds = Empty();
    AddParts(bounds, bar, camera);
    const float overlap = bounds.second.y - hudBottom;
    if (overlap > 0) SlideOnScreen(bar, -overlap, camera);
}

ScreenBounds ScreenBoundsOf(const Transform& bar, const Engine::Camera& camera) {
    Bounds bounds = Empty();
    AddParts(bounds, bar, camera);
    return bounds;
}

void KeepClearOf(Transform& label, const ScreenBounds& bar, const Engine::Camera& camera) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&label);
    if (rect == nullptr || camera.WorldToScreenPoint(label.Position()).z <= 0) return;
    Bounds own = Empty();
    AddRect(own, *rect, camera);
    const bool overlaps =
        glm::all(glm::lessThan(own.first, bar.second)) && glm::all(glm::lessThan(bar.first, own.second));
    if (!overlaps) return;
    // Comparing the sums of the edges compares the centres without halving. For a label from 90 to
    // 110 and a bar from 100 to 140, 200 < 240 puts the label below, and it slides by 100 - 110 =
    // -10 until the edges touch, which no longer counts as an overlap.
    const bool isBelow = own.first.y + own.second.y < bar.first.y + bar.second.y;
    SlideOnScreen(label, isBelow ? bar.first.y - own.second.y : bar.second.y - own.first.y, camera);
}

}  // namespace Managements::Gameplay::Bars
