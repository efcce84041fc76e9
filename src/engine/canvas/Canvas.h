#pragma once

#include "engine/scene/RectTransform.h"

namespace Engine {

class Camera;

/// In the order in which they are drawn.
enum class RenderMode {
    WorldSpace,         ///< Wherever its transform puts it. It takes no pointer hits.
    ScreenSpaceCamera,  ///< Laid out like an overlay, but drawn and hit below every overlay.
    ScreenSpaceOverlay,
};

/// The root of a tree of images and labels, which are drawn parents first, siblings in order.
///
/// On the screen it sizes its own rect to the picture, and a world position below it is a screen point.
/// Below another canvas it does nothing unless it overrides sorting; then it is drawn and hit by its own order.
class Canvas final : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// These and the scale factor are the root canvas's.
    RenderMode GetRenderMode() const { return RootCanvas()._renderMode; }
    void SetRenderMode(RenderMode mode);
    /// Pixels for each unit of its rect.
    float ScaleFactor() const;

    /// Kept for whoever asks: a canvas in the world is seen through the camera that draws the world.
    const Ref<Camera>& WorldCamera() const { return _camera; }
    void SetWorldCamera(const Ref<Camera>& camera) { _camera = camera; }

    /// Higher is in front. Of two that are equal, the one that was enabled later is.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrideSorting) { _overrideSorting = overrideSorting; }

    /// In the world: whether things in front hide it, as they do a sign but not a health bar.
    bool IsDepthTested() const { return RootCanvas()._isDepthTested; }

    const Canvas& RootCanvas() const;
    bool IsRootCanvas() const { return &RootCanvas() == this; }

    /// Lays out every canvas now, for whoever needs the places before this frame's `Phase::Layout`.
    static void ForceUpdateLayout();

private:
    friend class CanvasScaler;
    friend class CanvasSystem;

    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _camera;
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    bool _isDepthTested = false;
};

enum class ScreenMatchMode {
    Expand,  ///< The largest scale at which the whole reference layout fits.
    MatchWidthOrHeight,
};

/// Scales the screen canvas on its object, so that it can be laid out at one resolution.
class CanvasScaler final : public Component {
public:
    static void Describe(TypeBuilder<CanvasScaler>& type);

    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

    /// In the mode of that name: 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float weight);

    float ScaleFactor() const;

private:
    void OnEnable() override { Apply(); }
    void Apply() const;

    Vec2 _referenceResolution{1080, 1920};
    ScreenMatchMode _screenMatchMode = ScreenMatchMode::Expand;
    float _matchWidthOrHeight = 0;
};

/// Pixels for each unit of a layout made at `referenceResolution`, at the largest scale at which all of it fits on the
/// screen.
float ExpandedScale(Vec2 referenceResolution);

/// Fades, or deafens, everything on and below its object.
class CanvasGroup final : public Component {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }
    /// If not, the pointer passes through to what lies behind.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocksRaycasts) { _blocksRaycasts = blocksRaycasts; }

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;
};

/// For a rect on a screen canvas: the point in the rect's own space, whose origin is its pivot.
inline Vec2 ScreenPointToLocalPoint(const Transform& rect, Vec2 screenPoint) {
    return rect.InverseTransformPoint(Vec3(screenPoint, 0));
}

/// The rect of a component's object. Throws `ContentError` if the object has a plain transform.
RectTransform& RectOf(const Component& component);

}  // namespace Engine
