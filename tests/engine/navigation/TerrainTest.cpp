/*
 * Runs navigation agents and a character controller over the game's real terrain, from single
 * paths to crowds of forty. The fixture loads the game content, then tests spawn agents at START,
 * send them to the nests and step the app, because movement happens in those steps. Crowds are
 * judged by their top speed and by the smallest gap between two centres. Limits on distance and
 * time follow from the positions, radii and speeds given here.
 */
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

namespace NavMesh = Engine::NavMesh;
using Engine::NavMeshAgent;

constexpr Vec3 START{0, 0, -3};
// The index is the number of the area: NESTS[3] lies in Area3. The tests build mask names from it,
// so the order must match the terrain.
constexpr std::array<Vec3, 6> NESTS{
    {{0, 0, 0}, {0.5f, 0, 33}, {27, 0, 18}, {27.5f, 0, 47.5f}, {-27, 0, 18}, {-28, 0, 47.5f}}};

/// The game's own ground, with an open gate on the way to Area1.
class TerrainTest : public EngineTest {
protected:
    // The gate starts inactive, so the way is open unless a test activates it.
    TerrainTest()
        : EngineTest(Content::Game), _gate(Spawn(R"({"position": [0, 0, 19.3], "active": false,
                          "components": {"NavMeshObstacle": {"size": [6, 0.9]}}})")) {
        Spawn(R"({"extends": "world/Terrain"})");
    }

    // The position is set after spawning, so the agent has to take it over from its transform. The
    // scene object owns the returned component.
    NavMeshAgent& AddAgent(Vec3 at) {
        SceneObject& ant = Spawn(R"({"components": {"NavMeshAgent": {"radius": 0.12, "speed": 4.4}}})");
        ant.GetTransform().SetPosition(at);
        return *ant.GetComponent<NavMeshAgent>();
    }

    // All forty start on the same point, so they must first spread out from a complete overlap.
    std::vector<NavMeshAgent*> AddSwarm() {
        std::vector<NavMeshAgent*> swarm(40);
        for (NavMeshAgent*& agent : swarm) agent = &AddAgent(START);
        return swarm;
    }

    static Vec3 PositionOf(const Component* component) { return component->GetTransform().Position(); }

    // Compares each pair once and measures between centres: two agents of radius 0.12 touch at
    // 0.24. With fewer than two agents it returns the starting value of 100.
    static float SmallestGap(const std::vector<NavMeshAgent*>& swarm) {
        float gap = 100;
        for (std::size_t i = 0; i < swarm.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                gap = std::min(gap, glm::distance(PositionOf(swarm[i]), PositionOf(swarm[j])));
            }
        }
        return gap;
    }

    static float TopSpeed(const std::vector<NavMeshAgent*>& swarm) {
        float speed = 0;
        for (const NavMeshAgent* agent : swarm) speed = std::max(speed, glm::length(agent->Velocity()));
        return speed;
    }

    SceneObject& _gate;
};

TEST_F(TerrainTest, EveryAreaIsReachedAndItsMaskHolds) {
    EXPECT_EQ(NavMesh::GetAreaFromName("Nowhere"), -1);
    NavMeshAgent& agent = AddAgent(START);
    for (int area = 0; area < 6; ++area) {
        SCOPED_TRACE(area);
        const int mask = NavMesh::MaskOf(fmt::format("Area{}", area));
        for (int other = 0; other < 6; ++other) {
            // Near a nest, a search limited to one area finds ground just when that area is the
            // nest's own.
            EXPECT_EQ(NavMesh::SamplePosition(NESTS[other], 2, mask).has_value(), other == area);
        }
        Engine::NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(PositionOf(&agent), NESTS[area], NavMesh::MaskOf("Walkable"), path));
        EXPECT_THAT(path.Corners.back(), IsNear(NESTS[area]));
        float length = 0;
        for (std::size_t i = 1; i < path.Corners.size(); ++i) {
            length += glm::distance(path.Corners[i - 1], path.Corners[i]);
        }

        ASSERT_TRUE(agent.SetDestination(NESTS[area]));
        EXPECT_NEAR(agent.RemainingDistance(), length, 0.01f);
        // The time for the path at full speed, plus a second to spare. The agent is not put back,
        // so each round starts from the nest before.
        StepSeconds(length / agent.Speed() + 1);
        EXPECT_THAT(PositionOf(&agent), IsNear(NESTS[area], 0.01f));
    }

    // The agent now stands at NESTS[5], at z 47.5. Allowed nothing but Area5, it cannot reach
    // NESTS[4] at z 18 and halts between them, near 34.9.
    agent.SetAreaMask(NavMesh::MaskOf("Area5"));
    agent.SetDestination(NESTS[4]);
    StepSeconds(6);
    EXPECT_NEAR(PositionOf(&agent).z, 34.9f, 0.4f);
}

