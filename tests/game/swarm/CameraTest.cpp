/*
 * Tests how the main camera follows the leader and how queued shots of other places interrupt
 * that. Each test starts on the empty meadow, moves game time on by hand, and then reads the
 * camera's transform or the leader's place in the picture. QueueShot hands CameraManager a target
 * with two callbacks that write into one shared list, so the order of that list shows how a run of
 * shots went. Every test ends by checking that the leader is framed again.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/swarm/SwarmTest.h"
#include "gameplay/swarm/camera/CameraFocusHandler.h"
#include "gameplay/swarm/camera/CameraManager.h"

namespace {

using Managements::Camera::CameraFocusHandler;
using Managements::Camera::CameraManager;
using testing::ElementsAre;

class CameraTest : public SwarmTest {
protected:
    void SetUp() override { StartOnEmptyMeadow(); }

    static Transform& View() { return Engine::Camera::Main()->GetTransform(); }
    static float Height() { return View().Position().y; }
    /// Where the middle of the picture meets the ground.
    static Vec3 Focus() { return View().Position() - View().Forward() * (Height() / View().Forward().y); }
    /// The leader's place in the picture, from 0 at the bottom left to 1 at the top right.
    Vec2 LeaderInPicture() const {
        return Vec2(Engine::Camera::Main()->WorldToScreenPoint(Leader().Position())) / Engine::Screen::Size();
    }
    /// A little below the middle: clear of the HUD's top, and of its buttons below.
    void ExpectLeaderFramed() const {
        EXPECT_NEAR(LeaderInPicture().x, 0.5f, 0.01f);
        EXPECT_GT(LeaderInPicture().y, 0.35f);
        EXPECT_LT(LeaderInPicture().y, 0.46f);
    }

    /// One second of a new object at that place.
    void QueueShot(const std::string& name, const Vec3& position) {
        Transform& target = SceneObject::Create(name).GetTransform();
        target.SetPosition(position);
        // Both callbacks run after this function has returned, so they hold their own copy of the
        // name.
        Service<CameraManager>().FocusOnTarget(target, {&Owner(), [=, this] { calls.push_back("reached " + name); }}, 1,
                                               0.8f, {&Owner(), [=, this] { calls.push_back("ended " + name); }});
    }

    std::vector<std::string> calls;
};

TEST_F(CameraTest, ItBacksAwayWithTheRankAndComesCloserForAFight) {
    ExpectLeaderFramed();
    const float atFirst = Height();
    RankUp(6);
    StepSeconds(1);
    const float usual = Height();
    EXPECT_GT(usual, atFirst * 1.1f);
    ExpectLeaderFramed();

    BroadcastEvent(&Service<IEvent>(), EEventType::ZoomInDeadBody, true);
    StepSeconds(2);
    EXPECT_NEAR(Height(), usual * 0.5f, 0.05f);
    BroadcastEvent(&Service<IEvent>(), EEventType::ZoomInDeadBody, false);

    // A million health points keep the prey alive, and the fight going, through the six seconds
    // below.
    PlaceSittingPrey(Leader().Position() + Leader().GetTransform().Forward() * 0.95f, 1'000'000);
    StepSeconds(6);
    EXPECT_NEAR(Height(), usual * 0.8f, 0.05f);
    // At this pitch the camera stands as far behind the leader as it is high: at a height of 6,
    // its z is 6 less.
    EXPECT_NEAR(View().Position().z - Leader().Position().z, -Height(), 0.05f) << "at the pitch of 45 degrees";
    ExpectLeaderFramed();
}

TEST_F(CameraTest, QueuedShotsShowInTurnAndEndTogetherBackOnTheLeader) {
    const Vec3 places[] = {{10, 0, 0}, {-10, 0, 0}, {0, 0, 30}};
    for (int i = 0; i < 3; ++i) QueueShot(std::to_string(i), places[i]);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(StepUntil([&] { return calls.size() == i + 1; }, 2));
        // Still within the shot's one second, so the camera has arrived and has not yet moved on.
        StepSeconds(0.8f);
        EXPECT_THAT(Focus(), IsNear(places[i], 0.05f));
    }
    ASSERT_TRUE(StepUntil([&] { return calls.size() > 3; }, 2));
    EXPECT_THAT(calls, ElementsAre("reached 0", "reached 1", "reached 2", "ended 0", "ended 1", "ended 2"));
    ExpectLeaderFramed();
}

TEST_F(CameraTest, AShotQueuedWhileARunClosesStartsANewRun) {
    QueueShot("early", {10, 0, 0});
    StepSeconds(1.75f);
    QueueShot("late", {-10, 0, 0});
    StepSeconds(1.5f);
    EXPECT_THAT(Focus(), IsNear(Vec3(-10, 0, 0), 0.05f));
    StepSeconds(2);
    // The end of the early shot is reported only after the late one has been reached.
    EXPECT_THAT(calls, ElementsAre("reached early", "reached late", "ended early", "ended late"));
    ExpectLeaderFramed();
}

TEST_F(CameraTest, CancellingDropsTheShotsAndTheirEnds) {
    QueueShot("shown", {10, 0, 0});
    QueueShot("waiting", {-10, 0, 0});
    StepSeconds(1);
    Find<CameraFocusHandler>().CancelFocus();
    // Long enough for the waiting shot to appear and for both to end, had they been kept.
    StepSeconds(5);
    EXPECT_THAT(calls, ElementsAre("reached shown"));
    ExpectLeaderFramed();
}

}  // namespace
