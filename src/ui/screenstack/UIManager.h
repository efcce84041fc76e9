/*
 * Declares the component that listens to the screen stack on behalf of the game. It acts on rising
 * toasts and on opened and closed screens, and ignores the other notices. Its canvases and toast
 * template are described fields, while the services arrive through `Initialization`.
 */
#pragma once

#include "frame/Prelude.h"
#include "frame/contracts/IUserInterfaceService.h"
#include "ui/screenstack/IScreenStack.h"
#include "ui/screenstack/Toast.h"
#include "ui/screenstack/UIServices.h"

namespace Managements::Core::UserInterface {

/// Wires the screen services to the start-up scene's canvases, and turns opening and closing screens into events.
class UIManager final : public Component, public Korvane::UIDomain::Abstraction::IUIEventHandler {
public:
    using IScreenItem = Korvane::UIDomain::Abstraction::IScreenItem;
    using IToastItem = Korvane::UIDomain::Abstraction::IToastItem;

    static void Describe(TypeBuilder<UIManager>& type);

    void Initialization(IEvent* event, Services::Abstraction::IToastService& toastService, IUpdateTask& updateTask,
                        Korvane::UIDomain::Abstraction::IScreenStack* screenStack, IServiceProvider* serviceProvider,
                        Korvane::UIDomain::Abstraction::IToast* toast,
                        Korvane::UIDomain::Abstraction::IUIOperation& uiOperation,
                        Services::Abstraction::IUserInterfaceService& userInterfaceService);

    void OnToastRises(float showTimeLength, Ref<IToastItem> toast) override;
    void OnCloseLastScreen() override {}
    void OnShowScreen(IScreenItem&) override {}
    void OnCloseScreen(IScreenItem& screen) override;
    void OnOpenScreen(IScreenItem& screen) override;
    void OnHideScreen(IScreenItem&) override {}
    // A forced close therefore causes no `OnCloseScreen` event here, unlike an ordinary one.
    void OnScreenForceClose(IScreenItem&) override {}
    void OnCanvasCameraChange(const Ref<Engine::Camera>&) override {}

private:
    Routine DisableLastToast(float delay);

    // The toast that the running countdown will deactivate.
    Ref<IToastItem> _lastToastObject;
    // Kept so that the next toast can stop the countdown.
    RoutineHandle _lastToast;
    Ref<Engine::Canvas> _screenCanvas;
    // For the game's own messages, handed to `IToastService` with the template below.
    Ref<Engine::Canvas> _toastCanvas;
    Ref<UI::Toast> _notificationPopup;
    // Null until `Initialization`; not owned.
    IEvent* _event = nullptr;
};

}  // namespace Managements::Core::UserInterface
