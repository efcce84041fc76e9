#pragma once

#include <string_view>

#include "engine/Prelude.h"

namespace Korvane::UIDomain::Abstraction {

/// A screen, as the stack drives it. Durations and delays are scaled seconds.
class IScreenItem {
public:
    /// As the delay of `OnClose`: leave at once, without animation.
    static constexpr float AT_ONCE = -1;

    virtual ~IScreenItem() = default;

    /// Whether the dim panel lies under it while it is on top.
    virtual bool HasBlackScreen() const = 0;
    virtual std::string_view ScreenName() const = 0;
    virtual bool HasLogEvent() const = 0;
    virtual float CloseAnimationDuration() const = 0;
    virtual float OpenAnimationDuration() const = 0;
    /// Whether it is destroyed, not kept, when it leaves.
    virtual bool IsDestroy() const = 0;
    virtual void SetIsDestroy(bool isDestroy) = 0;

    virtual void SetActivation(bool state) = 0;
    /// Once, right after it is made.
    virtual void OnInitialized() = 0;
    /// Also whenever a screen above or below it closes, then without a callback.
    virtual void OnShow(Action<> onClose, bool showAnimation) = 0;
    /// A delay of 0 stands for the length of its close animation, in both of these.
    virtual void OnClose(float delay) = 0;
    virtual void OnHide(bool isDeactivate, float delay) = 0;
    /// From the back button.
    virtual void OnRequestCloseScreen(bool isLastScreen, bool showOpenAnimation) = 0;
};

}  // namespace Korvane::UIDomain::Abstraction
