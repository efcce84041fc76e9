#pragma once

#include <optional>
#include <vector>

#include "engine/scene/RectTransform.h"
#include "ui/indicators/IndicatorWorld.h"

namespace UI::Indicator {

using Engine::Rect;

/// Starts the arrows around the leader, and keeps their signs readable: two arrows that point the same way have their
/// signs apart, and no sign covers the leader or the cargo meter of the HUD.
class IndicatorManager final : public Component, public ISetuppable {
public:
    static void Describe(TypeBuilder<IndicatorManager>& type) {
        type.Field("indicators", &IndicatorManager::_indicators);
    }

    void Initialize(IServiceProvider& services) override;
    void Setup() override;

    /// Where a sign of the arrows is drawn on the screen, in pixels; none while its arrow is hidden.
    std::optional<Rect> SignRect(const IndicatorWorld& indicator) const;

private:
    void ArrangeSigns();
    /// The leader and the cargo meter, on the screen.
    void FindObstacles();

    std::vector<Ref<IndicatorWorld>> _indicators;
    std::vector<std::vector<Ref<Engine::RectTransform>>> _signParts;  ///< The graphics of each arrow's sign.
    std::vector<Rect> _taken;  ///< What this frame's signs must keep off, on the screen.
    IUpdateTask* _updateTask = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
    Ref<SceneObject> _hud;
    Ref<Engine::RectTransform> _cargoMeter;
    float _meterSearchTimer = 0;
};

}  // namespace UI::Indicator
