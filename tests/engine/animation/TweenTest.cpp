/*
 * Starts tweens on transforms, steps the clock and checks where the values stand midway and at the
 * end. The tests cover delays, time scale, sequences, loops, kills and the reuse of ended tweens.
 * Completions are counted through the callback from Count, so a test can tell a tween that ran out
 * from one that was killed.
 */
#include "engine/animation/Tween.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

namespace Tweens = Engine::Tweens;
using Engine::Ease;
using Engine::Sequence;
using Engine::Tween;

struct TweenTest : EngineTest {
    Action<> Count() {
        return {&ball, [this] { ++completions; }};
    }

    Transform& ball = SceneObject::Create("Ball").GetTransform();
    int completions = 0;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = Tweens::Move(ball, {12, 0, 0}, 1).SetDelay(0.5f).OnComplete(Count());
    StepSeconds(0.25f);
    ball.SetPosition({4, 0, 0});
    StepSeconds(0.75f);
    // The start was read at 0.5 seconds, when x was 4: 4 + 8 * 0.75 = 10. Read at creation it
    // would give 9.
    EXPECT_NEAR(ball.Position().x, 10, 1e-3) << "out-quad has gone three quarters of the way at half time";
    StepSeconds(0.5f);
    EXPECT_EQ(ball.Position().x, 12);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsPlaying());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeIsFrozen) {
    Time::SetTimeScale(0);
    Tweens::Move(ball, Vec3(1), 0.1f);
    Tweens::Scale(ball, Vec3(2), 0.1f).SetUnscaledTime();
    StepSeconds(1);
    EXPECT_EQ(ball.Position(), Vec3(0));
    EXPECT_EQ(ball.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, ASequenceAppendsJoinsWaitsAndStartsOver) {
    // One round takes 3 seconds: the first move from 0 to 1 with the scale joined at 0, a pause to
    // 2, the callback, and the second move to 3.
    Sequence(ball)
        .Append(Tweens::Move(ball, {4, 0, 0}, 1).SetEase(Ease::Linear))
        .Join(Tweens::Scale(ball, Vec3(3), 0.5f))
        .AppendInterval(1)
        .AppendCallback(Count())
        .Append(Tweens::Move(ball, {4, 4, 0}, 1).SetEase(Ease::Linear))
        .SetLoops(Tween::FOREVER);
    StepSeconds(0.5f);
    EXPECT_THAT(ball.LocalScale(), IsNear(Vec3(3)));
    StepSeconds(2);
    EXPECT_THAT(ball.Position(), IsNear(Vec3(4, 2, 0)));
    StepSeconds(0.75f);
    // 3.25 seconds is 0.25 into the second round, which starts again from x 0; the next callback
    // is due at 5.
    EXPECT_THAT(ball.Position(), IsNear(Vec3(1, 0, 0)));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AYoyoComesBack) {
    Tweens::Move(ball, {4, 0, 0}, 1).SetEase(Ease::Linear).SetLoops(2, Engine::LoopType::Yoyo).OnComplete(Count());
    StepSeconds(1.25f);
    // A quarter of the way back from 4.
    EXPECT_NEAR(ball.Position().x, 3, 1e-3);
    StepSeconds(1);
    EXPECT_EQ(ball.Position().x, 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AJumpArcsAndAPunchReturns) {
    Tweens::Jump(ball, {2, 0, 0}, 1, 1, 1);
    Tweens::PunchScale(ball, Vec3(0.2f), 1, 1, 2);
    StepSeconds(0.5f);
    EXPECT_THAT(ball.Position(), IsNear(Vec3(1, 1, 0)));
    // Halfway the punch stands at its full 0.2 on top of 1, and it is gone at the end.
    EXPECT_THAT(ball.LocalScale(), IsNear(Vec3(1.2f)));
    StepSeconds(0.5f);
    EXPECT_EQ(ball.Position(), Vec3(2, 0, 0));
    EXPECT_EQ(ball.LocalScale(), Vec3(1));
}

TEST_F(TweenTest, KilledByTargetByIdOrByDestructionItNeverCompletes) {
    Transform& other = SceneObject::Create("Other").GetTransform();
    Transform& doomed = SceneObject::Create("Doomed").GetTransform();
    Tweens::Move(ball, Vec3(1), 1).OnComplete(Count());
    Tweens::Move(other, Vec3(1), 1).SetId("drift").OnComplete(Count());
    Tweens::Move(doomed, Vec3(1), 1).OnComplete(Count());
    // Belongs to other but also drives doomed: losing that part must not stop the scale of other,
    // and the kill by id doesn't touch this sequence.
    Sequence(other).Append(Tweens::Scale(doomed, Vec3(2), 1)).Join(Tweens::Scale(other, Vec3(2), 1));
    StepSeconds(0.5f);

    Tweens::Kill(ball);
    Tweens::KillById("drift");
    Destroy(doomed.GetSceneObject());
    StepSeconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(other.LocalScale(), Vec3(2));
    EXPECT_EQ(Tweens::Count(), 0U);
}

TEST_F(TweenTest, AnEndedTweenIsMadeAnewWithoutAllocatingAndItsOldHandleReachesNothing) {
    const Tween first = Tweens::Move(ball, Vec3(1), 0.1f);
    Tweens::PunchScale(ball, Vec3(0.5f), 0.1f);
    StepSeconds(0.5f);

    const AllocationCounter allocations;
    const Tween second = Tweens::Move(ball, Vec3(3), 0.1f);
    Tweens::PunchScale(ball, Vec3(0.5f), 0.1f);
    EXPECT_EQ(allocations.Count(), 0U);

    // The handle's tween has ended. Killing through it must not hit second, even where that one
    // took over its storage.
    first.Kill();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    StepSeconds(0.5f);
    EXPECT_EQ(ball.Position(), Vec3(3));
    EXPECT_EQ(ball.LocalScale(), Vec3(1));
}

}  // namespace
