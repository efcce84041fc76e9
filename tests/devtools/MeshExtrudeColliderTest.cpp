/*
 * Checks the component that raises walls along the open edges of a flat mesh and uses them as a
 * collider. Some tests drive the whole chain, from a grid through its outlines to wall vertices,
 * and others call the path, simplification and distance helpers alone. The rest cover what happens
 * to the collider, the overlay and the stored asset when a mesh is applied or saved. Walls come as
 * groups of four vertices, which `WallFeet` relies on to read an outline back.
 */
#include "devtools/DevtoolsTypes.h"
#include "devtools/samples/MeshExtrudeCollider.h"
#include "engine/assets/Resources.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace {

using Engine::Mesh;
using Samples::MeshExtrudeCollider;
using testing::IsSupersetOf;

/// A flat grid of `size` by `size` unit quads on the ground, without the quads that `isHole` picks.
Mesh Grid(
    int size, const std::function<bool(int, int)>& isHole = [](int, int) { return false; }) {
    // Rows run along x, so the point at (x, z) has the index z * (size + 1) + x.
    std::vector<Vec3> vertices;
    for (int z = 0; z <= size; ++z) {
        for (int x = 0; x <= size; ++x) vertices.emplace_back(x, 0, z);
    }
    std::vector<int> triangles;
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            // Only the triangles are left out. The vertices stay, so the index formula holds for
            // the other quads.
            if (isHole(x, z)) continue;
            const int a = z * (size + 1) + x;
            const int b = a + size + 1;
            // Both triangles face up and share the diagonal from a to b + 1. For Grid(1) they are
            // 0, 2, 3 and 0, 3, 1: the edge 0-3 occurs twice and so is no part of the outline.
            triangles.insert(triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    }
    return {std::move(vertices), std::move(triangles)};
}

/// The foot of each wall, in order.
std::vector<Vec3> WallFeet(const Mesh& walls) {
    std::vector<Vec3> feet;
    // A wall's vertices are its two feet and then the two points above them, so every fourth one
    // is the foot where a wall starts.
    for (std::size_t i = 0; i < walls.Vertices().size(); i += 4) feet.push_back(walls.Vertices()[i]);
    return feet;
}

struct MeshExtrudeColliderTest : EngineTest {
    MeshExtrudeColliderTest() { Devtools::RegisterDevtoolsTypes(); }

    MeshExtrudeCollider& Extruder(std::string_view fields = "") {
        return *Spawn(fmt::format(R"({{"name": "Pen", "components": {{"MeshExtrudeCollider": {{{}}}}}}})", fields))
                    .GetComponent<MeshExtrudeCollider>();
    }
};

TEST_F(MeshExtrudeColliderTest, AQuadGetsFourWallsOfTheGivenHeightFacingOutwards) {
    for (const bool invert : {false, true}) {
        const Mesh& walls = *Extruder(fmt::format(R"("invertNormals": {})", invert)).CreateExtrudedMesh(Grid(1), 2);
        // Four walls of four vertices make 16, and two triangles for each wall make 24 indices.
        ASSERT_EQ(walls.Vertices().size(), 16u);
        ASSERT_EQ(walls.Triangles().size(), 24u);
        EXPECT_THAT(WallFeet(walls), testing::ElementsAre(Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, 0)));
        // The first wall runs from the first corner to the second, and its top is raised by the height.
        EXPECT_THAT(std::vector(walls.Vertices().begin(), walls.Vertices().begin() + 4),
                    testing::ElementsAre(Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(0, 2, 0), Vec3(0, 2, 1)));
        const std::vector<int> first(walls.Triangles().begin(), walls.Triangles().begin() + 6);
        // Inverting swaps the last two indices of each triangle, which reverses its winding and
        // with it the normal.
        EXPECT_EQ(first, invert ? (std::vector{0, 2, 1, 2, 3, 1}) : (std::vector{0, 1, 2, 2, 1, 3}));
        // The first wall stands at x = 0 with the quad on its positive side, so outwards is -x.
        EXPECT_THAT(walls.Normals()[0], IsNear(Vec3(invert ? 1 : -1, 0, 0))) << "invert " << invert;
        EXPECT_EQ(walls.GetBounds().max.y, 2);
    }
}

