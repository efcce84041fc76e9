#pragma once

#include "engine/animation/Animation.h"
#include "frame/Prelude.h"
#include "ui/screenstack/IScreenStack.h"
#include "ui/screenstack/UIServices.h"

namespace Korvane::UIDomain::Core {

/// The base of every screen: it plays the open and close clips of the `Animation` on its object, if there is one, and
/// leaves when the close clip is over. An override of `OnInitialized` or `OnShow` calls the base's first.
class BaseScreenItem : public Component, public Abstraction::IScreenItem {
public:
    /// Gives all screens their services. Each start-up calls it anew.
    static void Initialization(Abstraction::IScreenStack* screenHandler, IServiceProvider* serviceProvider,
                               Abstraction::IToast* toastNotificationHandler);

    float OpenAnimationDuration() const override { return ClipLength(OpenScreenAnimationName()); }
    float CloseAnimationDuration() const override { return ClipLength(CloseScreenAnimationName()); }
    virtual bool CanCloseByBack() const { return true; }
    bool HasBlackScreen() const override { return true; }
    virtual bool IsActive() const { return GetSceneObject().ActiveSelf(); }
    bool HasLogEvent() const override { return true; }
    virtual std::string_view OpenScreenAnimationName() const { return "PanelAnimationOpen"; }
    virtual std::string_view CloseScreenAnimationName() const { return "PanelAnimationClose"; }

    bool IsDestroy() const final { return _isDestroy; }
    void SetIsDestroy(bool isDestroy) final { _isDestroy = isDestroy; }
    void SetActivation(bool state) final;

    void OnInitialized() override;
    /// Stops every routine that the screen hosts.
    void OnShow(Action<> onClose, bool showAnimation) override;
    void OnHide(bool isDeactivate, float delay) override;
    void OnClose(float delay) override;
    void OnRequestCloseScreen(bool isLastScreen, bool showOpenAnimation) override;

protected:
    /// These three throw before `Initialization`.
    static Abstraction::IScreenStack& ScreenHandler();
    static Abstraction::IToast& ToastNotification();
    static IServiceProvider& ServiceProvider();

    Ref<Engine::Animation> GetAnimation() const { return _animation; }
    void ForceExit();
    /// In scaled seconds.
    static Routine WaitAndAction(float delay, Action<> action);

private:
    float ClipLength(std::string_view name) const;
    void PlayAnimation(std::string_view name);
    void Deactivate() { GetSceneObject().SetActive(false); }
    /// Plays the close clip for `delay` seconds, if there are any and it can be seen, and then calls `exit`.
    void Leave(float delay, void (BaseScreenItem::*exit)());

    Action<> _onClose;
    Ref<Engine::Animation> _animation;
    RoutineHandle _leaving;
    bool _isDestroy = false;
    bool _isInClosedPose = false;  ///< The close clip has played since the open clip last did.
};

enum class EScreenState { None, Open, Hide, Close };

/// A screen, with what was last asked of it.
class ScreenStackItem {
public:
    ScreenStackItem() = default;
    explicit ScreenStackItem(Ref<Abstraction::IScreenItem> screenItem)
        : ScreenState(EScreenState::Open), _screenItem(screenItem) {}

    Ref<Abstraction::IScreenItem> ScreenItem() const { return _screenItem; }
    std::string_view ScreenName() const { return _screenItem->ScreenName(); }
    bool HasBlackScreen() const { return _screenItem->HasBlackScreen(); }
    float OpenAnimationDuration() const { return _screenItem->OpenAnimationDuration(); }
    bool IsValid() const { return _screenItem != nullptr; }
    bool CanCallShow() const { return ScreenState != EScreenState::Open; }

    void OnClose(float delay);
    void OnHide(bool deactivate, float openAnimationDuration);
    void OnShow(bool showAnimation);

    EScreenState ScreenState = EScreenState::None;

private:
    Ref<Abstraction::IScreenItem> _screenItem;
};

}  // namespace Korvane::UIDomain::Core
