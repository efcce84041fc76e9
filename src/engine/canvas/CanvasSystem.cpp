/*
 * Once a frame the canvases are fitted and the layout controllers run, and on request the canvases
 * are sorted into layers for drawing and hit testing.
 */
#include "engine/canvas/CanvasSystem.h"

#include <ranges>
#include <tuple>

#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/Layout.h"

namespace Engine {

CanvasSystem::CanvasSystem() {
    Application::Current().Schedule(Phase::Layout, {this, &CanvasSystem::LayOut});
    Application::System<CanvasRenderer>();
}

void CanvasSystem::Add(LayoutController& controller) {
    int depth = 0;
    for (const Transform* above = controller.GetTransform().Parent(); above; above = above->Parent()) ++depth;
    // Goes after those of equal depth: a new 1 among 0, 1, 1, 2 lands before the 2. The depth is
    // counted just this once.
    _controllers.insert(std::ranges::upper_bound(_controllers, depth, {}, &Controller::depth), {&controller, depth});
}

void CanvasSystem::Remove(LayoutController& controller) {
    std::erase_if(_controllers, [&](const Controller& listed) { return listed.component == &controller; });
}

// Nothing is marked dirty: a controller is a few sums, and a rect that is given the values that it has does nothing.
void CanvasSystem::LayOut() {
    for (Canvas* canvas : _canvases) canvas->FitScreen();
    // Children measure first, since a parent's measure may rest on theirs; parents then arrange
    // first, since that sets the room their children have.
    for (const Controller& controller : std::views::reverse(_controllers)) controller.component->Measure();
    for (const Controller& controller : _controllers) controller.component->Arrange();
}

std::span<const CanvasSystem::Layer> CanvasSystem::SortLayers() {
    _layers.clear();
    for (const Canvas* canvas : _canvases) {
        const Canvas& root = canvas->RootCanvas();
        // Other nested canvases are painted in their parent's walk.
        if (&root != canvas && !(canvas->OverrideSorting() && root.IsActiveAndEnabled())) continue;
        _layers.push_back({canvas, root._renderMode, canvas->SortingOrder(), static_cast<int>(_layers.size())});
    }
    // This sort isn't stable, so age settles ties.
    std::ranges::sort(_layers, {}, [](const Layer& layer) { return std::tuple(layer.mode, layer.order, layer.age); });
    return _layers;
}

}  // namespace Engine
