/*
 * Checks routines and tasks that wait across frames, and the frame loop that resumes them. Actor
 * supplies the coroutines and logs its progress in steps, so a test starts one, advances a known
 * number of frames and compares the log. Tasks do part of their work on worker threads and come
 * back to the main thread, and both kinds are expected to end with the component they belong to.
 */
#include <thread>

#include "engine/core/Jobs.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

using Engine::Jobs;
using Engine::Phase;
using testing::ElementsAre;

struct Actor final : Component {
    Routine Outer() {
        steps.emplace_back("outer");
        co_await Inner();
        steps.emplace_back("back");
        co_await Engine::WaitForEndOfFrame();
        steps.emplace_back("end of frame");
    }

    // The step is logged before onInner runs, so a callback that throws or deactivates the actor
    // still leaves "inner" in the log.
    Routine Inner() {
        co_await Engine::WaitForSeconds(0.5f);
        steps.emplace_back("inner");
        if (onInner) onInner();
    }

    // The counter is shared and passed by value, so the coroutine holds it itself and the count
    // can be read after the actor is gone.
    Task<int> Compute(std::shared_ptr<int> calls) {
        const std::thread::id main = std::this_thread::get_id();
        const Task<bool> work = Jobs::Run([main] { return std::this_thread::get_id() != main; });
        const bool ranElsewhere = co_await work;
        ++*calls;
        // Gives 42 only if the job ran off the main thread and the code after the await is back on
        // it; either failure gives 0.
        co_return ranElsewhere&& std::this_thread::get_id() == main ? 42 : 0;
    }

    std::vector<std::string> steps;
    std::function<void()> onInner;
};

struct RoutineTest : EngineTest {
    Ref<Actor> actor = SceneObject::Create("Actor").AddComponent<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitAndGoesOnAsTheNestedOneEnds) {
    actor->StartRoutine(actor->Outer());
    // At 60 frames per second half a second is 30 frames. After 29 Inner still waits; the next
    // frame finishes it, resumes Outer and also reaches the end-of-frame wait.
    StepFrames(29);
    EXPECT_THAT(actor->steps, ElementsAre("outer"));
    StepFrames();
    EXPECT_THAT(actor->steps, ElementsAre("outer", "inner", "back", "end of frame"));
}

TEST_F(RoutineTest, DeactivatingItsHostStopsItEvenFromInside) {
    actor->onInner = [this] { actor->GetSceneObject().SetActive(false); };
    actor->StartRoutine(actor->Outer());
    StepSeconds(1);
    // Activating the host again must not revive the stopped routine, so "back" does not follow.
    actor->GetSceneObject().SetActive(true);
    StepSeconds(1);
    EXPECT_THAT(actor->steps, ElementsAre("outer", "inner"));
}

TEST_F(RoutineTest, DiesWithItsOwnerOnAnotherHost) {
    int calls = 0;
    actor->onInner = [&] { ++calls; };
    // The routine runs on Host but uses the actor's members. Destroying the actor has to end it,
    // or onInner would be called on a dead object.
    SceneObject::Create("Host").AddComponent<Actor>().StartRoutine(actor->Outer());
    Destroy(actor->GetSceneObject());
    StepSeconds(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoutineTest, AnExceptionEndsItAndIsLogged) {
    actor->onInner = [] { throw std::runtime_error("tripped"); };
    actor->StartRoutine(actor->Outer());
    StepSeconds(1);
    // The exception leaves Inner and ends Outer as well, so "back" is missing.
    EXPECT_THAT(actor->steps, ElementsAre("outer", "inner"));
    EXPECT_THAT(TakeErrors(), ElementsAre("tripped"));
}

TEST_F(RoutineTest, OneStartedAfterAnotherHasEndedAllocatesNothing) {
    // The first run goes to its end before counting starts, so that the second can reuse what it
    // left behind.
    actor->StartRoutine(actor->Inner());
    StepSeconds(1);

    const AllocationCounter allocations;
    actor->StartRoutine(actor->Inner());
    EXPECT_EQ(allocations.Count(), 0U);
    StepSeconds(1);
    EXPECT_THAT(actor->steps, ElementsAre("inner", "inner"));
}

using TaskTest = RoutineTest;

TEST_F(TaskTest, WorksOnAWorkerAndResumesOnTheMainThreadInTheNextFrame) {
    const Task<int> task = actor->Compute(std::make_shared<int>());
    // Even if the worker is already done, the task completes only when a frame resumes it on the
    // main thread.
    EXPECT_FALSE(task.IsCompleted());
    StepFrames();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 42);
}

TEST_F(TaskTest, IsCancelledWithItsOwner) {
    const auto calls = std::make_shared<int>();
    auto owner = std::make_unique<Actor>();
    const Task<int> task = owner->Compute(calls);
    // The owner goes while the job is in flight. The code after the await must not run, so the
    // counter stays 0 and asking for the result throws.
    owner.reset();
    StepFrames();
    EXPECT_THROW(task.Result(), Engine::TaskCancelledError);
    EXPECT_EQ(*calls, 0);
}

TEST_F(TaskTest, AFailedJobFailsTheWholeLoopOnceTheRestHaveRun) {
    std::atomic<int> ran = 0;
    Engine::Forget(Jobs::ParallelFor(20, [&](std::size_t index) {
        // Counted before the throw, and atomic because the jobs may run on several threads at
        // once. The failing index is thus among the 20.
        ++ran;
        if (index == 3) throw std::runtime_error("job 3");
    }));
    StepFrames(2);
    EXPECT_EQ(ran, 20);
    EXPECT_THAT(TakeErrors(), ElementsAre("job 3"));
}

using ApplicationTest = RoutineTest;

TEST_F(ApplicationTest, FixedStepsFollowScaledTimeAndALongFrameIsCapped) {
    int steps = 0;
    App().Schedule(Phase::Physics, {actor.Get(), [&] { steps += Time::DeltaTime() == Time::FIXED_STEP ? 1 : 0; }});
    Time::SetTimeScale(2);
    App().Step(5);
    // The 5 s frame is cut to a third of a second, as the 4 / 3 below shows once the later second
    // is taken off. Time scale 2 makes that two thirds of a second of game time, which holds 33
    // whole fixed steps.
    EXPECT_EQ(steps, 33);
    Time::SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(steps, 33);
    // The unscaled clock went on while the scale was 0.
    EXPECT_NEAR(Time::UnscaledNow(), 4.0 / 3, 1e-5);
}

TEST_F(ApplicationTest, TheRealClockKeepsToItsRateAndQuitsOnceWithTheRequestedStatus) {
    int quits = 0;
    App().TargetFrameRate = 100;
    App().Quitting.Add({actor.Get(), [&] { ++quits; }});
    App().Schedule(Phase::Update, {actor.Get(), [&] {
                                       if (Time::Frame() == 11) App().RequestQuit(3);
                                   }});
    EXPECT_EQ(App().Run(), 3);
    // Run has already quit, so this second call must not raise Quitting again.
    App().Quit();
    EXPECT_EQ(quits, 1);
    // Frame 11 comes about ten intervals of 10 ms after the first, near 0.1 s; the bound leaves
    // some slack.
    EXPECT_GT(Time::UnscaledNow(), 0.09);
}

}  // namespace
