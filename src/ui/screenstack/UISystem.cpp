/*
 * Runs the stack of open screens, whose last entry is the top one, along with the dim panel, input
 * lock, toasts and back button. The constructor starts loading the configuration, and nothing else
 * may be used until `IsLoaded` returns true. Opening takes a pooled screen, settles the old top
 * and pushes the new one; closing removes the entry first and then shows what is left on top.
 * Screens and the event handler may call back into the stack, so its list is changed before they
 * are told of a closing.
 */
#include "ui/screenstack/UISystem.h"

#include <locale>

#include "engine/canvas/Fitters.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace Korvane::UIDomain::Core {

using namespace Abstraction;
using Data::UIMainConfig;
using Engine::Canvas;
using Engine::Instantiate;

namespace {

// Shared by both system classes, so that they are constructed from the same four services.
template <class System>
void DescribeConstructor(TypeBuilder<System>& type) {
    type.template Constructor<IUIEventHandler*, IUIResources*, IDependencyInjector*, IServiceProvider*>();
}

// Compares by the collation rules of the global locale, so names with different bytes can match
// where that locale ranks them equal.
bool CollatesEqual(std::string_view a, std::string_view b) {
    const std::locale locale;
    return std::use_facet<std::collate<char>>(locale).compare(a.begin(), a.end(), b.begin(), b.end()) == 0;
}

// A canvas in the scene wins over the template. With neither, the result is null, and users of the
// canvases have to allow for that.
Ref<Transform> FindOrMakeCanvas(std::string_view tag, Ref<Canvas> canvasTemplate, std::string_view warning) {
    if (const Ref<SceneObject> found = Engine::SceneManager::Get().FindWithTag(tag)) return found->GetTransform();
    if (canvasTemplate) return Instantiate(canvasTemplate)->GetTransform();
    Log::Warning(warning);
    return nullptr;
}

/// A scaler's weight: the height on a screen as wide as the reference layout, else the width.
float CalculateScaleFactor() { return Engine::Screen::Aspect() > 0.56f ? 1 : 0; }

}  // namespace

void UISystem::Describe(TypeBuilder<UISystem>& type) { DescribeConstructor(type); }

UISystem::UISystem(IUIEventHandler* eventHandler, IUIResources* resources, IDependencyInjector* dependencyInjector,
                   IServiceProvider* serviceProvider)
    : _uiEventHandler(eventHandler),
      _defaultInjector(serviceProvider),
      _dependencyInjector(dependencyInjector != nullptr ? *dependencyInjector : _defaultInjector) {
    IUIResources& loader = resources != nullptr ? *resources : _defaultResources;
    // Comes last, in the body, because the callback may use any member.
    loader.LoadResourceAsync(UIMainConfig::RESOURCES_PATH, {this, &UISystem::LoadComplete});
}

void UISystem::LoadComplete(Ref<UIMainConfig> config) {
    try {
        // Only the default loader records a reason; with another loader the general message below
        // is thrown.
        if (!config && !_defaultResources.Refusal().empty()) throw Engine::ContentError(_defaultResources.Refusal());
        if (!config) throw Engine::ContentError(fmt::format("\"{}\" cannot be loaded", UIMainConfig::RESOURCES_PATH));
        ApplyConfig(*config);
        _isLoaded = true;
    } catch (const std::exception&) {
        // Kept for `IsLoaded`, which throws it to whoever waits, rather than into the loader that
        // made this call.
        _loadError = std::current_exception();
    }
}

void UISystem::ApplyConfig(const UIMainConfig& config) {
    // Copied, since the configuration is valid only during this call.
    _screenItems = config.ScreenItems();
    _screenBackPanel = Instantiate(config.ScreenBlackPanelTemplate());
    _lockPanel = Instantiate(config.ScreenLockPanel());
    _mainCanvasTransform = FindOrMakeCanvas("MainCanvas", config.MainCanvasTemplate(), "Main canvas has not found");
    _screenCanvasTransform =
        FindOrMakeCanvas("ScreenCanvas", config.ScreenCanvasTemplate(), "The screen canvas has not found");

    _lockPanel->SetParent(_screenCanvasTransform, Engine::Keep::Local);
    _lockPanel->GetSceneObject().SetActive(false);
    CreateToastPool(config);
    _screenBackPanel->Initialization("ScreensBlackScreen", _screenCanvasTransform);

    for (const Transform* canvas : {_mainCanvasTransform, _screenCanvasTransform}) {
        const auto scaler = canvas != nullptr ? canvas->GetComponent<Engine::CanvasScaler>() : nullptr;
        // A 1080 by 1920 screen has an aspect of 0.5625 and gets 1; 1080 by 2400 has 0.45 and gets
        // 0.
        if (scaler) scaler->SetMatchWidthOrHeight(CalculateScaleFactor());
    }
}

