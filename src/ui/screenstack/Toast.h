#pragma once

#include "engine/canvas/Label.h"
#include "frame/contracts/IToastService.h"

namespace UI {

/// A pooled message that fades in, stays and fades out, on unscaled time.
class Toast final : public Component {
public:
    static void Describe(TypeBuilder<Toast>& type);

    void SetData(std::string_view context, float duration);
    void Despawn();

private:
    void HideToast();

    Ref<Engine::Label> _text;
    Ref<Engine::CanvasGroup> _canvasGroup;
    Ref<Engine::RectTransform> _root;
    float _duration = 0;  ///< For which it stays fully visible.
};

namespace Screen {

class ToastService final : public Object, public Services::Abstraction::IToastService {
public:
    void RegisterTemplate(Ref<Toast> toastTemplate) override { _notificationPopupTemplate = toastTemplate; }
    void RegisterCanvas(Ref<Engine::Canvas> canvas) override { _toastCanvas = canvas; }
    void ShowToast(std::string_view message, float duration) override;

private:
    Ref<Engine::Canvas> _toastCanvas;
    Ref<Toast> _notificationPopupTemplate;
    Ref<Toast> _currentNotification;  ///< On the screen, or the last that was.
};

}  // namespace Screen

}  // namespace UI
