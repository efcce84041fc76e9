#include "playtest/CampaignPlayer.h"

#include "engine/canvas/Label.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/SceneManager.h"
#include "frame/common/VectorExtensions.h"
#include "frame/contracts/IUserInterfaceService.h"
#include "gameplay/enemies/IEnemy.h"
#include "gameplay/missions/ScreenMissions.h"
#include "gameplay/missions/WorldMissions.h"
#include "gameplay/progression/ICurrencyService.h"
#include "gameplay/progression/IProgressService.h"
#include "gameplay/progression/ISwarmService.h"
#include "gameplay/progression/ISwarmUpgradeService.h"
#include "gameplay/swarm/AntParts.h"
#include "gameplay/swarm/leader/LeaderController.h"
#include "gameplay/swarm/manager/FollowerHandler.h"
#include "gameplay/world/ILocationService.h"
#include "playtest/Controls.h"
#include "playtest/Pointer.h"
#include "playtest/Scenes.h"
#include "ui/screens/upgrade/SwarmUpgradeScreen.h"
#include "ui/screenstack/IScreenStack.h"
#include "ui/tutorials/UiTutorialData.h"

namespace Playtest {

namespace {

using Common::Extensions::VectorExtensions::DistanceXZ;
using Korvane::UIDomain::Abstraction::IScreenItem;
using Korvane::UIDomain::Abstraction::IScreenStack;
using Managements::Gameplay::Swarm::AntManager::FollowerHandler;
using Managements::Gameplay::Swarm::Leader::LeaderController;
using Managements::Gameplay::Tutorial::UiTutorialData;
using Services::Abstraction::ICurrencyService;
using Services::Abstraction::IEnemy;
using Services::Abstraction::ILocationService;
using Services::Abstraction::IProgressService;
using Services::Abstraction::IUserInterfaceService;
using Services::Abstraction::Swarm::ISwarmService;
using Services::Abstraction::Swarm::ISwarmUpgradeService;
using Services::Core::Gameplay::Swarm::SwarmStats;
using Services::Data::Mission::DeliverMission;
using Services::Data::Mission::KillEnemiesMission;
using Services::Data::Mission::MergeLevelUpMission;
using Services::Data::Mission::ReachLevelMission;
using Services::Data::Mission::ScreenMission;
using Services::Data::Mission::SwarmMergeCountMission;
using Services::Data::Mission::UpgradeStatMission;
using Services::Data::Mission::WorldMission;
using UI::Screen::Upgrade::SwarmUpgradeScreen;

constexpr double TAP_PAUSE = 0.6;           ///< Seconds to let a screen or a panel come in before the next tap.
constexpr double UPGRADE_INTERVAL = 45;     ///< Seconds between visits to the upgrade screen.
constexpr double MERGE_INTERVAL = 60;       ///< Seconds between visits to the merge screen.
constexpr double MERGE_VISIT_SECONDS = 40;  ///< The longest that it stays on the merge screen.
constexpr double REPLAY_INTERVAL = 15;      ///< Seconds between asks for a mission's way.
constexpr int MERGE_DRAG_FRAMES = 12;
constexpr double STUCK_MINUTES = 6;        ///< Without a mission's progress, the campaign is stuck.
constexpr float NEAR_ENOUGH = 0.15f;       ///< Metres from a target at which it stops steering.
constexpr float APPROACH_DISTANCE = 0.5f;  ///< Metres nearer the goal that count as getting there,
constexpr double APPROACH_SECONDS = 4;     ///< within this time.
constexpr float NEW_GOAL_DISTANCE = 1;     ///< A goal that moves further than this is another goal.
constexpr double ASIDE_SECONDS = 1.2;
constexpr float LOOT_RADIUS = 8;         ///< Metres within which loot and bodies are worth a detour.
constexpr float REACH_DISTANCE = 1;      ///< Metres between a path's end and its goal.
constexpr double FRUITLESS_SECONDS = 5;  ///< Of standing at a target without progress.
constexpr double UNTAKEN_SECONDS = 15;   ///< Of a full leader at meat that no follower takes, some being on their way.
constexpr float BITING_FOLLOWERS = 8;    ///< About as many as find room around an enemy.
constexpr float WIN_MARGIN = 1.5f;       ///< How much sooner than the swarm the enemy must fall.
constexpr float CHEW_SECONDS = 4;        ///< Of chewing and gathering after a kill.
constexpr double CARGO_SECONDS = 60;     ///< That loads may take to come home, however far the followers carry them.
constexpr double GROW_MINUTES = 3;       ///< Before it tries its luck against an enemy that it thinks too strong.

double Now() { return Engine::Time::UnscaledNow(); }

/// Both balances together, which may come to more than either can hold.
std::int64_t Savings() {
    const auto& currency = Session::Service<ICurrencyService>();
    return std::int64_t{currency.GetCurrency(ECurrencyType::Meat)} + currency.GetCurrency(ECurrencyType::DNA);
}

}  // namespace

CampaignPlayer::CampaignPlayer(Session& session, std::optional<int> missions)
    : _session(session), _missions(missions), _lastProgress(Now()) {}

const std::map<std::string, CampaignPlayer::ScreenHandler, std::less<>>& CampaignPlayer::Handlers() {
    static const std::map<std::string, ScreenHandler, std::less<>> handlers = {
        {"MainMenuScreen", &CampaignPlayer::OnHud},
        {"SwarmUpgradeScreen", &CampaignPlayer::OnUpgradeScreen},
        {"SettingScreen", &CampaignPlayer::OnSettingScreen},
        {"MergeScreen", &CampaignPlayer::OnMergeScreen},
    };
    return handlers;
}

bool CampaignPlayer::Act() {
    const auto& missions = Session::Missions();
    if (missions.IsAllMissionFinished() || (_missions && missions.GetMissionIndex() >= *_missions)) {
        _stick.Push({});
        return false;
    }
    if (!HasProgressed()) {
        _isStuck = true;
        fmt::print("[{:6.2f} min] stuck on mission {}: {} for {} minutes\n", _session.Minutes(),
                   missions.GetMissionIndex() + 1, missions.GetProgressText(), STUCK_MINUTES);
        DescribeStandstill();
        _session.TakeScreenshot("stuck");
        return false;
    }

    const Ref<IScreenItem> top = Session::Service<IScreenStack>().LastScreen();
    const Ref<SceneObject> screen = TopScreen();
    if (!top || !screen) return true;
    if (FollowTutorial() || Confirm()) return true;
    const auto handler = Handlers().find(top->ScreenName());
    if (handler == Handlers().end() || handler->second != &CampaignPlayer::OnHud) {
        _stick.Push({});
        if (Now() < _nextTap) return true;
    }
    (this->*(handler != Handlers().end() ? handler->second : &CampaignPlayer::OnOtherScreen))(*screen);
    return true;
}

/// Claims a finished mission, looks at what a panel or a badge asks for, and otherwise plays in the garden.
void CampaignPlayer::OnHud(SceneObject& screen) {
    const auto& missions = Session::Missions();
    _mergeVisitEnds.reset();
    _refusedRanks.clear();
    _refusedPurchases.clear();
    if (Now() >= _nextTap) {
        const int mission = missions.GetMissionIndex() + 1;
        if (missions.IsThisMissionDone() && TapFirst(screen, {"DoneButton"})) {
            fmt::print("[{:6.2f} min] claimed mission {} of {}\n", _session.Minutes(), mission,
                       missions.Missions().size());
            return;
        }
        if (!_hasSeenSettings && TapFirst(screen, {"SettingsButton"})) {
            _hasSeenSettings = true;
            return;
        }
        const auto current = missions.CurrentMission();
        const bool asksForMerges = current.As<SwarmMergeCountMission>() || current.As<MergeLevelUpMission>();
        const bool asksForUpgrades = current.As<UpgradeStatMission>() != nullptr;
        // A mission that shows nowhere to go is asked again now and then: what it looks for may have come back.
        if (current && current.As<WorldMission>() && !current->CurrentTarget() && Now() >= _nextReplay &&
            TapFirst(screen, {"ReplayButton"})) {
            _nextReplay = Now() + REPLAY_INTERVAL;
            return;
        }
        // Once a mission has taught merging, in this run or before the save that it goes on from, merging is part of
        // the routine, but not while it saves for an upgrade.
        const auto thisFar = missions.Missions().first(
            std::min<std::size_t>(missions.GetMissionIndex() + 1, missions.Missions().size()));
        _knowsMerging =
            _knowsMerging || std::ranges::any_of(thisFar, [](const auto& mission) {
                return mission.template As<SwarmMergeCountMission>() || mission.template As<MergeLevelUpMission>();
            });
        if (_knowsMerging && (!asksForUpgrades || _isAskedUpgradeLocked) &&
            (asksForMerges || Now() >= _nextMergeVisit) && Savings() > 0 && TapFirst(screen, {"MergeButton"})) {
            _nextMergeVisit = Now() + MERGE_INTERVAL;
            return;
        }
        // For a mission it goes as soon as it can pay, but after a visit that bought nothing it earns for a while.
        // While a mission asks for merges it saves for eggs and the egg level instead.
        if (_upgradeMission != mission) {
            _upgradeMission = mission;
            _wasUpgradeVisitFruitless = false;
        }
        if (((asksForUpgrades && !_wasUpgradeVisitFruitless) || (!asksForMerges && Now() >= _nextUpgradeVisit)) &&
            Savings() > 0 && Session::Service<ISwarmUpgradeService>().AvailableUpgradeCount() > 0 &&
            TapFirst(screen, {"UpgradeButton"})) {
            _nextUpgradeVisit = Now() + UPGRADE_INTERVAL;
            return;
        }
    }
    Roam();
}

/// Tries each price in turn, from the top after each purchase, and closes the screen once none is paid for.
void CampaignPlayer::OnUpgradeScreen(SceneObject& screen) {
    const std::int64_t savings = Savings();
    if (_savingsBeforeBuy >= 0) {
        if (savings < _savingsBeforeBuy) {
            fmt::print("[{:6.2f} min] bought an upgrade for {}\n", _session.Minutes(), _savingsBeforeBuy - savings);
            _buyIndex = 0;
            _hasBoughtOnVisit = true;
        } else {
            ++_buyIndex;
        }
        _savingsBeforeBuy = -1;
    }
    std::vector<Ref<SceneObject>> buttons = TappableButtons(screen);
    // A padlock on the price says that the rank is too low.
    std::erase_if(buttons, [](const Ref<SceneObject>& button) {
        return button->Name() != "BuyButton" || FindControl(*button, "Lock");
    });
    // For a mission it saves up for the stats that the mission asks for, and raises the rank if they are all locked.
    if (const auto mission = Session::Missions().CurrentMission().As<UpgradeStatMission>()) {
        std::erase_if(buttons, [&](const Ref<SceneObject>& button) { return !IsAskedFor(*button, *mission); });
        _isAskedUpgradeLocked = buttons.empty();
    }
    if (_buyIndex < buttons.size()) {
        _savingsBeforeBuy = savings;
        Tap(*buttons[_buyIndex]);
        return;
    }
    _buyIndex = 0;
    _wasUpgradeVisitFruitless = !std::exchange(_hasBoughtOnVisit, false);
    TapFirst(screen, {"CloseButton"});
}

bool CampaignPlayer::IsAskedFor(const SceneObject& button, const UpgradeStatMission& mission) {
    for (const std::string_view swarm : Engine::EnumNames<ESwarmType>()) {
        if (swarm == "None" ||
            (mission.TargetSwarmType() != ESwarmType::None && swarm != EnumName(mission.TargetSwarmType())))
            continue;
        for (const std::string_view stat : Engine::EnumNames<EUpgradeType>()) {
            if (stat == "None" ||
                (mission.TargetUpgradeType() != EUpgradeType::None && stat != EnumName(mission.TargetUpgradeType())))
                continue;
            const auto item = UiTutorialData::GetUiTutorialDataItem(SwarmUpgradeScreen::SCREEN_NAME,
                                                                    fmt::format("{}_{}", swarm, stat));
            if (item && item->Button() && &item->Button()->GetSceneObject() == &button) return true;
        }
    }
    return false;
}

/// Cracks every egg, merges two ants of one rank while the board has them, then raises the egg level, buys a cell and
/// buys eggs while it can, and closes the screen when none of that is left to do.
void CampaignPlayer::OnMergeScreen(SceneObject& screen) {
    _knowsMerging = true;
    // However much there is to spend, a visit comes to an end.
    if (!_mergeVisitEnds) _mergeVisitEnds = Now() + MERGE_VISIT_SECONDS;
    if (Now() > *_mergeVisitEnds && TapFirst(screen, {"CloseButton"})) return;
    const Ref<SceneObject> board = FindControl(screen, "Board");
    if (!board) {
        TapFirst(screen, {"CloseButton"});
        return;
    }
    if (TapFirst(*board, {"CrackButton"})) return;

    // An ant shows its picture and its rank; the same rank on two ants makes a pair.
    std::vector<std::pair<Ref<SceneObject>, std::string>> ants;
    for (const Ref<SceneObject>& picture : FindControls(*board, "AntIcon")) {
        const Ref<Transform> rank = picture->GetTransform().Parent()->Find("Level/Amount");
        const Ref<Engine::Label> label = rank ? rank->GetComponent<Engine::Label>() : nullptr;
        if (label) ants.emplace_back(&picture->GetTransform().Parent()->GetSceneObject(), label->Text());
    }
    // The last drag merged if there is an ant fewer.
    if (_mergeDrag && ants.size() >= _mergeDrag->second) {
        _refusedRanks.insert(_mergeDrag->first);
    } else if (_mergeDrag) {
        fmt::print("[{:6.2f} min] merged two ants of {}\n", _session.Minutes(), _mergeDrag->first);
    }
    _mergeDrag.reset();
    for (auto ant = ants.begin(); ant != ants.end(); ++ant) {
        if (_refusedRanks.contains(ant->second)) continue;
        const auto pair = std::find_if(std::next(ant), ants.end(), [&](const auto& other) {
            return other.second == ant->second && Pointer::CanReach(*other.first);
        });
        if (pair == ants.end() || !Pointer::CanReach(*ant->first)) continue;
        _mergeDrag.emplace(ant->second, ants.size());
        Pointer::Drag(*pair->first, *ant->first, MERGE_DRAG_FRAMES);
        _nextTap = Now() + TAP_PAUSE;
        return;
    }

    // Then it spends: a higher egg level, a new cell, and eggs for the free cells, each until it is refused.
    const std::int64_t savings = Savings();
    if (_savingsBeforeBuy >= 0) {
        if (savings >= _savingsBeforeBuy) _refusedPurchases.insert(_purchase);
        _savingsBeforeBuy = -1;
    }
    std::vector<Ref<SceneObject>> purchases;
    if (const Ref<SceneObject> eggLevel = FindControl(screen, "EggLevelButton")) purchases.push_back(eggLevel);
    std::ranges::copy(FindControls(*board, "Buy"), std::back_inserter(purchases));
    if (const Ref<SceneObject> egg = FindControl(screen, "EggButton")) purchases.push_back(egg);
    for (const Ref<SceneObject>& purchase : purchases) {
        if (_refusedPurchases.contains(purchase->Name()) || !CanTap(*purchase)) continue;
        _purchase = purchase->Name();
        _savingsBeforeBuy = savings;
        Tap(*purchase);
        return;
    }
    TapFirst(screen, {"CloseButton"});
}

void CampaignPlayer::OnSettingScreen(SceneObject& screen) { TapFirst(screen, {"PlayButton", "CloseButton"}); }

/// A screen that it does not know: it looks for the way out, or the way on.
void CampaignPlayer::OnOtherScreen(SceneObject& screen) {
    if (TapFirst(screen, {"CloseButton", "PlayButton", "ContinueButton", "ClaimButton"})) return;
    const auto buttons = TappableButtons(screen);
    if (!buttons.empty()) Tap(*buttons.front());
}

/// Taps what a screen tutorial points at, as a player does who is shown a control.
bool CampaignPlayer::FollowTutorial() {
    if (Now() < _nextTap) return false;
    const auto focus = TutorialArrowFocus();
    if (!focus) return false;
    if (focus->name.empty()) return true;  // Its control is still on its way in.
    Pointer::Tap(focus->point);
    _nextTap = Now() + TAP_PAUSE;
    return true;
}

/// Collects what a panel over everything announces, such as a new level, on whichever screen it comes.
bool CampaignPlayer::Confirm() {
    if (Now() < _nextTap) return false;
    for (const Ref<SceneObject>& root : ActiveRoots()) {
        const Ref<SceneObject> confirm = FindControl(*root, "ConfirmButton");
        if (!confirm || !CanTap(*confirm)) continue;
        Tap(*confirm);
        return true;
    }
    return false;
}

bool CampaignPlayer::TapFirst(SceneObject& root, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        const Ref<SceneObject> control = FindControl(root, name);
        if (control && CanTap(*control)) {
            Tap(*control);
            return true;
        }
    }
    return false;
}