void UISystem::CreateToastPool(const UIMainConfig& config) {
    if (!config.ToastTemplate()) return Log::Warning("ToastTemplate has no assign object");
    for (int i = 0; i < config.PopupPoolCount(); ++i) {
        const auto item = Instantiate(config.ToastTemplate(), _screenCanvasTransform)->GetComponent<IToastItem>();
        // A null item is stored too, so slots match the configured count; `ToastItem` checks for
        // it.
        _toastPool.push_back(item);
        if (item) item->Initialization();
    }
}

bool UISystem::IsLoaded() const {
    // Thrown again on each call after a failure, which also ends both waiting loops below.
    if (_loadError) std::rethrow_exception(_loadError);
    return _isLoaded;
}

Task<> UISystem::WaitForLoading() {
    while (!IsLoaded()) {
        const Task<> pause = Engine::Delay(0.1f);
        co_await pause;
    }
}

Routine UISystem::WaitForLoadingRoutine() {
    while (!IsLoaded()) co_await Engine::NextFrame();
}

Ref<IScreenItem> UISystem::CheckScreenInsatiateState(std::string_view name, Ref<Transform> parent) {
    // One instance is kept for each name. The parent counts only when it is made here, and if
    // making it throws, nothing is stored.
    if (!_screenPool.contains(name)) _screenPool.emplace(name, CreateScreen(name, parent));
    return _screenPool.find(name)->second;
}

Ref<IScreenItem> UISystem::ShowScreen(std::string_view screenName, ECanvasType canvasType,
                                      EPreviousScreenAct previousScreenAct, Action<> onClose) {
    if (screenName.empty()) return nullptr;
    const Ref<Transform> parent = canvasType == ECanvasType::MainCanvas ? _mainCanvasTransform : _screenCanvasTransform;
    // Done before anything changes, so an unknown name throws with the stack and dim panel
    // untouched.
    Ref<IScreenItem> screen = CheckScreenInsatiateState(screenName, parent);

    screen->HasBlackScreen() ? _screenBackPanel->ShowIn() : _screenBackPanel->SetActivation(false);
    // The pooled instance is already in use, so another is made, which is destroyed when it
    // leaves.
    if (IsScreenInList(screenName)) {
        screen = CreateScreen(screenName, parent);
        screen->SetIsDestroy(true);
    }
    // Must precede the push, as it treats the last entry as the old top.
    SetPreviousScreenState(previousScreenAct, *screen);

    _screenStack.push_back(screen);
    screen->OnShow(std::move(onClose), true);
    if (_uiEventHandler != nullptr) _uiEventHandler->OnOpenScreen(*screen);
    return screen;
}

Ref<IScreenItem> UISystem::CreateScreen(std::string_view name, Ref<Transform> parent) {
    const auto item = std::ranges::find_if(
        _screenItems, [name](const auto& listed) { return CollatesEqual(listed.ScreenKey(), name); });
    if (item == _screenItems.end()) throw Engine::KeyNotFoundError(fmt::format("{} not found", name));
    // Checked on the template, so that a wrong one leaves no stray copy in the scene.
    if (!item->ScreenTemplate()->GetComponent<IScreenItem>()) {
        throw Engine::InvalidCastError(fmt::format("The template of {} is not a screen", name));
    }

    const Ref<IScreenItem> screen = Instantiate(item->ScreenTemplate(), parent)->GetComponent<IScreenItem>();
    // Injected before `OnInitialized`, which can then use the services. The screen is deactivated
    // only afterwards and waits for `OnShow`.
    _dependencyInjector.Inject(*screen.As<Object>());
    screen->OnInitialized();
    screen->SetActivation(false);
    return screen;
}

