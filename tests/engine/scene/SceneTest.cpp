/*
 * Follows scene objects through their lives: the order of component callbacks, the lists that
 * callbacks are run from, transforms and rects under their parents, and the pool of views. Witness
 * components write each callback to one shared log, and a test compares that log after it has
 * stepped frames or switched objects on and off. Taking the log also empties it, so a check covers
 * what happened since the one before. A Ref turns false once its object is destroyed, which the
 * tests use to see when destruction takes place.
 */
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ViewPool.h"
#include "support/EngineTest.h"

namespace {

using Engine::RectTransform;
using testing::ElementsAre;

// Shared by all witnesses, so it shows the order between components as well as within one. The
// fixture clears it before each test.
std::vector<std::string> calls;

// Adds a word to the log for each callback it gets. It has no fixed update, which the test of the
// callback lists depends on.
struct Witness final : Component, Engine::ViewPool::IPooledView {
    static void Describe(TypeBuilder<Witness>& type) { type.Field("label", &Witness::label); }

    // Only this entry carries the label; a witness without one logs "awake " with the space at its
    // end.
    void Awake() override { calls.push_back("awake " + label); }
    void OnEnable() override { calls.emplace_back("enable"); }
    void Start() override { calls.emplace_back("start"); }
    void Update() override { calls.emplace_back("update"); }
    void LateUpdate() override { calls.emplace_back("late"); }
    void OnDisable() override { calls.emplace_back("disable"); }
    void OnDestroy() override { calls.emplace_back("destroy"); }
    void OnSpawn() override { calls.emplace_back("spawn"); }
    void OnDespawn() override { calls.emplace_back("despawn"); }

    std::string label;
};

struct Thrower final : Component {
    void Update() override { throw std::runtime_error("thrown"); }
};

struct SceneTest : EngineTest {
    SceneTest() {
        // JSON names components by type, so both have to be registered before a test spawns them.
        Engine::RegisterTypes<Witness, Thrower>();
        calls.clear();
    }

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(SceneTest, AComponentWakesWhenFirstActiveAndIsDestroyedAtTheEndOfTheFrame) {
    const Ref<SceneObject> root =
        Spawn(R"({"active": false, "children": [{"name": "A", "components": {"Witness": {"label": "a"}}}]})");
    StepFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre());

    root->SetActive(true);
    // Awake and OnEnable run inside SetActive, while Start waits for the next frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("awake a", "enable"));
    StepFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("start", "update", "late"));

    // Switching off and on again takes effect at once, but brings no second awake or start.
    root->SetActive(false);
    root->SetActive(true);
    const Ref<Witness> witness = root->GetComponentInChildren<Witness>();
    // Destroy only marks the object: it still gets its update and late update in the next frame,
    // and is disabled and destroyed after them.
    Destroy(*root);
    EXPECT_TRUE(witness);
    StepFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("disable", "enable", "update", "late", "disable", "destroy"));
    EXPECT_FALSE(witness);
}

TEST_F(SceneTest, AnExceptionFromOneComponentDoesNotStopTheNext) {
    Spawn(R"({"components": {"Thrower": {}, "Witness": {}}})");
    StepFrames();
    EXPECT_THAT(TakeCalls(), testing::Contains("update"));
    // The exception is caught and logged with its bare text, once for the one frame.
    EXPECT_THAT(TakeErrors(), ElementsAre("thrown"));
}

TEST_F(SceneTest, AComponentLeavesTheListsOfTheCallbacksThatItNoLongerGets) {
    auto& scenes = Engine::SceneManager::Get();
    StepFrames();
    // Counts are compared with this baseline, so whatever else is on the lists doesn't matter.
    const std::size_t listed = scenes.ListedCount();

    // A witness has an update and a late update, but no fixed update: it is asked for that once, and leaves its list.
    std::vector<Ref<SceneObject>> witnesses;
    witnesses.reserve(50);
    for (int i = 0; i < 50; ++i) witnesses.push_back(Spawn(R"({"components": {"Witness": {}}})"));
    StepFrames(2);
    EXPECT_EQ(scenes.ListedCount(), listed + 2 * 50);

    // Those switched off or destroyed, wherever they stand on the lists.
    for (std::size_t i = 0; i < witnesses.size(); ++i)
        i % 2 == 0 ? witnesses[i]->SetActive(false) : Destroy(*witnesses[i]);
    StepFrames(2);
    EXPECT_EQ(scenes.ListedCount(), listed);
    TakeCalls();
    witnesses[0]->SetActive(true);
    StepFrames();
    // There is no "start", since this witness had started before it was switched off.
    EXPECT_THAT(TakeCalls(), ElementsAre("enable", "update", "late"));
    EXPECT_EQ(scenes.ListedCount(), listed + 2);
}

