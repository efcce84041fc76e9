/*
 * Moves Collectable items through pick-up, drop, delivery and expiry, and checks the events, the
 * location registry and the credited amounts. Lay puts an item on the ground, the test calls the
 * item directly, and ILocationService tells which items and bodies are free to take. Carrying,
 * reserving or throwing an item withdraws it from those lookups. NestTest reuses the fixture with
 * edited content, which has to be in place before the launch in LootTest::SetUp.
 */
#include <fstream>

#include "engine/assets/Resources.h"
#include "game/WorldTest.h"
#include "gameplay/swarm/Nest.h"
#include "gameplay/world/Collectable.h"

namespace {

using Managements::Gameplay::Collectable;
using Managements::Gameplay::Swarm::Nest;
using testing::ElementsAre;

class LootTest : public WorldTest {
protected:
    void SetUp() override {
        KeepOnly("Aphid", R"("moveRadius": 0)", R"(, "spawnDistribution": 0)", 2);
        Launch();
    }

    static Collectable& Lay(const char* item, const Vec3& position) {
        const auto original = Engine::Resources::Load<Collectable>(fmt::format("templates/items/{}", item));
        Collectable& laid = *Engine::ViewPool::Spawn(original, position, Quat());
        laid.Initialize(Provider());
        laid.Setup();
        return laid;
    }

    static ILocationService& Locations() { return Service<ILocationService>(); }
};

TEST_F(LootTest, AnItemIsPickedUpOnceAndCreditedOnce) {
    std::vector<std::string> events;
    IEvent* bus = &Service<IEvent>();
    ListenToEvent(bus, EEventType::OnPickUpItem, Bind(&Owner(), [&](EResource) { events.emplace_back("picked"); }));
    ListenToEvent(bus, EEventType::OnDropToNest,
                  Bind(&Owner(), [&](EResource, int) { events.emplace_back("thrown"); }));
    ListenToEvent(bus, EEventType::OnMeatAddedToNest, Bind(&Owner(), [&] { events.emplace_back("landed"); }));
    Transform& carrier = SceneObject::Create("Carrier").GetTransform();
    carrier.SetPosition(MEADOW + Math::UP);
    Nest& nest = *All<Nest>().at(0);
    Collectable& item = Lay("Dna", MEADOW);

    item.PickUp(carrier);
    // The item already has a carrier, so this call must neither move it to the leader nor raise a
    // second event.
    item.PickUp(Leader());
    StepSeconds(0.4f);
    EXPECT_THAT(item.GetTransform().Position(), IsNear(carrier.Position()));
    EXPECT_FALSE(Locations().GetNearestResource(EResource::DNA));

    item.Drop();
    StepSeconds(0.4f);
    // The drop may scatter the item by about one unit, and brings it from the carrier's height of
    // 1 down to the ground.
    EXPECT_THAT(item.GetTransform().Position(), IsNear(MEADOW, 1.05f));
    EXPECT_NEAR(item.GetTransform().Position().y, 0, 0.05f);
    EXPECT_EQ(Locations().GetNearestResource(EResource::DNA), &item.GetTransform());

    item.DropToNest(nest);
    EXPECT_FALSE(Locations().GetNearestResource(EResource::DNA)) << "counted as lying while it jumps into the nest";
    EXPECT_FALSE(Locations().FindCarryItem(item.GetTransform().Position(), 10));
    // The item is already on its way to the nest. Another throw, drop or pick-up in that time must
    // change nothing, or the list below would hold an event twice.
    item.DropToNest(nest);
    item.Drop();
    item.PickUp(carrier);
    StepSeconds(0.4f);
    EXPECT_THAT(events, ElementsAre("picked", "thrown", "landed"));
    EXPECT_FALSE(Locations().GetNearestResource(EResource::DNA));
}

TEST_F(LootTest, ItemsVanishUnlessTheyArePlacedOrReservedEvenAtTheLastMoment) {
    const std::size_t placed = All<Collectable>().size();
    // Without items placed by the world itself, the final count would say nothing about their
    // being spared.
    ASSERT_GT(placed, 0);
    const Collectable& left = Lay("Xp", MEADOW);
    Collectable& wanted = Lay("Xp", MEADOW);

    StepSeconds(30.2f);
    // Reserving works even this late: the other item is gone a second later, while this one stands
    // at full size.
    wanted.SetIsSelected(true);
    StepSeconds(1);
    EXPECT_FALSE(left.IsActiveAndEnabled());
    EXPECT_THAT(wanted.GetTransform().LocalScale(), IsNear(Vec3(1)));
    EXPECT_EQ(All<Collectable>().size(), placed + 1);
}

TEST_F(LootTest, TheRegistryFindsFreeItemsAndTheOldestBody) {
    Collectable& far = Lay("Xp", MEADOW + Vec3(0, 0, 3.2f));
    // 3.2 squared is 10.24 and lies outside 10; the nearer item at 3 gives 9 and lies inside.
    EXPECT_FALSE(Locations().FindCarryItem(MEADOW, 10)) << "the radius is given squared";
    Collectable& near = Lay("Xp", MEADOW + Vec3(0, 0, 3));
    EXPECT_EQ(Locations().FindCarryItem(MEADOW, 10), &near);
    EXPECT_EQ(Locations().GetNearestResource(EResource::XP), &near.GetTransform());
    near.SetIsSelected(true);
    EXPECT_FALSE(Locations().FindCarryItem(MEADOW, 10));
    EXPECT_EQ(Locations().GetNearestResource(EResource::XP), &far.GetTransform());

    const Ref<IEnemy> first = Tested();
    first->TakeDamage(1e6f, false);
    const Ref<IEnemy> second = Tested();
    second->TakeDamage(1e6f, false);
    // Searching from the second body's own place still yields the first, so age decides and not
    // distance.
    EXPECT_EQ(Locations().GetNearestEnemyForBitting(second->Position(), 6), first);
    EXPECT_FALSE(Locations().GetNearestEnemyForBitting({}, 6));
}

/// A nest that counts double, and meat that weighs three.
class NestTest : public LootTest {
protected:
    void SetUp() override {
        Replace("templates/swarm/Nest.json", R"("_factor": 1)", R"("_factor": 2)");
        Replace("data/items/Meat.json", R"("Weight": 1)", R"("Weight": 3)");
        LootTest::SetUp();
    }

