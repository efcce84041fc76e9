/*
 * Registers the concrete mission kinds and the tutorial types with the engine.
 */
#include "gameplay/missions/MissionTypes.h"

#include "gameplay/missions/ScreenMissions.h"
#include "gameplay/missions/WorldMissions.h"
#include "gameplay/tutorials/FirstBiteAction.h"

namespace Services::Data::Mission {

using namespace Managements::Gameplay::Tutorial;

void RegisterMissionTypes() {
    // BaseMission and ScreenMission are absent because they leave MissionId pure and cannot be
    // created. A new concrete kind has to be added here before content can name it.
    Engine::RegisterTypes<BittingMission, CollectMission, CollectDeliverMissionTutorial, DeliverMission,
                          GetResourceMission, KillEnemiesMission, MergeLevelUpMission, ReachLevelMission,
                          SwarmMergeCountMission, UpgradeStatMission>();
    Engine::RegisterTypes<FirstBiteAction, TutorialArrow, TutorialPathTemplate>();
}

}  // namespace Services::Data::Mission
