/*
 * Drives the task system frame by frame and compares the order and number of callbacks with what
 * is expected. Most tests register actions from Note, which append a letter to ran, and Frame
 * empties ran, steps the application once and returns the letters of that frame. Later tests count
 * calls on components and plain objects instead, to check which callbacks survive when their
 * target is destroyed, is seen through a base class, or has its address taken by a new object. The
 * update, fixed and late lists run only after EnableUpdate, while timers run without it.
 */
#include "engine/animation/Tween.h"
#include "frame/Prelude.h"
#include "frame/events/EventSystem.h"
#include "frame/tasks/TaskSystem.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"
#include "support/SameAddress.h"

namespace {

using Korvane::TaskDomain::Core::TaskSystem;

struct TaskSystemTest : EngineTest {
    Action<> Note(
        char letter, std::function<void()> then = [] {}) {
        // The letter and the follow-up are copied into the action, but whatever the follow-up
        // captured by reference must still exist when the action runs.
        return {&tasks, [=, this] {
                    ran += letter;
                    then();
                }};
    }

    std::string Frame(float seconds = 0.02f) {
        ran.clear();
        App().Step(seconds);
        return ran;
    }

    TaskSystem& tasks = SceneObject::Create("TaskSystem").AddComponent<TaskSystem>();
    std::string ran;
};

TEST_F(TaskSystemTest, TimersRunFromTheStartAndTheListsOnceEnabledEachInItsPhase) {
    tasks.RegisterLateUpdateTask(Note('L'));
    tasks.RegisterUpdateTask(Note('U'));
    tasks.RegisterFixedUpdateTask(Note('F'));
    tasks.StartLoopTimerTask(Note('T'), 0);
    EXPECT_EQ(Frame(), "T");
    tasks.EnableUpdate();
    tasks.DoNextFrame(Note('R'));
    // The letters give the order within a frame: fixed update, update list, timers, next-frame
    // tasks, late update. Registration went nearly the other way round, so it does not decide the
    // order.
    EXPECT_EQ(Frame(), "FUTRL");
}

TEST_F(TaskSystemTest, ARemovalDuringThePassMovesTheLastEntry) {
    const struct {
        int removed;
        std::string thisPass;
        std::string nextPass;
    } cases[] = {{0, "ABCD", "DBC"}, {2, "ABDD", "ABD"}, {3, "ABC", "ABC"}};
    tasks.EnableUpdate();
    for (const auto& test : cases) {
        std::vector<Action<>> all;
        // The callback reads all by reference, because the vector is still being filled when the
        // action is made. If A survives, it asks again in the second frame to remove an action
        // already gone, which must change nothing.
        all = {Note('A', [&] { tasks.UnRegisterUpdateTask(all[test.removed]); }), Note('B'), Note('C'), Note('D')};
        for (const Action<>& action : all) tasks.RegisterUpdateTask(action);
        EXPECT_EQ(Frame(), test.thisPass);
        EXPECT_EQ(Frame(), test.nextPass);
        for (const Action<>& action : all) tasks.UnRegisterUpdateTask(action);
    }
}

TEST_F(TaskSystemTest, OnlyThePhysicsListRunsANewCallbackInTheSamePass) {
    tasks.EnableUpdate();
    tasks.RegisterFixedUpdateTask(Note('F', [&] { tasks.RegisterFixedUpdateTask(Note('f')); }));
    tasks.RegisterUpdateTask(Note('U', [&] {
        // Forty additions during the pass must neither run in it nor disturb it, whereas the f
        // added to the fixed list runs at once.
        for (int i = 0; i < 40; ++i) tasks.RegisterUpdateTask(Note('u'));
    }));
    EXPECT_EQ(Frame(), "FfU");
}

TEST_F(TaskSystemTest, ADelayRunsOnScaledTimeNeverInsideTheCallAndCanBeStopped) {
    tasks.StartDelayTask(0, Note('0'));
    tasks.StartDelayTask(0.5f, Note('A'));
    tasks.StopRoutineTask(tasks.StartDelayTask(0.1f, Note('X')));
    // This has to be checked before Frame, which clears ran and would hide a callback that ran
    // inside StartDelayTask.
    EXPECT_EQ(ran, "");
    EXPECT_EQ(Frame(0.25f), "0");
    // At time scale zero the frame adds nothing to the delay. A has 0.25 s behind it before the
    // freeze and reaches its 0.5 s only with the next 0.25 s.
    Time::SetTimeScale(0);
    EXPECT_EQ(Frame(0.25f), "");
    Time::SetTimeScale(1);
    EXPECT_EQ(Frame(0.25f), "A");

    tasks.DoNextFrame(Note('X'));
    tasks.StopAllTasks();
    EXPECT_EQ(Frame(), "");
}

TEST_F(TaskSystemTest, BridgesATaskToARoutineAndBack) {
    const Engine::TaskSource<int> source;
    const Task<bool> done = tasks.RoutineToTaskAsync(tasks.TaskToRoutineAsync(source.GetTask()));
    StepFrames(3);
    EXPECT_FALSE(done.IsCompleted());
    source.SetException(std::make_exception_ptr(std::runtime_error("not read")));
    StepFrames();
    ASSERT_TRUE(done.IsCompleted());
    // The routine in between ends when the source fails, and the outer task reports completion
    // with true; the exception is not passed on.
    EXPECT_TRUE(done.Result());
}

TEST_F(TaskSystemTest, ALoopTimerCarriesItsSurplusAndFiresOnceAFrame) {
    const Action<> tick = Note('T');
    tasks.StartLoopTimerTask(tick, 1);
    // Starting the same action again changes nothing: with an interval of 0.1 the first frame of
    // 0.4 s would already fire.
    tasks.StartLoopTimerTask(tick, 0.1f);
    for (const float seconds : {0.4f, 0.4f, 0.4f, 0.4f, 0.4f, 3.5f, 0.0f, 0.0f, 0.0f}) {
        tasks.SimulateUpdateFrame(seconds);
        ran += '.';
    }
    // Elapsed time reaches 1.2 in the third frame, fires and keeps 0.2, then reaches 1.0 in the
    // fifth. The frame of 3.5 s fires once and leaves 2.5, so the next two empty frames fire as
    // well and the last, with 0.5 left, does not.
    EXPECT_EQ(ran, "..T..T.T.T.T..");
}

TEST_F(TaskSystemTest, ARepeatTimerFiresItsCountHoweverLargeAndStaysUntilStopped) {
    const Action<> tick = Note('T');
    tasks.StartRepeatTimerTask(tick, 1, 40000);
    // Ten steps beyond the count show that the timer stops firing, though its entry remains until
    // it is stopped.
    for (int i = 0; i < 40010; ++i) tasks.SimulateUpdateFrame(1);
    EXPECT_EQ(ran.size(), 40000U);
    EXPECT_TRUE(tasks.StopRepeatTimerTask(tick));
    EXPECT_FALSE(tasks.StopRepeatTimerTask(tick));
}

TEST_F(TaskSystemTest, StoppingTimersEvenFromInsideLeavesTheOthersRunningAndStoppable) {
    std::vector<Action<>> all;
    const auto stopEnds = [&] { EXPECT_TRUE(tasks.StopLoopTimerTask(all[0]) && tasks.StopLoopTimerTask(all[3])); };
    all = {Note('A', stopEnds), Note('B'), Note('C'), Note('D')};
    for (const Action<>& action : all) tasks.StartLoopTimerTask(action, 0);
    EXPECT_EQ(Frame(), "ABC");
    // Removing A moves D to the front, and removing D then moves C there, which leaves C before B.
    EXPECT_EQ(Frame(), "CB");
    EXPECT_TRUE(tasks.StopLoopTimerTask(all[2]));
    EXPECT_EQ(Frame(), "B");
}

TEST_F(TaskSystemTest, ATimerThatRestartsItselfFiresOnceAFrameWhileANewOneStartsAtOnce) {
    const Action<> fresh = Note('N');
    Action<> restart;
    restart = Note('R', [&] {
        tasks.StopLoopTimerTask(restart);
        // The size check bounds the test: a restarted timer that fired again in the same frame
        // would stop after five letters instead of looping forever.
        if (ran.size() < 5) tasks.StartLoopTimerTask(restart, 0.01f);
        if (!tasks.IsLoopTimerTaskExist(fresh)) tasks.StartLoopTimerTask(fresh, 0);
    });
    tasks.StartLoopTimerTask(restart, 0.01f);
    EXPECT_EQ(Frame(), "RN");
    EXPECT_EQ(Frame(), "NR");
}

struct Moth final : Component {
    void Flutter() { ++flutters; }
    // Static, so that the count can still be read after the component is destroyed.
    static inline int flutters = 0;
};

TEST_F(TaskSystemTest, NothingThatADestroyedObjectLeftPendingIsCalled) {
    Korvane::EventDomain::Core::EventSystem bus;
    Moth& moth = SceneObject::Create("Moth").AddComponent<Moth>();
    const Action<> flutter(&moth, &Moth::Flutter);
    ListenToEvent(&bus, EEventType::OnMerge, flutter);
    tasks.RegisterUpdateTask(flutter);
    tasks.RegisterFixedUpdateTask(flutter);
    tasks.StartDelayTask(0.5f, flutter);
    tasks.StartRepeatTimerTask(flutter, 0.5f, 3);
    Engine::Tweens::Move(moth.GetTransform(), Vec3(1), 0.5f).OnComplete(flutter);

    Moth::flutters = 0;
    Destroy(moth.GetSceneObject());
    StepFrames();
    tasks.EnableUpdate();
    // Two seconds exceed each pending time: 0.5 s for the delay and the tween, and 1.5 s for three
    // repeats.
    StepSeconds(2);
    BroadcastEvent(&bus, EEventType::OnMerge);
    EXPECT_EQ(Moth::flutters, 0);
    EXPECT_FALSE(tasks.IsRepeatTimerTaskExist(flutter));
    EXPECT_EQ(tasks.RegisterUpdateTask(Note('U')), 0) << "the dead callback has given up its slot";
}

/// Not an `Object`, and one base among others of the component that mixes it in.
struct Listener {
    void Hear() { ++heard; }
    Action<> AsListener() { return {this, &Listener::Hear}; }
    int heard = 0;
};

struct Cricket final : Component, Listener {
    // Here this is a Cricket pointer, while AsListener passes a Listener pointer to the same
    // object. The two actions must count as equal although the pointers have different types and
    // may differ in address.
    Action<> AsCricket() { return {this, &Listener::Hear}; }
};

TEST_F(TaskSystemTest, ACallbackMadeInsideADerivedClassIsTakenBackByItsBaseFromEveryList) {
    Korvane::EventDomain::Core::EventSystem bus;
    Cricket& cricket = SceneObject::Create("Cricket").AddComponent<Cricket>();
    ListenToEvent(&bus, EEventType::OnMerge, cricket.AsCricket());
    tasks.RegisterUpdateTask(cricket.AsCricket());
    tasks.RegisterFixedUpdateTask(cricket.AsCricket());
    tasks.RegisterLateUpdateTask(cricket.AsCricket());
    tasks.StartLoopTimerTask(cricket.AsCricket(), 0);
    tasks.StartRepeatTimerTask(cricket.AsCricket(), 0, 100);

    EXPECT_TRUE(tasks.IsLoopTimerTaskExist(cricket.AsListener()));
    RemoveEventListener(&bus, EEventType::OnMerge, cricket.AsListener());
    tasks.UnRegisterUpdateTask(cricket.AsListener());
    tasks.UnRegisterFixedUpdateTask(cricket.AsListener());
    tasks.UnRegisterLateUpdateTask(cricket.AsListener());
    EXPECT_TRUE(tasks.StopLoopTimerTask(cricket.AsListener()));
    EXPECT_TRUE(tasks.StopRepeatTimerTask(cricket.AsListener()));

    tasks.EnableUpdate();
    StepSeconds(1);
    BroadcastEvent(&bus, EEventType::OnMerge);
    // A removal that failed to match in any of the lists or timers, or on the bus, would have
    // raised this count.
    EXPECT_EQ(cricket.heard, 0);
}

/// An `Object` but not a component, so that a new one can be made where a dead one was.
struct Weevil final : Object, Listener {
    Action<> AsWeevil() { return {this, &Listener::Hear}; }
};

TEST_F(TaskSystemTest, AnObjectMadeAtADeadOnesAddressKeepsItsOwnTimersAndRegistrations) {
    Korvane::EventDomain::Core::EventSystem bus;
    for (const bool isSeenAsObject : {true, false}) {
        SameAddress<Weevil> place;
        Weevil& dead = place.Make();
        const Weevil* const deadAddress = &dead;
        const Action<> pending = dead.AsWeevil();
        ListenToEvent(&bus, EEventType::OnMerge, pending);
        tasks.RegisterUpdateTask(pending);
        tasks.RegisterFixedUpdateTask(pending);
        tasks.RegisterLateUpdateTask(pending);
        tasks.StartLoopTimerTask(pending, 0);
        tasks.StartRepeatTimerTask(pending, 0, 100);

        Weevil& weevil = place.Make();
        // Without the same address the rest would prove nothing, since the old and new actions
        // would differ anyway.
        ASSERT_EQ(&weevil, deadAddress);
        // The second round makes the live action through the base that is not an Object, so
        // liveness has to be told apart there too.
        const Action<> live = isSeenAsObject ? weevil.AsWeevil() : weevil.AsListener();
        tasks.StartLoopTimerTask(live, 0);
        tasks.StartRepeatTimerTask(live, 0, 2);
        EXPECT_TRUE(tasks.IsLoopTimerTaskExist(live)) << isSeenAsObject;
        EXPECT_TRUE(tasks.IsRepeatTimerTaskExist(live)) << isSeenAsObject;
        ListenToEvent(&bus, EEventType::OnMerge, live);
        tasks.RegisterUpdateTask(live);
        tasks.RegisterFixedUpdateTask(live);
        tasks.RegisterLateUpdateTask(live);
        RemoveEventListener(&bus, EEventType::OnMerge, live);
        tasks.UnRegisterUpdateTask(live);
        tasks.UnRegisterFixedUpdateTask(live);
        tasks.UnRegisterLateUpdateTask(live);

        tasks.EnableUpdate();
        StepFrames(6);
        BroadcastEvent(&bus, EEventType::OnMerge);
        // Six frames of the loop timer and two repeats give 8. Calls from the dead object's timers
        // or registrations landing on the new one would add to that.
        EXPECT_EQ(weevil.heard, 6 + 2) << isSeenAsObject << ": each frame's loop timer and the two repeats, alone";
        EXPECT_TRUE(tasks.StopLoopTimerTask(weevil.AsWeevil())) << isSeenAsObject;
        EXPECT_TRUE(tasks.StopRepeatTimerTask(weevil.AsListener())) << isSeenAsObject;
        tasks.DisableUpdate();
    }
}

TEST_F(TaskSystemTest, AFrameOfCallbacksTimersAndWaitingDelaysAllocatesNothing) {
    const Action<> flutter(&SceneObject::Create("Moth").AddComponent<Moth>(), &Moth::Flutter);
    tasks.EnableUpdate();
    tasks.RegisterUpdateTask(flutter);
    tasks.RegisterFixedUpdateTask(flutter);
    tasks.RegisterLateUpdateTask(flutter);
    tasks.StartLoopTimerTask(flutter, 0.1f);
    tasks.StartDelayTask(100, flutter);
    // One frame runs before counting starts, so that first-time allocations are left out.
    StepFrames();

    Moth::flutters = 0;
    const AllocationCounter allocations;
    StepSeconds(1);
    EXPECT_EQ(allocations.Count(), 0U);
    // One second holds 60 updates, 50 fixed steps of 0.02 s, 60 late updates and 10 loop ticks,
    // 180 in all; the long delay is still waiting.
    EXPECT_NEAR(Moth::flutters, 60 + 50 + 60 + 10, 1);
}

}  // namespace
