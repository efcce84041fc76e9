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

/// Keeps its rect, whose parent fills the screen, clear of notches and rounded corners.
class SafeArea final : public LayoutController {
private:
    void Arrange() override;
};

}  // namespace Engine
