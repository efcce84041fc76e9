/*
 * Checks what happens to references, delegates and signal listeners when the object they point to
 * dies. Small local types supply the hard cases: an interface that is no Object, a plain base at
 * an offset inside a larger class, and a new object at a dead one's address. The tests create an
 * owner, take a Ref or an Action from it, end or replace the owner, and then compare or call what
 * is left.
 */
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"
#include "support/SameAddress.h"

namespace {

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

// INamed does not derive from Object, so a Ref<INamed> has to notice the death of an Ant although
// its own static type knows nothing of Object.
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
    // Made right after the death, so that it can take over what the dead ant gave up. Neither
    // reference may come back to life through it.
    const Ant successor;
    EXPECT_FALSE(asClass);
    EXPECT_FALSE(asInterface);
    EXPECT_THAT([&] { asInterface->Name(); },
                testing::ThrowsMessage<Engine::NullReferenceError>(testing::HasSubstr("INamed")));
}

TEST(DelegateTest, IsEqualByOwnerAndOperationAndAllocatesNothingForAMemberFunction) {
    Ant first;
    Ant second;
    // Starts after both ants exist, so that just the making and calling of the delegate are
    // counted.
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
    // A closure equals its own copy, but binding the same lambda a second time gives a delegate
    // that is not equal.
    EXPECT_TRUE(closure == Action<int>(closure));
    EXPECT_FALSE(closure == Bind(&first, lambda));
}

/// A listener that is not an `Object` and not even polymorphic, mixed into one that is, behind another base.
struct Ear {
    void Hear(int) { ++heard; }
    Action<int> AsEar() { return {this, &Ear::Hear}; }
    int heard = 0;
};

struct Antenna {
    virtual ~Antenna() = default;
    virtual void Sense(int) {}
    Action<int> AsAntenna() { return {this, &Antenna::Sense}; }
};

// Ear comes after two other bases, so an Ear pointer to a Scout differs in address from the Scout
// pointer. Comparing raw owner addresses would call the same listener two different ones.
struct Scout final : Object, Antenna, Ear {
    // Sense adds and Eat subtracts, so the sign of eaten tells which of them ran.
    void Sense(int amount) override { eaten += amount; }
    void Eat(int amount) { eaten -= amount; }
    Action<int> HearAsScout() { return {this, &Ear::Hear}; }
    Action<int> SenseAsScout() { return {this, &Antenna::Sense}; }
    int eaten = 0;
};

TEST(DelegateTest, IsEqualForOneMemberFunctionOnOneObjectWhateverTheOwnerIsSeenAs) {
    Scout scout;
    Scout other;
    const struct {
        const char* what;
        Action<int> made;
        Action<int> again;
        bool isEqual;
    } cases[] = {
        {"inside the class and inside a plain base", scout.HearAsScout(), scout.AsEar(), true},
        {"through a pointer to the class and to a plain base", Bind(&scout, &Ear::Hear),
         Bind(static_cast<Ear*>(&scout), &Ear::Hear), true},
        {"inside the class and inside a polymorphic base", scout.SenseAsScout(), scout.AsAntenna(), true},
        {"one operation on two objects", scout.HearAsScout(), other.AsEar(), false},
        {"two operations on one object", scout.HearAsScout(), Bind(&scout, &Scout::Eat), false},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.made == test.again, test.isEqual) << test.what;
        if (test.isEqual) {
            // Equal delegates must have equal hashes to work as keys. Unequal ones may collide, so
            // their hashes are not compared.
            EXPECT_EQ(Action<int>::Hash()(test.made), Action<int>::Hash()(test.again)) << test.what;
        }
    }
    scout.AsEar()(1);
    // The delegate was made from &Antenna::Sense, yet the call must reach the override in Scout,
    // which brings eaten to 2.
    scout.AsAntenna()(2);
    EXPECT_EQ(scout.heard, 1);
    EXPECT_EQ(scout.eaten, 2);
}

TEST(DelegateTest, OfAnOwnerThatIsGoneEqualsItsCopiesButNotThatOfTheObjectMadeSinceAtItsAddress) {
    SameAddress<Scout> place;
    Scout& dead = place.Make();
    const Scout* const deadAddress = &dead;
    const Action<int> deadHear = dead.HearAsScout();
    const Action<int> deadSense = dead.SenseAsScout();
    Scout& scout = place.Make();
    // Without the same address the cases below would pass for a trivial reason, so the test stops
    // here if the place was not used again.
    ASSERT_EQ(&scout, deadAddress);

    const struct {
        const char* what;
        Action<int> dead;
        Action<int> other;
        bool isEqual;
    } cases[] = {
        {"spelled alike", deadHear, scout.HearAsScout(), false},
        {"the new one seen through a plain base", deadHear, scout.AsEar(), false},
        {"the new one seen through a polymorphic base", deadSense, scout.AsAntenna(), false},
        {"a copy of the dead one", deadHear, Action<int>(deadHear), true},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(test.dead == test.other, test.isEqual) << test.what;
        // Compared in both directions, because equality has to be symmetric even when one owner is
        // dead.
        EXPECT_EQ(test.other == test.dead, test.isEqual) << test.what;
    }
    EXPECT_TRUE(scout.HearAsScout() == scout.AsEar());
}

TEST(SignalTest, SkipsAndDropsAListenerWhoseOwnerDiesEvenDuringTheCall) {
    auto doomed = std::make_unique<Ant>();
    Ant survivor;
    Signal<int> signal;
    // The order of adding matters: this listener runs first and destroys the owner of the second
    // before its turn. The third must still be called, and the count falls from 3 to 2.
    signal.Add({&survivor, [&](int) { doomed.reset(); }});
    signal.Add({doomed.get(), &Ant::Eat});
    signal.Add({&survivor, &Ant::Eat});

    signal(2);
    EXPECT_EQ(survivor.eaten, 2);
    EXPECT_EQ(signal.Count(), 2U);
}

}  // namespace
