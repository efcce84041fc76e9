/*
 * Describes the configuration's fields for loading and lets code fill the same fields through
 * setters.
 */
#include "ui/screenstack/UIMainConfig.h"

namespace Korvane::UIDomain::Data {

namespace {

/// Toasts that the start makes ready: far more than are ever shown at once, each a copy of the template.
constexpr int MOST_TOASTS = 100;

}  // namespace

// An entry without a key is refused by the description, while the template carries no such
// condition here.
void UIScreenItemData::Describe(TypeBuilder<UIScreenItemData>& type) {
    // The game opens a screen by its key.
    type.Field("_screenKey", &UIScreenItemData::_screenKey, Engine::NOT_EMPTY)
        .Field("_screenTemplate", &UIScreenItemData::_screenTemplate);
}

void UIMainConfig::Describe(TypeBuilder<UIMainConfig>& type) {
    type.Field("_screenItems", &UIMainConfig::_screenItems)
        .Field("_mainCanvasTemplate", &UIMainConfig::_mainCanvasTemplate)
        .Field("_screenCanvasTemplate", &UIMainConfig::_screenCanvasTemplate)
        .Field("_screenBlackPanelTemplate", &UIMainConfig::_screenBlackPanelTemplate)
        .Field("_screenLockPanelTemplate", &UIMainConfig::_screenLockPanelTemplate)
        .Field("_popupTemplate", &UIMainConfig::_popupTemplate)
        .Field("_popupTemplateCount", &UIMainConfig::_popupTemplateCount, 0, MOST_TOASTS);
}

void UIMainConfig::SetScreensData(std::vector<UIScreenItemData> screens) {
    // The list is a by-value copy, so the caller's own is not filtered. The remaining entries keep
    // their order, which matters for duplicate keys, as the first match is the one opened.
    std::erase_if(screens,
                  [](const UIScreenItemData& item) { return item.ScreenKey().empty() || !item.ScreenTemplate(); });
    _screenItems = std::move(screens);
}

void UIMainConfig::SetToastNotificationData(Ref<Engine::RectTransform> toastTemplate, int count) {
    _popupTemplate = toastTemplate;
    _popupTemplateCount = count;
}

// Both are needed: the screen system instantiates them and uses the copies without a null check.
void UIMainConfig::SetPanelData(Ref<Core::ImageBlackPanel> blackPanelTemplate, Ref<Transform> lockPanelTemplate) {
    _screenBlackPanelTemplate = blackPanelTemplate;
    _screenLockPanelTemplate = lockPanelTemplate;
}

void UIMainConfig::SetCanvasTemplates(Ref<Engine::Canvas> mainCanvasTemplate,
                                      Ref<Engine::Canvas> screenCanvasTemplate) {
    _mainCanvasTemplate = mainCanvasTemplate;
    _screenCanvasTemplate = screenCanvasTemplate;
}

}  // namespace Korvane::UIDomain::Data
