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
    item.PickUp(Leader());
    StepSeconds(0.4f);
    EXPECT_THAT(item.GetTransform().Position(), IsNear(carrier.Position()));
    EXPECT_FALSE(Locations().GetNearestResource(EResource::DNA));

    item.Drop();
    StepSeconds(0.4f);
    EXPECT_THAT(item.GetTransform().Position(), IsNear(MEADOW, 1.05f));
    EXPECT_NEAR(item.GetTransform().Position().y, 0, 0.05f);
    EXPECT_EQ(Locations().GetNearestResource(EResource::DNA), &item.GetTransform());

    item.DropToNest(nest);
    EXPECT_FALSE(Locations().GetNearestResource(EResource::DNA)) << "counted as lying while it jumps into the nest";
    EXPECT_FALSE(Locations().FindCarryItem(item.GetTransform().Position(), 10));
    item.DropToNest(nest);
    item.Drop();
    item.PickUp(carrier);
    StepSeconds(0.4f);
    EXPECT_THAT(events, ElementsAre("picked", "thrown", "landed"));
    EXPECT_FALSE(Locations().GetNearestResource(EResource::DNA));
}

TEST_F(LootTest, ItemsVanishUnlessTheyArePlacedOrReservedEvenAtTheLastMoment) {
    const std::size_t placed = All<Collectable>().size();
    ASSERT_GT(placed, 0);
    const Collectable& left = Lay("Xp", MEADOW);
    Collectable& wanted = Lay("Xp", MEADOW);

    StepSeconds(30.2f);
    wanted.SetIsSelected(true);
    StepSeconds(1);
    EXPECT_FALSE(left.IsActiveAndEnabled());
    EXPECT_THAT(wanted.GetTransform().LocalScale(), IsNear(Vec3(1)));
    EXPECT_EQ(All<Collectable>().size(), placed + 1);
}

TEST_F(LootTest, TheRegistryFindsFreeItemsAndTheOldestBody) {
    Collectable& far = Lay("Xp", MEADOW + Vec3(0, 0, 3.2f));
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
    EXPECT_EQ(Locations().GetNearestEnemyForBitting(second->Position(), 6), first);
    EXPECT_FALSE(Locations().GetNearestEnemyForBitting({}, 6));
}

}  // namespace
