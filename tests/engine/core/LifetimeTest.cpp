#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

struct Ant final : INamed, Object {
    std::string Name() const override { return "ant"; }
    void Eat(int amount) { eaten += amount; }
    void Starve(int amount) { eaten -= amount; }
    int eaten = 0;
};

TEST(RefTest, ReadsAsEmptyOnceItsTargetIsGoneEvenIfTheSlotIsUsedAgain) {
    auto ant = std::make_unique<Ant>();
    const Ref<Ant> asClass = ant.get();
    const Ref<INamed> asInterface = static_cast<INamed*>(ant.get());
    EXPECT_EQ(asInterface->Name(), "ant");
    EXPECT_EQ(asInterface.As<Ant>(), asClass);

    ant.reset();
    const Ant successor;
    EXPECT_FALSE(asClass);
    EXPECT_FALSE(asInterface);
    EXPECT_THAT([&] { asInterface->Name(); },
                testing::ThrowsMessage<Engine::NullReferenceError>(testing::HasSubstr("INamed")));
}

TEST(DelegateTest, IsEqualByOwnerAndOperationAndAllocatesNothingForAMemberFunction) {
    Ant first;
    Ant second;
    const AllocationCounter allocations;
    const Action<int> eat(&first, &Ant::Eat);
    eat(3);
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_EQ(first.eaten, 3);

    EXPECT_TRUE(eat == Bind(&first, &Ant::Eat));
    EXPECT_FALSE(eat == Bind(&second, &Ant::Eat));
    EXPECT_FALSE(eat == Bind(&first, &Ant::Starve));
    const auto lambda = [](int) {};
    const Action<int> closure(&first, lambda);
    EXPECT_TRUE(closure == Action<int>(closure));
    EXPECT_FALSE(closure == Bind(&first, lambda));
}

TEST(SignalTest, SkipsAndDropsAListenerWhoseOwnerDiesEvenDuringTheCall) {
    auto doomed = std::make_unique<Ant>();
    Ant survivor;
    Signal<int> signal;
    signal.Add({&survivor, [&](int) { doomed.reset(); }});
    signal.Add({doomed.get(), &Ant::Eat});
    signal.Add({&survivor, &Ant::Eat});

    signal(2);
    EXPECT_EQ(survivor.eaten, 2);
    EXPECT_EQ(signal.Count(), 2U);
}

}  // namespace
