/*
 * Ties the leader's parts together and decides when each may act. Each frame a living leader
 * moves, picks up and, inside a nest, delivers; each physics step it looks for enemies first and
 * for loot only if none of them is alive. Damage that kills it leads to Die, which makes it
 * intangible and schedules Respawn. Stats come in as a whole set through SetData and UpdateData,
 * or one at a time through OnStatUpgraded. Initialize must come before SetData, which passes on
 * the character controller found there.
 */
#include "gameplay/swarm/leader/LeaderController.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperties.h"
#include "gameplay/swarm/AntParts.h"

namespace Managements::Gameplay::Swarm::Leader {

using Services::Abstraction::IUserInterfaceService;
using Services::Abstraction::Swarm::ISwarmUpgradeService;

namespace {

// Inactive renderers are coloured as well, so that a part of the body switched on later matches
// the rest.
void ShowThroughCover(const AntBody& body, const Color& color) {
    const SceneObject& root = body.GetSceneObject();
    for (const auto& renderer : root.GetComponentsInChildren<Engine::Renderer>(Engine::Search::IncludeInactive)) {
        renderer->GetMaterial().SetColor(Engine::ShaderProperties::SEE_THROUGH_COLOR, color);
    }
}

}  // namespace

void LeaderController::Describe(TypeBuilder<LeaderController>& type) {
    type.Field("_npcHealth", &LeaderController::_npcHealth)
        .Field("_movement", &LeaderController::_movement)
        .Field("_attack", &LeaderController::_attack)
        .Field("_carry", &LeaderController::_carry)
        .Field("_animator", &LeaderController::_animator)
        .Field("_obstacleDetector", &LeaderController::_obstacleDetector)
        .Field("_footSoundContrtoller", &LeaderController::_footSoundContrtoller)
        .Field("_indicatorManager", &LeaderController::_indicatorManager)
        .Field("_meshRoot", &LeaderController::_meshRoot)
        .Field("_levelUpParticle", &LeaderController::_levelUpParticle)
        .Field("_deathParticle", &LeaderController::_deathParticle)
        .Field("_seeThroughColor", &LeaderController::_seeThroughColor);
}

void LeaderController::Initialize(IServiceProvider& services) {
    _controller = GetComponent<Engine::CharacterController>();
    _obstacleDetector->Initialize(services);

    _event = services.GetService<IEvent>();
    _taskRunner = services.GetService<ITaskRunner>();
    _analytic = services.GetService<IAnalytic>();
    _vibrationService = services.GetService<IVibrationService>();
    _swarmUpgradeService = services.GetService<ISwarmUpgradeService>();
    _userInterfaceService = services.GetService<IUserInterfaceService>();

    _attack->Initialize(services);
    _npcHealth->Initialize(services);
    _carry->Initialize(services);
    ListenToEvent(_event, EEventType::OnStatUpgraded, Bind(this, &LeaderController::OnStatUpgraded));
    if (_footSoundContrtoller) _footSoundContrtoller->Initialize(services);
    _indicatorManager->Initialize(services);

    // Registered last, when the parts that both updates drive have been given their services.
    IUpdateTask* updateTask = services.GetService<IUpdateTask>();
    updateTask->RegisterUpdateTask({this, &LeaderController::UpdateLeader});
    updateTask->RegisterFixedUpdateTask({this, &LeaderController::FixedUpdateLeader});
}

void LeaderController::SetData(const SwarmStats& stats, Ref<Transform> spawnPoint, Action<Ref<Nest>> setNestTarget) {
    _spawnPoint = spawnPoint;
    _setNestTarget = std::move(setNestTarget);
    // Kept for Respawn, which restores the health from it.
    _swarmStats = stats;

    _npcHealth->Setup(stats.SwarmHealth, false);
    _npcHealth->SetRegenValue(stats.SwarmRegen);
    _movement->SetData(_controller, stats.SwarmMoveSpeed);
    _attack->SetData({this, &LeaderController::IsCarry}, stats);
    // The carry part gets the ant and not its body, because SetBody may replace the body; Take
    // asks for the current one each time.
    _carry->SetData(this, stats.SwarmCarrySize);
    // Set at once here, whereas UpdateData leaves the change of size to GrowTo.
    GetTransform().SetLocalScale(Vec3(stats.SwarmSizeMulti));
    if (_footSoundContrtoller) _footSoundContrtoller->SetData(_controller);
}

void LeaderController::UpdateData(const SwarmStats& stats) {
    _swarmStats = stats;
    _npcHealth->UpgradeMaxHealth(stats.SwarmHealth);
    _movement->UpdateData(stats.SwarmMoveSpeed);
    _attack->UpdateAttackDamage(stats.SwarmDamage);
    _attack->UpdateAttackSpeed(stats.SwarmAttackSpeed);
    AntParts::GrowTo(GetTransform(), stats.SwarmSizeMulti);
    _levelUpParticle->SetActive(true);
}

void LeaderController::TakeDamage(float damage) {
    // A dead leader takes no further hits, so Die runs once for each death and only one return is
    // scheduled.
    if (IsDead()) return;
    // The fraction is cut off, so 2.9 is passed on as 2; the test for a critical hit below gets
    // the full value.
    _npcHealth->TakeDamage(static_cast<int>(damage), true);
    if (_npcHealth->IsHealthVeryLow()) _vibrationService->PlayVibrate();
    if (_npcHealth->IsCriticalDamage(damage)) BroadcastEvent(_event, EEventType::OnPlayerCriticalHit);
    if (IsDead()) Die();
}

void LeaderController::SetBody(Ref<AntBody> bodyTemplate) {
    // Noted before ReplaceBody, which changes _antBody.
    const bool isSwap = _antBody;
    // Bodies go back to the pool, from which followers take them too.
    if (bodyTemplate && _antBody) ShowThroughCover(*_antBody, Color(1, 1, 1, 0));
    if (!AntParts::ReplaceBody(_antBody, bodyTemplate, *_meshRoot, *_animator, *_npcHealth)) return;
    ShowThroughCover(*_antBody, _seeThroughColor);
    // The items still on the back move to the same places on the new body.
    _carry->OnCarryParentChanged(*_antBody->CarryPoint());
    // A first body has no state to take over; SetData, which comes later, sets its attack speed.
    if (!isSwap) return;

    // The new body goes on where the old one left off.
    _animator->SetAttackSpeed(_attack->AttackSpeed());
    if (IsDead()) _animator->Die();
}

void LeaderController::OnTriggerEnter(Engine::Collider& other) {
    if (!other.CompareTag(Nest::TAG)) return;
    const Ref<Nest> nest = other.GetComponent<Nest>();
    if (!nest) return;

    BroadcastEvent(_event, EEventType::OnHealTeammate);
    // Remembered so that UpdateLeader can go on delivering for as long as the leader stays inside.
    _nest = nest;
    _setNestTarget(nest);
    // Does nothing if the leader carries nothing; the healing below does not depend on a load.
    _carry->DropToNest(nest);
    _npcHealth->Heal();
}

// A delivery that has begun goes on after the leader has left, as the carry part holds its own
// reference to the nest. Only items picked up after the delivery has ended stay on the back.
void LeaderController::OnTriggerExit(Engine::Collider& other) {
    if (!other.CompareTag(Nest::TAG)) return;
    _nest = nullptr;
    _setNestTarget(nullptr);
}

void LeaderController::UpdateLeader() {
    if (IsDead()) return;
    // Halted in each such frame, and nothing is picked up or newly delivered; the physics step
    // still runs, so the leader goes on fighting.
    if (_userInterfaceService->DisableInput()) {
        _movement->Halt();
        return;
    }
    _movement->MoveUpdate();
    _carry->CarryUpdate();
    // What it picks up while it stands in the nest, such as an item dropped at the entrance, goes in as well.
    if (_nest) _carry->DropToNest(_nest);
}

void LeaderController::FixedUpdateLeader() {
    // Has to come first, since the test below reads the list that it has just refreshed. An empty
    // list passes the test too, so loot is looked for when no enemy is around.
    _attack->DetectEnemies();
    if (std::ranges::all_of(Enemies(), [](const Ref<IEnemy>& enemy) { return enemy->IsDead(); })) {
        _carry->DetectCollectables();
    }
}

// Passes one new value straight to the part that uses it and leaves _swarmStats as it was.
void LeaderController::OnStatUpgraded(EUpgradeType upgradeType, ESwarmType swarmType) {
    if (swarmType != ESwarmType::Leader) return;
    const float stat = _swarmUpgradeService->GetCurrentStat(upgradeType, ESwarmType::Leader);
    switch (upgradeType) {
        case EUpgradeType::MoveSpeed: _movement->UpdateData(stat); break;
        case EUpgradeType::AttackSpeed: _attack->UpdateAttackSpeed(stat); break;
        case EUpgradeType::Damage: _attack->UpdateAttackDamage(stat); break;
        case EUpgradeType::Regen: _npcHealth->SetRegenValue(stat); break;
        // A whole number of items: a stat of 5.9 gives room for 5.
        case EUpgradeType::Carry: _carry->SetCarryValue(static_cast<int>(stat)); break;
        case EUpgradeType::ChewingTime:
        case EUpgradeType::None: break;
    }
}

void LeaderController::Die() {
    _deathParticle->SetActive(true);
    _vibrationService->PlayVibrate();
    // UpdateLeader returns early for a dead leader and would not stop it.
    _movement->Halt();
    _animator->Die();
    BroadcastEvent(_event, EEventType::OnLeaderDie);
    AnalyticExtension::CustomEvent(_analytic, AnalyticKeys::PLAYER_DEATH);
    SetSolid(false);
    _taskRunner->StartDelayTask(RE_SPAWN_DELAY, {this, &LeaderController::Respawn});
}

void LeaderController::Respawn() {
    BroadcastEvent(_event, EEventType::OnLeaderSpawn);
    // Moved while the controller is still off; it becomes solid again only at the spawn point.
    GetTransform().SetPosition(_spawnPoint->Position());
    _animator->ResetAnimator();
    // Taken from the attack part, not from _swarmStats, which lacks upgrades made through
    // OnStatUpgraded. It follows the reset so that the reset cannot undo it.
    _animator->SetAttackSpeed(_attack->AttackSpeed());
    // Gives the health back, and with it UpdateLeader starts to move the leader again.
    _npcHealth->Setup(_swarmStats.SwarmHealth, false);
    SetSolid(true);
}

// Die and Respawn call this as a pair, so that the controller and its collision detection change
// together.
void LeaderController::SetSolid(bool isSolid) {
    _controller->SetEnabled(isSolid);
    _controller->SetDetectCollisions(isSolid);
}

}  // namespace Managements::Gameplay::Swarm::Leader
