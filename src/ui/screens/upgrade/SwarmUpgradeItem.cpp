/*
 * Fills one upgrade row from its data and keeps it current. SetData stores the data, hands it to
 * the buy button with OnBought as the callback, and ends in UpdateStatue, which asks the service
 * whether the last level is reached and refreshes button and text. A purchase comes back through
 * OnBought into that same refresh. Initialize must run before SetData, because the refresh already
 * uses the service.
 */
#include "ui/screens/upgrade/SwarmUpgradeItem.h"

#include "ui/screens/GeneralFormat.h"

namespace UI::Screen::Upgrade {

void SwarmUpgradeItem::Describe(TypeBuilder<SwarmUpgradeItem>& type) {
    type.Field("_descriptionText", &SwarmUpgradeItem::_descriptionText)
        .Field("_icon", &SwarmUpgradeItem::_icon)
        .Field("_statValueText", &SwarmUpgradeItem::_statValueText)
        .Field("_upgradeButtonController", &SwarmUpgradeItem::_upgradeButtonController)
        .Field("_statsLevel", &SwarmUpgradeItem::_statsLevel)
        .Field("_animation", &SwarmUpgradeItem::_animation);
}

void SwarmUpgradeItem::Initialize(IServiceProvider& services) {
    _swarmUpgradeService = services.GetService<Services::Abstraction::Swarm::ISwarmUpgradeService>();
    _upgradeButtonController->Initialize(services);
}

void SwarmUpgradeItem::SetData(Ref<SwarmUpgradeData> data) {
    _swarmUpgradeData = data;
    _upgradeButtonController->SetData(data, {this, &SwarmUpgradeItem::OnBought});
    _descriptionText->SetText(data->Description);
    _icon->SetSprite(data->Sprite);
    UpdateStatue();
}

void SwarmUpgradeItem::UpdateStatue() {
    // Set before UpdateStatText, which picks its wording by this flag.
    _isReachedMaxLevel =
        _swarmUpgradeService->IsReachedMaxLevel(_swarmUpgradeData->UpgradeType, _swarmUpgradeData->swarmType);
    _upgradeButtonController->ControlButtonStatue(_isReachedMaxLevel);
    UpdateStatText();
}

void SwarmUpgradeItem::OnBought() {
    UpdateStatue();
    _animation->Play();
}

void SwarmUpgradeItem::UpdateStatText() {
    const EUpgradeType stat = _swarmUpgradeData->UpgradeType;
    const ESwarmType swarm = _swarmUpgradeData->swarmType;
    // Shown one higher than the service's number: 0 with five entries in UpgradeInfo reads "Level
    // 1 / 5".
    const int level = _swarmUpgradeService->GetUpgradeLevel(stat, swarm) + 1;
    const std::string current = FormatIncrement(_swarmUpgradeService->GetStatIncrements(stat, swarm));
    if (_isReachedMaxLevel) {
        _statsLevel->SetText(fmt::format("Level {} ", level));
        _statValueText->SetText(current);
    } else {
        // The next increment is asked for only while there is a next level.
        const std::string next = FormatIncrement(_swarmUpgradeService->GetNextIncrement(stat, swarm));
        _statsLevel->SetText(fmt::format("Level {} / {}", level, _swarmUpgradeData->UpgradeInfo.size()));
        _statValueText->SetText(fmt::format("+{}  >  <color=#29CC57>+{}</color>", current, next));
    }
}

std::string SwarmUpgradeItem::FormatIncrement(float increment) const {
    // Percent stats are held as fractions: 0.25 is formatted as 25 and gets a "%". This test comes
    // first, so a percent stat never gets the seconds suffix.
    if (_swarmUpgradeData->IsIncrementInPercent) return GeneralFormat(increment * 100) + "%";
    // The chewing upgrade takes seconds off each bite.
    if (_swarmUpgradeData->UpgradeType == EUpgradeType::ChewingTime) return GeneralFormat(increment) + " s";
    return GeneralFormat(increment);
}

}  // namespace UI::Screen::Upgrade
