#pragma once

#include "gameplay/tutorials/IBaseTutorial.h"
#include "ui/screenstack/IScreenStack.h"
#include "ui/tutorials/UiTutorialController.h"

namespace Managements::Gameplay::Tutorial {

/// A tutorial that teaches a screen's control instead of a place in the world. The targets that its mission hands it
/// mean nothing to it.
class BaseUiTutorial : public Asset, public Services::Abstraction::IBaseTutorial {
public:
    void SetTarget(Ref<Transform>) override {}

protected:
    using IScreenStack = Korvane::UIDomain::Abstraction::IScreenStack;

    /// Whether that screen is on top of the stack.
    static bool IsOnTop(const IScreenStack& screenStack, std::string_view screenName);
    /// The item of the screen on top, if that is the screen named.
    static std::optional<UiTutorialDataItem> TopScreenItem(const IScreenStack& screenStack, std::string_view screenName,
                                                           std::string_view itemId);
};

}  // namespace Managements::Gameplay::Tutorial