TEST_F(TerrainTest, AGateHoldsAgentsUntilItOpens) {
    NavMeshAgent& agent = AddAgent(START);
    agent.SetDestination(NESTS[1]);
    // Closed after the destination was set, so the agent has to react to a change on a path it
    // already has.
    _gate.SetActive(true);
    Engine::NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath(START, NESTS[1], NavMesh::ALL_AREAS, path));
    StepSeconds(10);
    // The gate is 0.9 deep around z 19.3, so its near side is at 18.85 and the agent must wait in
    // front of that.
    EXPECT_NEAR(PositionOf(&agent).z, 18.4f, 0.4f);

    // No new destination is given: the agent must have kept the old one while it waited.
    _gate.SetActive(false);
    StepSeconds(5);
    EXPECT_THAT(PositionOf(&agent), IsNear(NESTS[1], 0.01f));
}

TEST_F(TerrainTest, AnAgentStopsWarpsAndFollowsItsObject) {
    NavMeshAgent& agent = AddAgent(START);
    agent.SetDestination(START + Vec3(3, 0, 0));
    StepFrames(20);
    EXPECT_THAT(agent.GetTransform().Forward(), IsNear(Math::RIGHT, 0.01f));
    agent.SetIsStopped(true);
    const Vec3 stop = PositionOf(&agent);
    // At 0.05 apart the two overlap, as they touch at 0.24. The exact comparison below shows that
    // a stopped agent is not pushed away.
    AddAgent(stop + Vec3(0.05f, 0, 0));
    StepFrames(20);
    EXPECT_EQ(PositionOf(&agent), stop);
    agent.SetIsStopped(false);

    // No frame passes before the next checks, so the agent must follow its transform when asked.
    // The destination is still (3, 0, -3), about 31.9 away in a straight line, and the height of 1
    // is brought down to the ground.
    agent.GetTransform().SetPosition(NESTS[2] + Math::UP);
    EXPECT_GT(agent.RemainingDistance(), 30);
    EXPECT_THAT(PositionOf(&agent), IsNear(NESTS[2]));
    EXPECT_TRUE(agent.Warp(NESTS[3]));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.SetDestination({500, 0, 0}));
    EXPECT_FALSE(agent.SetDestination(Vec3(NAN)));
    EXPECT_FALSE(agent.Warp({500, 0, 0}));
    // START is good ground, but after the failed warp the agent takes no destination. This check
    // therefore has to come last.
    EXPECT_FALSE(agent.SetDestination(START));
}

TEST_F(TerrainTest, ASwarmFlowsThroughTheLevelAndSettlesWithoutAllocating) {
    for (const int frameRate : {60, 30}) {
        SCOPED_TRACE(frameRate);
        const std::vector<NavMeshAgent*> swarm = AddSwarm();
        NavMeshAgent& leader = AddAgent(START);
        // Slower than the 4.4 of the swarm, so that followers can catch up.
        leader.SetSpeed(4);
        StepSeconds(1);
        leader.SetDestination(NESTS[3]);

        std::array<Vec3, 40> slots;
        std::array<Vec3, 40> velocities;
        std::array<Vec3, 40> changes;
        int jolts = 0;
        float worstLag = 0;
        // Counting starts once the swarm is spawned and has run for a second. The loop below uses
        // fixed arrays, so it adds no allocations of its own.
        const AllocationCounter allocations;
        for (int frame = 0; frame < 24 * frameRate; ++frame) {
            for (int i = 0; i < 40; ++i) {
                // Eight columns and five rows behind the leader, 0.25 apart after scaling. For i =
                // 9 the offset is (-2.5, 0, -3), which gives (-0.625, 0, -0.75).
                const Vec3 offset(i % 8 - 3.5f, 0, -2 - i / 8);
                // Moves the slots ten times a second at either frame rate: every 6th frame at 60,
                // every 3rd at 30. Frame 0 fills them all before their first use. A rate below 10
                // would divide by zero.
                if (frame % (frameRate / 10) == 0) slots[i] = leader.GetTransform().TransformPoint(offset * 0.25f);
                swarm[i]->SetDestination(slots[i]);
                worstLag = std::max(worstLag, swarm[i]->RemainingDistance());
                const Vec3 velocity = swarm[i]->Velocity();
                const Vec3 change = velocity - std::exchange(velocities[i], velocity);
                // Counts a jolt when a change of velocity strongly opposes the one a frame
                // earlier. Changes of 0.6 and then -0.6 give -0.36 and count; 0.4 and -0.4 give
                // -0.16 and do not.
                jolts += glm::dot(change, std::exchange(changes[i], change)) < -0.25f;
            }
            App().Step(1.0f / frameRate);
        }
        EXPECT_EQ(allocations.Count(), 0);
        EXPECT_LT(jolts, 40 * 24 * frameRate / 100) << "the velocity swung to and fro in over 1% of the frames";
        EXPECT_LT(worstLag, 4);
        EXPECT_LT(TopSpeed(swarm), 0.05f);
        EXPECT_GT(SmallestGap(swarm), 0.18f);
        // The slots are packed tight, so a latecomer may have to stay outside.
        float missedBy = 0;
        for (NavMeshAgent* agent : swarm) missedBy += agent->RemainingDistance();
        // On average an agent may miss by less than half the spacing of the slots.
        EXPECT_LT(missedBy / 40, 0.125f);
        for (int i = 0; i < 40; ++i) EXPECT_THAT(PositionOf(swarm[i]), IsNear(slots[i], 0.75f));

        // The same fixture serves both rates, so this swarm must be out of the way before the next
        // one is spawned.
        for (NavMeshAgent* agent : swarm) agent->SetEnabled(false);
        leader.SetEnabled(false);
    }
}

