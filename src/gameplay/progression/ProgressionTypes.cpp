/*
 * Registers the progression's content types with the engine in a single call.
 */
#include "gameplay/progression/ProgressionTypes.h"

#include "gameplay/progression/GridData.h"
#include "gameplay/progression/ItemActivator.h"
#include "gameplay/progression/ProgressDataConfig.h"
#include "gameplay/progression/SwarmData.h"
#include "gameplay/progression/SwarmUpgradeData.h"

namespace Managements::Gameplay {

void RegisterProgressionTypes() {
    namespace Data = Services::Data;
    // A row type such as UpgradeItemInfo is not listed, as it is described through the asset that
    // holds it.
    Engine::RegisterTypes<Data::AntStat::SwarmData, Data::AntStat::AntEggUpgradeCost, Data::AntStat::AntModelConfig,
                          Data::Grid::GridData, Data::Swarm::SwarmUpgradeData, Data::ProgressDataConfig,
                          ItemActivator>();
}

}  // namespace Managements::Gameplay