void CampaignPlayer::Tap(SceneObject& control) {
    Pointer::Tap(control);
    _nextTap = Now() + TAP_PAUSE;
}

/// Goes where the mission points, as long as the swarm can win there; brings home a full cargo, chews what it has
/// killed, and otherwise hunts the best prey that it can beat.
void CampaignPlayer::Roam() {
    if (Session::Service<IUserInterfaceService>().DisableInput()) {
        _stick.Push({});
        return;
    }
    const auto& location = Session::Service<ILocationService>();
    const Ref<Transform> leaderTransform = location.PlayerTransform();
    if (!leaderTransform) return;
    const Vec3 from = leaderTransform->Position();
    const std::optional<Vec3> goal = ChooseGoal(from);
    if (Now() < _asideUntil) {
        _stick.Push(_aside);
        return;
    }
    if (!goal || DistanceXZ(*goal, from) < NEAR_ENOUGH) {
        // Standing at the goal, as in the nest with a load that does not go in, it walks off and comes back.
        if (goal && Now() - _nearestSince > APPROACH_SECONDS * 2) {
            _approachedGoal = *goal;
            _nearest = 0;
            StepAside(Vec3(std::cos(Now()), 0, std::sin(Now())));
            return;
        }
        if (!goal || DistanceXZ(*goal, _approachedGoal) > NEW_GOAL_DISTANCE) {
            _approachedGoal = goal.value_or(from);
            _nearestSince = Now();
        }
        _stick.Push({});
        return;
    }
    if (WalksAside(from, *goal)) return;
    if (_stick.IsHeld() || Stick::CanPress()) _stick.SteerAlong(from, *goal);
}