TEST_F(TerrainTest, ASwarmSentToOnePointGathersRoundItAndFallsStill) {
    const std::vector<NavMeshAgent*> swarm = AddSwarm();
    for (NavMeshAgent* agent : swarm) agent->SetDestination(NESTS[0]);
    StepSeconds(5);
    EXPECT_LT(TopSpeed(swarm), 0.15f);
    EXPECT_GT(SmallestGap(swarm), 0.14f);
    for (const NavMeshAgent* agent : swarm) EXPECT_THAT(PositionOf(agent), IsNear(NESTS[0], 1));
}

TEST_F(TerrainTest, ASwarmSentIntoABigAgentShovesItAsideWithoutOverlapping) {
    // Spawned without a position or destination, it stands on NESTS[0], the very point the swarm
    // is sent to. Whatever distance it covers comes from being pushed.
    const NavMeshAgent& beetle =
        *Spawn(R"({"components": {"NavMeshAgent": {"radius": 1.1}}})").GetComponent<NavMeshAgent>();
    const std::vector<NavMeshAgent*> swarm = AddSwarm();
    for (NavMeshAgent* agent : swarm) agent->SetDestination(NESTS[0]);
    StepSeconds(6);
    EXPECT_LT(TopSpeed(swarm), 0.15f);
    EXPECT_GT(glm::distance(PositionOf(&beetle), NESTS[0]), 0.5f);
    float nearest = 100;
    for (const NavMeshAgent* agent : swarm)
        nearest = std::min(nearest, glm::distance(PositionOf(agent), PositionOf(&beetle)));
    EXPECT_GT(nearest, 1.15f) << "they touch at 1.22";
}

TEST_F(TerrainTest, AnAgentOfAnyWidthKeepsTheCrowdsGridSmall) {
    const std::vector<NavMeshAgent*> swarm = AddSwarm();
    // Lets the swarm's first frame pass uncounted, so that the measured bytes belong to the frames
    // after the huge agent appears.
    StepFrames();
    Spawn(R"({"scale": 300, "components": {"NavMeshAgent": {"radius": 1}}})");
    const AllocationCounter allocations;
    StepFrames(2);
    EXPECT_LT(allocations.Bytes(), 1U << 20);
    for (NavMeshAgent* agent : swarm) agent->SetDestination(NESTS[0]);
    StepSeconds(1);
    EXPECT_GT(TopSpeed(swarm), 1) << "the others still walk";
}

TEST_F(TerrainTest, AControllerDrivenAtRandomStaysOnTheGroundAndNeverSticks) {
    SceneObject& object =
        Spawn(R"({"components": {"CharacterController": {"radius": 0.25, "height": 0.5, "center": [0, 0.25, 0]}}})");
    Engine::CharacterController& walker = *object.GetComponent<Engine::CharacterController>();
    // The fixed seed makes a failure repeat with the same walks.
    Engine::RandomSequence random(7);
    const auto heading = [](float degrees) { return Math::Euler({0, degrees, 0}) * Math::FORWARD; };

    for (const Vec3& nest : NESTS) {
        object.GetTransform().SetPosition(nest);
        for (int leg = 0; leg < 100; ++leg) {
            // 6 sideways and 1 downwards; the pull down keeps the walker in touch with the ground
            // so that it can count as grounded.
            const Vec3 velocity = heading(random.Range(0.0f, 360.0f)) * 6.0f - Math::UP;
            // Every tenth leg uses the longest frame, whose large moves are the hardest test for
            // tunnelling and sticking.
            const float frameTime = leg % 10 == 0 ? Time::MAX_FRAME_TIME : 1.0f / 30;
            for (float time = 0; time < 3; time += frameTime) {
                walker.Move(velocity * frameTime);
                ASSERT_TRUE(walker.IsGrounded()) << testing::PrintToString(PositionOf(&walker));
            }
            const Vec3 end = PositionOf(&walker);
            ASSERT_NEAR(end.y, 0, 1e-3f);
            float freedom = 0;
            // Tries four directions from the same spot, putting the walker back after each. One
            // move of over 0.3 out of 0.5 proves it is not stuck; standing against a wall is
            // allowed.
            for (int degrees = 0; degrees < 360; degrees += 90) {
                walker.Move(heading(degrees) * 0.5f);
                freedom = std::max(freedom, glm::distance(PositionOf(&walker), end));
                object.GetTransform().SetPosition(end);
            }
            ASSERT_GT(freedom, 0.3f) << testing::PrintToString(end);
        }
    }
}

}  // namespace
