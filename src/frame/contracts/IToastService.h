#pragma once

#include <string_view>

#include "engine/Prelude.h"

namespace Engine {
class Canvas;
}

namespace UI {
class Toast;
}

namespace Services::Abstraction {

/// Short messages to the player, one at a time.
class IToastService {
public:
    static constexpr float USUAL_DURATION = 1.5f;

    virtual ~IToastService() = default;

    virtual void RegisterTemplate(Ref<UI::Toast> toastTemplate) = 0;
    virtual void RegisterCanvas(Ref<Engine::Canvas> canvas) = 0;
    /// For that many unscaled seconds.
    virtual void ShowToast(std::string_view message, float duration) = 0;
};

}  // namespace Services::Abstraction
