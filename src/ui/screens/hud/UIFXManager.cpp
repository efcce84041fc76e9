#include "ui/screens/hud/UIFXManager.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ViewPool.h"

namespace UI::Screen::HUD {

namespace {

/// How far from the leader an icon keeps, as a share of the screen's height: far enough for the swollen DNA icon
/// and the amount below it.
constexpr float LEADER_CLEARANCE = 0.15f;
/// The leader's middle, above the point where it stands.
constexpr Vec3 LEADER_MIDDLE{0, 0.5f, 0};

}  // namespace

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
    _locationService = services.GetService<Services::Abstraction::ILocationService>();
    _serviceProvider = &services;
    ListenToEvent(services.GetService<IEvent>(), EEventType::OnGetResource, Bind(this, &UIFXManager::SpawnMoverItem));
}

void UIFXManager::SpawnMoverItem(EResource resourceType, int weight, Ref<Transform> itemTransform) {
    if (resourceType == EResource::None || weight == 0) return;
    const auto info = std::ranges::find(_aToBInfo, resourceType, &ResourceInfo::ResourceType);
    if (info == _aToBInfo.end()) return;

    const Ref<MoverItemUI> icon = Engine::ViewPool::Spawn(info->ResourceItemTemplate, _particleParent);
    AddProgressToRelativeCollectible(resourceType, weight);

    // DNA swells and rests in the middle of the screen before it flies, which is where the leader mostly is.
    const Vec3 target = info->TargetPosition->Position();
    const Vec3 middle = ClearOfLeader(_particleParent->Position(), target);
    icon->Initialize(*_serviceProvider);
    icon->SetData({.Weight = weight,
                   .TargetPosition = target,
                   .StartPosition = resourceType == EResource::DNA
                                        ? middle
                                        : ClearOfLeader(GetOriginPosition(itemTransform), target),
                   .MiddleOfScreen = middle,
                   .Parent = _particleParent});
}

void UIFXManager::AddProgressToRelativeCollectible(EResource resourceType, int amount) {
    if (resourceType == EResource::XP) {
        const int level = _progressService->CurrentLevel();
        _progressService->AddProgress(amount);
        // The level's reward is owed from the moment it is reached, in the same save as the level: the panel that
        // pays it opens only once this experience has landed on the bar, and a quit before then must not lose it.
        if (_progressService->CurrentLevel() > level)
            _progressService->SetOwedRewardLevel(_progressService->CurrentLevel());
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

Vec3 UIFXManager::ClearOfLeader(const Vec3& point, const Vec3& target) const {
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    const Ref<Transform> leader = _locationService ? _locationService->PlayerTransform() : nullptr;
    if (!camera || !leader) return point;
    const Vec2 leaderPoint(camera->WorldToScreenPoint(leader->Position() + LEADER_MIDDLE));
    const float clearance = LEADER_CLEARANCE * static_cast<float>(Engine::Screen::Height());
    if (glm::distance(Vec2(point), leaderPoint) >= clearance) return point;
    // Out towards where the icon goes, so that its flight leaves the leader behind.
    const Vec2 way = Vec2(target) - leaderPoint;
    const Vec2 direction = glm::length(way) > 1 ? glm::normalize(way) : Vec2(0, 1);
    return {leaderPoint + direction * clearance, point.z};
}

}  // namespace UI::Screen::HUD
