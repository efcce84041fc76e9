/*
 * Drives a state machine with states and transitions that write down each call they get, then
 * compares those lines with the expected order. The fixture's states and transitions share one
 * journal, which a test empties before the step it wants to examine. The first tests pin down the
 * order of a plain change; later ones hook callbacks that remove states, force changes or clear
 * the machine while it is in the middle of a tick. The last ones cover random changes, delays and
 * subscribing from other threads.
 */
#include <atomic>
#include <map>
#include <random>
#include <thread>

#include "gameplay/statemachine/BaseState.h"
#include "gameplay/statemachine/StateMachineSystem.h"
#include "gameplay/statemachine/Transitions.h"
#include "support/EngineTest.h"

namespace {

using namespace Systems::StateMachine::Abstraction;
using namespace Systems::StateMachine::Core;
using testing::ElementsAre;
using testing::IsEmpty;

struct Journal final : IStateMachineShare {
    // Hands over the lines and leaves the journal empty, so an expectation sees just what happened
    // since the previous call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

std::string NameOf(const IState* state) { return state != nullptr ? std::string(state->Id()) : "nothing"; }

struct NotingState final : BaseState {
    NotingState(std::string id, Journal& journal) : BaseState(std::move(id), journal), journal(journal) {}

    void OnEnterState(IState* past) override {
        journal.lines.push_back("enter " + NameOf(this) + " from " + NameOf(past));
    }
    void OnExitState(IState* next) override { journal.lines.push_back("exit " + NameOf(this) + " to " + NameOf(next)); }
    // The callback runs before the line is written, so whatever it causes is noted ahead of
    // "update". The line also reads this state after the callback, which needs the state to
    // outlive its own removal.
    void OnStateUpdate() override {
        if (onUpdate) onUpdate();
        journal.lines.push_back("update " + NameOf(this));
    }

    Journal& journal;
    std::function<void()> onUpdate;
};

struct NotingTransition final : BaseTransition {
    NotingTransition(StatePtr target, Journal& journal, bool holds)
        : BaseTransition(std::move(target), journal), journal(journal), holds(holds) {}

    // Here the line comes first, so anything the callback triggers shows up after "arm"; disarming
    // works the same way.
    void OnTransitionActivate() override {
        journal.lines.push_back("arm " + NameOf(TargetState().get()));
        if (onArm) onArm();
    }
    void OnTransitionDeactivate() override {
        journal.lines.push_back("disarm " + NameOf(TargetState().get()));
        if (onDisarm) onDisarm();
    }
    // Being tried leaves no line in the journal; a test that wants to see it records it in the
    // callback. The answer is read after the callback, so the transition must still exist by then.
    bool TransitionUpdate() override {
        if (onUpdate) onUpdate();
        return holds;
    }

    Journal& journal;
    bool holds;
    std::function<void()> onUpdate;
    std::function<void()> onArm;
    std::function<void()> onDisarm;
};

class StateMachineTest : public EngineTest {
protected:
    std::shared_ptr<NotingTransition> To(StatePtr target, bool holds = true) {
        return std::make_shared<NotingTransition>(std::move(target), journal, holds);
    }

