/*
 * Registers small service classes with the container, builds it and checks the order in which they
 * are constructed, loaded and initialised. Constructors and Initialization methods append to the
 * global steps list, which the fixture empties before each test. A build hands over its result
 * through the callback from KeepProvider, so provider stays null until that callback has run. The
 * build moves on as the test steps frames, and its task carries the error if it fails.
 */
#include "engine/core/Jobs.h"
#include "frame/Prelude.h"
#include "frame/container/ServiceCollection.h"
#include "frame/container/ServiceCollectionEnumerator.h"
#include "support/EngineTest.h"

namespace Bakery {

using namespace Korvane::DependencyInjection::Core;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> steps;

struct IOven {
    virtual ~IOven() = default;
};
struct IWarmth {
    virtual ~IWarmth() = default;
};
// No test registers this type, so Baker's second constructor argument shows what an unknown
// dependency becomes: null.
struct IUnregistered {
    virtual ~IUnregistered() = default;
};

struct Oven final : Object, IOven, IWarmth {
    static void Describe(TypeBuilder<Oven>& type) { type.Method("Initialization", &Oven::Initialization); }

    Oven() { steps.emplace_back("new oven"); }
    void Initialization() { steps.emplace_back("init oven"); }
};

struct Bell final : Component {};

struct Baker final : Object {
    static void Describe(TypeBuilder<Baker>& type) {
        // Constructor arguments are resolved before the object exists, while bell is set
        // afterwards. The constructor therefore can't use bell, and Initialization is where its
        // presence is checked.
        type.Constructor<IOven*, IUnregistered*>()
            .Inject(&Baker::bell)
            .Method("Initialization", &Baker::Initialization);
    }

    Baker(IOven* oven, IUnregistered* nothing) : oven(oven), nothing(nothing) { steps.emplace_back("new baker"); }
    void Initialization(IServiceProvider& services) {
        steps.emplace_back(bell && bell == services.GetService<Bell>() ? "init baker" : "baker has no bell");
    }

    IOven* oven;
    IUnregistered* nothing;
    Ref<Bell> bell;
};

struct HungryOven final : Object, IOven {
    // Registered as IOven, this class needs a Baker while Baker needs an IOven, which closes the
    // circle for the cycle tests.
    static void Describe(TypeBuilder<HungryOven>& type) { type.Constructor<Baker*>(); }
    explicit HungryOven(Baker*) { steps.emplace_back("new hungry oven"); }
};

struct BrokenOven final : Object, IOven {
    BrokenOven() { throw std::runtime_error("no fire"); }
};

/// Starts a job of its own on the pool, which lasts until the test releases it after the frame of the injection.
struct Kneader final : Object {
    Kneader() {
        kneading = Engine::Jobs::Run([] {
            // The wait is bounded at 200 times 10 ms, about two seconds, so a build that does wait
            // for this job ends with false instead of hanging.
            for (int wait = 0; wait < 200 && !isReleased; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return isReleased.load();
        });
    }

    static inline std::atomic<bool> isReleased = false;
    static inline Task<bool> kneading;
};

struct ServiceCollectionTest : EngineTest {
    ServiceCollectionTest() { steps.clear(); }

    Action<IServiceProvider&> KeepProvider() {
        return {&services, [this](IServiceProvider& built) { provider = &built; }};
    }

    void Build() {
        const Task<> build = services.Build(KeepProvider());
        ASSERT_TRUE(StepUntil([&] { return build.IsCompleted(); }));
        // Reading the result rethrows the exception of a failed build, which the tests that wrap
        // Build in EXPECT_THROW depend on.
        build.Result();
    }

