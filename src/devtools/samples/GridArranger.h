#pragma once

#include "engine/Prelude.h"

namespace Samples {

/// Lays its children out in rows along +z, on their own heights.
class GridArranger final : public Component {
public:
    static void Describe(TypeBuilder<GridArranger>& type);

    /// Meant to be called by hand. With no columns, every child goes into one row.
    void ArrangeInGrid();

private:
    int _columnCount = 3;
    Vec2 _spacing{1, 1};  ///< The step from one column to the next, and from one row to the next, in world units.
    Vec2 _offset{0, 0};   ///< Where the first cell is along x and z.
};

}  // namespace Samples
