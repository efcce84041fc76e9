#include "devtools/samples/GridArranger.h"

namespace Samples {

void GridArranger::Describe(TypeBuilder<GridArranger>& type) {
    type.Field("columnCount", &GridArranger::_columnCount)
        .Field("spacing", &GridArranger::_spacing)
        .Field("offset", &GridArranger::_offset)
        .Method("ArrangeInGrid", &GridArranger::ArrangeInGrid);
}

void GridArranger::ArrangeInGrid() {
    Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        const int column = _columnCount == 0 ? i : i % _columnCount;
        const int row = _columnCount == 0 ? 0 : i / _columnCount;
        Transform& child = transform.GetChild(i);
        child.SetLocalPosition(Vec3(_offset.x + _spacing.x * static_cast<float>(column), child.LocalPosition().y,
                                    _spacing.y * static_cast<float>(row) + _offset.y));
    }
}

}  // namespace Samples
