#pragma once

#include "engine/scene/RectTransform.h"

namespace Engine {

/// A component that knows how much room what it shows would like.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    virtual Vec2 PreferredSize() const = 0;
};

/// Sizes or places rects in every `Phase::Layout`. What it drives, clips and tweens cannot: let them move a child.
class LayoutController : public Component {
protected:
    friend class CanvasSystem;

    /// Children first: sizes that follow from content.
    virtual void Measure() {}
    /// Parents first, after all have measured.
    virtual void Arrange() {}

    RectTransform& Own() const { return *_rect; }
    /// Whatever its anchors are.
    static void Resize(RectTransform& rect, Vec2 size);

private:
    void OnEnable() final;
    void OnDisable() final;

    RectTransform* _rect = nullptr;
};

/// Places the active children of its object.
class LayoutGroup : public LayoutController, public ILayoutContent {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

protected:
    Vec2 PaddingSize() const { return {_padding.x + _padding.z, _padding.y + _padding.w}; }
    Rect Inner() const { return {Own().GetRect().min + Vec2(_padding), Own().GetRect().size - PaddingSize()}; }
    /// Where something of that size lies in the inner rect.
    Rect Aligned(Vec2 size) const { return {Inner().min + (Inner().size - size) * _align, size}; }

private:
    Vec4 _padding;      ///< Left, bottom, right, top.
    Vec2 _align{0.5f};  ///< Like a pivot: (0, 1) gathers the children at the top left.
};

/// One after another, each at its own size.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayout>& type);

    Vec2 PreferredSize() const override { return ContentSize() + PaddingSize(); }

protected:
    explicit LinearLayout(int axis) : _axis(axis) {}

private:
    void Arrange() override;
    Vec2 ContentSize() const;

    int _axis;
    float _spacing = 0;
    bool _stretchChildren = false;  ///< Across the line, to the whole inner rect.
};

/// From left to right.
class RowLayout final : public LinearLayout {
public:
    static void Describe(TypeBuilder<RowLayout>& type) { type.Extends<LinearLayout>(); }

    RowLayout() : LinearLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    static void Describe(TypeBuilder<ColumnLayout>& type) { type.Extends<LinearLayout>(); }

    ColumnLayout() : LinearLayout(1) {}
};

/// In cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    Vec2 PreferredSize() const override { return ContentSize() + PaddingSize(); }

private:
    void Arrange() override;
    Vec2 ContentSize() const;
    int Columns() const { return _columns; }
    void SetColumns(int columns);

    Vec2 _cellSize{100};
    Vec2 _spacing;
    int _columns = 1;
};

}  // namespace Engine
