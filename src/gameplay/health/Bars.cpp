#include "gameplay/health/Bars.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"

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

}  // namespace Managements::Gameplay::Bars
