/*
 * Keeps the picture's size and safe area in one application-wide subsystem, and works out where a
 * picture of limited width lies on a surface.
 */
#include "engine/platform/Screen.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Application.h"

namespace Engine::Screen {

namespace {

struct Picture final : Subsystem {
    Vec2 size = DEFAULT_SIZE;
    Rect safeArea{Vec2(0), DEFAULT_SIZE};
};

Picture& State() { return Application::System<Picture>(); }

}  // namespace

Vec2 Size() { return State().size; }

void SetSize(int width, int height) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("The screen's width and height must be positive");
    State().size = Vec2(width, height);
    SetSafeArea({Vec2(0), Size()});
}

Rect SafeArea() { return State().safeArea; }
void SetSafeArea(const Rect& area) { State().safeArea = area; }

Rect FitPicture(int surfaceWidth, int surfaceHeight) {
    // A surface of 1000 by 800 allows a width of 600, which leaves a margin of 200. One of 540 by
    // 960 would allow 720, so the picture fills it.
    const int widest = static_cast<int>(std::lround(static_cast<float>(surfaceHeight) * WIDEST_ASPECT));
    const int width = std::min(surfaceWidth, widest);
    const int margin = (surfaceWidth - width) / 2;
    return {Vec2(margin, 0), Vec2(width, surfaceHeight)};
}

}  // namespace Engine::Screen
