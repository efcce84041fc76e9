/*
 * Passes the scene's canvases and the shared services on to those that need them, then reacts to
 * the screen stack. Toasts are hidden again by a routine, and opened or closed screens are
 * broadcast by name. `Initialization` has to come before the first screen event, because it sets
 * the event service.
 */
#include "ui/screenstack/UIManager.h"

#include "ui/screenstack/BaseScreenItem.h"

namespace Managements::Core::UserInterface {

using Korvane::UIDomain::Abstraction::IScreenStack;
using Korvane::UIDomain::Abstraction::IToast;
using Korvane::UIDomain::Abstraction::IUIOperation;
using Services::Abstraction::IToastService;
using Services::Abstraction::IUserInterfaceService;

void UIManager::Describe(TypeBuilder<UIManager>& type) {
    type.Field("_screenCanvas", &UIManager::_screenCanvas)
        .Field("_toastCanvas", &UIManager::_toastCanvas)
        .Field("_notificationPopup", &UIManager::_notificationPopup)
        .Method("Initialization", &UIManager::Initialization);
}

void UIManager::Initialization(IEvent* event, IToastService& toastService, IUpdateTask& updateTask,
                               IScreenStack* screenStack, IServiceProvider* serviceProvider, IToast* toast,
                               IUIOperation& uiOperation, IUserInterfaceService& userInterfaceService) {
    _event = event;
    toastService.RegisterCanvas(_toastCanvas);
    toastService.RegisterTemplate(_notificationPopup);
    userInterfaceService.RegisterCanvas(_screenCanvas);
    // Shared by all screens, as the call is made on the class and not on an instance.
    Korvane::UIDomain::Core::BaseScreenItem::Initialization(screenStack, serviceProvider, toast);
    updateTask.RegisterUpdateTask({&uiOperation, &IUIOperation::SystemUpdate});
}

void UIManager::OnToastRises(float showTimeLength, Ref<IToastItem> toast) {
    _lastToastObject = toast;
    // Otherwise the old countdown would hide the new toast early: with 2 seconds for the first and
    // a second one after 1.5, it would vanish after 0.5.
    StopRoutine(_lastToast);
    _lastToast = StartRoutine(DisableLastToast(showTimeLength));
}

Routine UIManager::DisableLastToast(float delay) {
    co_await Engine::WaitForSeconds(delay);
    // Reads the field after the wait, which is why a new toast must stop this routine first.
    _lastToastObject->SetActivation(false);
}

void UIManager::OnCloseScreen(IScreenItem& screen) {
    BroadcastEvent(_event, EEventType::OnCloseScreen, std::string(screen.ScreenName()));
}

void UIManager::OnOpenScreen(IScreenItem& screen) {
    BroadcastEvent(_event, EEventType::OnOpenScreen, std::string(screen.ScreenName()));
}

}  // namespace Managements::Core::UserInterface
