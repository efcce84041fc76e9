/*
 * Checks the rotation helpers, the random sequence and the damped movement against results that
 * can be worked out by hand. Rotations are mostly judged by where they take an axis, since that
 * shows handedness and order. SmoothDamp is stepped in a loop because it carries its velocity from
 * call to call.
 */
#include <limits>

#include "support/EngineTest.h"

namespace {

TEST(MathTest, AnglesAreLeftHandedAndAppliedZThenXThenY) {
    EXPECT_THAT(Math::Euler({0, 90, 0}) * Math::FORWARD, IsNear(Math::RIGHT));
    EXPECT_THAT(Math::Euler({90, 0, 0}) * Math::FORWARD, IsNear(-Math::UP));
    // Z turns right to up, X turns up to forward, and Y turns forward back to right. Another order
    // would end elsewhere.
    EXPECT_THAT(Math::Euler({90, 90, 90}) * Math::RIGHT, IsNear(Math::RIGHT));
    // In the last case, with a pitch of 90, yaw and roll turn about the same axis, so many triples
    // describe it; the one with roll 0 is expected.
    for (const Vec3& angles : {Vec3(20, -130, 75), Vec3(-60, 10, -170), Vec3(90, 40, 0)}) {
        EXPECT_THAT(Math::EulerAngles(Math::Euler(angles)), IsNear(angles, 0.05f));
    }
}

TEST(MathTest, LooksAlongAnyDirectionAndTurnsTheShortWay) {
    for (const Vec3& direction : {Vec3(1, 2, -3), Math::UP, -Math::FORWARD}) {
        EXPECT_THAT(Math::LookRotation(direction) * Math::FORWARD, IsNear(glm::normalize(direction)));
    }
    // From 170 to -150 is 40 degrees across 180. 25 of them lead to 195, which reads as -165; the
    // long way would give 145.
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

TEST(MathTest, SmoothDampSettlesOnTheTargetWithoutOvershootingWhateverTheFrameLength) {
    for (const float step : {1.0f / 60, 0.1f, 1.0f / 3}) {
        Vec3 position(0);
        Vec3 velocity(0);
        const Vec3 target(10, 0, -4);
        float closest = glm::distance(position, target);
        for (float time = 0; time < 3; time += step) {
            position = Math::SmoothDamp(position, target, velocity, 0.3f, std::numeric_limits<float>::infinity(), step);
            const float distance = glm::distance(position, target);
            EXPECT_LE(distance, closest + 1e-5f) << "step " << step;
            // The dot product turns negative once the position crosses the plane through the
            // target, which distance alone would not reveal.
            EXPECT_GE(glm::dot(target - position, target), -1e-4f) << "it went past the target";
            closest = distance;
        }
        EXPECT_THAT(position, IsNear(target, 0.01f));
    }
    // A speed limit holds it back.
    Vec3 velocity(0);
    const Vec3 moved = Math::SmoothDamp(Vec3(0), Vec3(100, 0, 0), velocity, 0.5f, 2, 0.25f);
    // At most 2 units a second for 0.25 seconds gives 0.5, however far the target is.
    EXPECT_LE(moved.x, 2 * 0.25f + 1e-4f);
    EXPECT_GT(moved.x, 0);
}
