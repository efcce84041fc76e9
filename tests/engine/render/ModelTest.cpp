/*
 * Loads the game's own models and checks their bounds, normals, skeletons and named nodes, then
 * turns to damaged copies of one of them. Damaged bytes take two paths: written to the content
 * folder and loaded through Resources, they must give an empty Ref and one logged error; handed
 * straight to ReadModel, they may throw. TakeErrors collects what was logged for the check.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/render/ModelReader.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public EngineTest {
protected:
    ModelTest() : EngineTest(Content::Game) {}

    std::string AntBytes() const { return Files::Read(ContentFolder() / "models/ants/ant_01.glb"); }
};

TEST_F(ModelTest, EveryModelOfTheGameLoads) {
    for (const std::string folder : {"models/ants/", "models/enemies/", "models/items/", "models/world/"}) {
        for (const auto& file : std::filesystem::directory_iterator(ContentFolder() / folder)) {
            // Resource paths carry no extension, so ant_01.glb is loaded as models/ants/ant_01.
            const Ref<Model> model = Resources::Load<Model>(folder + file.path().stem().string());
            EXPECT_TRUE(model && !model->GetBounds().IsEmpty()) << file.path();
        }
    }
}

TEST_F(ModelTest, ArrivesInTheGamesCoordinates) {
    const Ref<Model> sandPit = Resources::Load<Model>("models/world/walk_area2");
    EXPECT_GT(sandPit->GetBounds().min.x, 0) << "it lies to the right of home";
    const Mesh& ground = *sandPit->Parts().at(0).mesh;
    // The mesh is built again from vertices and triangles alone, so its normals come from the
    // winding. A change of axes that forgot to turn the triangles round would make them point
    // down.
    EXPECT_THAT(Mesh(ground.Vertices(), ground.Triangles()).Normals().at(0), IsNear(Math::UP));

    const Skeleton& skeleton = Resources::Load<Model>("models/ants/ant_01")->GetSkeleton();
    std::vector<Mat4> matrices;
    skeleton.Resolve(skeleton.restPose, matrices);
    for (const Skeleton::Joint& joint : skeleton.joints) {
        // At rest a joint's matrix and its inverse bind matrix cancel out; column 3 is the
        // translation that is left, which has to be zero.
        EXPECT_THAT(Vec3((matrices[joint.node] * joint.inverseBind)[3]), IsNear(Vec3()))
            << "at rest no joint moves the skin";
    }
}

TEST_F(ModelTest, AnAnchorFindsItsNode) {
    // The ant spawns at scale 0, so the anchor can't rely on dividing by its parent's scale. Once
    // the scale is 2, the anchor must stand at twice the node's position.
    SceneObject& ant = Spawn(R"({"scale": 0, "components": {"MeshRenderer": {"model": "models/ants/ant_01"}},
        "children": [{"name": "CarryPoint", "components": {"ModelAnchor": {}}},
                     {"name": "Tail", "components": {"ModelAnchor": {}}}]})");
    ant.GetTransform().SetLocalScale(Vec3(2));
    const Vec3 node = Resources::Load<Model>("models/ants/ant_01")->FindNode("CarryPoint").value()[3];
    // A node at the origin would pass the next check at whatever scale.
    EXPECT_GT(node.y, 0.3f);
    EXPECT_THAT(ant.GetTransform().GetChild(0).Position(), IsNear(node * 2.0f));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tail")));
}

TEST_F(ModelTest, ADamagedFileGivesOneErrorThatNamesIt) {
    const std::string whole = AntBytes();
    const auto replaced = [&](std::string_view from, std::string_view to) {
        // The text has to occur in the file, or replace throws. The replacements below are as long
        // as what they replace, so the lengths stored in the file still hold and the reader gets
        // as far as the bad value.
        return std::string(whole).replace(whole.find(from), from.size(), to);
    };
    for (const std::string& bytes :
         {std::string(), whole.substr(0, 15), whole.substr(0, 500), whole.substr(0, whole.size() - 9),
          replaced(R"("count":21)", R"("count":99)"), replaced(R"("children":[1,)", R"("children":[0,)"),
          replaced(R"("mesh":0)", R"("mesh":7)"), replaced(R"("skins")", R"("skinz")")}) {
        // The same path serves each round, so a failed load must not be remembered, or the later
        // rounds would log no error.
        WriteContent("models/broken.glb", bytes);
        EXPECT_FALSE(Resources::Load<Model>("models/broken"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("models/broken.glb")));
    }
}

TEST_F(ModelTest, ScrambledNumbersAreRefusedOrHarmless) {
    const std::string whole = AntBytes();
    // The fixed seed damages the same places on each run.
    RandomSequence random(1);
    int refusals = 0;
    for (int round = 0; round < 60; ++round) {
        std::string bytes = whole;
        for (int i = 0; i < 4; ++i) {
            // Starts in the first half of the file, where the JSON part begins, and takes the next
            // nonzero digit. Swapping one character for another keeps the file's size.
            const std::size_t at = bytes.find_first_of("123456789", random.Next() % (bytes.size() / 2));
            bytes.at(at) = static_cast<char>('1' + random.Range(0, 9));
        }
        try {
            const std::unique_ptr<Model> model = ReadModel(bytes);
            std::vector<NodePose> pose = model->GetSkeleton().restPose;
            // Sampling writes into a pose that has the skeleton's size, so a wrong node or key
            // that got past the reader would show here.
            for (const SkeletalClip& clip : model->Clips()) clip.Sample(0.1f, pose);
        } catch (const std::exception&) {
            ++refusals;
        }
    }
    // If nothing was refused, the scrambling missed the numbers that matter.
    EXPECT_GT(refusals, 0);
}

}  // namespace
}  // namespace Engine