TEST_F(MeshExtrudeColliderTest, OutlinesFollowTheBorderAndEachHoleAndLoseTheirStraightRuns) {
    MeshExtrudeCollider& extruder = Extruder();
    const std::vector<Vec3> corners{Vec3(0, 0, 0), Vec3(3, 0, 0), Vec3(3, 0, 3), Vec3(0, 0, 3)};

    // The walk ends next to where it began, so that point stays too.
    const std::vector<Vec3> border = WallFeet(*extruder.CreateExtrudedMesh(Grid(3), 1));
    // Each kept point starts one wall: the four corners and the extra point make five, out of the
    // twelve points on the border.
    EXPECT_EQ(border.size(), 5u);
    EXPECT_THAT(border, IsSupersetOf(corners));

    const std::vector<Vec3> ring =
        WallFeet(*extruder.CreateExtrudedMesh(Grid(3, [](int x, int z) { return x == 1 && z == 1; }), 1));
    // Five walls for the border come first, then four for the hole. The hole is one quad, so each
    // of its points is a corner and none can be dropped.
    ASSERT_EQ(ring.size(), 9u);
    EXPECT_THAT(std::vector(ring.begin(), ring.begin() + 5), IsSupersetOf(corners));
    EXPECT_THAT(std::vector(ring.begin() + 5, ring.end()),
                testing::UnorderedElementsAre(Vec3(1, 0, 1), Vec3(2, 0, 1), Vec3(2, 0, 2), Vec3(1, 0, 2)));
}

TEST_F(MeshExtrudeColliderTest, AnOutlineThatThinsToTwoPointsGetsAWallEachWay) {
    // All three points lie on one line, so the middle one is dropped. The closed outline then goes
    // from 0 to 2 and back, which gives two walls over the same ground.
    const Mesh sliver({Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(2, 0, 0)}, {0, 1, 2});
    const Mesh& walls = *Extruder().CreateExtrudedMesh(sliver, 1);
    EXPECT_THAT(walls.Vertices(), testing::ElementsAre(Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(0, 1, 0), Vec3(2, 1, 0),
                                                       Vec3(2, 0, 0), Vec3(0, 0, 0), Vec3(2, 1, 0), Vec3(0, 1, 0)));
}

TEST_F(MeshExtrudeColliderTest, PathsChainEdgesFromTheFirstUnvisitedVertex) {
    using Edge = MeshExtrudeCollider::Edge;
    // An edge puts its smaller end first, so {5, 2} starts the first path at 2. It goes on to 5
    // and, through {9, 5}, to 9. The edge {7, 8} touches none of these and makes an open path of
    // its own.
    const std::vector<Edge> edges{{5, 2}, {2, 9}, {9, 5}, {7, 8}};
    EXPECT_EQ(MeshExtrudeCollider::CreatePaths(edges), (std::vector<std::vector<int>>{{2, 5, 9}, {7, 8}}));
    EXPECT_EQ(Edge(9, 4).v1, 4);
    const MeshExtrudeCollider::EdgeComparer comparer;
    EXPECT_EQ(comparer(Edge(3, 1)), 100003u);
    // Edges are equal whichever way round they are given, so one edge met in two triangles counts
    // as the same.
    EXPECT_TRUE(comparer(Edge(3, 1), Edge(1, 3)));
}

TEST_F(MeshExtrudeColliderTest, SimplifyingKeepsTheEndsAndEveryPointBeyondTheTolerance) {
    // The second point is 0.01 off the line between its neighbours, so it goes at a tolerance of
    // 0.05 and stays at 0.005. The fourth lies exactly between (2, 0, 0) and (4, 0, 2) and goes at
    // both.
    const std::vector<Vec3> bend{Vec3(0, 0, 0), Vec3(1, 0, 0.01f), Vec3(2, 0, 0), Vec3(3, 0, 1), Vec3(4, 0, 2)};
    EXPECT_EQ(MeshExtrudeCollider::SimplifyPath(bend, 0.05f),
              (std::vector<Vec3>{Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(4, 0, 2)}));
    EXPECT_EQ(MeshExtrudeCollider::SimplifyPath(bend, 0.005f).size(), 4u);
    // With only two points there is nothing between the ends to drop, even at a tolerance of zero.
    EXPECT_EQ(MeshExtrudeCollider::SimplifyPath({Vec3(1), Vec3(2)}, 0), (std::vector<Vec3>{Vec3(1), Vec3(2)}));

    // The distance is to the segment and not to the endless line through it: (-3, 0, 4) is 4 from
    // the line but 5 from the start.
    const struct {
        Vec3 point;
        Vec3 start;
        Vec3 end;
        float distance;
    } cases[] = {
        {Vec3(1, 2, 0), Vec3(0), Vec3(4, 0, 0), 2},   // beside the segment
        {Vec3(-3, 0, 4), Vec3(0), Vec3(4, 0, 0), 5},  // before its start
        {Vec3(7, 4, 0), Vec3(0), Vec3(4, 0, 0), 5},   // past its end
        {Vec3(0, 3, 4), Vec3(0), Vec3(0), 5},         // a segment of no length
        {Vec3(1, 1, 1), Vec3(0), Vec3(0, 0, 2), 1.4142135f},
    };
    for (const auto& [point, start, end, distance] : cases) {
        EXPECT_FLOAT_EQ(MeshExtrudeCollider::PointLineDistance(point, start, end), distance);
    }
}

