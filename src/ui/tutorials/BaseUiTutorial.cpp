/*
 * Compares the top screen's name with the one asked for, and looks up a tutorial item only on a
 * match.
 */
#include "ui/tutorials/BaseUiTutorial.h"

namespace Managements::Gameplay::Tutorial {

bool BaseUiTutorial::IsOnTop(const IScreenStack& screenStack, std::string_view screenName) {
    const auto top = screenStack.LastScreen();
    // An empty stack gives a null top, which matches no name.
    return top && top->ScreenName() == screenName;
}

std::optional<UiTutorialDataItem> BaseUiTutorial::TopScreenItem(const IScreenStack& screenStack,
                                                                std::string_view screenName, std::string_view itemId) {
    if (!IsOnTop(screenStack, screenName)) return std::nullopt;
    return UiTutorialData::GetUiTutorialDataItem(screenName, itemId);
}

}  // namespace Managements::Gameplay::Tutorial
