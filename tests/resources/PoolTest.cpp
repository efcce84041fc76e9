/*
 * Runs the pool system on templates and a configuration written as test content, and checks which
 * copy comes out, when a new one is made and when hooks run. Small components record what happens
 * to them: how often they were initialised, which services they got, whether their object was
 * active during a hook. StartPools steps frames until loading has ended, so a test with its own
 * configuration writes it first. Scene objects, components and behaviours have separate queues,
 * keyed by the last part of the template path, which lets Seed serve two kinds.
 */
#include <set>

#include "engine/scene/SceneManager.h"
#include "resources/ResourceTest.h"
#include "resources/pools/ClassPool.h"
#include "resources/pools/Initializers.h"
#include "resources/pools/PoolSystem.h"
#include "support/AllocationCounter.h"

namespace {

using namespace Korvane::PoolDomain::Abstraction;
using namespace Korvane::PoolDomain::Core;
using Korvane::DependencyInjection::Abstraction::IServiceProvider;
using testing::ElementsAre;
using testing::HasSubstr;

struct Wind : Object {};
struct Rain : Object {};

// Types are compared by the address of their TypeInfo. A request for Rain gets null, which is why
// Seedling::rain stays empty even after injection.
struct Provider final : IServiceProvider {
    Object* GetService(const TypeInfo& type) override { return &type == &TypeOf<Wind>() ? &wind : nullptr; }

    Wind wind;
};

/// Takes its services itself.
struct FloatingText final : Component, IPoolable, IInitializable {
    // AddGameBehavior without a key depends on this name, so it has to equal the queue's key and
    // not the class name.
    std::string_view PoolName() const override { return "FloatingNumberEffect"; }
    void Initialize(IServiceProvider&) override {
        if (isBroken) throw std::runtime_error("broken");
        ++initializations;
    }
    void OnPopOut() override { wasActiveAtPop = GetSceneObject().ActiveSelf(); }
    void OnPushBack() override { wasActiveAtPush = GetSceneObject().ActiveSelf(); }

    bool isBroken = false;
    int initializations = 0;
    // Empty until the hook has run, so a comparison with false proves both that the hook was
    // called and that the object was inactive then.
    std::optional<bool> wasActiveAtPop, wasActiveAtPush;
};

/// Is handed its services.
struct Seedling final : Component {
    static void Describe(TypeBuilder<Seedling>& type) { type.Method("Initialize", &Seedling::Initialize); }
    void Awake() override { hasWoken = true; }
    void Initialize(Rain* givenRain, Wind* givenWind) { std::tie(rain, wind) = std::tie(givenRain, givenWind); }

    bool hasWoken = false;
    Rain* rain = nullptr;
    Wind* wind = nullptr;
};

class Pools : public ResourceTest {
protected:
    Pools() {
        Engine::RegisterTypes<FloatingText, Seedling>();
        WriteContent("templates/Spark.json", R"({"position": [1, 2, 3]})");
        WriteContent("templates/FloatingNumberEffect.json", R"({"components": {"FloatingText": {}}})");
        WriteContent("templates/Seed.json", R"({"active": false, "components": {"FloatingText": {}, "Seedling": {}}})");
        // The counts are the starting stock. Seed holds two components, so its behaviour entry
        // names the class Seedling; the component entry names none and yields the FloatingText.
        WriteContent("resources/PoolConfig.json", R"({"type": "PoolManagerConfig",
            "_objectPoolData": [{"_poolCount": 2, "_template": "templates/Spark"}],
            "_componentPoolData": [{"_poolCount": 1, "_component": "templates/Seed"}],
            "_behaviorPoolData": [{"_poolCount": 2, "_behavior": "templates/FloatingNumberEffect"},
                                  {"_poolCount": 1, "_behavior": "templates/Seed", "_class": "Seedling"}]})");
    }

    /// Pools that have finished loading; unless `loaded` is given, it must have gone well.
    template <class Initializer = CompondInitializer>
    IPool& StartPools(Task<>* loaded = nullptr) {
        auto& pool = App().Keep<PoolSystem>(App().Keep<Initializer>(provider), nullptr);
        const Task<> loading = pool.WaitForLoading();
        EXPECT_TRUE(StepUntil([&] { return loading.IsCompleted(); }));
        if (loaded != nullptr) {
            *loaded = loading;
        } else {
            EXPECT_FALSE(loading.IsFaulted());
        }
        return pool;
    }

    Provider provider;
};

