/*
 * Checks overlap queries, trigger events and the character controller in small scenes built from
 * JSON snippets and generated meshes. Add spawns the objects; Walk steps a frame and then moves
 * the controller, so movement uses that frame's time. Layers decide who meets whom: queries look
 * at "Ants", while the walker sits on that layer and is blocked by "Default". Expected positions
 * are worked out from the sizes in each scene.
 */
#include "engine/assets/Resources.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace {

using Engine::CharacterController;
using Engine::Collider;
using Engine::LayerMask;
using testing::ElementsAre;
using testing::IsEmpty;

struct TriggerLog final : Component {
    void OnTriggerEnter(Collider& other) override { lines.push_back("+" + other.Name()); }
    void OnTriggerExit(Collider& other) override { lines.push_back("-" + other.Name()); }
    // Empties the log as it returns it, so the next check sees new events alone.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

class PhysicsTest : public EngineTest {
protected:
    // Doubled braces are fmt's way to write one brace. The keys stand before another entry, so
    // unless empty they must end with a comma.
    SceneObject& Add(std::string_view name, Vec3 at, std::string_view component, std::string_view keys = "") {
        return Spawn(fmt::format(R"({{"name": "{}", "position": [{}, {}, {}], {} "components": {{{}}}}})", name, at.x,
                                 at.y, at.z, keys, component));
    }

    SceneObject& AddBox(Vec3 at, Vec3 size, std::string_view keys = "") {
        return Add("Box", at, fmt::format(R"("BoxCollider": {{"size": [{}, {}, {}]}})", size.x, size.y, size.z), keys);
    }

    /// A wall without thickness along these points of the ground.
    void AddWall(const std::vector<Vec2>& line) {
        std::vector<Vec3> vertices;
        std::vector<int> triangles;
        // Each point gives a lower and an upper vertex, so points 0 and 1 become vertices 0 to 3
        // and the triangles (0, 1, 2) and (2, 1, 3). A single point makes no triangle.
        for (const Vec2& point : line) vertices.insert(vertices.end(), {{point.x, -1, point.y}, {point.x, 3, point.y}});
        for (int i = 0; i + 3 < std::ssize(vertices); i += 2) {
            triangles.insert(triangles.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
        }
        SceneObject::Create("Wall").AddComponent<Engine::MeshCollider>().SetSharedMesh(
            Engine::Resources::Create<Engine::Mesh>(vertices, triangles));
    }

    CharacterController& AddWalker(Vec3 at = {}) {
        // A centre at half the height puts the foot of the capsule at the object's position, so a
        // walker on the ground has y 0.
        const char* controller = R"("CharacterController": {"radius": 0.25, "height": 0.6, "center": [0, 0.3, 0],
                                                            "stepOffset": 0.1, "blockedBy": ["Default"]})";
        return *Add("Walker", at, controller, R"("layer": "Ants",)").GetComponent<CharacterController>();
    }

    /// With a pull to the ground. Returns where it ends.
    Vec3 Walk(CharacterController& walker, Vec3 velocity, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The frame comes first, because the move is scaled by the time of the current frame.
            StepFrames();
            walker.Move((velocity - Math::UP) * Time::DeltaTime());
        }
        return walker.GetTransform().Position();
    }

    static std::vector<std::string> Overlap(Vec3 center, float radius, std::size_t slots = 30) {
        std::vector<Ref<Collider>> buffer(slots);
        // The size of the buffer limits the hits, and the returned number trims it to those found.
        // Names keep the order of the query, which some tests rely on.
        buffer.resize(Engine::Physics::OverlapSphere(center, radius, buffer, LayerMask::Of("Ants")));
        std::vector<std::string> names;
        names.reserve(buffer.size());
        for (const Ref<Collider>& collider : buffer) names.push_back(collider->Name());
        return names;
    }
};