/// A leader that walks but comes no nearer, as when the way there turns it to and fro at the edge of the ground that
/// the way is found on, is walked aside for a moment, to the left and to the right in turn.
bool CampaignPlayer::WalksAside(const Vec3& from, const Vec3& goal) {
    const float distance = DistanceXZ(goal, from);
    if (DistanceXZ(goal, _approachedGoal) > NEW_GOAL_DISTANCE || distance < _nearest - APPROACH_DISTANCE) {
        _approachedGoal = goal;
        _nearest = distance;
        _nearestSince = Now();
        return false;
    }
    if (Now() - _nearestSince < APPROACH_SECONDS) return false;
    const Vec3 ahead = Math::Normalized(goal - from);
    _isAsideLeft = !_isAsideLeft;
    StepAside((_isAsideLeft ? 1.0f : -1.0f) * Vec3(-ahead.z, 0, ahead.x));
    return true;
}

void CampaignPlayer::StepAside(const Vec3& direction) {
    _aside = direction;
    _asideUntil = Now() + ASIDE_SECONDS;
    _nearestSince = Now() + ASIDE_SECONDS;
    _stick.Push(_aside);
}

std::optional<Vec3> CampaignPlayer::ChooseGoal(const Vec3& from) {
    const auto& location = Session::Service<ILocationService>();
    const auto& missions = Session::Missions();
    const Ref<LeaderController> leader = Engine::SceneManager::Get().FindComponent<LeaderController>();
    const Ref<FollowerHandler> followers = Engine::SceneManager::Get().FindComponent<FollowerHandler>();
    const int carried = (leader ? leader->CarryCount() : 0) + (followers ? followers->GetCarryCount() : 0);
    const int capacity = (leader ? leader->CarrySize() : 0) + (followers ? followers->FollowersCount() : 0);
    const Ref<Transform> nest = location.NestTransform();
    if (carried > 0 && carried >= capacity && nest) return nest->Position();

    const bool isLeaderFull = leader && leader->CarryCount() >= leader->CarrySize();
    const Ref<Transform> meat = location.GetNearestResource(EResource::Meat);
    const bool isMeatNear = meat && DistanceXZ(meat->Position(), from) < LOOT_RADIUS &&
                            IsReachable(from, meat->Position()) && !IsMeatUntaken(*meat, from, carried, isLeaderFull);
    // With the leader's back full and nothing more close by, the followers have picked up what they could.
    if (carried > 0 && isLeaderFull && !isMeatNear && nest) {
        return nest->Position();
    }
    const auto mission = missions.CurrentMission();
    if (mission && mission.As<DeliverMission>()) {
        // The nest is its target, but the cargo has to be gathered first. Loads that followers have not brought in
        // for a long while, as when a creature bars their way, it stops waiting for, and brings one home itself.
        const bool isEnough = carried > 0 && carried >= mission->TargetCount - missions.DoneCount() && nest;
        const bool isOverdue = IsCargoOverdue(isEnough);
        if (isEnough && (!isOverdue || (leader && leader->CarryCount() > 0))) return nest->Position();
    } else if (mission && mission->CurrentTarget()) {
        const Vec3 target = mission->CurrentTarget()->Position();
        const Ref<IEnemy> enemy = EnemyAt(*mission->CurrentTarget());
        // A target that it has stood at for a while to no avail, as one that the swarm cannot get at, is left alone.
        if ((enemy ? enemy->IsDead() || IsWorthFighting(*enemy) : IsReachable(from, target)) &&
            !IsFruitless(*mission->CurrentTarget(), from, enemy.Get())) {
            return target;
        }
    }

    // What lies close by is worth the detour: the meat of a kill, and the body that gives it.
    if (carried < capacity && isMeatNear) return meat->Position();
    if (const Ref<IEnemy> body = location.GetNearestEnemyForBitting(from, LOOT_RADIUS);
        body && !IsFruitless(body->GetTransform(), from)) {
        return body->Position();
    }
    // A creature comes back only once its body has been chewed up.
    if (mission && mission.As<KillEnemiesMission>() && !mission->CurrentTarget()) {
        if (const Ref<IEnemy> body = location.GetNearestEnemyForBitting(from, std::numeric_limits<float>::max())) {
            return body->Position();
        }
    }
    // Saving for a purchase, it brings home what it has.
    if (carried > 0 && nest && mission && mission.As<ScreenMission>() && !mission.As<ReachLevelMission>()) {
        return nest->Position();
    }
    if (std::optional<Vec3> prey = BestPrey(from)) return prey;
    if (carried > 0 && nest) return nest->Position();
    return std::nullopt;
}