void UISystem::SetPreviousScreenState(EPreviousScreenAct act, const IScreenItem& newScreen) {
    if (_screenStack.empty()) return;
    IScreenItem& top = *_screenStack.back();
    // 0 does not mean at once here: the screen takes it as the length of its close animation.
    // Between two dimmed screens, a top that opens in 0.3 seconds gets a delay of 0.3.
    const float hideDelay = top.HasBlackScreen() && !newScreen.HasBlackScreen() ? 0 : top.OpenAnimationDuration();
    switch (act) {
        case EPreviousScreenAct::None:
            top.OnHide(false, 0);
            if (_uiEventHandler != nullptr) _uiEventHandler->OnHideScreen(top);
            break;
        case EPreviousScreenAct::Close:
            // The new screen is not pushed yet, so a size of 1 means that the top is the only one;
            // it then stays, and no event is sent.
            if (_screenStack.size() < 2) break;
            _screenStack.pop_back();
            top.OnClose(hideDelay);
            if (_uiEventHandler != nullptr) _uiEventHandler->OnCloseScreen(top);
            break;
        case EPreviousScreenAct::Queue:
            // Deactivation is asked for except when an undimmed screen goes under a dimmed one,
            // where it can stay in view behind the panel.
            top.OnHide(top.HasBlackScreen() || !newScreen.HasBlackScreen(), hideDelay);
            if (_uiEventHandler != nullptr) _uiEventHandler->OnHideScreen(top);
            break;
        case EPreviousScreenAct::ForceClose:
            _screenStack.pop_back();
            ForceClose(top);
            break;
    }
}

void UISystem::CloseScreen(std::string_view screenName, bool showOpenAnimation) {
    if (screenName.empty()) return;
    // A copy, since the screens and their listeners may open and close others meanwhile.
    for (const Ref<IScreenItem>& entry : std::vector(_screenStack.rbegin(), _screenStack.rend())) {
        // The erase also tells whether the entry is still open: if a listener closed it meanwhile,
        // nothing is erased and it is skipped.
        if (!entry || !IsSameScreen(entry->ScreenName(), screenName) || std::erase(_screenStack, entry) == 0) continue;
        IScreenItem& closed = *entry;
        // Read after the removal: this is the screen that should be on top if no callback
        // interferes.
        const Ref<IScreenItem> top = LastScreen();
        closed.OnClose(0);
        if (_uiEventHandler != nullptr) _uiEventHandler->OnCloseScreen(closed);

        if (_screenStack.empty()) {
            if (closed.HasBlackScreen()) _screenBackPanel->SetActivation(false);
        } else if (LastScreen() == top) {
            // Before the screen is shown again, because fading in moves the panel in front of its
            // siblings.
            DimFor(*top, closed);
            // Once a dimmed screen has closed, this stays false for the remaining entries of the
            // loop too.
            showOpenAnimation = showOpenAnimation && !closed.HasBlackScreen();
            ShowAgain(*top, showOpenAnimation);
        }
    }
}

bool UISystem::IsSameScreen(std::string_view name, std::string_view other) const { return CollatesEqual(name, other); }

void UISystem::DimFor(const IScreenItem& top, const IScreenItem& closed) {
    // The panel is already as the top screen needs it, so no fade is restarted.
    if (top.HasBlackScreen() == _screenBackPanel->Activation()) return;
    if (top.HasBlackScreen()) {
        _screenBackPanel->ShowIn();
    } else if (closed.CloseAnimationDuration() > 0) {
        _screenBackPanel->FadeOut(nullptr);
    } else {
        _screenBackPanel->SetActivation(false);
    }
}

void UISystem::ShowAgain(IScreenItem& screen, bool showAnimation) {
    screen.OnShow(nullptr, showAnimation);
    if (_uiEventHandler != nullptr) _uiEventHandler->OnShowScreen(screen);
}

void UISystem::ForceClose(IScreenItem& screen) {
    screen.OnClose(IScreenItem::AT_ONCE);
    if (_uiEventHandler != nullptr) _uiEventHandler->OnScreenForceClose(screen);
}

void UISystem::ClearScreens(bool isCloseLastScreen) {
    if (_screenStack.empty()) return;
    const Ref<IScreenItem> bottom = _screenStack.front();
    const std::ptrdiff_t kept = isCloseLastScreen ? 0 : 1;
    const std::vector closing(_screenStack.begin() + kept, _screenStack.end());
    // Shortened before any screen is closed, so callbacks see the final stack. With three open and
    // the bottom one kept, the second and third are closed, in that order.
    _screenStack.resize(kept);
    for (const Ref<IScreenItem>& screen : closing) ForceClose(*screen);
    // Skipped if a callback has opened another screen on top.
    if (LastScreen() == bottom && !isCloseLastScreen) ShowAgain(*bottom, false);
}

// Compares names exactly, not by collation as `CloseScreen` does.
Ref<IScreenItem> UISystem::FindScreenInStack(std::string_view screenName) const {
    const auto found =
        std::ranges::find(_screenStack, screenName, [](const auto& screen) { return screen->ScreenName(); });
    return found != _screenStack.end() ? *found : nullptr;
}

Ref<Transform> UISystem::ShowBlackScreen() {
    _screenBackPanel->ShowIn();
    return _screenBackPanel->TransformRef();
}

