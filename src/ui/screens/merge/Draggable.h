#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "frame/Prelude.h"
#include "ui/screens/merge/MergeFakeItem.h"

namespace UI::Screen::Merge {

class SwarmItem;

/// Lets the player carry an ant across the board and drop it on another ant, a free cell or the trash.
class Draggable final : public Component, public Engine::IDragHandler {
public:
    static constexpr std::string_view TRASH_TAG = "Trash";

    static void Describe(TypeBuilder<Draggable>& type);

    void Initialize(IServiceProvider& services);

    void OnBeginDrag(const Engine::PointerEventData& event) override;
    void OnDrag(const Engine::PointerEventData& event) override;
    void OnEndDrag(const Engine::PointerEventData& event) override;

    /// The template of the two copies that play a merge, shared by every item.
    static Ref<MergeFakeItem> FakeItemTemplate();

private:
    void Drop(Vec2 screenPoint);
    void ReturnToOriginalPosition();
    void CreateFakeItemAndMerge(SwarmItem& other);
    static void PlayMerge(MergeFakeItem& first, MergeFakeItem& second, const Vec3& target, float scaleFactor);

    static Ref<Draggable> _carried;  ///< The ant that a finger carries; it reads as null once that is destroyed.

    Ref<SwarmItem> _draggingSwarm;
    Ref<Engine::RectTransform> _rectTransform;
    Ref<Engine::Canvas> _canvas;
    Ref<Engine::GraphicRaycaster> _raycaster;
    Engine::EventSystem* _eventSystem = nullptr;
    Vec3 _originalPosition{};
    bool _isDragging = false;  ///< An ant is being carried; eggs never are.
};

}  // namespace UI::Screen::Merge