/// Whether the loads that it has been heading home with, or waiting at the nest for, since the mission last moved
/// on, have been on their way for longer than followers take.
bool CampaignPlayer::IsCargoOverdue(bool isHeadingHome) {
    if (!isHeadingHome || _cargoMark != _progressMark) {
        _cargoMark = _progressMark;
        _cargoSince.reset();
    }
    if (!isHeadingHome) return false;
    if (!_cargoSince) _cargoSince = Now();
    return Now() - *_cargoSince > CARGO_SECONDS;
}

/// Whether it has stood at the target for a while and nothing came of it, not even a fall in the health of the
/// creature that the target belongs to; then it looks elsewhere until the mission moves on.
bool CampaignPlayer::IsFruitless(const Transform& target, const Vec3& from, const IEnemy* enemy) {
    if (_progressMark != _fruitlessMark) {
        _fruitlessMark = _progressMark;
        _fruitlessTarget = nullptr;
        _atTargetSince.reset();
    }
    if (&target == _fruitlessTarget) return true;
    const bool isAlive = enemy && !enemy->IsDead();
    const float health = isAlive ? enemy->CurrentHealth() : 0;
    if (DistanceXZ(target.Position(), from) > REACH_DISTANCE) {
        _atTargetSince.reset();
    } else if (!_atTargetSince) {
        _atTargetSince = Now();
        _targetHealth = health;
    } else if (Now() - *_atTargetSince > FRUITLESS_SECONDS && isAlive && health < _targetHealth) {
        // A fight gets somewhere while the creature's health falls, though the leader stands on one as small as
        // itself, as a boss that takes a minute to bring down.
        _atTargetSince = Now();
        _targetHealth = health;
    } else if (Now() - *_atTargetSince > FRUITLESS_SECONDS) {
        _fruitlessTarget = &target;
        return true;
    }
    return false;
}

