#pragma once

#include <span>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/core/Application.h"

namespace Engine {

class LayoutController;

/// Knows the live canvases and layout controllers, and lays them out once a frame.
class CanvasSystem final : public Subsystem {
public:
    /// A canvas that is drawn and hit as one: a root, or one that overrides sorting.
    struct Layer {
        const Canvas* canvas;
        RenderMode mode;
        int order;
        int age;
    };

    static CanvasSystem& Get() { return Application::System<CanvasSystem>(); }
    CanvasSystem();

    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Add(LayoutController& controller);
    void Remove(LayoutController& controller);

    void LayOut();

    /// From back to front. Valid until the next call.
    std::span<const Layer> SortLayers();

private:
    struct Controller {
        LayoutController* component;
        int depth;
    };

    std::vector<Canvas*> _canvases;
    std::vector<Controller> _controllers;  ///< Parents before their children.
    std::vector<Layer> _layers;
};

}  // namespace Engine
