#pragma once

#include "engine/Prelude.h"

namespace Engine {
class Canvas;
class GraphicRaycaster;
}  // namespace Engine

namespace Services::Abstraction {

class IUserInterfaceService {
public:
    virtual ~IUserInterfaceService() = default;

    virtual Ref<Engine::Canvas> ScreenCanvas() const = 0;
    /// While it is set, the leader ignores steering.
    virtual bool DisableInput() const = 0;
    virtual void SetDisableInput(bool isDisabled) = 0;
    /// The screen canvas's.
    virtual Ref<Engine::GraphicRaycaster> GetRayCaster() const = 0;
    virtual void RegisterCanvas(Ref<Engine::Canvas> canvas) = 0;
    virtual void FreezeTime() = 0;
    virtual void UnfreezeTime() = 0;
};

}  // namespace Services::Abstraction