/// Whether the meat is one that the leader, its back full, has stood at for a while with no load taken since, as when
/// no follower comes for it; then it is left where it lies until the loads change. A leader with room takes it itself.
bool CampaignPlayer::IsMeatUntaken(const Transform& meat, const Vec3& from, int carried, bool isLeaderFull) {
    if (carried != _meatCarried || !isLeaderFull) {
        _meatCarried = carried;
        _untakenMeat.clear();
        _meatTarget = nullptr;
    }
    if (!isLeaderFull) return false;
    if (_untakenMeat.contains(&meat)) return true;
    if (&meat != _meatTarget) {
        _meatTarget = &meat;
        _atMeatSince.reset();
    }
    // Walked aside for a moment, it has not given up on the meat.
    if (!_atMeatSince && DistanceXZ(meat.Position(), from) < REACH_DISTANCE) _atMeatSince = Now();
    if (!_atMeatSince || Now() - *_atMeatSince <= UNTAKEN_SECONDS) return false;
    _untakenMeat.insert(&meat);
    return true;
}

/// Whether the way there is open: an item can lie behind a gate that is still shut.
bool CampaignPlayer::IsReachable(const Vec3& from, const Vec3& goal) {
    Engine::NavMeshPath path;
    return Engine::NavMesh::CalculatePath(from, goal, Engine::NavMesh::ALL_AREAS, path) &&
           DistanceXZ(path.Corners.back(), goal) < REACH_DISTANCE;
}

