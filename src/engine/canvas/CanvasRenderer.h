#pragma once

#include <memory>

#include "engine/core/Application.h"

namespace Engine {

class CanvasPainter;
struct View;

/// Draws the canvases whenever `Graphics` draws.
class CanvasRenderer final : public Subsystem {
public:
    CanvasRenderer();
    ~CanvasRenderer() override;
    void Shutdown() override;

private:
    void DrawInWorld(const View& view);
    void DrawOverlay();
    CanvasPainter& Painter();

    std::unique_ptr<CanvasPainter> _painter;  ///< Made by the first draw, since it needs the window.
};

}  // namespace Engine