    ServiceCollection& services = App().Keep<ServiceCollection>("Initialization");
    IServiceProvider* provider = nullptr;
};

TEST_F(ServiceCollectionTest, CreatesOnDemandInjectsWaitsForAllLoadingAndThenInitialises) {
    const Engine::TaskSource<> ovenIsHot;
    services.AddSingleton<Baker>([](Baker&) { return Engine::Delay(0.1f); });
    // The baker's loader ends after 0.1 s, but this one stays open until SetResult, so the full
    // second stepped below initialises nobody.
    services.AddSingleton<IOven, Oven>([&](Oven&) { return ovenIsHot.GetTask(); });
    services.AddSingleton<IWarmth, Oven>([](Oven&) -> Task<> { throw std::logic_error("only the first counts"); });
    services.AddSingleton<Bell>();

    const Task<> build = services.Build(KeepProvider());
    EXPECT_THAT(steps, ElementsAre());
    StepSeconds(1);
    // Baker is registered first, yet the oven is made first because Baker's constructor takes it.
    // Initialization later runs in the order of registration.
    EXPECT_THAT(steps, ElementsAre("new oven", "new baker"));
    ovenIsHot.SetResult();
    ASSERT_TRUE(StepUntil([&] { return provider != nullptr; }));
    EXPECT_THAT(steps, ElementsAre("new oven", "new baker", "init baker", "init oven"));

    const Baker* baker = provider->GetService<Baker>();
    EXPECT_EQ(baker->oven, provider->GetService<IOven>());
    EXPECT_EQ(Cast<IWarmth>(baker->oven), provider->GetService<IWarmth>());
    EXPECT_EQ(baker->nothing, nullptr);
    EXPECT_EQ(baker->bell->Name(), "Bell");
    EXPECT_EQ(provider->GetService<Oven>(), nullptr) << "a class is found only under its abstractions";
}

TEST_F(ServiceCollectionTest, TheInjectionWaitsForItsOwnJobsNotForTheRestOfThePool) {
    // These statics outlive a test, so they are reset before the container constructs a Kneader.
    Kneader::isReleased = false;
    Kneader::kneading = {};
    services.AddSingleton<Kneader>();
    services.AddSingleton<Baker>();
    services.AddSingleton<IOven, Oven>();
    services.AddSingleton<Bell>();
    const Task<> build = services.Build(KeepProvider());
    for (int frame = 0; frame < 10 && provider == nullptr; ++frame) {
        App().Step(0.02f);
        // The job is released only after the frame that started it has returned. A build that
        // blocked inside that frame would outlast the job's two seconds and make its result false.
        if (Kneader::kneading) Kneader::isReleased = true;
    }
    ASSERT_NE(provider, nullptr);
    EXPECT_TRUE(Kneader::kneading.Result()) << "the build waited for a job that was not its own";
    EXPECT_EQ(provider->GetService<Baker>()->bell->Name(), "Bell");
}

TEST_F(ServiceCollectionTest, UsesAReadyInstanceAndRefusesASecondAbstraction) {
    Bell& bell = SceneObject::Create("Door").AddComponent<Bell>();
    services.AddSingleton(bell);
    EXPECT_THROW(services.AddSingleton<Bell>(), Engine::DuplicateKeyError);
    Build();
    EXPECT_EQ(provider->GetService<Bell>(), &bell);
}

TEST_F(ServiceCollectionTest, ReportsACycleBeforeAnyOfItIsConstructed) {
    services.AddSingleton<IOven, HungryOven>();
    services.AddSingleton<Baker>();
    EXPECT_THAT([&] { Build(); },
                testing::ThrowsMessage<CircleDependencyException>(
                    "There are circle dependency reference between type Bakery.HungryOven & Bakery.IOven"));
    // The empty log shows that the cycle is found from the declared constructors, before either
    // class is created.
    EXPECT_THAT(steps, ElementsAre());
}

TEST_F(ServiceCollectionTest, AFailedLoadingOperationEndsTheBuild) {
    services.AddSingleton<Oven>([](Oven&) -> Task<> {
        // The delay makes the loader fail in a later frame rather than during the call that starts
        // it.
        co_await Engine::Delay(0.1f);
        throw std::runtime_error("no wood");
    });
    EXPECT_THROW(Build(), std::runtime_error);
    EXPECT_THAT(steps, ElementsAre("new oven"));
    EXPECT_EQ(provider, nullptr);
}

TEST_F(ServiceCollectionTest, ATransientIsNewEachTimeAndOneThatFailsIsNull) {
    services.AddSingleton<Bell>();
    services.AddTransient<IOven, BrokenOven>();
    services.AddTransient<IWarmth, Oven>([](IServiceProvider&) { return std::make_unique<Oven>(); }, false);
    services.AddTransient<Baker>();
    Build();
    EXPECT_NE(provider->GetService<IWarmth>(), provider->GetService<IWarmth>());

    const Baker* baker = provider->GetService<Baker>();
    EXPECT_TRUE(baker->bell);
    // A dependency whose constructor throws is logged and passed as null, and the Baker that needs
    // it is still made.
    EXPECT_EQ(baker->oven, nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Exception in CreateInstance method, no fire")));
}

TEST_F(ServiceCollectionTest, ACycleAmongTransientsIsRefusedEveryTime) {
    services.AddTransient<IOven, HungryOven>();
    services.AddTransient<Baker>();
    // Transients are not constructed by the build, so it succeeds and the cycle shows only on
    // request. The second request must be refused like the first.
    Build();
    EXPECT_THROW(provider->GetService<Baker>(), CircleDependencyException);
    EXPECT_THROW(provider->GetService<IOven>(), CircleDependencyException);
    EXPECT_THAT(steps, ElementsAre());
}

Routine Load(std::string name) {
    steps.push_back("loading " + name);
    // The pause between the two entries would let another routine's entries slip in between if
    // loading overlapped.
    co_await Engine::NextFrame();
    steps.push_back("loaded " + name);
}

TEST_F(ServiceCollectionTest, TheEnumeratorLoadsOneAfterAnotherTheLastFirst) {
    auto& sliced = App().Keep<ServiceCollectionEnumerator>("Initialization");
    sliced.AddSingleton<Baker>([](Baker&) { return Load("baker"); });
    sliced.AddSingleton<IOven, Oven>([](Oven&) { return Load("oven"); });
    sliced.AddSingleton(TypeOf<Bell>(), TypeOf<Bell>());
    SceneObject::Create("Host").AddComponent<Bell>().StartRoutine(sliced.Build(KeepProvider()));

    // Each of the two loaders needs a frame of its own, and after four frames the build is still
    // unfinished; the next step completes it.
    StepFrames(4);
    EXPECT_EQ(provider, nullptr);
    StepFrames();
    EXPECT_NE(provider, nullptr);
    EXPECT_THAT(steps, ElementsAre("new oven", "new baker", "loading oven", "loaded oven", "loading baker",
                                   "loaded baker", "init baker", "init oven"));
}

}  // namespace Bakery