/// The one of the living enemies that the mission's target belongs to.
Ref<IEnemy> CampaignPlayer::EnemyAt(const Transform& target) {
    for (const Ref<IEnemy>& enemy : All<IEnemy>()) {
        if (&enemy->GetTransform() == &target) return enemy;
    }
    return nullptr;
}

/// Seconds that the whole swarm needs to bring the enemy down, against those that it stands up to the enemy's blows.
CampaignPlayer::Fight CampaignPlayer::Estimate(const IEnemy& enemy) {
    const auto& swarm = Session::Service<ISwarmService>();
    const SwarmStats leader = swarm.GetSwarmStat(ESwarmType::Leader);
    const SwarmStats follower = swarm.GetSwarmStat(ESwarmType::Follower);
    const Ref<FollowerHandler> followers = Engine::SceneManager::Get().FindComponent<FollowerHandler>();
    const float count = followers ? static_cast<float>(followers->FollowersCount()) : 0;
    const float damagePerSecond =
        (leader.SwarmDamage * leader.SwarmAttackSpeed +
         std::min(count, BITING_FOLLOWERS) * follower.SwarmDamage * follower.SwarmAttackSpeed) /
        Managements::Gameplay::Swarm::AntParts::BASE_ATTACK_DURATION;
    const float health = static_cast<float>(leader.SwarmHealth) + count * static_cast<float>(follower.SwarmHealth);
    const float blowsPerSecond = enemy.Data().AttackDelay() > 0 ? 1 / enemy.Data().AttackDelay() : 1;
    return {.toWin = enemy.CurrentHealth() / std::max(damagePerSecond, 0.01f),
            .toLose = health / std::max(enemy.AttackDamage() * blowsPerSecond, 0.01f)};
}

