#pragma once

#include <span>
#include <vector>

#include "gameplay/health/ProgressBarUI.h"
#include "gameplay/progression/RewardInfo.h"

namespace Engine {
class Label;
class Sprite;
}  // namespace Engine

namespace Managements::Gameplay {

/// One reward on a boss's bar.
class BossResourceItem final : public Component {
public:
    static void Describe(TypeBuilder<BossResourceItem>& type);

    void SetData(Ref<Engine::Sprite> sprite, int count);

private:
    Ref<Engine::Label> _resourceLabel;
    Ref<Engine::Image> _image;
};

/// A boss's bar, which also tells its level and what it is worth.
class ProgressBarUIResource final : public ProgressBarUI {
public:
    static void Describe(TypeBuilder<ProgressBarUIResource>& type);

    void SetResources(std::span<const Services::Data::RewardInfo> rewardInfos, int level);
    /// Over the boss, but never under the HUD: a boss at the top of the view is fought below it.
    void UpdatePos() override;
    void Release() override;

private:
    Ref<BossResourceItem> _bossResourceItem;
    Ref<Engine::Label> _levelLabel;
    Ref<Transform> _root;  ///< The parent of the rows.
    std::vector<Ref<BossResourceItem>> _items;
};

}  // namespace Managements::Gameplay
