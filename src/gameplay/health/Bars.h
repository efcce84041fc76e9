#pragma once

#include "engine/Prelude.h"

namespace Engine {
class Camera;
class Image;
}  // namespace Engine

/// What the different kinds of bar have in common.
namespace Managements::Gameplay::Bars {

inline constexpr float FILL_DURATION = 0.3f;  ///< Seconds.
/// The share of the screen's height, from its top, that the HUD's profile and mission card take at most.
inline constexpr float HUD_BAND = 0.21f;

/// From 0 to 1.
float Ratio(float currentValue, float maxValue);

/// Glides to the new fill, but is full at once.
void Fill(Engine::Image& image, float currentValue, float maxValue);

/// Puts a bar at that point of the world, square to the camera's view.
void Place(Transform& bar, const Vec3& position, const Engine::Camera& camera);

/// Slides a placed bar down the camera's view until none of its parts reaches into the HUD's band, where it would be
/// drawn under the HUD. It stays where it is while `anchor`, the point that it is over, is itself under the HUD or
/// beyond the top of the screen.
void KeepBelowHud(Transform& bar, const Vec3& anchor, const Engine::Camera& camera);

/// The lowest and the highest point of the screen that something covers.
using ScreenBounds = std::pair<Vec2, Vec2>;

/// Of the rects of `bar` and of its active parts.
ScreenBounds ScreenBoundsOf(const Transform& bar, const Engine::Camera& camera);

/// Slides `label`, which faces the camera, up or down the camera's view, the least that keeps its own rect clear of
/// `bar`, the screen bounds of a bar: down when it starts below the bar's middle, else up.
void KeepClearOf(Transform& label, const ScreenBounds& bar, const Engine::Camera& camera);

}  // namespace Managements::Gameplay::Bars