/// A person who has lost to it, or sees that the swarm cannot stand up to it, grows first; but not for ever.
bool CampaignPlayer::IsWorthFighting(const IEnemy& enemy) {
    const int mission = Session::Missions().GetMissionIndex();
    if (_growingMission != mission) {
        _growingMission = mission;
        _growingSince = Now();
        _deathsOnMission = _session.Deaths();
    }
    if (Now() - _growingSince > GROW_MINUTES * 60) return true;
    const Fight fight = Estimate(enemy);
    const bool hasLost = _session.Deaths() > _deathsOnMission;
    if (hasLost && Now() - _growingSince < GROW_MINUTES * 30) return false;
    return fight.toWin * WIN_MARGIN < fight.toLose;
}

/// The prey that gives the most experience for the time that it takes to reach and beat it, among those that the
/// swarm can beat.
std::optional<Vec3> CampaignPlayer::BestPrey(const Vec3& from) {
    const auto& progress = Session::Service<IProgressService>();
    const float speed =
        std::max(Session::Service<ISwarmService>().GetSwarmStat(ESwarmType::Leader).SwarmMoveSpeed, 0.5f);
    std::optional<Vec3> best;
    float bestRate = 0;
    for (const Ref<IEnemy>& enemy : All<IEnemy>()) {
        if (enemy->IsBoss() || enemy->IsDead() || !progress.IsAreaUnlocked(enemy->Area()) ||
            &enemy->GetTransform() == _fruitlessTarget) {
            continue;
        }
        const Fight fight = Estimate(*enemy);
        if (fight.toWin * WIN_MARGIN >= fight.toLose) continue;
        const float seconds = fight.toWin + DistanceXZ(enemy->Position(), from) / speed + CHEW_SECONDS;
        if (const float rate = static_cast<float>(enemy->Data().XpReward()) / seconds; rate > bestRate) {
            bestRate = rate;
            best = enemy->Position();
        }
    }
    return best;
}