TEST_F(PhysicsTest, ShapesFollowPositionRotationAndScale) {
    const struct {
        const char* component;
        Vec3 probe;
        Vec3 closest;
    } cases[] = {
        {R"("SphereCollider": {"radius": 0.5, "center": [0, 0, 1]})", {20, 0, 0}, {13, 0, 0}},
        {R"("CapsuleCollider": {"radius": 0.5, "height": 3, "direction": "Z"})", {20, 0, 0}, {13, 0, 0}},
        {R"("CapsuleCollider": {"radius": 0.5, "height": 3, "direction": "Z"})", {11, 0, 5}, {11, 0, 1}},
        {R"("BoxCollider": {"size": [1, 1, 3]})", {20, 0.5f, 5}, {13, 0.5f, 1}},
        {R"("BoxCollider": {"size": [1, 1, 3]})", {11, 0.5f, 0}, {11, 0.5f, 0}},
        {R"("MeshCollider": {"sharedMesh": {"vertices": [[0, 0, 0], [0, 0, 2], [0, 2, 0]], "triangles": [0, 1, 2]}})",
         {11, 2, 5},
         {11, 2, 0}},
    };
    for (const auto& [component, probe, closest] : cases) {
        SCOPED_TRACE(component);
        SceneObject& object = Add("Shape", {}, component, R"("layer": "Ants",)");
        // Queries the future place while the shape is still at the origin. No frame passes before
        // the later queries, so they must see the new pose at once.
        EXPECT_THAT(Overlap(closest, 1), IsEmpty());
        object.GetTransform().SetPosition({10, 0, 0});
        object.GetTransform().SetLocalEulerAngles({0, 90, 0});
        object.GetTransform().SetLocalScale(Vec3(2));

        EXPECT_THAT(object.GetComponent<Collider>()->ClosestPoint(probe), IsNear(closest));
        const float distance = glm::distance(probe, closest);
        EXPECT_THAT(Overlap(probe, distance + 0.01f), ElementsAre("Shape"));
        // Just short of the surface nothing is hit. A probe inside the shape has distance 0 and
        // still finds it.
        EXPECT_EQ(Overlap(probe, distance * 0.99f).size(), distance > 0 ? 0 : 1);
        // Takes the shape out, so that the next case finds its own alone.
        object.SetActive(false);
    }
}

TEST_F(PhysicsTest, AFullBufferKeepsTheControllerAndThenTheNearest) {
    const char* sphere = R"("SphereCollider": {"radius": 0.1, "isTrigger": true})";
    // Added from the farthest to the nearest, so the order of creation cannot pass for the order
    // of distance.
    for (int i = 40; i > 0; --i) Add(std::to_string(i), {i * 0.05f, 0, 0}, sphere, R"("layer": "Ants",)");
    SceneObject& stranger = Add("Stranger", {}, sphere);
    CharacterController& walker = AddWalker({3, 0, 0});
    // The walker at x 3 is farther than every sphere, the last being at 2, yet it comes first. The
    // stranger at the centre is left out for its layer.
    EXPECT_THAT(Overlap({}, 5, 4), ElementsAre("Walker", "1", "2", "3"));

    walker.SetDetectCollisions(false);
    stranger.SetLayer(Engine::Layer("Ants"));
    StepFrames(2);
    EXPECT_THAT(Overlap({}, 5, 2), ElementsAre("Stranger", "1"));
}

TEST_F(PhysicsTest, TriggersNoticeControllersAndTheirOwnLayersOnce) {
    auto& zone = Add("Zone", {}, R"("BoxCollider": {"size": 2, "isTrigger": true, "notices": ["Rocks"]})")
                     .AddComponent<TriggerLog>();
    Add("Follower", {}, R"("SphereCollider": {})", R"("layer": "Ants",)");
    SceneObject& rock = Add("Rock", {1, 0, 0}, R"("BoxCollider": {})", R"("layer": "Rocks",)");
    CharacterController& walker = AddWalker();
    auto& walkerLog = walker.GetSceneObject().AddComponent<TriggerLog>();
    const auto next = [&] {
        StepFrames(5);
        return zone.Take();
    };
    EXPECT_THAT(next(), ElementsAre("+Rock", "+Walker"));

    // The zone ends at z 1. At 1.2 the walker's edge is at 0.95, still inside; 0.1 more brings it
    // to 1.05 and out. The destroyed rock leaves without an exit event.
    walker.Move({0, 0, 1.2f});
    Engine::Destroy(rock);
    EXPECT_THAT(next(), IsEmpty());
    walker.Move({0, 0, 0.1f});
    EXPECT_THAT(next(), ElementsAre("-Walker"));
    walker.GetTransform().SetPosition({});
    EXPECT_THAT(next(), ElementsAre("+Walker"));
    walker.SetEnabled(false);
    EXPECT_THAT(next(), ElementsAre("-Walker"));
    EXPECT_THAT(walkerLog.Take(), ElementsAre("+Zone", "-Zone", "+Zone", "-Zone"));
}

