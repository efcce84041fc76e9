/*
 * Tests the signs that show the way to the nest and the boss: the arrows around the leader, the
 * marker on the border of the screen, and a billboard that faces the camera. The arrow tests move
 * the leader by Teleport, give the game a second or two to respond, and then read the parts under
 * the leader's Indicators object. The last two tests build small objects from JSON instead and
 * have to initialize their components by hand before stepping. Directions and screen rectangles
 * are worked out independently from the positions of the objects and compared with what is shown.
 */
#include "engine/platform/Screen.h"
#include "game/swarm/SwarmTest.h"
#include "gameplay/health/LeaderCargo.h"
#include "gameplay/swarm/Nest.h"
#include "playtest/Scenes.h"
#include "ui/indicators/BillboardEffect.h"
#include "ui/indicators/IndicatorManager.h"
#include "ui/indicators/IndicatorUI.h"

namespace {

class IndicatorTest : public SwarmTest {
protected:
    // The path has to exist, since the result is dereferenced unchecked.
    Transform& Part(const std::string& path) const { return *Leader().GetTransform().Find("Indicators/" + path); }
    // Being active in the hierarchy also takes in the parents, so a pointer under a hidden
    // indicator does not count as shown.
    bool IsShown(const std::string& name) const { return Part(name + "/Pointer").GetSceneObject().ActiveInHierarchy(); }
};

TEST_F(IndicatorTest, TheNestArrowPointsHomeWhileTheNestIsOutOfView) {
    Start();
    StepSeconds(1.1f);
    EXPECT_FALSE(IsShown("NestIndicator"));

    Teleport(NestPosition() + Vec3(5, 0, 11.9f));
    StepSeconds(2);
    ASSERT_TRUE(IsShown("NestIndicator"));
    // The arrow hangs below the leader and would turn with it; whichever way the leader faces, it
    // must keep pointing home.
    for (const float yaw : {0.0f, 70.0f, 200.0f}) {
        Leader().GetTransform().SetRotation(Math::Euler({0, yaw, 0}));
        StepFrames();
        const Vec3 homeward = Math::Normalized(NestPosition() - Leader().Position());
        EXPECT_THAT(Part("NestIndicator/Pointer/Arrow").Forward(), IsNear(homeward, 0.02f));
    }
    // The leader is sqrt(5 * 5 + 11.9 * 11.9), or about 12.9, from the nest, and the label reads
    // 12: the fraction is cut off, not rounded.
    EXPECT_EQ(Part("NestIndicator").GetComponentInChildren<Engine::Label>()->Text(), "12");

    // The rim of the mound at the edge of the screen, here its bottom, does not count as the nest in view.
    Teleport(NestPosition() + Vec3(0, 0, 6.25f));
    StepSeconds(2);
    const Transform& mound = *Service<ILocationService>().NestTransform()->Find("Mound");
    // Without this check the arrow might be shown simply because nothing of the nest is on screen.
    ASSERT_TRUE(mound.GetComponent<Engine::Renderer>()->IsVisible());
    EXPECT_TRUE(IsShown("NestIndicator"));

    Teleport(NestPosition());
    StepSeconds(2);
    EXPECT_FALSE(IsShown("NestIndicator"));
}

TEST_F(IndicatorTest, TheNestArrowLeadsToTheNearestNestOutpostsIncluded) {
    Start();
    const auto& location = Service<ILocationService>();
    const auto nests = Playtest::All<Managements::Gameplay::Swarm::Nest>();
    const auto found = std::ranges::find(nests, "HollowOutpost", [](const auto& nest) { return nest->Name(); });
    ASSERT_NE(found, nests.end());
    const Ref<SceneObject> outpost = &(*found)->GetSceneObject();
    // The same offset as from the home nest in the test above, so the label must show the same
    // number.
    const Vec3 beyond = outpost->GetTransform().Position() + Vec3(5, 0, 11.9f);

    Teleport(beyond);
    StepSeconds(2);
    EXPECT_EQ(location.GetNearestNest(), &outpost->GetTransform());
    ASSERT_TRUE(IsShown("NestIndicator"));
    EXPECT_EQ(Part("NestIndicator").GetComponentInChildren<Engine::Label>()->Text(), "12");
    const Vec3 toOutpost = Math::Normalized(outpost->GetTransform().Position() - Leader().Position());
    EXPECT_THAT(Part("NestIndicator/Pointer/Arrow").Forward(), IsNear(toOutpost, 0.02f));

    // With the outpost on screen the arrow goes, though the home nest is far out of view.
    Teleport(outpost->GetTransform().Position() + Vec3(0, 0, -3));
    StepSeconds(2);
    EXPECT_FALSE(IsShown("NestIndicator"));
}

TEST_F(IndicatorTest, SignsOfArrowsThatPointTheSameWayStayApartAndOffTheLeaderAndTheCargoMeter) {
    Start();
    BroadcastEvent(&Service<IEvent>(), EEventType::OnAntUpgradeInGrid, Vec3(), 10);
    const auto& location = Service<ILocationService>();
    const Vec3 boss = *location.GetNearestBoss();
    // The meter may be inactive, so the search includes inactive objects, and it is then switched
    // on to make sure that there is something to keep clear of.
    const auto meter =
        Engine::SceneManager::Get()
            .FindWithTag("MainCanvas")
            ->GetComponentInChildren<Managements::Gameplay::LeaderCargo>(Engine::Search::IncludeInactive);
    ASSERT_TRUE(meter);
    meter->GetSceneObject().SetActive(true);
    const auto& manager = *Leader().GetComponentInChildren<UI::Indicator::IndicatorManager>();
    const auto signOf = [&](const std::string& name) {
        return manager.SignRect(*Part(name).GetComponent<UI::Indicator::IndicatorWorld>());
    };
    // The lower of the upper corners minus the higher of the lower ones is the size of the shared
    // part. Spans of 0 to 10 and 8 to 12 share 2; spans that only touch share 0 and do not
    // overlap.
    const auto overlap = [](const Engine::Rect& a, const Engine::Rect& b) {
        const Vec2 size = glm::min(a.Max(), b.Max()) - glm::max(a.min, b.min);
        return size.x > 0 && size.y > 0;
    };

    // Beyond the nest, seen from the boss, with the leader turned so that both arrows point at the meter, and not.
    for (const float yaw : {0.0f, 90.0f, 270.0f}) {
        SCOPED_TRACE(yaw);
        // Teleporting can change which nest is the nearest. The second pass starts from the nest
        // nearest to the new place, so that the leader ends up beyond the one its arrow leads to.
        for (int settle = 0; settle < 2; ++settle) {
            const Vec3 nest = location.GetNearestNest()->Position();
            // On the line from the boss through the nest and 12 farther, both lie in the same
            // direction, which is where their signs would cover each other.
            Teleport(nest + Math::Normalized(nest - boss) * 12.0f);
            StepSeconds(1.1f);
        }
        Leader().GetTransform().SetRotation(Math::Euler({0, yaw, 0}));
        StepFrames(2);
        const auto nestSign = signOf("NestIndicator");
        const auto bossSign = signOf("BossIndicator");
        ASSERT_TRUE(nestSign && bossSign);
        EXPECT_FALSE(overlap(*nestSign, *bossSign));
        const Vec2 leader = Vec2(Engine::Camera::Main()->WorldToScreenPoint(Leader().Position()));
        const auto& meterElement = dynamic_cast<const Engine::RectTransform&>(meter->GetTransform());
        const Vec2 low = Vec2(meterElement.TransformPoint(Vec3(meterElement.GetRect().min, 0)));
        const Vec2 high = Vec2(meterElement.TransformPoint(Vec3(meterElement.GetRect().Max(), 0)));
        // The smaller corner and the absolute difference give a proper rectangle even if the
        // transform swaps the corners.
        const Engine::Rect meterRect{glm::min(low, high), glm::abs(high - low)};
        for (const Engine::Rect& sign : {*nestSign, *bossSign}) {
            EXPECT_FALSE(sign.Contains(leader));
            EXPECT_FALSE(overlap(sign, meterRect));
        }
    }
}

TEST_F(IndicatorTest, TheBossArrowComesWithTheRankAndALowMergeDoesNotTakeItAway) {
    Start();
    Teleport(MEADOW);
    StepSeconds(1.1f);
    EXPECT_FALSE(IsShown("BossIndicator"));

    BroadcastEvent(&Service<IEvent>(), EEventType::OnAntUpgradeInGrid, Vec3(), 10);
    // No frame is stepped in between, so the arrow must come on within the event itself.
    EXPECT_TRUE(IsShown("BossIndicator"));
    RankUp(10);
    // A merge to 2 after one to 10: the arrow goes by the highest reached, not by the latest.
    BroadcastEvent(&Service<IEvent>(), EEventType::OnAntUpgradeInGrid, Vec3(), 2);
    EXPECT_TRUE(IsShown("BossIndicator"));

    Teleport(*Service<ILocationService>().GetNearestBoss() + Vec3(4, 0, 0));
    StepSeconds(1.1f);
    EXPECT_FALSE(IsShown("BossIndicator"));
}

TEST_F(IndicatorTest, ABillboardTurnsWithTheCameraUntilItIsDestroyed) {
    StartOnEmptyMeadow();
    SceneObject& sign = Spawn(R"({"components": {"BillboardEffect": {}}})");
    sign.GetComponent<UI::BillboardEffect>()->Initialize(Provider());
    StepFrames();
    EXPECT_THAT(sign.GetTransform().Forward(), IsNear(Engine::Camera::Main()->GetTransform().Forward(), 1e-4f));

    // Its late callback goes with it: the next one registered takes the slot after a probe's.
    auto& tasks = Service<IUpdateTask>();
    const Action<> probe(&Owner(), [] {});
    const int before = tasks.RegisterLateUpdateTask(probe);
    // The probe has to give up its slot first. If the billboard holds slot 7, the probe got 8;
    // once the sign is gone the next one gets 7, whereas a callback left behind would make it 8
    // again.
    tasks.UnRegisterLateUpdateTask(probe);
    Engine::Destroy(sign);
    StepFrames();
    EXPECT_EQ(tasks.RegisterLateUpdateTask(probe), before - 1);
    tasks.UnRegisterLateUpdateTask(probe);
}

TEST_F(IndicatorTest, TheScreenMarkerSitsOnTheBorderNearestToTheNest) {
    StartOnEmptyMeadow();
    // The area is 400 by 600 around its middle, so its borders lie at -200 and 200 across and at
    // -300 and 300 up.
    const SceneObject& canvas = Spawn(R"({"rect": {}, "components": {"Canvas": {}}, "children": [{
        "name": "Area", "rect": {"size": [400, 600]},
        "components": {"IndicatorUI": {"area": ".", "indicator": "Marker", "indicatorType": "Nest"}},
        "children": [{"name": "Marker", "rect": {}}]
    }]})");
    const auto indicator = canvas.GetComponentInChildren<UI::Indicator::IndicatorUI>();
    indicator->Initialize(Provider());
    indicator->Setup();
    const Transform& marker = *canvas.GetTransform().Find("Area/Marker");

    // The border that it sits on; along it, it stands level with the nest, which the camera keeps a little below the
    // middle of the screen when it is beside the leader.
    const std::pair<Vec3, Vec2> cases[] = {{{5, 0, 0}, {-200, 0}}, {{-1, 0, 0}, {200, 0}}, {{0, 0, 8}, {0, -300}}};
    for (const auto& [fromNest, border] : cases) {
        Teleport(NestPosition() + fromNest);
        StepSeconds(2);
        const Vec2 onMarker(marker.LocalPosition());
        const Vec2 nest =
            Vec2(Engine::Camera::Main()->WorldToScreenPoint(NestPosition())) - Engine::Screen::Size() * 0.5f;
        // The nest may lie outside the area, and the marker then stops at the corner.
        const Vec2 along = glm::clamp(nest, Vec2(-200, -300), Vec2(200, 300));
        EXPECT_THAT(onMarker, IsNear(border.x != 0 ? Vec2(border.x, along.y) : Vec2(along.x, border.y), 3));
        // Ground z is up in the picture. From 8 beyond the nest the marker's right side therefore
        // points to (0, -1), straight down.
        EXPECT_THAT(marker.Right(), IsNear(glm::normalize(Vec3(-fromNest.x, -fromNest.z, 0)), 0.01f));
    }
}

}  // namespace