/// What it was about when it got stuck, for whoever reads the log.
void CampaignPlayer::DescribeStandstill() {
    const Ref<Transform> leader = Session::Service<ILocationService>().PlayerTransform();
    const Ref<LeaderController> controller = Engine::SceneManager::Get().FindComponent<LeaderController>();
    const Ref<FollowerHandler> followers = Engine::SceneManager::Get().FindComponent<FollowerHandler>();
    const Ref<IScreenItem> top = Session::Service<IScreenStack>().LastScreen();
    if (const auto focus = TutorialArrowFocus()) {
        fmt::print("  a tutorial's arrow points at {}\n", focus->name.empty() ? "nothing that answers" : focus->name);
    }
    if (!leader) return;
    const Vec3 from = leader->Position();
    const std::optional<Vec3> goal = ChooseGoal(from);
    fmt::print(
        "  the leader at ({:.1f}, {:.1f}) carries {} of {}, the followers {} of {}; the screen on top is {}; "
        "it heads {}\n",
        from.x, from.z, controller ? controller->CarryCount() : 0, controller ? controller->CarrySize() : 0,
        followers ? followers->GetCarryCount() : 0, followers ? followers->FollowersCount() : 0,
        top ? top->ScreenName() : "none",
        goal ? fmt::format("for ({:.1f}, {:.1f})", goal->x, goal->z) : std::string("nowhere"));
    const auto mission = Session::Missions().CurrentMission();
    if (!mission || !mission->CurrentTarget()) {
        fmt::print("  the mission points nowhere\n");
        std::map<std::string, std::pair<int, int>> creatures;  // Of each kind, the living and the dead.
        for (const Ref<IEnemy>& enemy : All<IEnemy>()) {
            auto& [living, dead] = creatures[enemy->Data().ID()];
            ++(enemy->IsDead() ? dead : living);
        }
        for (const auto& [id, counts] : creatures) {
            fmt::print("  {} living and {} dead of {}\n", counts.first, counts.second, id);
        }
        return;
    }
    const Vec3 target = mission->CurrentTarget()->Position();
    fmt::print("  the leader stands {:.1f} m above what the mission points at\n", from.y - target.y);
    if (const Ref<IEnemy> enemy = EnemyAt(*mission->CurrentTarget())) {
        const Fight fight = Estimate(*enemy);
        fmt::print(
            "  the mission points at a {} at ({:.1f}, {:.1f}), {}; the swarm would win in {:.0f} s and lose in "
            "{:.0f} s\n",
            enemy->Data().ID(), target.x, target.z, enemy->IsDead() ? "dead" : "alive", fight.toWin, fight.toLose);
    } else {
        fmt::print("  the mission points at ({:.1f}, {:.1f}), {}\n", target.x, target.z,
                   IsReachable(from, target) ? "which can be reached" : "which cannot be reached");
    }
}

bool CampaignPlayer::HasProgressed() {
    const auto& missions = Session::Missions();
    const int mark = missions.GetMissionIndex() * 100000 + missions.DoneCount();
    if (mark != _progressMark) {
        _progressMark = mark;
        _lastProgress = Now();
    }
    return Now() - _lastProgress < STUCK_MINUTES * 60;
}

}  // namespace Playtest