TEST_F(PhysicsTest, AControllerSlidesOverSeamsAtFullSpeedAndDoesNotTunnel) {
    AddBox({0, -0.5f, 0}, {100, 1, 100});
    std::vector<Vec2> line;
    // Cuts the wall into pieces 0.2 long, so the walker crosses many seams as it slides.
    for (int i = -10; i < 60; ++i) line.emplace_back(i * 0.2f, 1);
    AddWall(line);
    Add("Follower", {4, 0.3f, 0.75f}, R"("SphereCollider": {})", R"("layer": "Ants",)");
    CharacterController& walker = AddWalker();

    // One move of 50 must stop at the wall: z 1 less the radius of 0.25.
    walker.Move({0, 0, 50});
    EXPECT_THAT(walker.GetTransform().Position(), IsNear(Vec3(0, 0, 0.75f)));
    for (int frame = 0; frame < 120; ++frame) {
        Walk(walker, {3, 0, 3}, 1);
        // The part of the motion along the wall keeps its full 3, and the part into the wall
        // yields no velocity. The follower in the way is on "Ants" and must not slow it.
        ASSERT_THAT(walker.Velocity(), IsNear(Vec3(3, 0, 0), 0.02f)) << frame;
        ASSERT_TRUE(walker.IsGrounded());
    }
    walker.Move({0, 1, 0});
    EXPECT_FALSE(walker.IsGrounded());
}

TEST_F(PhysicsTest, AControllerComesToRestInASharpCornerAndLeavesItEvenAfterGrowing) {
    AddBox({0, -0.5f, 0}, {100, 1, 100});
    AddWall({{-1, 0}, {0, 6}, {1, 0}});
    CharacterController& walker = AddWalker();
    // Half the corner's angle has a sine of 1 / sqrt(37), about 0.164. A radius of 0.25 fits no
    // nearer to the tip than 0.25 / 0.164 = 1.52, hence z 6 - 1.52 = 4.48.
    EXPECT_THAT(Walk(walker, {0.5f, 0, 5}, 120), IsNear(Vec3(0, 0, 4.48f), 0.1f));
    EXPECT_THAT(walker.Velocity(), IsNear(Vec3(), 0.05f));

    // The radius grows to 0.375 while the walker is wedged, so it overlaps both walls when it sets
    // off.
    walker.GetTransform().SetLocalScale(Vec3(1.5f));
    EXPECT_LT(Walk(walker, {0, 0, -5}, 60).z, 0);
}

TEST_F(PhysicsTest, AControllerClimbsLowStepsOnly) {
    AddBox({0, -0.5f, 0}, {100, 1, 100});
    AddBox({0, 0, 3}, {4, 0.16f, 4});
    AddBox({0, 0, 4}, {4, 1, 1});
    // The first box rises 0.08 above the floor, under the step offset of 0.1, and is climbed. The
    // second rises 0.5 and stops the walker at 3.5 - 0.25 = 3.25.
    EXPECT_THAT(Walk(AddWalker(), {0, 0, 3}, 120), IsNear(Vec3(0, 0.08f, 3.25f), 0.005f));
}

// Such as an enemy that turns up where the leader stands. The floor is a mesh without thickness, as the terrain is.
TEST_F(PhysicsTest, AControllerThatSomethingComesDownOnIsPushedAsideNotThroughTheFloor) {
    SceneObject::Create("Floor").AddComponent<Engine::MeshCollider>().SetSharedMesh(
        Engine::Resources::Create<Engine::Mesh>(
            std::vector<Vec3>{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
            std::vector<int>{0, 2, 1, 0, 3, 2}));
    for (const Vec3& ballAt :
         {Vec3(0.2f, 0.9f, 0), Vec3(0.05f, 0.8f, 0), Vec3(0.3f, 0.6f, 0.1f), Vec3(0.1f, 0.3f, 0)}) {
        CharacterController& walker = AddWalker();
        // Lets the walker settle on the floor before the ball appears in it.
        Walk(walker, {}, 10);
        SceneObject& ball = Add("Ball", ballAt, R"("SphereCollider": {"radius": 0.7})");
        const Vec3 end = Walk(walker, {}, 60);
        EXPECT_NEAR(end.y, 0, 0.01f) << ballAt.x << " " << ballAt.y;
        // Measured on the ground plane, the walker must end farther from the ball's centre than
        // its radius of 0.7.
        EXPECT_GT(glm::distance(Vec2(end.x, end.z), Vec2(ballAt.x, ballAt.z)), 0.7f) << ballAt.x << " " << ballAt.y;
        EXPECT_TRUE(walker.IsGrounded()) << ballAt.x << " " << ballAt.y;
        Engine::Destroy(walker.GetSceneObject());
        Engine::Destroy(ball);
        // A frame after both are destroyed, so that the next case starts without them.
        StepFrames();
    }
}

}  // namespace
