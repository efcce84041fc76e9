/*
 * Tests the ant that the player steers: its answer to stick and keys, its bites, what it carries
 * and delivers, and its death and return. Input is injected as pointer and key events, and the
 * tests then step frames and read the leader's position, pose, load or health. Load and EnterNest
 * bring the leader to a known point of a delivery, from which a test can go on or disturb it. Many
 * tests kill the followers first, because these would otherwise bite the same prey or fetch the
 * same loot. Time matters throughout: a frame stepped too many could heal, respawn or deliver
 * something.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperties.h"
#include "game/swarm/SwarmTest.h"
#include "gameplay/enemies/EnemyController.h"
#include "gameplay/swarm/AntBody.h"
#include "gameplay/swarm/VirtualJoystick.h"
#include "services/RecordingBridge.h"

namespace {

using Engine::Input::InjectKey;
using Engine::Input::InjectPointer;
using Fernhollow::UI::VirtualJoystick;
using Managements::Gameplay::NpcHealth;
using Managements::Gameplay::Enemy::EnemyController;
using Managements::Gameplay::Swarm::Leader::LeaderCarryController;

class LeaderTest : public SwarmTest {
protected:
    void SetUp() override { StartOnEmptyMeadow(); }

    // Measures the way covered in a single frame, so a reaction that came one frame late would
    // show as the old velocity.
    Vec3 VelocityOfNextFrame() {
        const Vec3 from = Leader().Position();
        StepFrames();
        return (Leader().Position() - from) / Time::DeltaTime();
    }
    float TopSpeed() const { return Leader().SwarmData().SwarmMoveSpeed * 1.15f; }
    // The name of the animation state that the present body is in; a change of rank can change the
    // body, so it is fetched anew each time.
    std::string Pose() const { return Leader().GetAntBody()->GetAnimator()->CurrentState(); }
    LeaderCarryController& Jaws() const { return *Leader().GetComponent<LeaderCarryController>(); }

    void Load(int count) {
        // The room is set first and to exactly the count, so that the jaws are full afterwards and
        // nothing is left over when they start out empty.
        Jaws().SetCarryValue(count);
        for (int i = 0; i < count; ++i) DropMeat(Leader().Position());
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(StepUntil([&] { return Leader().CarryCount() == count; }, 1));
    }
    /// Steps to the frame in which the first item is thrown.
    void EnterNest() {
        // Needs a load, since the first item of an empty list cannot be taken. The reference is
        // kept because the item leaves the list when it is thrown.
        const Ref<Collectable> first = Jaws().CarriedItems().front();
        Teleport(NestPosition());
        // A carried item hangs below the leader's body; having no parent means that it has been
        // let go.
        ASSERT_TRUE(StepUntil([&] { return !first->GetTransform().Parent(); }, 1));
    }
};

TEST_F(LeaderTest, ItAnswersTheStickAndTheKeysInTheSameFrameAndAKeyWins) {
    const Vec2 touch{200, 300};
    InjectPointer(Pointer::Press, touch);
    EXPECT_THAT(VelocityOfNextFrame(), IsNear(Vec3(), 0.05f));
    // Fifteen pixels to the right give 0.3 of the top speed, which moves the leader but does not
    // yet count as moving.
    InjectPointer(Pointer::Move, touch + Vec2(15, 0));
    EXPECT_THAT(VelocityOfNextFrame(), IsNear(Math::RIGHT * TopSpeed() * 0.3f, 0.05f));
    EXPECT_FALSE(Leader().IsMoving());
    // A pull of 250 pixels gives the top speed and no more. Down on the screen is backwards on the
    // ground.
    InjectPointer(Pointer::Move, touch + Vec2(0, -250));
    EXPECT_THAT(VelocityOfNextFrame(), IsNear(-Math::FORWARD * TopSpeed(), 0.05f));
    EXPECT_TRUE(Leader().IsMoving());

    InjectKey(Key::A, true);
    InjectKey(Key::UpArrow, true);
    // The finger still pulls straight down, so this course can come from the keys alone. It is
    // normalized: the diagonal is no faster than a straight run.
    EXPECT_THAT(VelocityOfNextFrame(), IsNear(glm::normalize(Vec3(-1, 0, 1)) * TopSpeed(), 0.05f));
    InjectKey(Key::A, false);
    InjectKey(Key::UpArrow, false);
    InjectPointer(Pointer::Cancel, touch);
    EXPECT_THAT(VelocityOfNextFrame(), IsNear(Vec3(), 0.05f));
}

TEST_F(LeaderTest, ATouchOnTheHudNeverReachesTheStick) {
    const Ref<SceneObject> hud = Engine::SceneManager::Get().FindWithTag("MainCanvas");
    // Keeping its local placement under the HUD puts the button at the middle of the screen, where
    // the press below lands.
    Spawn(R"({"extends": "templates/ui/ButtonGreen"})")
        .GetTransform()
        .SetParent(hud->GetTransform(), Engine::Keep::Local);
    StepFrames();
    InjectPointer(Pointer::Press, Engine::Screen::Size() / 2.0f);
    // A long drag, which would move the stick clearly had the press reached it.
    InjectPointer(Pointer::Move, {0, 0});
    StepFrames(2);
    EXPECT_EQ(VirtualJoystick::InputVector(), Vec2());
}

TEST_F(LeaderTest, TheStickKeepsItsFingerWhileAnotherTapsAButtonOrTouchesTheStick) {
    constexpr int thumb = 7;
    constexpr int other = 8;
    const Ref<SceneObject> hud = Engine::SceneManager::Get().FindWithTag("MainCanvas");
    SceneObject& button = Spawn(R"({"extends": "templates/ui/ButtonGreen"})");
    button.GetTransform().SetParent(hud->GetTransform(), Engine::Keep::Local);
    int clicks = 0;
    button.GetComponent<Engine::Button>()->OnClick.Add({&button, [&] { ++clicks; }});
    StepFrames();
    const Vec2 touch{200, 300};
    InjectPointer(Pointer::Press, touch, thumb);
    InjectPointer(Pointer::Move, touch + Vec2(150, 0), thumb);
    StepFrames();
    ASSERT_THAT(VirtualJoystick::InputVector(), IsNear(Vec2(1, 0)));

    // A tap elsewhere, and a second finger put down on the stick's area and dragged, while the thumb stays down.
    const Vec2 tap = Engine::Screen::Size() / 2.0f;
    // The first point is on the button, the second 100 pixels above the place where the thumb went
    // down.
    for (const Vec2& point : {tap, touch + Vec2(0, 100)}) {
        InjectPointer(Pointer::Press, point, other);
        StepFrames();
        InjectPointer(Pointer::Move, point + Vec2(0, -150), other);
        // The finger returns to where it was pressed before it lifts, so the first round still
        // counts as a click on the button.
        InjectPointer(Pointer::Move, point, other);
        StepFrames();
        InjectPointer(Pointer::Release, point, other);
        StepFrames();
        EXPECT_THAT(VirtualJoystick::InputVector(), IsNear(Vec2(1, 0)));
    }
    EXPECT_EQ(clicks, 1) << "the tap made while the stick was held";

    InjectPointer(Pointer::Move, touch + Vec2(0, -150), thumb);
    EXPECT_THAT(VelocityOfNextFrame(), IsNear(-Math::FORWARD * TopSpeed(), 0.05f)) << "the stick still answers";
    InjectPointer(Pointer::Release, touch, thumb);
    StepFrames();
    EXPECT_EQ(VirtualJoystick::InputVector(), Vec2());
}

TEST_F(LeaderTest, WhileInputIsLockedItStandsStill) {
    InjectKey(Key::S, true);
    StepSeconds(0.3f);
    EXPECT_EQ(Pose(), "Walk");
    Service<Services::Abstraction::IUserInterfaceService>().SetDisableInput(true);
    // The key is still held, so only the lock can have stopped the leader, and it does so within
    // one frame.
    EXPECT_THAT(VelocityOfNextFrame(), IsNear(Vec3()));
    EXPECT_EQ(Pose(), "Idle");
}

TEST_F(LeaderTest, NoCourseTakesItOutOfTheHomeClearing) {
    // The three gates, then all round.
    std::vector<Vec3> goals{{0, 0, 40}, {28, 0, 21}, {-28, 0, 21}};
    // Twelve directions, 30 degrees apart, from 15 to 345, each with a goal 40 away.
    for (int i = 0; i < 12; ++i) goals.push_back(Math::Euler({0, 15 + i * 30, 0}) * Math::FORWARD * 40.0f);

    for (const Vec3& goal : goals) {
        Teleport(NestPosition());
        for (int frame = 0; frame < 7 * 60; ++frame) {
            // Aims anew in every frame, so that the leader goes on pushing towards the goal while
            // it slides along an obstacle.
            PushStick(goal - Leader().Position());
            StepFrames();
        }
        // The mask admits only the ground of the home area; walkable ground beyond a gate would
        // not pass.
        EXPECT_TRUE(Engine::NavMesh::SamplePosition(Leader().Position(), 0.6f, Engine::NavMesh::MaskOf("Area0")))
            << testing::PrintToString(Leader().Position());
    }
}

TEST_F(LeaderTest, ItBitesAtItsPaceAndDropsItsLoadForTheFight) {
    Load(2);
    const Vec3 ahead = Leader().Position() + Leader().GetTransform().Forward() * 0.9f;
    IEnemy& prey = PlaceSittingPrey(ahead, 10000);
    std::vector<double> bites;
    int targetChanges = 0;
    ListenToEvent(&Service<IEvent>(), EEventType::OnTargetEnemyChanged,
                  Bind(&Owner(), [&](Ref<IEnemy>) { ++targetChanges; }));
    // From here on every loss of health is the leader's own bite, which the exact comparison below
    // relies on.
    for (const auto& follower : Followers()) follower->TakeDamage(1e6f);

    // Each round starts from the health left by the bite before, so a round ends with the next
    // bite.
    for (float health = prey.CurrentHealth(); bites.size() < 3; health = prey.CurrentHealth()) {
        ASSERT_TRUE(StepUntil([&] { return prey.CurrentHealth() < health; }, 2));
        // A bite takes whole points, with the fraction of the damage cut off.
        EXPECT_EQ(health - prey.CurrentHealth(), std::trunc(Leader().SwarmData().SwarmDamage));
        bites.push_back(Time::Now());
    }
    // Only the gap between the second and third bites is measured, as the first ones may still
    // include the turn to the prey. At an attack speed of 2 it would be 0.63 seconds.
    EXPECT_NEAR(bites[2] - bites[1], 1.2667 / Leader().SwarmData().SwarmAttackSpeed, 0.04);
    // One change for the whole fight: the leader picks its target once and does not report it
    // again with each bite.
    EXPECT_EQ(targetChanges, 1);
    EXPECT_FALSE(Leader().IsCarry());
}

TEST_F(LeaderTest, ItTakesTheNearestItemsThatFitAndHeapsThemLowOnItsBack) {
    for (const auto& follower : Followers()) follower->TakeDamage(1e6f);
    Jaws().SetCarryValue(3);
    std::vector<Ref<Collectable>> items;
    for (const float offset : {0.4f, 0.1f, -0.3f, 0.2f})
        items.push_back(DropMeat(Leader().Position() + Math::RIGHT * offset));
    StepSeconds(0.5f);

    // The distances are 0.4, 0.1, 0.3 and 0.2. The three nearest are taken in the order 0.1, 0.2,
    // 0.3, and the item at 0.4 stays on the ground.
    ASSERT_THAT(Jaws().CarriedItems(), testing::ElementsAre(items[1], items[3], items[2]));
    EXPECT_GT(items[1]->GetTransform().Position().y, 0.5f);

    // A full load of sixteen lies apart, on the back, no taller than the leader's reach can see past.
    Load(16);
    StepSeconds(0.5f);
    const auto& load = Jaws().CarriedItems();
    const auto [lowest, highest] =
        std::ranges::minmax(load, {}, [](const auto& item) { return item->GetTransform().Position().y; });
    EXPECT_LT(highest->GetTransform().Position().y - lowest->GetTransform().Position().y, 0.3f);
    // Compares each pair once, 120 in all for sixteen items.
    for (std::size_t i = 0; i < load.size(); ++i) {
        for (std::size_t j = i + 1; j < load.size(); ++j) {
            EXPECT_GT(glm::distance(load[i]->GetTransform().Position(), load[j]->GetTransform().Position()), 0.05f)
                << i << " and " << j;
        }
    }

    RankUp(2);
    for (const auto& item : Jaws().CarriedItems()) {
        // The rise in rank gives the leader a new body, and the load has to move over to it; items
        // left on the old one would go away with that body.
        EXPECT_TRUE(item->GetTransform().IsChildOf(Leader().GetAntBody()->GetTransform()));
    }
}

TEST_F(LeaderTest, EveryItemIsCreditedOnceWhateverHappensDuringADelivery) {
    // Each case names a disturbance, what it does in the middle of a delivery, and how many items
    // must have been credited at the end.
    const struct {
        const char* name;
        std::function<void()> disturb;
        int items;
    } cases[] = {
        {"nothing", [] {}, 6},
        {"a drop", [&] { Jaws().Drop(); }, 6},
        {"a second entry", [&] { Jaws().DropToNest(Find<Managements::Gameplay::Swarm::Nest>()); }, 6},
        {"a new body", [&] { RankUp(2); }, 6},
        {"a pick-up", [&] { Jaws().SetCarryValue(7), DropMeat(Leader().Position()); }, 7},
        {"death", [&] { Leader().TakeDamage(1e6f); }, 6},
    };
    for (const auto& [name, disturb, items] : cases) {
        SCOPED_TRACE(name);
        // The leader and its account carry over from case to case, so only the difference counts.
        const int before = Credited();
        Teleport(MEADOW);
        Load(6);
        EnterNest();
        StepSeconds(0.5f);  // The first items are back in the pool by now.
        disturb();
        // Time for the rest of the delivery, and in the case of death for the return to the nest.
        StepSeconds(5);

        // Picks up whatever the disturbance left on the ground. The loop ends only when no meat is
        // lying about any more.
        while (const Ref<Transform> lying = Service<ILocationService>().GetNearestResource(EResource::Meat)) {
            Teleport(lying->Position());
            StepSeconds(0.1f);
        }
        // Going out and coming in again makes a new entry, which delivers what is still being
        // carried.
        for (const Vec3& place : {MEADOW, NestPosition()}) {
            Teleport(place);
            StepSeconds(6);
        }
        // An exact match catches both an item that was lost and one that was credited twice.
        EXPECT_EQ(Credited() - before, items);
        EXPECT_FALSE(Leader().IsCarry());
    }
}

TEST_F(LeaderTest, WhatItPicksUpInsideTheNestGoesIn) {
    Teleport(NestPosition());
    StepSeconds(0.5f);
    const int before = Credited();
    // The leader is already inside when it picks these up, so no entry into the nest can trigger
    // their delivery.
    Jaws().SetCarryValue(3);
    for (int i = 0; i < 3; ++i) DropMeat(Leader().Position());
    StepSeconds(4);
    EXPECT_EQ(Credited() - before, 3);
    EXPECT_FALSE(Leader().IsCarry());
}

TEST_F(LeaderTest, OnlyTheLeaderShowsThroughWhatHidesItAndItsOldBodyLeavesThatBehind) {
    const auto showsThrough = [](const Managements::Gameplay::Swarm::AntBody& body) {
        const auto renderers = body.GetSceneObject().GetComponentsInChildren<Engine::Renderer>();
        // A body without renderers must count as not showing through, since all_of is true for an
        // empty range.
        return !renderers.empty() && std::ranges::all_of(renderers, [](const auto& renderer) {
            return renderer->GetMaterial().GetColor(Engine::ShaderProperties::SEE_THROUGH_COLOR).a > 0;
        });
    };
    const auto anyFollowerShowsThrough = [&] {
        return std::ranges::any_of(Followers(),
                                   [&](const auto& follower) { return showsThrough(*follower->GetAntBody()); });
    };
    EXPECT_TRUE(showsThrough(*Leader().GetAntBody()));
    EXPECT_FALSE(anyFollowerShowsThrough());
    // The first body goes back to the pool, from which the followers that join now take theirs.
    RankUp(2);
    for (const auto& follower : Followers()) follower->TakeDamage(1e6f);
    // Longer than the thirteen seconds that a replacement takes, so new followers have joined by
    // now.
    StepSeconds(15);
    // Without followers the last check would pass with nothing to look at.
    ASSERT_FALSE(Followers().empty());
    EXPECT_TRUE(showsThrough(*Leader().GetAntBody()));
    EXPECT_FALSE(anyFollowerShowsThrough());
}

TEST_F(LeaderTest, ItStaysDeadThroughARankUpAndComesBackAtTheNestWithTheCameraGlidingAfterIt) {
    int deaths = 0;
    ListenToEvent(&Service<IEvent>(), EEventType::OnLeaderDie, Bind(&Owner(), [&] { ++deaths; }));
    const Transform& camera = Engine::Camera::Main()->GetTransform();
    Load(2);

    Leader().TakeDamage(1e6f);
    RankUp(3);
    // A second deadly hit on a dead leader must not count as another death; the total is checked
    // at the end.
    Leader().TakeDamage(1e6f);
    // The key is held during the whole wait, so staying in place shows that the dead leader
    // ignores input.
    InjectKey(Key::D, true);
    StepSeconds(3.8f);
    InjectKey(Key::D, false);
    EXPECT_TRUE(Leader().IsDead());
    EXPECT_EQ(Pose(), "Death");
    EXPECT_LT(DistanceXZ(Leader().Position(), MEADOW), 0.2f);
    EXPECT_LT(camera.Position().y, 6);

    float longestStep = 0;
    // The leader comes back at the nest during these five seconds. The longest way the camera
    // covers in one frame tells a glide from a jump: cutting straight to the nest would take far
    // more than 0.5.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        const Vec3 from = camera.Position();
        StepFrames();
        longestStep = std::max(longestStep, glm::distance(from, camera.Position()));
    }
    EXPECT_LT(longestStep, 0.5f);
    EXPECT_EQ(deaths, 1);
    EXPECT_LT(DistanceXZ(Leader().Position(), NestPosition()), 0.1f);
    // It returns with the full health of the rank that it gained while dead.
    EXPECT_EQ(Leader().GetComponent<NpcHealth>()->CurrentHealth(),
              Service<ISwarmService>().GetSwarmStat(ESwarmType::Leader).SwarmHealth);
    EXPECT_EQ(Pose(), "Idle");
    // The two items it held when it died are not lost.
    EXPECT_EQ(Credited(), 2);
}

TEST_F(LeaderTest, EveryHitFromHalfHealthDownVibratesAndAHitOfMoreThanATenthIsCritical) {
    RecordingBridge& phone = RecordingBridge::Install();
    phone.apiLevel = 25;  // The game made its vibrator on the desktop, which knows no vibration effects.
    int criticals = 0;
    ListenToEvent(&Service<IEvent>(), EEventType::OnPlayerCriticalHit, Bind(&Owner(), [&] { ++criticals; }));
    const NpcHealth& health = *Leader().GetComponent<NpcHealth>();
    const int full = health.MaxHealth();
    ASSERT_EQ(full % 20, 0) << "the cases below need whole twentieths";
    // Counts the vibrations since the last call, as taking the recorded calls also empties the
    // record.
    const auto buzzes = [&phone] {
        const std::vector<std::string> calls = phone.Take();
        return std::ranges::count_if(calls,
                                     [](const std::string& call) { return call.starts_with("Vibrator.vibrate"); });
    };
    // Throws away what was recorded before the first hit.
    buzzes();

    // Hits in twentieths of the full health, without a frame between them to regenerate.
    const struct {
        int twentieths;
        int healthAfter;
        bool vibrates;
        bool isCritical;
    } hits[] = {
        {2, 18, false, false},  // exactly a tenth is not critical
        {7, 11, false, true},   // more is
        {1, 10, true, false},   // at half
        {1, 9, true, false},    // below it
        {3, 6, true, true},     // both
    };
    for (const auto& [twentieths, healthAfter, vibrates, isCritical] : hits) {
        SCOPED_TRACE(testing::Message() << "down to " << healthAfter << "/20");
        const int before = criticals;
        // With a full health of 100, seven twentieths are 35 points, which take the leader from 90
        // to 55, or 11 twentieths.
        const int damage = full * twentieths / 20;  // Whole, as checked above.
        Leader().TakeDamage(static_cast<float>(damage));
        EXPECT_EQ(health.CurrentHealth(), full * healthAfter / 20);
        EXPECT_EQ(buzzes(), vibrates ? 1 : 0);
        EXPECT_EQ(criticals - before, isCritical ? 1 : 0);
    }
}

TEST_F(LeaderTest, AnEnemyInALockedAreaIsNeitherListedNorBitten) {
    // The test rests on this area being locked at the start.
    ASSERT_FALSE(Service<Services::Abstraction::IProgressService>().IsAreaUnlocked(EArea::Area1));
    for (const auto& follower : Followers()) follower->TakeDamage(1e6f);
    IEnemy& prey = PlaceSittingPrey(Leader().Position() + Leader().GetTransform().Forward() * 0.9f, 10000);
    auto& enemy = dynamic_cast<EnemyController&>(prey);
    // The locked area comes first, while the prey is unhurt; the same prey is then moved to the
    // open one, so nothing but the area differs.
    for (const auto& [area, isListed] : {std::pair(EArea::Area1, false), std::pair(EArea::Area0, true)}) {
        SCOPED_TRACE(static_cast<int>(area));
        enemy.SetArea(area);
        const int health = prey.CurrentHealth();
        StepSeconds(1.5f);
        EXPECT_EQ(Leader().Enemies().size(), isListed ? 1u : 0u);
        // Bitten if and only if listed: no loss of health in the first case, some in the second.
        EXPECT_EQ(prey.CurrentHealth() < health, isListed);
    }
}

TEST_F(LeaderTest, FullJawsBesideLootSayNoSpaceAtOnceAndThenEveryFiveSeconds) {
    // A follower would carry off the item that has to stay beside the full leader.
    for (const auto& follower : Followers()) follower->TakeDamage(1e6f);
    Load(2);
    EXPECT_EQ(ShownToast(), "");
    DropMeat(Leader().Position());
    std::vector<double> shown;
    const double start = Time::Now();
    // Eleven seconds have room for toasts at about 0, 5 and 10, and end before a fourth.
    for (std::string last; Time::Now() - start < 11;) {
        StepFrames();
        const std::string toast = ShownToast();
        // Counts a toast only in the frame in which it appears, so one that stays up for many
        // frames is counted once. It has to disappear in between to be counted again.
        if (toast == "NO SPACE" && last != toast) shown.push_back(Time::Now() - start);
        last = toast;
    }
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_LT(shown[0], 0.1);
    EXPECT_NEAR(shown[1] - shown[0], 5, 0.05);
    EXPECT_NEAR(shown[2] - shown[1], 5, 0.05);
    EXPECT_EQ(Leader().CarryCount(), 2);
}

}  // namespace