TEST_F(Pools, HandOutTheOldestCopyAndGrowOnlyWhenEmpty) {
    IPool& pool = StartPools();
    const Ref<SceneObject> first = pool.GetSceneObject("Spark");
    const Transform& group = *first->GetTransform().Parent();
    EXPECT_EQ(group.Name(), "SceneObjectPool");
    EXPECT_EQ(first->GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(group.GetChild(1).GetSceneObject().ActiveSelf());

    // The list is evaluated from left to right: the first call takes the second loaded copy, the
    // next finds the queue empty and makes a third. Returned in this order, they queue as second,
    // third, first.
    const std::array taken{pool.GetSceneObject("Spark"), pool.GetSceneObject("Spark"), first};
    for (const Ref<SceneObject>& spark : taken) pool.AddSceneObject(*spark, "Spark");
    EXPECT_FALSE(first->ActiveSelf());
    // Each turn moves the front copy to the back, so turn 4 has to give taken[1]. Three children
    // at the end show that nothing was made while a copy was waiting.
    for (int turn = 0; turn < 20; ++turn) {
        const Ref<SceneObject> spark = pool.GetSceneObject("Spark");
        EXPECT_EQ(spark, taken[turn % 3]);
        pool.AddSceneObject(*spark, "Spark");
    }
    EXPECT_EQ(group.ChildCount(), 3);
}

TEST_F(Pools, BehavioursAreInitialisedOnceAndHearOfEachTurn) {
    IPool& pool = StartPools();
    const auto text = pool.GetGameBehavior<FloatingText>("FloatingNumberEffect");
    const auto idle = text->GetTransform().Parent()->GetChild(1).GetComponent<FloatingText>();
    EXPECT_EQ(idle->initializations, 1);
    EXPECT_EQ(text->wasActiveAtPop, false);
    EXPECT_TRUE(text->IsActiveAndEnabled());
    pool.AddGameBehavior(*text);
    EXPECT_EQ(text->wasActiveAtPush, false);

    // The queue now reads idle, text. A destroyed copy keeps its turn: a new, initialised one
    // comes out in its place, and text follows on the next request.
    Destroy(idle->GetSceneObject());
    StepFrames();
    const auto replacement = pool.GetGameBehavior<FloatingText>("FloatingNumberEffect");
    EXPECT_NE(replacement, text);
    EXPECT_EQ(replacement->initializations, 1);
    EXPECT_EQ(pool.GetGameBehavior<FloatingText>("FloatingNumberEffect"), text);
    EXPECT_EQ(text->initializations, 1);

    for (int copy = 0; copy < 2; ++copy) {
        const auto seedling = pool.GetGameBehavior<Seedling>("Seed");
        EXPECT_EQ(seedling->wind, &provider.wind);
        EXPECT_EQ(seedling->rain, nullptr);
    }
    // The argument array for two parameters is reused between calls and has to be emptied
    // afterwards, or it would go on holding the last services.
    EXPECT_THAT(BehaviorInitItem::GetArgumantPool(2), ElementsAre(nullptr, nullptr));
}

TEST_F(Pools, AFailedInitialisationStartsOver) {
    IPool& pool = StartPools();
    // Spark is only a way to the scene, whose last root groups the behaviours: children 0 and 1
    // are FloatingNumberEffect copies, child 2 is the Seed.
    const Transform& group = *pool.GetSceneObject("Spark")->GetScene().Roots.back();
    const auto second = group.GetChild(1).GetComponent<FloatingText>();
    EXPECT_TRUE(group.GetChild(2).GetComponent<Seedling>()->hasWoken);

    // The first request for a behaviour initialises the waiting ones of other keys too, so a
    // broken FloatingText makes a request for Seed fail. The next request has to run the work
    // again. Initialize throws before it counts, so the failed attempt leaves no trace in the
    // count.
    second->isBroken = true;
    EXPECT_THROW(pool.GetGameBehavior<Seedling>("Seed"), std::runtime_error);
    second->isBroken = false;
    EXPECT_EQ(pool.GetGameBehavior<Seedling>("Seed")->wind, &provider.wind);
    EXPECT_EQ(second->initializations, 1);
}

TEST_F(Pools, TheSingleInitialisersEachServeOneKind) {
    IPool& injected = StartPools<InjectInitializer>();
    EXPECT_EQ(injected.GetGameBehavior<Seedling>("Seed")->wind, &provider.wind);
    EXPECT_EQ(injected.GetGameBehavior<FloatingText>("FloatingNumberEffect")->initializations, 0);
    IPool& located = StartPools<LocatorInitializer>();
    EXPECT_EQ(located.GetGameBehavior<Seedling>("Seed")->wind, nullptr);
    EXPECT_EQ(located.GetGameBehavior<FloatingText>("FloatingNumberEffect")->initializations, 1);
}

TEST_F(Pools, ACopyGivenBackTwiceIsHandedOutOnce) {
    IPool& pool = StartPools();
    const Ref<SceneObject> spark = pool.GetSceneObject("Spark");
    const auto text = pool.GetGameBehavior<FloatingText>("FloatingNumberEffect");
    const auto seed = pool.GetGameComponent<FloatingText>("Seed");
    // The second round returns copies that are already waiting. Were Spark queued twice, the queue
    // would read other, spark, spark, and the third request below would repeat the second.
    for (int turn = 0; turn < 2; ++turn) {
        pool.AddSceneObject(*spark, "Spark");
        pool.AddGameBehavior(*text);
        pool.AddGameComponent(*seed, "Seed");
    }
    std::set<Object*> handedOut;
    for (int copy = 0; copy < 3; ++copy) {
        EXPECT_TRUE(handedOut.insert(pool.GetSceneObject("Spark").Get()).second) << copy;
        EXPECT_TRUE(handedOut.insert(pool.GetGameBehavior<FloatingText>("FloatingNumberEffect").Get()).second) << copy;
        EXPECT_TRUE(handedOut.insert(pool.GetGameComponent<FloatingText>("Seed").Get()).second) << copy;
    }
}

TEST_F(Pools, AWrongKeyIsReportedAndAWrongTypeThrowsAndLosesNoCopy) {
    IPool& pool = StartPools();
    const auto seedling = pool.GetGameBehavior<Seedling>("Seed");
    pool.AddGameBehavior(*seedling, "Seed");
    // The stock is a single Seedling. If the failed cast used it up, the next request would make a
    // new copy instead of returning this one.
    EXPECT_THROW(pool.GetGameBehavior<FloatingText>("Seed"), Engine::InvalidCastError);
    EXPECT_EQ(pool.GetGameBehavior<Seedling>("Seed"), seedling);

    const auto text = pool.GetGameComponent<FloatingText>("Seed");
    EXPECT_TRUE(text->IsActiveAndEnabled());
    pool.AddGameComponent(*text, "Seed");
    EXPECT_THROW(pool.GetGameComponent<Seedling>("Seed"), Engine::InvalidCastError);
    EXPECT_EQ(pool.GetGameComponent<FloatingText>("Seed"), text);
    // The Seedling is out at this point and its queue empty, so the wrong type must also throw
    // when there is no waiting copy to cast.
    EXPECT_THROW(pool.GetGameBehavior<FloatingText>("Seed"), Engine::InvalidCastError);

    EXPECT_FALSE(pool.GetSceneObject("Seed"));
    EXPECT_FALSE(pool.GetGameComponent<Seedling>("Spark"));
    // Under an unknown key the object is still switched off, but its push hook is not called: the
    // check on wasActiveAtPush asks whether the optional holds a value, not whether that value is
    // false.
    pool.AddGameBehavior(*text, "Spark");
    EXPECT_FALSE(text->IsActiveAndEnabled());
    EXPECT_FALSE(text->wasActiveAtPush);
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no Seed sceneObject queue type in poolManager",
                                          "There is no Spark Component queue type in poolManager",
                                          "There is no Spark behavior queue type in poolManager"));
}

