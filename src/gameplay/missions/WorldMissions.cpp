/*
 * Missions that turn game events into progress. Each `Initialize` runs the base set-up and then
 * subscribes a handler, wrapped in `WhileRunning`, that filters one kind of event and reports a
 * single step with `OnProgressStep(1)`. Separately, `FindCurrentTarget` asks the location service
 * for the place or creature the player should head for and stores its transform. In the two-stage
 * mission the handlers and the target search share a flag, so a pick-up changes both what counts
 * and where the target lies.
 */
#include "gameplay/missions/WorldMissions.h"

#include <cctype>

#include "gameplay/enemies/IEnemy.h"

namespace Services::Data::Mission {

using Abstraction::IEnemy;

void WorldMission::Describe(TypeBuilder<WorldMission>& type) {
    type.Extends<BaseMission>().Field("_tutorial", &WorldMission::_tutorial);
}

void BittingMission::Initialize(IServiceProvider& services) {
    BaseMission::Initialize(services);
    ListenToEvent(_event, EEventType::OnEnemyBitten, WhileRunning([this](Ref<IEnemy>) { OnProgressStep(1); }));
}

void BittingMission::FindCurrentTarget() {
    const Vec3 player = _locationService->PlayerTransform()->Position();
    // With no body within range the earlier target stays as it was, unlike `KillEnemiesMission`,
    // which clears it.
    if (const Ref<IEnemy> body = _locationService->GetNearestEnemyForBitting(player, SEARCH_RADIUS)) {
        SetCurrentTarget(body->GetTransform());
    }
}

void CollectMission::Describe(TypeBuilder<CollectMission>& type) {
    type.Extends<WorldMission>().Field("_resourceType", &CollectMission::_resourceType);
}

void CollectMission::Initialize(IServiceProvider& services) {
    BaseMission::Initialize(services);
    ListenToEvent(_event, EEventType::OnPickUpItem, WhileRunning([this](EResource resource) {
                      if (resource == _resourceType) OnProgressStep(1);
                  }));
}

void CollectDeliverMissionTutorial::Describe(TypeBuilder<CollectDeliverMissionTutorial>& type) {
    type.Extends<WorldMission>()
        .Field("_deliverable", &CollectDeliverMissionTutorial::_deliverable)
        .Field("_resourceType", &CollectDeliverMissionTutorial::_resourceType);
}

void CollectDeliverMissionTutorial::Initialize(IServiceProvider& services) {
    // Puts a mission that is initialized again back in the pick-up stage; otherwise a drop would
    // count before anything had been picked up.
    _isPickedUp = false;
    BaseMission::Initialize(services);
    ListenToEvent(_event, EEventType::OnPickUpItem, WhileRunning([this](EResource resource) {
                      // The resource test comes first, so a wrong item leaves the flag alone. The
                      // exchange then lets only the first right pick-up through: it returns the
                      // old false once, and true from then on.
                      if (resource != _resourceType || std::exchange(_isPickedUp, true)) return;
                      // The flag is already true here, so this picks the nest. It has to run
                      // before the tutorial step, which is handed the new target.
                      FindCurrentTarget();
                      Tutorial()->PlayStepTutorial(CurrentTarget());
                  }));
    ListenToEvent(_event, EEventType::OnDropToNest, WhileRunning([this](EResource resource, int) {
                      // The item dropped is checked against its own field, which may differ from
                      // the one picked up.
                      if (_isPickedUp && resource == _deliverable) OnProgressStep(1);
                  }));
}

void CollectDeliverMissionTutorial::FindCurrentTarget() {
    SetCurrentTarget(_isPickedUp ? _locationService->GetNearestNest()
                                 : _locationService->GetNearestResource(_resourceType));
}

void DeliverMission::Describe(TypeBuilder<DeliverMission>& type) {
    type.Extends<WorldMission>().Field("_deliverable", &DeliverMission::_deliverable);
}

void DeliverMission::Initialize(IServiceProvider& services) {
    BaseMission::Initialize(services);
    ListenToEvent(_event, EEventType::OnDropToNest, WhileRunning([this](EResource resource, int) {
                      // The event's number is ignored: one drop is one step.
                      if (resource == _deliverable) OnProgressStep(1);
                  }));
}

void GetResourceMission::Describe(TypeBuilder<GetResourceMission>& type) {
    type.Extends<WorldMission>().Field("_resourceType", &GetResourceMission::_resourceType);
}

void GetResourceMission::Initialize(IServiceProvider& services) {
    BaseMission::Initialize(services);
    ListenToEvent(_event, EEventType::OnGetResource,
                  WhileRunning([this](EResource resource, int amount, Ref<Transform>) {
                      // A gain of 50 is one step, the same as a gain of 1; a zero or negative
                      // amount is none.
                      if (resource == _resourceType && amount > 0) OnProgressStep(1);
                  }));
}

void KillEnemiesMission::Describe(TypeBuilder<KillEnemiesMission>& type) {
    type.Extends<WorldMission>()
        .Field("_enemyID", &KillEnemiesMission::_enemyID)
        .Field("_skipIfHaveNot", &KillEnemiesMission::_skipIfHaveNot)
        .Field("_missionName", &KillEnemiesMission::_missionName);
}

std::string KillEnemiesMission::ConvertSnakeCaseToTitleCase(std::string_view input) {
    std::string title(input);
    for (std::size_t i = 0; i < title.size(); ++i) {
        // Looks back in `input`, not in `title`, where the underscore has already become a space.
        // For "red_ant" at i = 4, `title[3]` is ' ' but `input[3]` is still '_', so the 'a' is
        // raised. The cast to unsigned char is needed because `toupper` is undefined for negative
        // values.
        if (i == 0 || input[i - 1] == '_')
            title[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(title[i])));
        if (input[i] == '_') title[i] = ' ';
    }
    return title;
}

void KillEnemiesMission::Initialize(IServiceProvider& services) {
    BaseMission::Initialize(services);
    ListenToEvent(_event, EEventType::OnEnemyDied, WhileRunning([this](Ref<IEnemy> enemy) {
                      // "Any" is tested first, so the dead enemy's data is read only when a
                      // particular kind is wanted.
                      if (_enemyID == "Any" || enemy->Data().ID() == _enemyID) OnProgressStep(1);
                  }));
}

void KillEnemiesMission::FindCurrentTarget() {
    if (const Ref<IEnemy> enemy = _locationService->GetNearestEnemyById(_enemyID)) {
        SetCurrentTarget(enemy->GetTransform());
        return;
    }
    SetCurrentTarget(nullptr);
    // Each search that finds no enemy adds one step, so merely looking for a target can advance
    // the mission.
    if (_skipIfHaveNot) OnProgressStep(1);
}

}  // namespace Services::Data::Mission