TEST_F(MeshExtrudeColliderTest, ApplyingAMeshReusesTheColliderAndReplacesTheOverlay) {
    const std::string mesh = R"({"vertices": [[0, 0, 0], [0, 0, 1], [1, 0, 0]], "triangles": [0, 1, 2]})";
    MeshExtrudeCollider& unsaved = Extruder();
    // Without a saved mesh the call does nothing, so not even an empty collider is added.
    unsaved.ApplySavedMesh();
    EXPECT_FALSE(unsaved.GetComponent<Engine::MeshCollider>());

    MeshExtrudeCollider& extruder = Extruder(fmt::format(R"("savedMesh": {}, "visualizeCollider": true)", mesh));
    extruder.ApplySavedMesh();
    const Ref<Engine::MeshCollider> collider = extruder.GetComponent<Engine::MeshCollider>();
    ASSERT_TRUE(collider);
    EXPECT_EQ(extruder.GetMeshCollider(), collider);
    const Ref<Mesh> saved = collider->SharedMesh();
    ASSERT_TRUE(saved);

    const Ref<SceneObject> overlay = extruder.Visualizer();
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->Name(), "ColliderVisualizer");
    EXPECT_EQ(overlay->GetTransform().Parent(), &extruder.GetTransform());
    const auto& renderer = *overlay->GetComponent<Engine::MeshRenderer>();
    EXPECT_EQ(renderer.GetMesh(), saved);
    EXPECT_FALSE(renderer.CastsShadow());
    auto& material = overlay->GetComponent<Engine::MeshRenderer>()->GetMaterial();
    EXPECT_EQ(material.GetColor(), (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(material.RenderQueue(), 3000);
    EXPECT_EQ(material.GetFloat(Engine::PropertyId("_Surface")), 1);
    EXPECT_EQ(material.ShaderName(), "Lit");

    const Ref<Mesh> walls = extruder.CreateExtrudedMesh(*saved, 2);
    extruder.ApplyMesh(walls);
    EXPECT_EQ(extruder.GetComponent<Engine::MeshCollider>(), collider);
    EXPECT_EQ(collider->SharedMesh(), walls);
    // The old overlay is switched off at once but destroyed only as the frame goes by, so the
    // children can be counted only after a step.
    EXPECT_FALSE(overlay->ActiveSelf());
    StepFrames();
    EXPECT_FALSE(overlay);
    ASSERT_EQ(extruder.GetTransform().ChildCount(), 1);
    EXPECT_EQ(extruder.GetTransform().GetChild(0).GetComponent<Engine::MeshRenderer>()->GetMesh(), walls);
}

TEST_F(MeshExtrudeColliderTest, TheAuthoringStepKeepsTheWallsAsAContentAssetAndSavesThem) {
    MeshExtrudeCollider& extruder = Extruder(R"("extrudeHeight": 3)");
    // The asset's name ends in the object's own name, `Pen`, followed by `Collider`.
    const std::string name = extruder.SaveExtrudedMesh(Grid(2));
    EXPECT_EQ(name, "Assets/Meshes/Generated/PenCollider");

    const Ref<Mesh> stored = Engine::Resources::Load<Mesh>(name);
    ASSERT_TRUE(stored);
    extruder.ApplySavedMesh();
    const Ref<Mesh> saved = extruder.GetComponent<Engine::MeshCollider>()->SharedMesh();
    EXPECT_EQ(saved->Name(), name);
    // The contents are compared, not the handles, so the asset and the saved field may be separate
    // meshes.
    EXPECT_EQ(stored->Vertices(), saved->Vertices());
    EXPECT_EQ(stored->Triangles(), saved->Triangles());
    EXPECT_EQ(stored->GetBounds().max.y, 3);
}

TEST_F(MeshExtrudeColliderTest, WithoutTheOverlayApplyingOnlyRemovesAnOldOne) {
    MeshExtrudeCollider& extruder = Extruder(R"("visualizeCollider": false)");
    extruder.ApplyMesh(extruder.CreateExtrudedMesh(Grid(1), 2));
    EXPECT_FALSE(extruder.Visualizer());
    EXPECT_EQ(extruder.GetTransform().ChildCount(), 0);
    // A negative tolerance is refused while the component is being spawned, before any mesh is
    // applied.
    EXPECT_ANY_THROW(Extruder(R"("simplificationTolerance": -1)"));
    TakeErrors();
}

}  // namespace