    // Declared first, so it is destroyed last: the states, and the transitions the machine holds,
    // keep references to it.
    Journal journal;
    std::shared_ptr<NotingState> a = std::make_shared<NotingState>("a", journal);
    std::shared_ptr<NotingState> b = std::make_shared<NotingState>("b", journal);
    std::shared_ptr<NotingState> c = std::make_shared<NotingState>("c", journal);
    StateMachineSystem machine;
};

TEST_F(StateMachineTest, ATickFollowsOnlyTheFirstTransitionThatHoldsAndHasATarget) {
    machine.OnStateChanged().Add(
        {&journal, [&](IState* from, IState* to) { journal.lines.push_back(NameOf(from) + " > " + NameOf(to)); }});
    // The first state added is entered at once: its transitions are armed, then it is entered,
    // then listeners are told. Those of b and c are not armed, since neither state is current.
    machine.AddState(a, {To(nullptr), To(b), To(c)});
    machine.AddState(b, {To(c)});
    machine.AddState(c, {});
    EXPECT_THAT(journal.Take(), ElementsAre("arm nothing", "arm b", "arm c", "enter a from nothing", "nothing > a"));

    machine.UpdateMachine();
    // All three transitions hold, but the first has no target and is passed over, and the one to c
    // comes after the one to b. The old transitions are disarmed and the new ones armed before the
    // exit and the entry, and listeners hear last.
    EXPECT_THAT(journal.Take(), ElementsAre("update a", "disarm nothing", "disarm b", "disarm c", "arm c",
                                            "exit a to b", "enter b from a", "a > b"));
}

TEST_F(StateMachineTest, ForcingReentersTheCurrentStateAndIgnoresAnUnknownOne) {
    machine.AddState(a, {To(b, false)});
    journal.Take();
    machine.ForceChangeState("nowhere");
    EXPECT_THAT(journal.Take(), IsEmpty());
    // A change from a state to itself is a full one: its transitions are disarmed and armed again,
    // which is what restarts a delay.
    machine.ForceChangeState("a");
    EXPECT_THAT(journal.Take(), ElementsAre("disarm b", "arm b", "exit a to a", "enter a from a"));
}

TEST_F(StateMachineTest, RemovingAStateRemovesTheWaysToItAndMovesTheMachineOn) {
    machine.AddState(b, {});
    machine.AddState(a, {To(b), To(b), To(c, false)});
    // Being the target of a transition does not make c a state of the machine, so there is nothing
    // to remove. Removing b, which is current, takes both transitions to it out of a's three and
    // makes a current.
    EXPECT_FALSE(machine.RemoveState(c));
    EXPECT_TRUE(machine.RemoveState(b));
    EXPECT_EQ(machine.CurrentState(), a.get());
    ASSERT_EQ(machine.CurrentStateTransitions().size(), 1U);
    EXPECT_EQ(machine.CurrentStateTransitions()[0]->TargetState(), c);
}

TEST_F(StateMachineTest, MisuseThrowsAndLeavesTheMachineWhereItWas) {
    machine.AddState(a, {To(b)});
    EXPECT_THROW(machine.AddState(a, {}), Engine::DuplicateKeyError);
    EXPECT_THROW(machine.AddState(b, {nullptr}), Engine::NullReferenceError);
    EXPECT_THROW(machine.RemoveState(nullptr), std::invalid_argument);
    // The transition to b holds, but b is unknown because the failed add above left nothing
    // behind. Had b been kept, this tick would have moved to it instead of throwing.
    EXPECT_THROW(machine.UpdateMachine(), Engine::KeyNotFoundError);
    EXPECT_EQ(machine.CurrentState(), a.get());
}

TEST_F(StateMachineTest, AStateMayClearItsOwnMachineWhichThenStartsAfresh) {
    a->onUpdate = [&] { machine.ClearStateMachine(); };
    // The fixture gives up its pointer, so the machine is the sole owner of a when a clears it.
    // Clearing calls neither exit nor disarm, and the second tick, on an empty machine, does
    // nothing. Adding b then enters it from nothing, as on first use.
    machine.AddState(std::exchange(a, nullptr), {To(b)});
    machine.AddState(b, {});
    journal.Take();
    machine.UpdateMachine();
    machine.UpdateMachine();
    machine.AddState(b, {});
    EXPECT_THAT(journal.Take(), ElementsAre("update a", "enter b from nothing"));
}

TEST_F(StateMachineTest, AStateMayRemoveItselfInItsUpdateAndAStateOfManyTransitionsTriesEach) {
    // The machine holds the only reference to `a`, which goes in the middle of its own update.
    a->onUpdate = [&, self = std::weak_ptr(a)] { machine.RemoveState(self.lock()); };
    machine.AddState(std::exchange(a, nullptr), {To(b)});
    machine.AddState(b, {});
    journal.Take();
    machine.UpdateMachine();
    // The removal happens inside the callback, so the move to b is complete before "update a" is
    // written. No "disarm b" appears: on this path the removed state's transitions are dropped
    // without being disarmed.
    EXPECT_THAT(journal.Take(), ElementsAre("exit a to b", "enter b from a", "update a"));
    EXPECT_EQ(machine.CurrentState(), b.get());

    machine.ClearStateMachine();
    TransitionList many;
    // The first eight lead to b and do not hold; the ninth leads to c and does.
    for (int i = 0; i < 9; ++i) many.push_back(To(i == 8 ? c : b, i == 8));
    machine.AddState(a = std::make_shared<NotingState>("a", journal), std::move(many));
    machine.AddState(b, {});
    machine.AddState(c, {});
    machine.UpdateMachine();
    EXPECT_EQ(machine.CurrentState(), c.get()) << "only the last of nine holds";
}

TEST_F(StateMachineTest, AStateRemovedWhileTheTransitionsAreTriedPassesOverNoneOfTheOthers) {
    const auto d = std::make_shared<NotingState>("d", journal);
    struct Case {
        const char* what;
        std::size_t remover;  ///< The transition of `a` that removes a state when it is tried.
        std::shared_ptr<NotingState> removed;
        bool toCHolds;
        std::vector<std::string> tried;
        IState* next;
    };
    // The transitions of a, in order: to b (does not hold), to c, to d (holds).
    for (const Case& test : {
             // Removing a state also takes transitions out of the list being walked, so a plain
             // index would slip. In the first case b goes while the transition to c is tried, and
             // the one to d must still get its turn. In the second, c removes its own target, so
             // its holding counts for nothing and d is next. In the third, the transition to c is
             // gone before it is reached. In the last, a itself goes: the machine is already in b,
             // so c is not followed although it holds, and d is not tried.
             Case{"the target of one tried before", 1, b, false, {"b", "c", "d"}, d.get()},
             Case{"its own target, and then it holds", 1, c, true, {"b", "c", "d"}, d.get()},
             Case{"the target of one still to come", 0, c, true, {"b", "d"}, d.get()},
             Case{"the state that is being left", 1, a, true, {"b", "c"}, b.get()},
         }) {
        SCOPED_TRACE(test.what);
        machine.ClearStateMachine();
        std::vector<std::string> tried;
        TransitionList ways;
        for (const auto& [target, holds] : {std::pair(b, false), std::pair(c, test.toCHolds), std::pair(d, true)}) {
            const auto way = To(target, holds);
            // The size is taken before the transition is appended, so it equals this transition's
            // own index. The id is copied because the pair it comes from ends with the pass.
            way->onUpdate = [&tried, &test, this, id = std::string(target->Id()),
                             remover = ways.size() == test.remover] {
                tried.emplace_back(id);
                if (remover) machine.RemoveState(test.removed);
            };
            ways.push_back(way);
        }
        // The order matters: a is added first and so becomes current, and b is the first remaining
        // state once a is removed.
        for (const auto& state : {a, b, c, d}) machine.AddState(state, state == a ? ways : TransitionList{});

        EXPECT_NO_THROW(machine.UpdateMachine());
        EXPECT_EQ(tried, test.tried);
        EXPECT_EQ(machine.CurrentState(), test.next);
    }
}

TEST_F(StateMachineTest, AStateRemovedWhileTransitionsAreArmedOrDisarmedLetsTheChangeGoOn) {
    const auto d = std::make_shared<NotingState>("d", journal);
    struct Case {
        const char* what;
        char source;        ///< Whose transition removes a state: `a`'s are disarmed, then `b`'s armed.
        std::size_t index;  ///< Which of them.
        bool isArming;
        char removed;
        std::vector<std::string> lines;
        char next;
    };
    // Builds the lines that the cases have in common, up to the end of disarming. The one to c is
    // left out when c is removed before its turn.
    const auto leavingA = [](std::initializer_list<std::string> tail, bool isCDisarmed = true) {
        std::vector<std::string> lines{"update a", "disarm b"};
        if (isCDisarmed) lines.emplace_back("disarm c");
        lines.emplace_back("disarm d");
        lines.insert(lines.end(), tail);
        return lines;
    };
    // a's transitions go to b (which holds), c and d; b's to c, d and a. A tick leaves a for b.
    for (const Case& test : {
             // An undisturbed tick would disarm b, c, d, arm c, d, a, then exit a and enter b.
             // Removing c during the first disarming drops both "disarm c" and "arm c". Removing a
             // drops just "arm a": the exit from a still takes place. Removing b, the target,
             // sends the machine back into a, whose remaining transitions to c and d are armed. If
             // that happens while b's first transition is being armed, "arm c" appears twice: once
             // for b's transition and once for a's.
             Case{"one still to be disarmed", 'a', 0, false, 'c',
                  leavingA({"arm d", "arm a", "exit a to b", "enter b from a"}, false), 'b'},
             Case{"its own target, as it is disarmed", 'a', 1, false, 'c',
                  leavingA({"arm d", "arm a", "exit a to b", "enter b from a"}), 'b'},
             Case{"the state that is being left, as it is disarmed", 'a', 0, false, 'a',
                  leavingA({"arm c", "arm d", "exit a to b", "enter b from a"}), 'b'},
             Case{"the target of the change: the first remaining state takes over", 'a', 2, false, 'b',
                  leavingA({"arm c", "arm d", "exit a to a", "enter a from a"}), 'a'},
             Case{"one still to be armed", 'b', 0, true, 'd',
                  leavingA({"arm c", "arm a", "exit a to b", "enter b from a"}), 'b'},
             Case{"the state that is being left, as the new one is armed", 'b', 1, true, 'a',
                  leavingA({"arm c", "arm d", "exit a to b", "enter b from a"}), 'b'},
             Case{"the state that is being entered: the first remaining state takes over", 'b', 0, true, 'b',
                  leavingA({"arm c", "arm c", "arm d", "exit a to a", "enter a from a"}), 'a'},
         }) {
        SCOPED_TRACE(test.what);
        machine.ClearStateMachine();
        // The map is walked in key order, so a is added first: it is the state the tick leaves,
        // and the first remaining one when b is removed.
        const std::map<char, std::shared_ptr<NotingState>> states{{'a', a}, {'b', b}, {'c', c}, {'d', d}};
        const std::map<char, TransitionList> ways{{'a', {To(b), To(c, false), To(d, false)}},
                                                  {'b', {To(c, false), To(d, false), To(a, false)}}};
        // The cast holds because each transition in the lists was made by To.
        auto& remover = static_cast<NotingTransition&>(*ways.at(test.source)[test.index]);
        (test.isArming ? remover.onArm : remover.onDisarm) = [&] { machine.RemoveState(states.at(test.removed)); };
        for (const auto& [name, state] : states) {
            machine.AddState(state, ways.contains(name) ? ways.at(name) : TransitionList{});
        }
        journal.Take();

        EXPECT_NO_THROW(machine.UpdateMachine());
        EXPECT_EQ(journal.Take(), test.lines);
        EXPECT_EQ(machine.CurrentState(), states.at(test.next).get());
        machine.UpdateMachine();  // The machine goes on from where it is.
        EXPECT_EQ(journal.Take().front(), std::string("update ") + test.next);
    }

    // The only state, removed as it is entered again, stays current.
    machine.ClearStateMachine();
    const auto self = To(a);
    machine.AddState(a, {self});
    // Set after the state is added, because adding it already arms the transition and would have
    // removed it too early.
    self->onArm = [&] { machine.RemoveState(a); };
    journal.Take();
    EXPECT_NO_THROW(machine.ForceChangeState("a"));
    // With no state left to go to, the change is given up after arming: there is neither an exit
    // nor an entry.
    EXPECT_THAT(journal.Take(), ElementsAre("disarm a", "arm a"));
    EXPECT_EQ(machine.CurrentState(), a.get());
}

TEST_F(StateMachineTest, ARemovedStateThatStaysCurrentLivesUntilTheUpdateThatLeavesItIsOver) {
    // Only the machine holds the transition, and, once the only state is removed, nothing but the machine's current
    // state holds its list: leaving it from inside the transition must not end either while it runs.
    auto leave = To(b, false);
    leave->onUpdate = [this] { machine.ForceChangeState("b"); };
    // The move gives up the test's own reference, so the transition lives only as long as the
    // machine keeps it.
    machine.AddState(a, {std::move(leave)});
    EXPECT_TRUE(machine.RemoveState(a));
    EXPECT_EQ(machine.CurrentState(), a.get()) << "the only state stays current";
    // Adding b does not enter it, since the removed a is still current and still gets its update
    // in the next tick.
    machine.AddState(b, {});
    journal.Take();

    machine.UpdateMachine();
    EXPECT_THAT(journal.Take(), ElementsAre("update a", "disarm b", "exit a to b", "enter b from a"));
    EXPECT_EQ(machine.CurrentState(), b.get());
}

TEST_F(StateMachineTest, CallbacksThatChangeTheMachineInAnyOrderBreakNothing) {
    // Every callback of states and transitions may add, remove, force or clear, some of them from inside another, and
    // the machine alone holds the transitions.
    struct Chaos {
        StateMachineSystem& machine;
        Journal& journal;
        std::vector<std::shared_ptr<NotingState>> states;
        std::mt19937 random;
        // How many calls of Act are running inside one another. At five, a further call returns at
        // once, which stops callbacks from triggering each other without end.
        int depth = 0;

        std::shared_ptr<NotingState> AnyState() { return states[random() % states.size()]; }
        std::shared_ptr<ITransition> NewWay() {
            auto way = std::make_shared<NotingTransition>(AnyState(), journal, random() % 3 == 0);
            // The callbacks point at this object, so the machine has to let go of the transitions
            // before it is destroyed.
            way->onUpdate = way->onArm = way->onDisarm = [this] { Act(); };
            return way;
        }
        void Act() {
            if (depth > 4) return;
            ++depth;
            // Adding a state twice or following a transition to an unknown one is expected here.
            // Catching it in this call lets the depth be counted down again; any other exception
            // gets out and fails the test.
            try {
                // Eight of the twelve values do nothing, and clearing happens in one of 48 calls,
                // so the machine lives long enough to build up states and transitions.
                switch (random() % 12) {
                    case 0: machine.RemoveState(AnyState()); break;
                    case 1: machine.ForceChangeState(AnyState()->Id()); break;
                    case 2:
                        if (random() % 4 == 0) machine.ClearStateMachine();
                        break;
                    case 3: machine.AddState(AnyState(), {NewWay(), NewWay(), NewWay()}); break;
                    default: break;
                }
            } catch (const Engine::DuplicateKeyError&) {
            } catch (const Engine::KeyNotFoundError&) {
                // A transition to a state that is no longer added.
            }
            --depth;
        }
    };
    // The seed fixes the random sequence, and a failure names it, so that the run can be repeated.
    for (unsigned seed = 0; seed < 3000; ++seed) {
        Journal quiet;
        Chaos chaos{machine, quiet, {}, std::mt19937(seed)};
        for (const char* id : {"a", "b", "c", "d", "e"}) {
            const auto state = std::make_shared<NotingState>(id, quiet);
            state->onUpdate = [&chaos] { chaos.Act(); };
            chaos.states.push_back(state);
        }
        for (int tick = 0; tick < 100; ++tick) {
            try {
                // About one step in five changes the machine from outside a tick; the rest are
                // ticks, in which the callbacks make the changes.
                if (chaos.random() % 5 == 0) {
                    chaos.Act();
                } else {
                    machine.UpdateMachine();
                }
            } catch (const Engine::KeyNotFoundError&) {
            }
            // The current state is one of the machine's, or the one that was removed last while it was current.
            ASSERT_TRUE(machine.CurrentState() == nullptr ||
                        std::ranges::any_of(chaos.states,
                                            [&](const auto& state) { return state.get() == machine.CurrentState(); }))
                << "seed " << seed;
        }
        // The machine outlives this pass, while the journal and the chaos object that the
        // callbacks refer to do not, so nothing of them may stay in it.
        machine.ClearStateMachine();
        for (const auto& state : chaos.states) state->onUpdate = nullptr;
    }
}

TEST_F(StateMachineTest, ADelayCountsFromEachEntryOfItsState) {
    machine.AddState(a, {std::make_shared<DelayTransition>(b, 1.0f)});
    machine.AddState(b, {});
    StepSeconds(0.6f);
    machine.ForceChangeState("a");
    // Forcing a at 0.6 seconds restarts its delay of 1. The first check comes 0.6 after that, so a
    // is still current; the second comes at 1.2, so b is. Without the restart, the first check
    // would already find b.
    for (const auto& expected : {a, b}) {
        StepSeconds(0.6f);
        machine.UpdateMachine();
        EXPECT_EQ(machine.CurrentState(), expected.get());
    }
}

TEST_F(StateMachineTest, OtherThreadsMaySubscribeWhileTheMachineRuns) {
    machine.AddState(a, {});
    std::atomic<int> calls = 0;
    std::vector<Action<IState*, IState*>> listeners;
    listeners.reserve(400);
    for (int i = 0; i < 400; ++i) listeners.emplace_back(&journal, [&](IState*, IState*) { ++calls; });
    {
        // These threads join at the end of the block, so the subscriptions are settled before the
        // calls are counted.
        std::vector<std::jthread> subscribers;
        subscribers.reserve(4);
        for (int thread = 0; thread < 4; ++thread) {
            subscribers.emplace_back([&, thread] {
                // Each thread takes every fourth listener, 100 in all, and then removes every
                // second one of its own, so no thread touches another's. Four times 50 leaves the
                // 200 expected below.
                for (int i = thread; i < 400; i += 4) machine.OnStateChanged().Add(listeners[i]);
                for (int i = thread; i < 400; i += 8) machine.OnStateChanged().Remove(listeners[i]);
            });
        }
        for (int i = 0; i < 200; ++i) machine.ForceChangeState("a");
    }
    // How many calls came in while the threads were running depends on timing, so the count starts
    // again for one last change.
    calls = 0;
    machine.ForceChangeState("a");
    EXPECT_EQ(calls, 200);
}

}  // namespace