TEST_F(SceneTest, AChildFollowsItsParentAndCanKeepItsPlaceInTheWorld) {
    Transform& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})").GetTransform();
    Transform& child = Spawn(R"({"position": [3, 0, 0]})").GetTransform();
    child.SetParent(parent);
    // SetParent keeps the place in the world by default. The child is 2 units along x from the
    // parent; the turn of 90 degrees maps the parent's z to that x, and the scale of 2 halves the
    // distance, which gives (0, 0, 1).
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));
    EXPECT_THAT(child.Forward(), IsNear(Math::FORWARD));

    const std::uint32_t version = child.Version();
    parent.SetLocalPosition({1, 5, 0});
    EXPECT_THAT(child.Position(), IsNear(Vec3(3, 5, 0)));
    EXPECT_NE(child.Version(), version);
    // A parent can't go below its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);

    // A move reaches all below, however deep, whichever of them is read first, and only a move changes a version.
    Transform& grandchild = Spawn(R"({"position": [3, 0, 1]})").GetTransform();
    grandchild.SetParent(child);
    // The first round reads the grandchild first after the move and the second reads the child, so
    // a version must be right whether or not the transform above it has been read yet.
    for (const Transform* first : {&grandchild, &child}) {
        const Vec3 before = grandchild.Position();
        const std::uint32_t versions[] = {child.Version(), grandchild.Version()};
        const std::uint64_t changes = Transform::ChangeCount();
        EXPECT_EQ(child.Version(), versions[0]);
        EXPECT_EQ(Transform::ChangeCount(), changes);
        parent.SetPosition(parent.Position() + Vec3(0, 1, 0));
        EXPECT_NE(Transform::ChangeCount(), changes);
        EXPECT_NE(first->Version(), versions[first == &child ? 0 : 1]);
        EXPECT_THAT(grandchild.Position(), IsNear(before + Vec3(0, 1, 0)));
        EXPECT_NE(child.Version(), versions[0]);
        EXPECT_NE(grandchild.Version(), versions[1]);
    }
    // Under a new parent, it takes that parent's place at once.
    Transform& other = Spawn(R"({"position": [0, 0, 7]})").GetTransform();
    // With Keep::Local the local numbers stay and the world position changes. The new parent is
    // neither turned nor scaled, so the two positions simply add up.
    grandchild.SetParent(other, Engine::Keep::Local);
    EXPECT_THAT(grandchild.Position(), IsNear(Vec3(0, 0, 7) + grandchild.LocalPosition()));
}

TEST_F(SceneTest, RectsFollowTheSizeOfTheirParent) {
    // The card's own pin and size must give way to the stretch that the panel sets over them.
    WriteContent("ui/Card.json", R"({"rect": {"pin": [0, 0], "size": 7}})");
    SceneObject& root = Spawn(R"({"rect": {"size": [200, 100]}, "children": [
        {"name": "Panel", "extends": "ui/Card", "rect": {"stretch": [10, 20, 30, 0]}, "children": [
            {"name": "Badge", "rect": {"pin": [1, 1], "position": [-5, -5], "size": 10}}]}]})");
    // Resized after the spawn, so the children have to follow. The root now reaches from -200 to
    // 200 and from -100 to 100. The panel's right edge is at 200 - 30 = 170 and its top at 100 -
    // 0, and 5 in from that corner is (165, 95).
    root.GetComponent<RectTransform>()->SetSizeDelta({400, 200});
    const Ref<RectTransform> badge = root.GetTransform().Find("Panel/Badge").As<RectTransform>();
    EXPECT_THAT(badge->Position(), IsNear(Vec3(165, 95, 0)));

    badge->SetPosition({160, 100, 0});
    // Measured from the same corner: 160 - 170 = -10 and 100 - 100 = 0.
    EXPECT_THAT(badge->AnchoredPosition(), IsNear(Vec2(-10, 0)));
}

TEST_F(SceneTest, ThePoolHandsOutEachCopyOnceAndPlacesItAfresh) {
    namespace ViewPool = Engine::ViewPool;
    const std::size_t out = ViewPool::HandedOutCount();
    // The original is inactive and never wakes, so the log holds the calls of its copies alone.
    const Ref<Witness> original = Spawn(R"({"active": false, "components": {"Witness": {}}})").GetComponent<Witness>();
    const Ref<Witness> first = ViewPool::Spawn(original);
    first->GetTransform().SetLocalScale(Vec3(0));
    EXPECT_EQ(ViewPool::HandedOutCount(), out + 1);
    ViewPool::Despawn(*first);
    // Giving a copy back twice must count once, or the pool could hand it to two owners.
    ViewPool::Despawn(*first);
    EXPECT_THAT(TakeCalls(), ElementsAre("awake ", "enable", "spawn", "despawn", "disable"));
    EXPECT_EQ(ViewPool::HandedOutCount(), out);

    // The same copy returns with the original's scale, not the 0 that it was left with.
    EXPECT_EQ(ViewPool::Spawn(original, {1, 2, 3}, Quat()), first);
    EXPECT_EQ(first->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(first->GetTransform().LocalScale(), Vec3(1));
    const Ref<Witness> second = ViewPool::Spawn(original);
    EXPECT_NE(second, first);
    EXPECT_EQ(ViewPool::HandedOutCount(), out + 2);

    // The original didn't come from the pool, so Despawn destroys it instead of storing it, at the
    // end of the frame as usual.
    ViewPool::Despawn(*original);
    Destroy(second->GetSceneObject());
    StepFrames();
    EXPECT_FALSE(original) << "what is not the pool's is destroyed";
    EXPECT_EQ(ViewPool::HandedOutCount(), out + 1) << "a copy destroyed while out is out no longer";
}

}  // namespace
