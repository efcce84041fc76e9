#include "support/EngineTest.h"

namespace {

TEST(MathTest, AnglesAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_THAT(Math::Euler({0, 90, 0}) * Math::FORWARD, IsNear(Math::RIGHT));
    EXPECT_THAT(Math::Euler({90, 0, 0}) * Math::FORWARD, IsNear(-Math::UP));
    EXPECT_THAT(Math::Euler({90, 90, 90}) * Math::RIGHT, IsNear(Math::RIGHT));
    for (const Vec3& angles : {Vec3(20, -130, 75), Vec3(-60, 10, -170), Vec3(90, 40, 0)}) {
        EXPECT_THAT(Math::EulerAngles(Math::Euler(angles)), IsNear(angles, 0.05f));
    }
}

TEST(MathTest, LooksAlongAnyDirectionAndTurnsTheShortWay) {
    for (const Vec3& direction : {Vec3(1, 2, -3), Math::UP, -Math::FORWARD}) {
        EXPECT_THAT(Math::LookRotation(direction) * Math::FORWARD, IsNear(glm::normalize(direction)));
    }
    const Quat turned = Math::RotateTowards(Math::Euler({0, 170, 0}), Math::Euler({0, -150, 0}), 25);
    EXPECT_NEAR(Math::EulerAngles(turned).y, -165, 0.01);
}

TEST(RandomTest, ASeedFixesTheSequenceAndRangesLeaveOutTheirEnd) {
    Engine::RandomSequence first(7);
    Engine::RandomSequence again(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = first.Range(-1, 2);
        EXPECT_EQ(value, again.Range(-1, 2));
        seen.insert(value);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_NE(Engine::RandomSequence(7).Next(), Engine::RandomSequence(8).Next());
}

}  // namespace
