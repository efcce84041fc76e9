#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "engine/canvas/Button.h"

namespace Managements::Gameplay::Tutorial {

/// The way that the arrow points.
enum class EArrowDirection { Default, UpToDown, DownToUp, LeftToRight, RightToLeft };

/// A control that a tutorial can point at.
class UiTutorialDataItem {
public:
    static void Describe(TypeBuilder<UiTutorialDataItem>& type);

    UiTutorialDataItem() = default;
    UiTutorialDataItem(std::string id, Ref<SceneObject> item, Ref<Transform> arrowPoint, Ref<Engine::Button> button,
                       EArrowDirection arrowDirection)
        : _id(std::move(id)), _item(item), _arrowPoint(arrowPoint), _button(button), _arrowDirection(arrowDirection) {}

    const std::string& Id() const { return _id; }
    /// What is lifted above the blocker.
    Ref<SceneObject> Item() const { return _item; }
    /// The item's own transform, unless it names another.
    Ref<Transform> ArrowPoint() const { return _arrowPoint ? _arrowPoint : Ref<Transform>(_item->GetTransform()); }
    /// Its click is the tutorial's next step.
    Ref<Engine::Button> Button() const { return _button; }
    EArrowDirection ArrowDirection() const { return _arrowDirection; }

private:
    std::string _id;
    Ref<SceneObject> _item;
    Ref<Transform> _arrowPoint;
    Ref<Engine::Button> _button;
    EArrowDirection _arrowDirection = EArrowDirection::Default;
};

/// The controls of one screen that tutorials may ask for by name, from the moment that the screen is made.
class UiTutorialData final : public Component {
public:
    static void Describe(TypeBuilder<UiTutorialData>& type);

    /// A screen that has not been made logs an error.
    static std::optional<UiTutorialDataItem> GetUiTutorialDataItem(std::string_view screenName,
                                                                   std::string_view itemId);

    void SetUiTutorialDataItems(std::vector<UiTutorialDataItem> items) { _uiTutorialData = std::move(items); }
    void AddUiTutorialDataItem(UiTutorialDataItem item) { _uiTutorialData.push_back(std::move(item)); }

private:
    static std::map<std::string, Ref<UiTutorialData>, std::less<>>& UITutorial();

    void Awake() override;

    std::vector<UiTutorialDataItem> _uiTutorialData;
    std::string _screenName;  ///< If empty, that of the screen on its object.
};

}  // namespace Managements::Gameplay::Tutorial
