#include "engine/canvas/Fitters.h"

#include "engine/platform/Screen.h"

namespace Engine {

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
    type.Field("mode", &AspectRatioFitter::_mode)
        .Field("aspectRatio", &AspectRatioFitter::AspectRatio, &AspectRatioFitter::SetAspectRatio);
}

void AspectRatioFitter::Arrange() {
    const auto* parent = Cast<RectTransform>(Own().Parent().Get());
    const Vec2 outer = (parent != nullptr ? *parent : Own()).GetRect().size;
    float height = Own().GetRect().size.y;
    switch (_mode) {
        case AspectMode::FitInParent: height = std::min(outer.y, outer.x / _aspectRatio); break;
        case AspectMode::CoverParent: height = std::max(outer.y, outer.x / _aspectRatio); break;
        case AspectMode::WidthControlsHeight: height = Own().GetRect().size.x / _aspectRatio; break;
        case AspectMode::HeightControlsWidth: break;
    }
    Resize(Own(), {height * _aspectRatio, height});
}

void ContentFitter::Describe(TypeBuilder<ContentFitter>& type) {
    type.Field("width", &ContentFitter::_fitsWidth)
        .Field("height", &ContentFitter::_fitsHeight)
        .Field("minSize", &ContentFitter::_minSize)
        .Field("maxSize", &ContentFitter::_maxSize);
}

void ContentFitter::Measure() {
    const ILayoutContent* content = GetComponent<ILayoutContent>();
    if (content == nullptr) return;
    const auto wanted = [&] { return glm::max(glm::min(content->PreferredSize(), _maxSize), _minSize); };
    // The width first, since the height of wrapped text follows from it.
    if (_fitsWidth) Resize(Own(), {wanted().x, Own().GetRect().size.y});
    if (_fitsHeight) Resize(Own(), {Own().GetRect().size.x, wanted().y});
}

void SafeArea::Arrange() {
    const Rect area = Screen::SafeArea();
    Own().SetAnchorMin(area.min / Screen::Size());
    Own().SetAnchorMax(area.Max() / Screen::Size());
    Own().SetAnchoredPosition(Vec2(0));
    Own().SetSizeDelta(Vec2(0));
}

}  // namespace Engine