TEST_F(Pools, LoadingEndsWhateverIsWrongWithTheConfiguration) {
    WriteContent("resources/PoolConfig.json", R"({"type": "PoolManagerConfig", "_objectPoolData": [
        {"_poolCount": 1}, {"_template": "templates/Spark"}, {"_template": "templates/Spark"}]})");
    EXPECT_TRUE(StartPools().GetSceneObject("Spark"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SceneObject"), HasSubstr("already")));

    // A damaged configuration ends the loading too, but as a failure that names the file.
    WriteContent("resources/PoolConfig.json", "[");
    // Passing the task keeps StartPools from expecting success; Result then throws the stored
    // failure.
    Task<> loading;
    EXPECT_FALSE(StartPools(&loading).GetSceneObject("Spark"));
    EXPECT_THAT([&] { loading.Result(); }, testing::ThrowsMessage<Engine::ContentError>(HasSubstr("PoolConfig.json")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("There is no Spark")));
}

TEST_F(Pools, ATurnAllocatesNothing) {
    IPool& pool = StartPools();
    const auto play = [&] {
        for (int turn = 0; turn < 200; ++turn) {
            pool.AddGameBehavior(*pool.GetGameBehavior<FloatingText>("FloatingNumberEffect"));
        }
    };
    // A first run gets one-time work, such as initialising the waiting copies, out of the way
    // before the counter exists.
    play();
    StepFrames();
    const AllocationCounter allocations;
    play();
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(Pools, APoolOfPlainObjectsKeepsTwoInReserve) {
    int made = 0;
    // Items are numbered as they are made, 1 to 3 up front. The first request takes 1 and leaves
    // two; the second finds only that reserve and makes 4 instead of taking 2.
    ClassPool<int> pool(3, {this, [&made](int& item) { item = ++made; }});
    EXPECT_EQ(*pool.GetItem(), 1);
    EXPECT_EQ(*pool.GetItem(), 4);

    EXPECT_FALSE(ClassPoolGroup<int>::GetItem(TypeOf<Wind>()));
    EXPECT_THAT(TakeErrors(), ElementsAre("There is no such class queue type in poolManager"));
}

}  // namespace
