#pragma once

#include <vector>

#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/world/ILocationService.h"
#include "ui/screens/hud/MoverItemUI.h"

namespace UI::Screen::HUD {

/// Which icon flies where for one resource.
struct ResourceInfo {
    static void Describe(TypeBuilder<ResourceInfo>& type);

    EResource ResourceType = EResource::None;
    Ref<Transform> TargetPosition;
    Ref<MoverItemUI> ResourceItemTemplate;
};

/// Credits everything that `OnGetResource` announces, at once, and sends an icon to its counter.
class UIFXManager final : public Component {
public:
    static void Describe(TypeBuilder<UIFXManager>& type);

    void Initialize(IServiceProvider& services);

private:
    void SpawnMoverItem(EResource resourceType, int weight, Ref<Transform> itemTransform);
    void AddProgressToRelativeCollectible(EResource resourceType, int amount);
    /// The middle of the screen for an origin that is gone.
    Vec3 GetOriginPosition(Ref<Transform> itemTransform) const;
    /// The screen point; or, if an icon there would hide the leader, a point far enough from the leader's on the way
    /// to the icon's target.
    Vec3 ClearOfLeader(const Vec3& point, const Vec3& target) const;

    Ref<Transform> _particleParent;       ///< In the middle of the screen.
    std::vector<ResourceInfo> _aToBInfo;  ///< A resource that is not listed is not credited.

    IServiceProvider* _serviceProvider = nullptr;
    Services::Abstraction::IProgressService* _progressService = nullptr;
    Services::Abstraction::ICurrencyService* _currencyService = nullptr;
    Services::Abstraction::ILocationService* _locationService = nullptr;
};

}  // namespace UI::Screen::HUD
