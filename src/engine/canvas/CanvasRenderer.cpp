/*
 * Canvases are drawn in two passes that `Graphics` calls: depth-tested world canvases once per
 * view, then the screen canvases and the remaining world canvases as an overlay. Both go through
 * the layers from back to front, feed one shared painter and flush it at the end.
 */
#include "engine/canvas/CanvasRenderer.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"

namespace Engine {

namespace {

Mat4 WorldToScreen(const Mat4& worldToClip) {
    // Scales and shifts by half the screen: at a width of 1920, clip x from -1 to 1 becomes 0 to
    // 1920. The division by w is left to the painter.
    const Vec3 half(Screen::Size() / 2.0f, 0);
    return Math::Compose(half, Quat(), half + Math::FORWARD) * worldToClip;
}

}  // namespace

CanvasRenderer::CanvasRenderer() {
    Graphics::Get().DrawingInWorld.Add({this, &CanvasRenderer::DrawInWorld});
    Graphics::Get().DrawingOverlay.Add({this, &CanvasRenderer::DrawOverlay});
}

// Defined here because `unique_ptr` needs the complete `CanvasPainter` to delete it.
CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::Shutdown() { _painter.reset(); }

CanvasPainter& CanvasRenderer::Painter() {
    if (!_painter) _painter = std::make_unique<CanvasPainter>();
    return *_painter;
}

void CanvasRenderer::DrawInWorld(const View& view) {
    const Mat4 worldToScreen = WorldToScreen(view.worldToClip);
    for (const CanvasSystem::Layer& layer : CanvasSystem::Get().SortLayers()) {
        if (layer.mode == RenderMode::WorldSpace && layer.canvas->IsDepthTested()) {
            Painter().Paint(*layer.canvas, worldToScreen);
        }
    }
    Painter().Flush();
}

// What nothing in the world hides is drawn here too: it shares the screens' draw call, and is not multisampled.
void CanvasRenderer::DrawOverlay() {
    const Camera* camera = Camera::Main();
    const Mat4 worldToScreen = camera != nullptr ? WorldToScreen(camera->WorldToClip()) : Mat4();
    // Screen canvases use world units as pixels, with their depth flattened to 0.
    const Mat4 flatten = Math::Compose(Vec3(0), Quat(), {1, 1, 0});
    for (const CanvasSystem::Layer& layer : CanvasSystem::Get().SortLayers()) {
        if (layer.mode != RenderMode::WorldSpace) {
            Painter().Paint(*layer.canvas, flatten);
        } else if (camera != nullptr && !layer.canvas->IsDepthTested()) {
            Painter().Paint(*layer.canvas, worldToScreen);
        }
    }
    Painter().Flush();
}

}  // namespace Engine
