/*
 * Holds the data from which the screen system builds itself: a list of keyed screen templates, and
 * templates for canvases, panels and toasts. The system reads it once, while loading, and copies
 * the list, so later changes through the setters do not reach a system that is already loaded.
 */
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "ui/screenstack/BlackPanels.h"

namespace Korvane::UIDomain::Data {

// Ties the name by which a screen is opened to the template that is instantiated for it.
class UIScreenItemData {
public:
    static void Describe(TypeBuilder<UIScreenItemData>& type);

    UIScreenItemData() = default;
    // Without a template the entry is dropped by `SetScreensData`.
    explicit UIScreenItemData(std::string screenKey, Ref<SceneObject> screenTemplate = nullptr)
        : _screenKey(std::move(screenKey)), _screenTemplate(screenTemplate) {}

    const std::string& ScreenKey() const { return _screenKey; }
    /// Its root carries the `IScreenItem`.
    Ref<SceneObject> ScreenTemplate() const { return _screenTemplate; }

private:
    std::string _screenKey;
    Ref<SceneObject> _screenTemplate;
};

/// The screens, and the templates that the stack itself needs.
class UIMainConfig final : public Asset {
public:
    // The asset name given to the loader, also quoted in the messages about a failed loading or a
    // lacking toast.
    static constexpr std::string_view RESOURCES_PATH = "UIMainConfig";

    static void Describe(TypeBuilder<UIMainConfig>& type);

    const std::vector<UIScreenItemData>& ScreenItems() const { return _screenItems; }
    /// A canvas is made only if the scene has none with its tag.
    Ref<Engine::Canvas> MainCanvasTemplate() const { return _mainCanvasTemplate; }
    Ref<Engine::Canvas> ScreenCanvasTemplate() const { return _screenCanvasTemplate; }
    Ref<Core::ImageBlackPanel> ScreenBlackPanelTemplate() const { return _screenBlackPanelTemplate; }
    // Its copy is laid over the screen canvas while input is locked.
    Ref<Transform> ScreenLockPanel() const { return _screenLockPanelTemplate; }
    // Its copies should carry an `IToastItem`; one that does not leaves an empty slot in the pool.
    Ref<Engine::RectTransform> ToastTemplate() const { return _popupTemplate; }
    int PopupPoolCount() const { return _popupTemplateCount; }

    /// Leaves out the entries that lack a key or a template.
    void SetScreensData(std::vector<UIScreenItemData> screens);
    void SetToastNotificationData(Ref<Engine::RectTransform> toastTemplate, int count);
    void SetPanelData(Ref<Core::ImageBlackPanel> blackPanelTemplate, Ref<Transform> lockPanelTemplate);
    void SetCanvasTemplates(Ref<Engine::Canvas> mainCanvasTemplate, Ref<Engine::Canvas> screenCanvasTemplate);

private:
    std::vector<UIScreenItemData> _screenItems;
    Ref<Engine::Canvas> _mainCanvasTemplate;
    Ref<Engine::Canvas> _screenCanvasTemplate;
    Ref<Core::ImageBlackPanel> _screenBlackPanelTemplate;
    Ref<Transform> _screenLockPanelTemplate;
    Ref<Engine::RectTransform> _popupTemplate;
    // With 0 no toast is made, and showing one only logs a warning.
    int _popupTemplateCount = 0;
};

}  // namespace Korvane::UIDomain::Data
