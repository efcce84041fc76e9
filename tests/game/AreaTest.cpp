/*
 * Checks that gated areas keep the leader and its followers out until the player's level opens
 * them. The helpers push the leader bodily through a gate and ask the navigation mesh for a path
 * across it, so collision and path finding are tested separately. The required level is read from
 * each area's sign, and the tests reach it, step through the reveal and try the gate again, in one
 * case after a relaunch.
 */
#include "engine/core/Files.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/CharacterController.h"
#include "game/WorldTest.h"
#include "gameplay/world/AreaHandler.h"

namespace {

using Managements::Gameplay::AreaHandler;
using Services::Abstraction::IArea;

class AreaTest : public WorldTest {
protected:
    // Relies on All listing the handlers in the order of the enum values; at throws if the index
    // is out of range.
    static AreaHandler& Handler(EArea area) { return *All<AreaHandler>().at(static_cast<int>(area)); }
    static Transform& Gate(EArea area) { return *Handler(area).GetTransform().Find("Lock/Sinking/Gate"); }

    /// As the sign tells it.
    static int UnlockLevel(EArea area) {
        int level = 0;
        EXPECT_EQ(std::sscanf(TextsOf(Handler(area)).at(0).c_str(), "Unlock At Level %d", &level), 1);
        return level;
    }

    /// Pushes the leader at the gate, at that many degrees off the straight way.
    static bool LeaderGetsThrough(EArea area, float degrees = 0) {
        const Vec3 center = Handler(area).GetTransform().Position();
        const Vec3 inward = Gate(area).Forward();
        // The leader starts 2 m before the centre and takes 100 steps of 0.1 m, 10 m in all. At 50
        // degrees that is still about 6.4 m inward when nothing blocks it.
        Leader().SetPosition(center - inward * 2.0f);
        for (int i = 0; i < 100; ++i) {
            Leader().GetComponent<Engine::CharacterController>()->Move(Math::Euler({0, degrees, 0}) * inward * 0.1f);
        }
        // A positive projection on the inward direction means the leader ended beyond the centre,
        // whatever its sideways drift.
        return glm::dot(Leader().Position() - center, inward) > 0;
    }

    static bool FollowersGetThrough(EArea area) {
        const Vec3 center = Handler(area).GetTransform().Position();
        const Vec3 step = Gate(area).Forward() * 2.0f;
        Engine::NavMeshPath path;
        return Engine::NavMesh::CalculatePath(center - step, center + step, Engine::NavMesh::ALL_AREAS, path);
    }

    static constexpr EArea GATED[] = {EArea::Area1, EArea::Area2, EArea::Area3, EArea::Area4, EArea::Area5};
};

TEST_F(AreaTest, LockedGatesHoldAndWhatLivesBehindThemTakesNoNotice) {
    Launch();
    for (const EArea area : GATED) {
        SCOPED_TRACE(EnumName(area));
        // The slanted pushes look for a gap beside the gate.
        for (const float degrees : {-50, 0, 50}) EXPECT_FALSE(LeaderGetsThrough(area, degrees));
        EXPECT_FALSE(FollowersGetThrough(area));
    }

    const Ref<EnemyController> stranger = All<EnemyController>().back();
    Leader().SetPosition(stranger->Position() + Vec3(2, 0, 0));
    StepSeconds(0.5f);
    EXPECT_FALSE(stranger->TargetAnt());
    // Besides having no target itself, the enemy must not be offered as one to the swarm.
    EXPECT_FALSE(Service<ILocationService>().GetNearestEnemyById(stranger->Data().ID()));
}

TEST_F(AreaTest, ItsLevelOpensAnAreaOnceWhileTheCameraWatches) {
    Launch();
    int reveals = 0;
    ListenToEvent(&Service<IEvent>(), EEventType::OnAreaUnlocked, Bind(&Owner(), [&](Ref<IArea>) { ++reveals; }));
    const int level = UnlockLevel(EArea::Area1);
    const Transform& gate = Gate(EArea::Area1);

    ReachLevel(level - 1);
    EXPECT_FALSE(Handler(EArea::Area1).IsUnlocked());
    ReachLevel(level);
    // Reaching the same level twice must not raise a second reveal.
    ReachLevel(level);
    EXPECT_EQ(reveals, 1);
    EXPECT_TRUE(Handler(EArea::Area1).IsUnlocked());
    // The area counts as unlocked at once but as completed only later, since the reveal is still
    // to play.
    EXPECT_FALSE(Handler(EArea::Area1).IsCompleted());

    StepSeconds(1.5f);
    EXPECT_TRUE(gate.GetSceneObject().ActiveInHierarchy());
    ASSERT_TRUE(StepUntil([&] { return gate.Position().y < -2; }));
    // The gate must be in view while it sinks, and it is switched off only after that.
    EXPECT_TRUE(gate.GetComponent<Engine::Renderer>()->IsVisible());
    ASSERT_TRUE(StepUntil([&] { return !gate.GetSceneObject().ActiveInHierarchy(); }, 1));
    EXPECT_TRUE(LeaderGetsThrough(EArea::Area1));
    EXPECT_TRUE(FollowersGetThrough(EArea::Area1));

    Relaunch();
    EXPECT_TRUE(LeaderGetsThrough(EArea::Area1));
    EXPECT_FALSE(LeaderGetsThrough(EArea::Area2));
}

TEST_F(AreaTest, AnAreaWithoutARevealOpensAtOnceOnItsLevel) {
    const std::string gated = Engine::Files::Read(ContentFolder() / "templates/level/GatedArea.json");
    const std::string focus = R"("_haveFocusCamera": true)";
    // Guards the edit below: without this text, replace would get an invalid position and throw.
    ASSERT_NE(gated.find(focus), std::string::npos);
    WriteContent("templates/level/GatedArea.json",
                 std::string(gated).replace(gated.find(focus), focus.size(), R"("_haveFocusCamera": false)"));
    Launch();
    ReachLevel(UnlockLevel(EArea::Area1));
    EXPECT_TRUE(Handler(EArea::Area1).IsUnlocked());
    // No frame is stepped after the level is reached, so the gate has to be gone within that call.
    EXPECT_FALSE(Gate(EArea::Area1).GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(LeaderGetsThrough(EArea::Area1));
    EXPECT_TRUE(FollowersGetThrough(EArea::Area1));
}

TEST_F(AreaTest, AreasWhoseLevelIsSkippedOpenAtOnce) {
    Launch();
    // One level above the last gate skips the levels of all five areas, and none may wait for a
    // reveal.
    ReachLevel(UnlockLevel(EArea::Area5) + 1);
    for (const EArea area : GATED) {
        SCOPED_TRACE(EnumName(area));
        EXPECT_TRUE(Handler(area).IsCompleted());
        EXPECT_TRUE(LeaderGetsThrough(area));
        EXPECT_TRUE(FollowersGetThrough(area));
    }
}

}  // namespace
