#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>

#include "gameplay/missions/ScreenMissions.h"
#include "playtest/Player.h"
#include "playtest/Session.h"
#include "playtest/Stick.h"

namespace Services::Abstraction {
class IEnemy;
}

namespace Playtest {

/// Plays the missions as a sensible person would: follows the mission's target, claims each reward, spends on upgrades
/// now and then, and closes what it opens. It reads the screen on top and taps the controls on it by name.
class CampaignPlayer final : public Player {
public:
    /// Stops once `missions` missions in all have been claimed, or at the last.
    CampaignPlayer(Session& session, std::optional<int> missions);

    bool Act() override;
    bool IsStuck() const override { return _isStuck; }

private:
    using ScreenHandler = void (CampaignPlayer::*)(SceneObject& screen);

    /// The screens it knows how to use. A screen that is not here is closed with whatever closes it.
    static const std::map<std::string, ScreenHandler, std::less<>>& Handlers();

    void OnHud(SceneObject& screen);
    void OnUpgradeScreen(SceneObject& screen);
    void OnSettingScreen(SceneObject& screen);
    void OnMergeScreen(SceneObject& screen);
    void OnOtherScreen(SceneObject& screen);
    static bool IsAskedFor(const SceneObject& button, const Services::Data::Mission::UpgradeStatMission& mission);

    bool FollowTutorial();
    bool Confirm();
    /// Taps the first of those controls that a tap would reach. False if none.
    bool TapFirst(SceneObject& root, std::initializer_list<std::string_view> names);
    void Tap(SceneObject& control);
    void Roam();
    bool WalksAside(const Vec3& from, const Vec3& goal);
    void StepAside(const Vec3& direction);
    std::optional<Vec3> ChooseGoal(const Vec3& from);
    bool IsCargoOverdue(bool isHeadingHome);
    /// `enemy` is the creature that the target belongs to, if it does.
    bool IsFruitless(const Transform& target, const Vec3& from, const Services::Abstraction::IEnemy* enemy = nullptr);
    bool IsMeatUntaken(const Transform& meat, const Vec3& from, int carried, bool isLeaderFull);
    static bool IsReachable(const Vec3& from, const Vec3& goal);
    static Ref<Services::Abstraction::IEnemy> EnemyAt(const Transform& target);
    struct Fight {
        float toWin = 0;
        float toLose = 0;
    };
    static Fight Estimate(const Services::Abstraction::IEnemy& enemy);
    bool IsWorthFighting(const Services::Abstraction::IEnemy& enemy);
    std::optional<Vec3> BestPrey(const Vec3& from);
    bool HasProgressed();
    void DescribeStandstill();

    Session& _session;
    std::optional<int> _missions;
    Stick _stick;
    double _nextTap = 0;  ///< Unscaled game time; screens animate in before they answer.
    double _nextUpgradeVisit = 0;
    double _nextMergeVisit = 0;
    std::optional<double> _mergeVisitEnds;  ///< Of the visit to the merge screen that goes on.
    double _nextReplay = 0;
    std::optional<std::pair<std::string, std::size_t>> _mergeDrag;  ///< The rank of the last drag, and the ants then.
    std::set<std::string, std::less<>> _refusedRanks;               ///< That would not merge, on this visit.
    std::set<std::string, std::less<>> _refusedPurchases;           ///< Controls that bought nothing, on this visit.
    std::string _purchase;                                          ///< The control of the last purchase.
    bool _knowsMerging = false;
    bool _isAskedUpgradeLocked = false;   ///< Every stat that the mission asks for waits for a higher rank.
    std::int64_t _savingsBeforeBuy = -1;  ///< While it waits to see whether a tap bought anything.
    std::size_t _buyIndex = 0;            ///< Of the price that it tries next.
    bool _hasBoughtOnVisit = false;
    bool _wasUpgradeVisitFruitless = false;  ///< The last visit to the upgrade screen bought nothing.
    int _upgradeMission = -1;                ///< For which that holds.
    bool _hasSeenSettings = false;
    bool _isStuck = false;
    double _lastProgress = 0;
    int _progressMark = -1;
    Vec3 _approachedGoal{};  ///< The goal that it is walking to, the nearest it has come, and when.
    float _nearest = 0;
    double _nearestSince = 0;
    Vec3 _aside{};  ///< The way that it walks aside, and until when.
    double _asideUntil = 0;
    bool _isAsideLeft = false;
    int _fruitlessMark =
        -1;  ///< The progress for which it found a target fruitless, which one, and since when it stood there.
    const Transform* _fruitlessTarget = nullptr;
    std::optional<double> _atTargetSince;
    float _targetHealth = 0;  ///< Of a living creature that it stands at, when it last saw the fight get somewhere.
    /// The loads carried, and the meat given up since they last changed; the meat nearest the leader, and since when
    /// the leader has been at it.
    int _meatCarried = -1;
    std::set<const Transform*> _untakenMeat;
    const Transform* _meatTarget = nullptr;
    std::optional<double> _atMeatSince;
    int _cargoMark = -1;  ///< The progress for which it heads home with loads, and since when.
    std::optional<double> _cargoSince;
    int _growingMission = -1;  ///< The mission for which it judges whether to grow first.
    /// Since when it has judged so, and the deaths by then.
    double _growingSince = 0;
    int _deathsOnMission = 0;
};

}  // namespace Playtest
