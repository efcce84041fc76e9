/*
 * Keeps the last registered canvas and an input flag, and switches the time scale. RegisterCanvas
 * has to run before GetRayCaster, which looks the raycaster up on that canvas at each call.
 */
#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "frame/contracts/IUserInterfaceService.h"

namespace Services::Core::App {

class UserInterfaceService final : public Object, public Abstraction::IUserInterfaceService {
public:
    Ref<Engine::Canvas> ScreenCanvas() const override { return _screenCanvas; }
    bool DisableInput() const override { return _isInputDisabled; }
    void SetDisableInput(bool isDisabled) override { _isInputDisabled = isDisabled; }
    Ref<Engine::GraphicRaycaster> GetRayCaster() const override {
        return _screenCanvas->GetComponent<Engine::GraphicRaycaster>();
    }
    void RegisterCanvas(Ref<Engine::Canvas> canvas) override { _screenCanvas = canvas; }
    // Freezes are not counted: after two of them, one UnfreezeTime sets the scale to 1.
    void FreezeTime() override { Time::SetTimeScale(0); }
    void UnfreezeTime() override { Time::SetTimeScale(1); }

private:
    Ref<Engine::Canvas> _screenCanvas;
    bool _isInputDisabled = false;
};

}  // namespace Services::Core::App
