#pragma once

#include <exception>
#include <map>
#include <vector>

#include "ui/screenstack/IScreenStack.h"
#include "ui/screenstack/UIDefaults.h"
#include "ui/screenstack/UIMainConfig.h"

namespace Korvane::UIDomain::Core {

/// The screen stack. Each screen is made once from its template, and kept by name. Until `WaitForLoading` has
/// completed there are no screens and no panels, and whatever needs one throws.
class UISystem : public Object,
                 public Abstraction::IScreenStack,
                 public Abstraction::IToast,
                 public Abstraction::IAspectRatio,
                 public Abstraction::IUIOperation {
public:
    using IScreenItem = Abstraction::IScreenItem;

    static void Describe(TypeBuilder<UISystem>& type);

    /// Begins to load the configuration. Without `resources` or `dependencyInjector` it uses the default ones; without
    /// `eventHandler` nobody hears of the screens, as in a scene that tries pieces out without the game's interface.
    UISystem(Abstraction::IUIEventHandler* eventHandler, Abstraction::IUIResources* resources,
             Abstraction::IDependencyInjector* dependencyInjector, IServiceProvider* serviceProvider);

    /// Both fail if the configuration cannot be loaded or applied.
    Task<> WaitForLoading();
    Routine WaitForLoadingRoutine();

    using IScreenStack::FindScreenInStack;
    using IScreenStack::ShowScreen;
    Ref<IScreenItem> LastScreen() const final { return _screenStack.empty() ? nullptr : _screenStack.back(); }
    int OpenScreenCount() const final { return static_cast<int>(_screenStack.size()); }
    Ref<IScreenItem> ShowScreen(std::string_view screenName, Abstraction::ECanvasType canvasType,
                                Abstraction::EPreviousScreenAct previousScreenAct, Action<> onClose) final;
    void CloseScreen(std::string_view screenName, bool showOpenAnimation) final;
    Ref<Transform> ShowBlackScreen() final;
    void HideBlackScreen(Action<> hideBlackPanelDone) final;
    void ClearScreens(bool isCloseLastScreen) final;
    Ref<IScreenItem> FindScreenInStack(std::string_view screenName) const final;
    void SetBackLockState(bool state) final { _backLockState = state; }

    void ShowToast(std::string_view context, float lifeTime) final;
    void ShowToast(std::string_view context, Abstraction::EToastPlace typeMessage, float lifeTime) final;

    float BaseAspect() const final { return 0.5624049f; }
    float TopSideSafeAreaOffset() const final;
    float CurrentAspect() const final;
    void AdjustAspect(SceneObject& object) final;

    void LockAllInputs(bool isLockBack) final;
    void UnlockAllInputs(bool isUnlockBack) final;
    void ChangeCanvasCamera(const Ref<Engine::Camera>& camera) final;
    void SystemUpdate() final {}
    void ApplyBackButton() final;

private:
    /// How `CloseScreen` tells the screens that it is to close: by the collation of the program's locale.
    virtual bool IsSameScreen(std::string_view name, std::string_view other) const;

    void LoadComplete(Ref<Data::UIMainConfig> config);
    void ApplyConfig(const Data::UIMainConfig& config);
    void CreateToastPool(const Data::UIMainConfig& config);
    /// Null, after a warning, if the configuration has none: the game's own toasts are `IToastService`'s.
    Ref<Abstraction::IToastItem> ToastItem(std::size_t slot) const;
    bool IsLoaded() const;

    /// The pooled screen of that name, made under `parent` the first time it is asked for.
    Ref<IScreenItem> CheckScreenInsatiateState(std::string_view name, Ref<Transform> parent);
    Ref<IScreenItem> CreateScreen(std::string_view name, Ref<Transform> parent);
    /// The ratio that `AdjustAspect` gives a fitter of that ratio on a screen of that aspect.
    float CalculateFitterValue(float aspectRatio, float cameraAspect) const;
    void SetPreviousScreenState(Abstraction::EPreviousScreenAct act, const IScreenItem& newScreen);
    void DimFor(const IScreenItem& top, const IScreenItem& closed);
    void ShowAgain(IScreenItem& screen, bool showAnimation);
    void ForceClose(IScreenItem& screen);

    Abstraction::IUIEventHandler* _uiEventHandler;
    DefaultResourseLoader _defaultResources;
    DefaultDependencyInjector _defaultInjector;
    Abstraction::IDependencyInjector& _dependencyInjector;

    std::map<std::string, Ref<IScreenItem>, std::less<>> _screenPool;
    std::vector<Data::UIScreenItemData> _screenItems;
    std::vector<Ref<IScreenItem>> _screenStack;  ///< From the bottom up.
    std::vector<Ref<Abstraction::IToastItem>> _toastPool;
    Ref<ImageBlackPanel> _screenBackPanel;
    Ref<Transform> _lockPanel;
    Ref<Transform> _screenCanvasTransform;
    Ref<Transform> _mainCanvasTransform;
    std::size_t _positionIndex = 0;  ///< The next toast's slot.
    bool _backLockState = false;
    bool _isLoaded = false;
    std::exception_ptr _loadError;
};

}  // namespace Korvane::UIDomain::Core

namespace Systems {

/// The game's screen stack. It closes screens by their exact names.
class NewUISystem final : public Korvane::UIDomain::Core::UISystem {
public:
    static void Describe(TypeBuilder<NewUISystem>& type);

    using UISystem::UISystem;

private:
    bool IsSameScreen(std::string_view name, std::string_view other) const override { return name == other; }
};

}  // namespace Systems
