#include "ui/screens/hud/UIFXManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ViewPool.h"

namespace UI::Screen::HUD {

void ResourceInfo::Describe(TypeBuilder<ResourceInfo>& type) {
    type.Field("ResourceType", &ResourceInfo::ResourceType)
        .Field("TargetPosition", &ResourceInfo::TargetPosition)
        .Field("ResourceItemTemplate", &ResourceInfo::ResourceItemTemplate);
}

void UIFXManager::Describe(TypeBuilder<UIFXManager>& type) {
    type.Field("_particleParent", &UIFXManager::_particleParent).Field("_aToBInfo", &UIFXManager::_aToBInfo);
}

void UIFXManager::Initialize(IServiceProvider& services) {
    _progressService = services.GetService<Services::Abstraction::IProgressService>();
    _currencyService = services.GetService<Services::Abstraction::ICurrencyService>();
    _serviceProvider = &services;
    ListenToEvent(services.GetService<IEvent>(), EEventType::OnGetResource, Bind(this, &UIFXManager::SpawnMoverItem));
}

void UIFXManager::SpawnMoverItem(EResource resourceType, int weight, Ref<Transform> itemTransform) {
    if (resourceType == EResource::None || weight == 0) return;
    const auto info = std::ranges::find(_aToBInfo, resourceType, &ResourceInfo::ResourceType);
    if (info == _aToBInfo.end()) return;

    const Ref<MoverItemUI> icon = Engine::ViewPool::Spawn(info->ResourceItemTemplate, _particleParent);
    AddProgressToRelativeCollectible(resourceType, weight);

    const Vec3 middle = _particleParent->Position();
    icon->Initialize(*_serviceProvider);
    icon->SetData({.Weight = weight,
                   .TargetPosition = info->TargetPosition->Position(),
                   .StartPosition = resourceType == EResource::DNA ? middle : GetOriginPosition(itemTransform),
                   .MiddleOfScreen = middle,
                   .Parent = _particleParent});
}

void UIFXManager::AddProgressToRelativeCollectible(EResource resourceType, int amount) {
    if (resourceType == EResource::XP) {
        _progressService->AddProgress(amount);
    } else {
        _currencyService->AddCurrency(_currencyService->GetCurrencyTypeFromResource(resourceType), amount);
    }
}

Vec3 UIFXManager::GetOriginPosition(Ref<Transform> itemTransform) const {
    if (itemTransform.As<Engine::RectTransform>()) return itemTransform->Position();
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!itemTransform || !camera) return _particleParent->Position();
    return {Vec2(camera->WorldToScreenPoint(itemTransform->Position())), 0};
}

}  // namespace UI::Screen::HUD
