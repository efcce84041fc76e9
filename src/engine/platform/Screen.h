#pragma once

#include "engine/core/Math.h"

/// The game's picture, in pixels. Screen points are relative to it, from its bottom left. It needs no window.
namespace Engine::Screen {

inline constexpr Vec2 DEFAULT_SIZE{540, 960};
/// Width over height. A wider window shows the picture in its middle.
inline constexpr float WIDEST_ASPECT = 3.0f / 4;

Vec2 Size();
inline int Width() { return static_cast<int>(Size().x); }
inline int Height() { return static_cast<int>(Size().y); }
inline float Aspect() { return Size().x / Size().y; }
/// Also makes the whole picture safe again. Throws unless both are positive.
void SetSize(int width, int height);

/// The part that no notch or rounded corner hides.
Rect SafeArea();
void SetSafeArea(const Rect& area);

/// Where the picture lies on a surface of that size, in whole pixels.
Rect FitPicture(int surfaceWidth, int surfaceHeight);

}  // namespace Engine::Screen
