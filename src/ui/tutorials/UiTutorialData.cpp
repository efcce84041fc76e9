/*
 * Keeps a registry of each screen's tutorial controls under the screen's name, and finds one by
 * screen name and item id. A component enters itself when it awakes, so a lookup before that logs
 * an error and finds nothing. Lookups return a copy of the item, which stays valid when the
 * component's list changes.
 */
#include "ui/tutorials/UiTutorialData.h"

#include "ui/screenstack/IScreenItem.h"

namespace Managements::Gameplay::Tutorial {

void UiTutorialDataItem::Describe(TypeBuilder<UiTutorialDataItem>& type) {
    type.Field("_id", &UiTutorialDataItem::_id)
        .Field("_item", &UiTutorialDataItem::_item)
        .Field("_arrowPoint", &UiTutorialDataItem::_arrowPoint)
        .Field("_button", &UiTutorialDataItem::_button)
        .Field("_arrowDirection", &UiTutorialDataItem::_arrowDirection);
}

void UiTutorialData::Describe(TypeBuilder<UiTutorialData>& type) {
    type.Field("_uiTutorialData", &UiTutorialData::_uiTutorialData).Field("_screenName", &UiTutorialData::_screenName);
}

std::optional<UiTutorialDataItem> UiTutorialData::GetUiTutorialDataItem(std::string_view screenName,
                                                                        std::string_view itemId) {
    const auto screen = UITutorial().find(screenName);
    // The entry is not erased with its screen, so the reference is tested as well as the key.
    if (screen == UITutorial().end() || !screen->second) {
        Log::Error("{} not founded", screenName);
        return std::nullopt;
    }
    const std::vector<UiTutorialDataItem>& items = screen->second->_uiTutorialData;
    const auto item = std::ranges::find(items, itemId, &UiTutorialDataItem::Id);
    // An unknown item id gives nothing and logs nothing, unlike an unknown screen.
    return item != items.end() ? std::optional(*item) : std::nullopt;
}

std::map<std::string, Ref<UiTutorialData>, std::less<>>& UiTutorialData::UITutorial() {
    static std::map<std::string, Ref<UiTutorialData>, std::less<>> byScreenName;
    return byScreenName;
}

void UiTutorialData::Awake() {
    const auto screen = GetComponent<Korvane::UIDomain::Abstraction::IScreenItem>();
    if (_screenName.empty() && screen) _screenName = screen->ScreenName();
    // A later screen of the same name takes over the entry.
    if (!_screenName.empty()) UITutorial()[_screenName] = this;
}

}  // namespace Managements::Gameplay::Tutorial
