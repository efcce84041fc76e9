#pragma once

#include "engine/render/Renderer.h"
#include "frame/Prelude.h"
#include "frame/contracts/IIndicatorTarget.h"

namespace Managements::Gameplay::Indicator {

using Services::Abstraction::Indicator::IIndicatorTarget;

/// Announces when the renderer on its object comes into view and leaves it, from `Initialize` on.
class IndicatorTargetByMesh final : public Component, public IIndicatorTarget, public IInitializable {
public:
    static void Describe(TypeBuilder<IndicatorTargetByMesh>& type) {
        type.Field("targetPosition", &IndicatorTargetByMesh::_targetPosition);
    }

    void Initialize(IServiceProvider& services) override {
        _event = services.GetService<IEvent>();
        // It may be in view already. The arrows listen from the second step of the start on.
        services.GetService<ITaskRunner>()->DoNextFrame({this, &IndicatorTargetByMesh::AnnounceIfInView});
    }

    bool IsVisible() const override { return _isVisible; }
    Vec3 IndicatorPosition() const override { return _targetPosition->Position(); }

    void OnBecameVisible() override { Announce(true); }
    void OnBecameInvisible() override { Announce(false); }

private:
    void AnnounceIfInView() {
        if (GetComponent<Engine::Renderer>()->IsVisible()) Announce(true);
    }

    void Announce(bool isVisible) {
        if (_event == nullptr) return;
        _isVisible = isVisible;
        BroadcastEvent(_event, EEventType::OnIndicatorTargetStateChange, Ref<IIndicatorTarget>(this));
    }

    Ref<Transform> _targetPosition;
    bool _isVisible = false;
    IEvent* _event = nullptr;
};

}  // namespace Managements::Gameplay::Indicator
