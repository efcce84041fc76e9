#pragma once

#include "engine/canvas/Layout.h"

namespace Engine {

enum class AspectMode {
    FitInParent,
    CoverParent,
    WidthControlsHeight,
    HeightControlsWidth,
};

/// Keeps its rect in one shape.
class AspectRatioFitter final : public LayoutController {
public:
    static void Describe(TypeBuilder<AspectRatioFitter>& type);

    /// Width over height.
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio) { _aspectRatio = std::clamp(ratio, 1e-3f, 1e3f); }

private:
    void Arrange() override;

    AspectMode _mode = AspectMode::FitInParent;
    float _aspectRatio = 1;
};

/// Sizes its rect to the label or the layout group on its object.
class ContentFitter final : public LayoutController {
public:
    static void Describe(TypeBuilder<ContentFitter>& type);

private:
    void Measure() override;

    bool _fitsWidth = false;
    bool _fitsHeight = false;
    Vec2 _minSize;
    Vec2 _maxSize{1e6f};  ///< Beyond it a label wraps or shrinks.
};

/// Keeps a rect in the world at one size on the screen, however near or far the camera goes: before each frame is
/// drawn its scale follows its depth in the main camera's view. A unit of the rect is then `scale` units of a screen
/// canvas laid out at `referenceResolution`, as its scaler's `Expand` mode sizes them.
class ScreenSizeFitter final : public LayoutController {
public:
    static void Describe(TypeBuilder<ScreenSizeFitter>& type);

    float Scale() const { return _scale; }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);

    /// Scales it now, for whoever places it in this frame and needs its size before the layout.
    void Fit();

private:
    void Arrange() override { Fit(); }

    float _scale = 1;
    Vec2 _referenceResolution{1080, 1920};
};

/// Keeps its rect, whose parent fills the screen, clear of notches and rounded corners.
class SafeArea final : public LayoutController {
private:
    void Arrange() override;
};

}  // namespace Engine
