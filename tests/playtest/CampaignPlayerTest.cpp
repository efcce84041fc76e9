// The campaign player on the real game, in a plight that a whole campaign meets only now and then.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "frame/common/VectorExtensions.h"
#include "gameplay/missions/WorldMissions.h"
#include "gameplay/swarm/follower/AntFollower.h"
#include "gameplay/swarm/leader/LeaderCarryController.h"
#include "gameplay/swarm/leader/LeaderController.h"
#include "gameplay/swarm/manager/FollowerHandler.h"
#include "gameplay/world/Collectable.h"
#include "gameplay/world/ILocationService.h"
#include "playtest/CampaignPlayer.h"
#include "playtest/Session.h"

namespace Playtest {
namespace {

using Common::Extensions::VectorExtensions::DistanceXZ;
using Managements::Gameplay::Collectable;
using Managements::Gameplay::Swarm::AntManager::FollowerHandler;
using Managements::Gameplay::Swarm::Follower::AntFollower;
using Managements::Gameplay::Swarm::Leader::LeaderCarryController;
using Managements::Gameplay::Swarm::Leader::LeaderController;
using Services::Abstraction::ILocationService;
using Services::Data::Mission::DeliverMission;

constexpr float AT_HOME = 3;         ///< Metres from the nest, within which the leader has come home.
constexpr float AWAY_FROM_HOME = 6;  ///< Far enough that a leader there is not on its way in.
constexpr float OUT_OF_SIGHT = 5;    ///< Metres from a follower, beyond which it does not see loot.

/// Plays, with `eachFrame` before every frame, until it returns true or that many game minutes have passed. False if
/// it never did.
bool PlayUntil(Session& session, CampaignPlayer& player, const std::function<bool()>& eachFrame, double minutes) {
    for (long frames = std::lround(minutes * 60 * 60); frames > 0; --frames) {
        if (eachFrame()) return true;
        if (!player.Act()) break;
        session.Step();
    }
    return eachFrame();
}

TEST(CampaignPlayerTest, ALeaderFullBesideMeatThatNoFollowerComesForTakesItsLoadHome) {
    Session session(Options{});
    session.Start();
    // The second mission that asks for meat at the nest asks for more than the swarm carries.
    const auto& missions = Session::Missions();
    std::vector<int> deliveries;
    for (std::size_t i = 0; i < missions.Missions().size(); ++i) {
        if (missions.Missions()[i].As<DeliverMission>()) deliveries.push_back(static_cast<int>(i));
    }
    ASSERT_GE(deliveries.size(), 2U);
    const int delivery = deliveries[1];
    CampaignPlayer opening(session, delivery);
    ASSERT_TRUE(PlayUntil(
        session, opening, [&] { return missions.GetMissionIndex() >= delivery; }, 10));

    // Every follower stays where it first stood, too far off to come for any meat, meat lies for as long as it is not
    // taken, and the leader carries one piece at a time. Once its back is full, with more to deliver than the swarm
    // carries, a piece of meat lies beside it.
    auto& scene = Engine::SceneManager::Get();
    const Ref<LeaderController> leader = scene.FindComponent<LeaderController>();
    const Ref<FollowerHandler> followers = scene.FindComponent<FollowerHandler>();
    ASSERT_TRUE(leader && followers && followers->FollowersCount() > 0);
    const auto& location = Session::Service<ILocationService>();
    const Ref<Transform> nest = location.NestTransform();
    ASSERT_TRUE(nest);
    std::map<const AntFollower*, Vec3> places;
    const Ref<LeaderCarryController> jaws = scene.FindComponent<LeaderCarryController>();
    ASSERT_TRUE(jaws);
    const auto holdFollowersAndMeat = [&] {
        jaws->SetCarryValue(1);
        for (const Ref<AntFollower>& follower : followers->Followers()) {
            follower->GetTransform().SetPosition(
                places.try_emplace(follower.Get(), follower->Position()).first->second);
        }
        const Ref<Transform> meat = location.GetNearestResource(EResource::Meat);
        if (const Ref<Collectable> item = meat ? meat->GetComponent<Collectable>() : nullptr) {
            item->DISAPPEAR_TIME = 100000;
        }
        return meat;
    };
    CampaignPlayer player(session, delivery + 1);
    ASSERT_TRUE(PlayUntil(
        session, player,
        [&] {
            const Ref<Transform> meat = holdFollowersAndMeat();
            const int carried = leader->CarryCount() + followers->GetCarryCount();
            if (!meat || leader->CarryCount() == 0 || leader->CarryCount() < leader->CarrySize() ||
                carried >= missions.CurrentMission()->TargetCount - missions.DoneCount() ||
                DistanceXZ(leader->Position(), nest->Position()) < AWAY_FROM_HOME ||
                std::ranges::any_of(followers->Followers(), [&](const Ref<AntFollower>& follower) {
                    return DistanceXZ(follower->Position(), leader->Position()) < OUT_OF_SIGHT;
                })) {
                return false;
            }
            meat->SetPosition(leader->Position() + Vec3(0.3f, 0, 0));
            return true;
        },
        3))
        << "The leader's back was never full with more to deliver than the swarm carried";

    EXPECT_TRUE(PlayUntil(
        session, player,
        [&] {
            holdFollowersAndMeat();
            return leader->CarryCount() == 0 && DistanceXZ(leader->Position(), nest->Position()) < AT_HOME;
        },
        1))
        << "The leader stood full beside meat for a minute and did not take its load home";
}

}  // namespace
}  // namespace Playtest
