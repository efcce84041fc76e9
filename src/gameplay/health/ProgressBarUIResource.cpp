/*
 * Adds a level text and a row of rewards to the ordinary bar. SetResources spawns the reward items
 * from the view pool and remembers them in a list, and Release gives them back. The base class
 * still handles target, fill and assignment, so both overrides call it first.
 */
#include "gameplay/health/ProgressBarUIResource.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/ViewPool.h"
#include "frame/app/MainManager.h"
#include "gameplay/health/Bars.h"
#include "gameplay/progression/ICurrencyService.h"

namespace Managements::Gameplay {

void BossResourceItem::Describe(TypeBuilder<BossResourceItem>& type) {
    type.Field("_resourceLabel", &BossResourceItem::_resourceLabel).Field("_image", &BossResourceItem::_image);
}

void BossResourceItem::SetData(Ref<Engine::Sprite> sprite, int count) {
    _resourceLabel->SetText(std::to_string(count));
    _image->SetSprite(sprite);
}

void ProgressBarUIResource::Describe(TypeBuilder<ProgressBarUIResource>& type) {
    type.Extends<ProgressBarUI>()
        .Field("bossResourceItem", &ProgressBarUIResource::_bossResourceItem)
        .Field("_levelLabel", &ProgressBarUIResource::_levelLabel)
        .Field("_root", &ProgressBarUIResource::_root);
}

void ProgressBarUIResource::SetResources(std::span<const Services::Data::RewardInfo> rewardInfos, int level) {
    const auto* currencyService =
        Core::MainManager::ServiceProvider()->GetService<Services::Abstraction::ICurrencyService>();
    // Items are added to the ones already listed, so a Release belongs between two bosses.
    for (const Services::Data::RewardInfo& reward : rewardInfos) {
        const Ref<BossResourceItem> item = Engine::ViewPool::Spawn(_bossResourceItem, _root);
        item->SetData(currencyService->GetResourceSprite(reward.Resource), reward.RewardCount);
        _items.push_back(item);
    }
    _levelLabel->SetText(fmt::format("Lvl. {}", level));
}

void ProgressBarUIResource::UpdatePos() {
    ProgressBarUI::UpdatePos();
    // The base has to place the bar first, because this step then corrects that position. A hidden
    // bar has no target and is left where it is.
    if (const Ref<Transform> target = Target()) Bars::KeepBelowHud(GetTransform(), target->Position(), GetCamera());
}

void ProgressBarUIResource::Release() {
    ProgressBarUI::Release();
    for (const Ref<BossResourceItem>& item : _items) Engine::ViewPool::Despawn(*item);
    // Without this, the next Release would despawn the same items again.
    _items.clear();
}

}  // namespace Managements::Gameplay
