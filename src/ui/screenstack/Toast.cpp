/*
 * Shows one pooled message at a time. Each tween's completion starts the next step: fade in, wait
 * and fade out, return to the pool. The service needs its canvas and template registered before
 * the first message.
 */
#include "ui/screenstack/Toast.h"

#include "engine/animation/Tween.h"
#include "engine/scene/ViewPool.h"

namespace UI {

namespace Tweens = Engine::Tweens;

namespace {

constexpr float FADE_SECONDS = 0.3f;

}  // namespace

void Toast::Describe(TypeBuilder<Toast>& type) {
    type.Field("_text", &Toast::_text).Field("_canvasGroup", &Toast::_canvasGroup).Field("_root", &Toast::_root);
}

void Toast::SetData(std::string_view context, float duration) {
    _root->SetAnchoredPosition(Vec2(0));
    _duration = duration;
    _text->SetText(context);
    // A reused toast may still carry a tween from its previous message.
    Tweens::Kill(*_canvasGroup);
    _canvasGroup->SetAlpha(0);
    Tweens::Fade(*_canvasGroup, 1, FADE_SECONDS).SetUnscaledTime().OnComplete({this, &Toast::HideToast});
}

void Toast::HideToast() {
    Tweens::Fade(*_canvasGroup, 0, FADE_SECONDS)
        .SetDelay(_duration)
        .SetUnscaledTime()
        .OnComplete({this, &Toast::Despawn});
}

void Toast::Despawn() {
    Tweens::Kill(*_canvasGroup);
    // The service may call this for a toast that has already gone back, which must not be returned
    // twice.
    if (IsActiveAndEnabled()) Engine::ViewPool::Despawn(*this);
}

void Screen::ToastService::ShowToast(std::string_view message, float duration) {
    if (_currentNotification) _currentNotification->Despawn();
    _currentNotification = Engine::ViewPool::Spawn(_notificationPopupTemplate, _toastCanvas->GetTransform());
    _currentNotification->SetData(message, duration);
}

}  // namespace UI
