#pragma once

#include "engine/Prelude.h"

namespace Services::Abstraction::Indicator {

/// Something that an arrow points at for as long as it is out of view.
class IIndicatorTarget {
public:
    virtual ~IIndicatorTarget() = default;

    virtual bool IsVisible() const = 0;
    virtual Vec3 IndicatorPosition() const = 0;
};

}  // namespace Services::Abstraction::Indicator
