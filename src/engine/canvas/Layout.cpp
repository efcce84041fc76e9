/*
 * Places the children of row, column and grid layouts, and offers the resizing that the other
 * controllers share. A group first adds up its content's size, aligns that block within the
 * padding, then walks its children in order, resizing each before placing its corner. Controllers
 * are known to the canvas system only while enabled.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/CanvasSystem.h"

namespace Engine {

namespace {

template <class Visit>
void ForEachItem(const Transform& parent, Visit visit) {
    for (Transform* child : parent.Children()) {
        auto* rect = Cast<RectTransform>(child);
        if (rect != nullptr && rect->GetSceneObject().ActiveSelf()) visit(*rect);
    }
}

// The rect's minimum is relative to the item's position, so a minimum of -50 and a wanted corner
// at 10 give position 60. Resize the item first, since that moves its minimum.
void PlaceCorner(RectTransform& item, Vec2 bottomLeft) {
    item.SetLocalPosition(Vec3(bottomLeft - item.GetRect().min, item.LocalPosition().z));
}

}  // namespace

void LayoutController::Resize(RectTransform& rect, Vec2 size) {
    // The anchors' share of the size stays fixed, so the difference goes straight into the size
    // delta: 100 wide with delta -20, asked for 130, gets delta 10.
    const Vec2 growth = size - rect.GetRect().size;
    if (Math::SqrLength(growth) > 1e-6f) rect.SetSizeDelta(rect.SizeDelta() + growth);
}

void LayoutController::OnEnable() {
    // Set before registering, because sizing and placing go through this pointer.
    _rect = &RectOf(*this);
    CanvasSystem::Get().Add(*this);
}

void LayoutController::OnDisable() { CanvasSystem::Get().Remove(*this); }

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::_padding).Field("align", &LayoutGroup::_align);
}

void LinearLayout::Describe(TypeBuilder<LinearLayout>& type) {
    type.Extends<LayoutGroup>()
        .Field("spacing", &LinearLayout::_spacing)
        .Field("stretchChildren", &LinearLayout::_stretchChildren);
}

Vec2 LinearLayout::ContentSize() const {
    Vec2 size;
    float gap = 0;
    ForEachItem(GetTransform(), [&](const RectTransform& item) {
        // The first item takes a gap of 0 and later ones the spacing: three items of 50 with
        // spacing 10 make 170.
        size[_axis] += std::exchange(gap, _spacing) + item.GetRect().size[_axis];
        size[1 - _axis] = std::max(size[1 - _axis], item.GetRect().size[1 - _axis]);
    });
    return size;
}

void LinearLayout::Arrange() {
    // Stays right while children are resized below, as stretching changes only the size across the
    // line.
    const Rect content = Aligned(ContentSize());
    float taken = 0;
    ForEachItem(Own(), [&](RectTransform& item) {
        Vec2 size = item.GetRect().size;
        if (_stretchChildren) size[1 - _axis] = Inner().size[1 - _axis];
        Resize(item, size);
        Vec2 corner = Aligned(size).min;
        // Y points up, so a column counts down from the top: top 200, 60 taken and height 50 give
        // a corner at 90.
        corner[_axis] = _axis == 0 ? content.min.x + taken : content.Max().y - taken - size.y;
        PlaceCorner(item, corner);
        taken += size[_axis] + _spacing;
    });
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Extends<LayoutGroup>()
        .Field("cellSize", &GridLayout::_cellSize)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::Columns, &GridLayout::SetColumns);
}

void GridLayout::SetColumns(int columns) {
    if (columns < 1) throw std::invalid_argument("A grid needs at least one column");
    _columns = columns;
}

Vec2 GridLayout::ContentSize() const {
    int count = 0;
    ForEachItem(GetTransform(), [&](const RectTransform&) { ++count; });
    // The rows are rounded up: 7 items in 3 columns need 3 rows.
    const glm::ivec2 cells(std::min(count, _columns), (count + _columns - 1) / _columns);
    // One spacing too many is taken off again, which for an empty grid would leave a negative
    // size.
    return count > 0 ? Vec2(cells) * (_cellSize + _spacing) - _spacing : Vec2(0);
}

void GridLayout::Arrange() {
    const Rect content = Aligned(ContentSize());
    const Vec2 first(content.min.x, content.Max().y - _cellSize.y);
    int index = 0;
    ForEachItem(Own(), [&](RectTransform& item) {
        Resize(item, _cellSize);
        // Index 4 in 3 columns lands in column 1, one row below the first.
        PlaceCorner(item, first + Vec2(index % _columns, -(index / _columns)) * (_cellSize + _spacing));
        ++index;
    });
}

}  // namespace Engine
