#include "engine/canvas/Graphic.h"

namespace Engine {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::_color)
        .Field("alpha", &Graphic::Alpha, &Graphic::SetAlpha)
        .Field("raycastTarget", &Graphic::_isRaycastTarget);
}

void Graphic::Awake() {
    RectOf(*this);  // Reports a missing rect once, where drawing would in every frame.
    _hasRect = true;
}

}  // namespace Engine