// The callback also runs if a new fade-in cuts this fade short.
void UISystem::HideBlackScreen(Action<> hideBlackPanelDone) {
    _screenBackPanel->FadeOut(std::move(hideBlackPanelDone));
}

void UISystem::ShowToast(std::string_view context, float lifeTime) {
    // The first slot is reused each time, so a new message replaces the one still showing.
    const Ref<IToastItem> item = ToastItem(0);
    if (!item) return;
    item->SetData(context);
    if (_uiEventHandler != nullptr) _uiEventHandler->OnToastRises(lifeTime, item);
}

void UISystem::ShowToast(std::string_view context, EToastPlace typeMessage, float lifeTime) {
    constexpr float slotHeight = 70;
    constexpr float placeHeight = 550;
    const float place = typeMessage == EToastPlace::Up     ? placeHeight
                        : typeMessage == EToastPlace::Down ? -placeHeight
                                                           : 0;
    const Ref<IToastItem> item = ToastItem(_positionIndex);
    if (!item) return;
    item->SetData(context);
    // With three items, messages at `Up` land at 550, 620 and 690, then at 550 again. The index is
    // shared by all places.
    item->SetPosition({0, static_cast<float>(_positionIndex) * slotHeight + place});
    // The pool cannot be empty here, since `ToastItem` found an item in it.
    _positionIndex = (_positionIndex + 1) % _toastPool.size();
    if (_uiEventHandler != nullptr) _uiEventHandler->OnToastRises(lifeTime, item);
}

Ref<IToastItem> UISystem::ToastItem(std::size_t slot) const {
    if (slot < _toastPool.size() && _toastPool[slot]) return _toastPool[slot];
    Log::Warning("{} provides no toast item to show a toast with", UIMainConfig::RESOURCES_PATH);
    return nullptr;
}

float UISystem::TopSideSafeAreaOffset() const {
    // Half of the height outside the safe area: 2400 pixels with 2200 safe give 100.
    return (Engine::Screen::Size().y - Engine::Screen::SafeArea().size.y) / 2;
}

float UISystem::CurrentAspect() const { return Engine::Screen::Aspect(); }

void UISystem::AdjustAspect(SceneObject& object) {
    if (CurrentAspect() >= BaseAspect()) return;
    const auto fitter = object.GetComponent<Engine::AspectRatioFitter>();
    // Works from the fitter's present ratio, so a second call on the same object narrows it
    // further. The object must have a fitter.
    fitter->SetAspectRatio(CalculateFitterValue(fitter->AspectRatio(), CurrentAspect()));
}

float UISystem::CalculateFitterValue(float aspectRatio, float cameraAspect) const {
    // With a base of 0.5, a ratio of 1 on a screen of 0.4 becomes 0.8 - 0.015 = 0.785.
    return aspectRatio * cameraAspect / BaseAspect() - 0.015f;
}

void UISystem::LockAllInputs(bool isLockBack) {
    // False leaves the back button as it was and does not unlock it.
    if (isLockBack) _backLockState = true;
    _lockPanel->SetAsLastSibling();
    _lockPanel->GetSceneObject().SetActive(true);
}

void UISystem::UnlockAllInputs(bool isUnlockBack) {
    if (isUnlockBack) _backLockState = false;
    // Locks are not counted: a single call ends any number of them.
    _lockPanel->GetSceneObject().SetActive(false);
}

void UISystem::ChangeCanvasCamera(const Ref<Engine::Camera>& camera) {
    for (const Transform* canvas : {_mainCanvasTransform, _screenCanvasTransform}) {
        // Either canvas may be null if the scene and the configuration had none.
        if (canvas != nullptr) canvas->GetComponent<Canvas>()->SetWorldCamera(camera);
    }
    if (_uiEventHandler != nullptr) _uiEventHandler->OnCanvasCameraChange(camera);
}

void UISystem::ApplyBackButton() {
    if (_backLockState || _screenStack.empty()) return;
    // Taken before the request, which may itself change the stack.
    const bool isLastScreen = _screenStack.size() == 1;
    LastScreen()->OnRequestCloseScreen(isLastScreen, !isLastScreen);
    if (isLastScreen && _uiEventHandler != nullptr) _uiEventHandler->OnCloseLastScreen();
}

}  // namespace Korvane::UIDomain::Core

// Takes the same constructor arguments as the base system's description.
void Systems::NewUISystem::Describe(TypeBuilder<NewUISystem>& type) {
    Korvane::UIDomain::Core::DescribeConstructor(type);
}
