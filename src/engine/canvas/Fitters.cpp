/*
 * Fits rects to something outside them: a parent's shape, the content on the same object, the
 * camera's distance or the usable part of the screen. The content fitter works in the measuring
 * pass, so that arranging, which comes after, sees the sizes it has set; the others work in the
 * arranging pass. Aspect and content sizes go through the shared resize, while the world-space
 * fitter changes only the scale and the safe area only anchors and offsets.
 */
#include "engine/canvas/Fitters.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Engine {

void AspectRatioFitter::Describe(TypeBuilder<AspectRatioFitter>& type) {
    type.Field("mode", &AspectRatioFitter::_mode)
        .Field("aspectRatio", &AspectRatioFitter::AspectRatio, &AspectRatioFitter::SetAspectRatio);
}

void AspectRatioFitter::Arrange() {
    const auto* parent = Cast<RectTransform>(Own().Parent().Get());
    // Under a parent that is no rect, its own size stands in for the outer one.
    const Vec2 outer = (parent != nullptr ? *parent : Own()).GetRect().size;
    float height = Own().GetRect().size.y;
    switch (_mode) {
        // In a 400 by 300 parent with ratio 2, this takes min(300, 200) and gives 400 by 200;
        // covering takes max(300, 200) and gives 600 by 300.
        case AspectMode::FitInParent: height = std::min(outer.y, outer.x / _aspectRatio); break;
        case AspectMode::CoverParent: height = std::max(outer.y, outer.x / _aspectRatio); break;
        case AspectMode::WidthControlsHeight: height = Own().GetRect().size.x / _aspectRatio; break;
        // The height read above stands, and only the width follows from it.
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
    // The minimum is applied last, so it wins where the two limits cross. Each call asks the
    // content again, which lets the height see the new width.
    const auto wanted = [&] { return glm::max(glm::min(content->PreferredSize(), _maxSize), _minSize); };
    // The width first, since the height of wrapped text follows from it.
    if (_fitsWidth) Resize(Own(), {wanted().x, Own().GetRect().size.y});
    if (_fitsHeight) Resize(Own(), {Own().GetRect().size.x, wanted().y});
}

void ScreenSizeFitter::Describe(TypeBuilder<ScreenSizeFitter>& type) {
    type.Field("scale", &ScreenSizeFitter::_scale, 1e-3f, 1e3f)
        .Field("referenceResolution", &ScreenSizeFitter::ReferenceResolution,
               &ScreenSizeFitter::SetReferenceResolution);
}

void ScreenSizeFitter::SetReferenceResolution(Vec2 resolution) {
    if (resolution.x <= 0 || resolution.y <= 0) throw std::invalid_argument("A resolution must be positive");
    _referenceResolution = resolution;
}

void ScreenSizeFitter::Fit() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || Screen::Height() <= 0) return;
    const Transform& eye = camera->GetTransform();
    // Depth runs along the view direction, so moving sideways at the same depth leaves the scale
    // alone.
    const float depth = glm::dot(GetTransform().Position() - eye.Position(), eye.Forward());
    // Behind the camera nothing of it shows; it keeps its scale until it comes back into view.
    if (depth <= 0) return;
    const float wanted = _scale * ExpandedScale(_referenceResolution) * camera->MetresPerPixel(depth);
    // The wanted scale is one in the world, so the parent's share is divided out.
    const Transform* parent = GetTransform().Parent();
    GetTransform().SetLocalScale(parent != nullptr ? wanted / parent->WorldScale() : Vec3(wanted));
}

void SafeArea::Arrange() {
    const Rect area = Screen::SafeArea();
    Own().SetAnchorMin(area.min / Screen::Size());
    Own().SetAnchorMax(area.Max() / Screen::Size());
    // With no offset and no extra size, the rect coincides with its anchors: an area from 100 to
    // 1900 on a screen 2000 high gives 0.05 and 0.95.
    Own().SetAnchoredPosition(Vec2(0));
    Own().SetSizeDelta(Vec2(0));
}

}  // namespace Engine
