#include "gameplay/health/Bars.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

namespace Managements::Gameplay::Bars {

float Ratio(float currentValue, float maxValue) { return maxValue > 0 ? Math::Clamp01(currentValue / maxValue) : 1; }

void Fill(Engine::Image& image, float currentValue, float maxValue) {
    Engine::Tweens::Kill(image);
    if (currentValue >= maxValue) {
        image.SetFillAmount(1);
    } else {
        Engine::Tweens::Fill(image, Ratio(currentValue, maxValue), FILL_DURATION);
    }
}

void Place(Transform& bar, const Vec3& position, const Engine::Camera& camera) {
    bar.SetPosition(position);
    bar.SetRotation(Math::LookRotation(camera.GetTransform().Forward()));
}

namespace {

/// The highest screen row that the rects of `part` and of its active parts below reach. It walks the hierarchy in
/// place: the boss bar asks every frame, and a frame must not allocate.
float TopOnScreen(const Transform& part, const Engine::Camera& camera) {
    float top = -std::numeric_limits<float>::infinity();
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&part)) {
        const Engine::Rect area = rect->GetRect();
        for (const Vec2& corner : {area.Max(), Vec2(area.min.x, area.Max().y)}) {
            top = std::max(top, camera.WorldToScreenPoint(rect->LocalToWorld() * Engine::Vec4(corner, 0, 1)).y);
        }
    }
    for (const Transform* child : part.Children()) {
        if (child->GetSceneObject().ActiveSelf()) top = std::max(top, TopOnScreen(*child, camera));
    }
    return top;
}

}  // namespace

void KeepBelowHud(Transform& bar, const Vec3& anchor, const Engine::Camera& camera) {
    const float height = static_cast<float>(Engine::Screen::Height());
    const float hudBottom = height * (1 - HUD_BAND);
    if (camera.WorldToScreenPoint(anchor).y > hudBottom) return;
    const float top = TopOnScreen(bar, camera);
    const float overlap = top - hudBottom;
    const float depth = camera.WorldToScreenPoint(bar.Position()).z;
    if (overlap <= 0 || depth <= 0) return;
    const float metresPerPixel = 2 * depth * std::tan(glm::radians(camera.FieldOfView()) / 2) / height;
    bar.SetPosition(bar.Position() - camera.GetTransform().Up() * (overlap * metresPerPixel));
}

}  // namespace Managements::Gameplay::Bars
