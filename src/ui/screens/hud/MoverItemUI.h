#pragma once

#include "engine/canvas/Label.h"
#include "frame/Prelude.h"
#include "frame/contracts/IAudioEffect.h"

namespace UI::Screen::HUD {

/// One flight, in screen points.
struct MovementData {
    int Weight = 0;  ///< The amount.
    Vec3 TargetPosition;
    Vec3 StartPosition;
    Vec3 MiddleOfScreen;
    Ref<Transform> Parent;
};

/// A pooled icon that flies to its resource's counter, on unscaled time, and announces its landing.
class MoverItemUI : public Component {
public:
    static void Describe(TypeBuilder<MoverItemUI>& type);

    /// Only the first call counts.
    void Initialize(IServiceProvider& services);
    /// Starts the flight.
    void SetData(const MovementData& data);

protected:
    virtual void Move() { FlyToTarget(0); }
    void FlyToTarget(float delay);
    void OnComplete();

    MovementData _movementData;

private:
    void PlaySound();

    Ref<Engine::Label> _wightText;
    float _duration = 1;  ///< Seconds.
    EResource _resourceType = EResource::None;

    Vec3 _startScale;
    bool _isInitialized = false;
    IEvent* _event = nullptr;
    Services::Abstraction::Audio::IAudioEffect* _audioEffect = nullptr;
};

/// Swells in the middle of the screen before it flies.
class DnaMoverItemUI final : public MoverItemUI {
public:
    static void Describe(TypeBuilder<DnaMoverItemUI>& type) { type.Extends<MoverItemUI>(); }

private:
    void Move() override;
    void Leave();
};

}  // namespace UI::Screen::HUD
