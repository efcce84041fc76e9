/*
 * Carries a screen through showing, hiding and closing. OnShow poses and activates the object and
 * cancels any pending exit. OnHide and OnClose both go through Leave, which plays the close clip,
 * waits, and then deactivates or destroys the object. ScreenStackItem wraps a screen and records
 * the last request before passing it on. The services are shared by all screens and have to be set
 * through Initialization first.
 */
#include "ui/screenstack/BaseScreenItem.h"

namespace Korvane::UIDomain::Core {

using Abstraction::IScreenStack;
using Abstraction::IToast;

namespace {

struct SharedServices final : Engine::Subsystem {
    IScreenStack* screenHandler = nullptr;
    IServiceProvider* serviceProvider = nullptr;
    IToast* toastNotification = nullptr;
};

SharedServices& Shared() { return Engine::Application::System<SharedServices>(); }

template <class Service>
Service& Required(Service* service) {
    // Names the absent service in the error, instead of letting a null reference reach the caller.
    if (service == nullptr) throw Engine::NullReferenceError("The screens have no " + TypeOf<Service>().Name);
    return *service;
}

}  // namespace

void BaseScreenItem::Initialization(IScreenStack* screenHandler, IServiceProvider* serviceProvider,
                                    IToast* toastNotificationHandler) {
    Shared().screenHandler = screenHandler;
    Shared().serviceProvider = serviceProvider;
    Shared().toastNotification = toastNotificationHandler;
}

IScreenStack& BaseScreenItem::ScreenHandler() { return Required(Shared().screenHandler); }
IToast& BaseScreenItem::ToastNotification() { return Required(Shared().toastNotification); }
IServiceProvider& BaseScreenItem::ServiceProvider() { return Required(Shared().serviceProvider); }

void BaseScreenItem::SetActivation(bool state) {
    GetSceneObject().SetActive(state);
    if (state) {
        GetTransform().SetAsLastSibling();
    } else if (_isDestroy) {
        // Switching off a screen marked for destruction destroys it at once, without the close
        // clip.
        Engine::Destroy(GetSceneObject());
    }
}

void BaseScreenItem::OnInitialized() {
    _animation = GetComponent<Engine::Animation>();
    GetTransform().SetLocalScale(Vec3(1));
}

void BaseScreenItem::OnShow(Action<> onClose, bool showAnimation) {
    // Reads and clears the flag in one step, so the next Leave plays the close clip again.
    const bool wasInClosedPose = std::exchange(_isInClosedPose, false);
    if (showAnimation) {
        PlayAnimation(OpenScreenAnimationName());
    } else if (wasInClosedPose && _animation) {
        // Or it would come back as the close clip left it: out of sight, over a dimmed game.
        _animation->Stop();
        if (const auto open = _animation->GetClip(OpenScreenAnimationName())) _animation->Sample(*open, open->Length());
    }
    // An empty callback keeps the earlier one: ScreenStackItem::OnShow passes nullptr when it
    // brings a screen back.
    if (onClose) _onClose = std::move(onClose);
    // Cancels an exit still waiting from Leave, which would otherwise switch off the screen just
    // shown.
    StopAllRoutines();
    GetTransform().SetAsLastSibling();
    GetSceneObject().SetActive(true);
}

void BaseScreenItem::OnHide(bool isDeactivate, float delay) {
    // Without isDeactivate the screen stays as it is. A delay of zero or less means the close
    // clip's length.
    if (isDeactivate) Leave(delay > 0 ? delay : CloseAnimationDuration(), &BaseScreenItem::Deactivate);
}

void BaseScreenItem::OnClose(float delay) {
    // Emptied before the call, so the callback runs once even if it leads back here; it runs as
    // closing starts, before the clip is over.
    std::exchange(_onClose, nullptr)();
    // Only exactly 0 means the clip's length here; a negative delay makes Leave exit at once.
    Leave(delay == 0 ? CloseAnimationDuration() : delay, &BaseScreenItem::ForceExit);
}

void BaseScreenItem::OnRequestCloseScreen(bool isLastScreen, bool showOpenAnimation) {
    // A back request never closes the last screen.
    if (CanCloseByBack() && !isLastScreen) ScreenHandler().CloseScreen(ScreenName(), showOpenAnimation);
}

void BaseScreenItem::ForceExit() { _isDestroy ? Engine::Destroy(GetSceneObject()) : Deactivate(); }

Routine BaseScreenItem::WaitAndAction(float delay, Action<> action) {
    co_await Engine::WaitForSeconds(delay);
    action();
}

float BaseScreenItem::ClipLength(std::string_view name) const {
    // A missing component or clip counts as 0 seconds, which makes Leave exit without a wait.
    const Ref<Engine::AnimationClip> clip = _animation ? _animation->GetClip(name) : nullptr;
    return clip ? clip->Length() : 0;
}

void BaseScreenItem::PlayAnimation(std::string_view name) {
    if (!_animation) return;
    _animation->Stop();
    if (_animation->GetClip(name)) _animation->Play(name);
}

void BaseScreenItem::Leave(float delay, void (BaseScreenItem::*exit)()) {
    // Only one exit may be pending: a close during a hide replaces its Deactivate with ForceExit
    // and starts the new delay from zero.
    StopRoutine(std::exchange(_leaving, {}));
    // With no time to wait, or an object not active in the scene, the exit runs now and the pose
    // flag stays unchanged.
    if (delay <= 0 || !GetSceneObject().ActiveInHierarchy()) return (this->*exit)();
    // One that is closed while it is being hidden goes on from where it is.
    if (!std::exchange(_isInClosedPose, true)) PlayAnimation(CloseScreenAnimationName());
    _leaving = StartRoutine(WaitAndAction(delay, {this, exit}));
}

void ScreenStackItem::OnClose(float delay) {
    ScreenState = EScreenState::Close;
    _screenItem->OnClose(delay);
}

void ScreenStackItem::OnHide(bool deactivate, float openAnimationDuration) {
    // Recorded even when deactivate is false and the screen stays visible, so CanCallShow is true
    // afterwards.
    ScreenState = EScreenState::Hide;
    _screenItem->OnHide(deactivate, openAnimationDuration);
}

void ScreenStackItem::OnShow(bool showAnimation) {
    ScreenState = EScreenState::Open;
    _screenItem->OnShow(nullptr, showAnimation);
}

}  // namespace Korvane::UIDomain::Core
