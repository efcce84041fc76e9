#pragma once

#include "ui/screenstack/IScreenItem.h"

namespace Korvane::UIDomain::Abstraction {

enum class ECanvasType { MainCanvas, ScreenCanvas };

/// What becomes of the top screen when another opens.
enum class EPreviousScreenAct {
    None,        ///< It stays in view.
    Close,       ///< Unless it is the only one.
    Queue,       ///< It is hidden until the new one closes.
    ForceClose,  ///< It leaves at once.
};

/// Opens and closes screens by their names in resources/UIMainConfig.json.
class IScreenStack {
public:
    virtual ~IScreenStack() = default;

    /// The top one; null if none is open.
    virtual Ref<IScreenItem> LastScreen() const = 0;
    virtual int OpenScreenCount() const = 0;

    /// An empty name does nothing; an unknown one throws. A name that is open already gets a second instance.
    virtual Ref<IScreenItem> ShowScreen(std::string_view screenName, ECanvasType canvasType,
                                        EPreviousScreenAct previousScreenAct, Action<> onClose) = 0;
    /// Throws, once the screen is open, if it is no `T`.
    template <class T>
    Ref<T> ShowScreen(std::string_view screenName, ECanvasType canvasType, EPreviousScreenAct previousScreenAct,
                      Action<> onClose) {
        return Expect<T>(ShowScreen(screenName, canvasType, previousScreenAct, std::move(onClose)));
    }
    /// Every entry of that name. `showOpenAnimation` is for the screen that is then on top.
    virtual void CloseScreen(std::string_view screenName, bool showOpenAnimation) = 0;

    virtual Ref<Transform> ShowBlackScreen() = 0;
    virtual void HideBlackScreen(Action<> hideBlackPanelDone) = 0;
    /// Closes all screens at once, or all but the bottom one.
    virtual void ClearScreens(bool isCloseLastScreen) = 0;

    bool IsScreenInList(std::string_view targetName) const { return FindScreenInStack(targetName) != nullptr; }
    /// The lowest entry of that name, or null.
    virtual Ref<IScreenItem> FindScreenInStack(std::string_view screenName) const = 0;
    template <class T>
    Ref<T> FindScreenInStack(std::string_view screenName) const {
        return Expect<T>(FindScreenInStack(screenName));
    }

    virtual void SetBackLockState(bool state) = 0;

private:
    template <class T>
    static Ref<T> Expect(Ref<IScreenItem> screen) {
        if (screen && !screen.As<T>()) {
            throw Engine::InvalidCastError(fmt::format("{} is not a {}", screen->ScreenName(), TypeOf<T>().Name));
        }
        return screen.As<T>();
    }
};

}  // namespace Korvane::UIDomain::Abstraction

namespace Common::Extensions::UIExtension {

/// Whether anything lies over the game but one undimmed screen.
inline bool IsFreezeCameraMovement(const Korvane::UIDomain::Abstraction::IScreenStack& stack) {
    return (stack.LastScreen() && stack.LastScreen()->HasBlackScreen()) || stack.OpenScreenCount() > 1;
}

}  // namespace Common::Extensions::UIExtension
