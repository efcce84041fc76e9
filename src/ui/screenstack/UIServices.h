#pragma once

#include "ui/screenstack/IScreenItem.h"

namespace Engine {
class Camera;
}

namespace Korvane::UIDomain::Data {
class UIMainConfig;
}

/// What the screen stack answers for beside screens, and what it leans on.
namespace Korvane::UIDomain::Abstraction {

enum class EToastPlace { Up, Mid, Down };

class IToastItem {
public:
    virtual ~IToastItem() = default;

    virtual bool Activation() const = 0;
    virtual void SetActivation(bool state) = 0;
    virtual Vec2 Position() const = 0;
    virtual void SetPosition(Vec2 position) = 0;
    virtual void SetData(std::string_view text) = 0;
    virtual void Initialization() = 0;
};

/// The framework's pooled messages. The game's own go through `IToastService`.
class IToast {
public:
    virtual ~IToast() = default;

    virtual void ShowToast(std::string_view context, float lifeTime) = 0;
    virtual void ShowToast(std::string_view context, EToastPlace typeMessage, float lifeTime) = 0;
};

/// Aspects are width over height.
class IAspectRatio {
public:
    virtual ~IAspectRatio() = default;

    /// Of the reference layout.
    virtual float BaseAspect() const = 0;
    /// In pixels.
    virtual float TopSideSafeAreaOffset() const = 0;
    virtual float CurrentAspect() const = 0;
    /// Narrows the object's aspect fitter on a screen that is narrower than the reference.
    virtual void AdjustAspect(SceneObject& object) = 0;
};

class IUIOperation {
public:
    virtual ~IUIOperation() = default;

    virtual void LockAllInputs(bool isLockBack) = 0;
    virtual void UnlockAllInputs(bool isUnlockBack) = 0;
    virtual void ChangeCanvasCamera(const Ref<Engine::Camera>& camera) = 0;
    virtual void SystemUpdate() = 0;
    virtual void ApplyBackButton() = 0;
};

/// Hears of everything that the stack does.
class IUIEventHandler {
public:
    virtual ~IUIEventHandler() = default;

    virtual void OnToastRises(float showTimeLength, Ref<IToastItem> toast) = 0;
    virtual void OnCloseLastScreen() = 0;
    /// A screen is on top again.
    virtual void OnShowScreen(IScreenItem& screen) = 0;
    virtual void OnCloseScreen(IScreenItem& screen) = 0;
    virtual void OnOpenScreen(IScreenItem& screen) = 0;
    virtual void OnHideScreen(IScreenItem& screen) = 0;
    virtual void OnScreenForceClose(IScreenItem& screen) = 0;
    virtual void OnCanvasCameraChange(const Ref<Engine::Camera>& camera) = 0;
};

class IUIResources {
public:
    virtual ~IUIResources() = default;
    /// The configuration is null if it cannot be loaded, and is valid only during the call.
    virtual void LoadResourceAsync(std::string_view assetName, Action<Ref<Data::UIMainConfig>> onLoaded) = 0;
};

class IDependencyInjector {
public:
    virtual ~IDependencyInjector() = default;
    virtual void Inject(Object& target) = 0;
};

}  // namespace Korvane::UIDomain::Abstraction