    // Changes the first match in a content file. If the text is not there the test fails and
    // nothing is written, so the checks cannot run unnoticed on an unchanged factor or weight.
    void Replace(const std::string& file, std::string_view from, std::string_view to) {
        std::ifstream in(ContentFolder() / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::size_t found = text.find(from);
        ASSERT_NE(found, std::string::npos) << file;
        WriteContent(file, text.replace(found, from.size(), to));
    }
};

TEST_F(NestTest, EachItemIsCreditedOnceAsItsWeightTimesTheNestsFactorAndReportedSo) {
    Nest& nest = *All<Nest>().at(0);
    const Ref<Transform> top = nest.GetTransform().Find("Top");
    std::vector<std::pair<EResource, int>> credited;
    ListenToEvent(&Service<IEvent>(), EEventType::OnGetResource,
                  Bind(&Owner(), [&](EResource resource, int amount, Ref<Transform> from) {
                      // Credits that come from anywhere but the nest's top are left out.
                      if (from == top) credited.emplace_back(resource, amount);
                  }));
    for (const char* item : {"Meat", "Meat", "Dna"}) Lay(item, MEADOW).DropToNest(nest);
    StepSeconds(2);

    // Meat gives 3 * 2 = 6 for each piece and the DNA 1 * 2 = 2. The three were thrown with no
    // time between them, yet they are credited one by one and not as a sum.
    EXPECT_THAT(credited, ElementsAre(std::pair(EResource::Meat, 6), std::pair(EResource::Meat, 6),
                                      std::pair(EResource::DNA, 2)));
    const auto earning = [](std::string_view currency, int amount) {
        return testing::HasSubstr(fmt::format(
            R"("kind":"resource","flow":"Source","currency":"{}","amount":{}.0,"itemType":"Looting","itemId":"DeliverBase")",
            currency, amount));
    };
    EXPECT_THAT(AnalyticsLines("DeliverBase"), ElementsAre(earning("Meat", 6), earning("Meat", 6), earning("Dna", 2)));
}

}  // namespace
