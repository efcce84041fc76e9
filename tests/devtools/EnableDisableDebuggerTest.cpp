/*
 * Checks what the debugger component records when its object is switched on and off: the state,
 * the time and a formatted stack trace, in its history and in the log. The fixture spawns a
 * watched object named `Door`, whose component fields each test may override. Two tests toggle the
 * real object, while the last passes hand-made frames to the formatter, so that its limit and
 * filter can be counted exactly.
 */
#include "devtools/DevtoolsTypes.h"
#include "devtools/samples/EnableDisableDebugger.h"
#include "support/EngineTest.h"

namespace {

using Engine::StackFrame;
using Samples::EnableDisableDebugger;
using testing::HasSubstr;
using testing::Not;

struct EnableDisableDebuggerTest : EngineTest {
    EnableDisableDebuggerTest() { Devtools::RegisterDevtoolsTypes(); }

    // `fields` becomes the body of the component's JSON object, so an empty string leaves the
    // defaults in force.
    EnableDisableDebugger& Debugger(std::string_view fields = "") {
        SceneObject& watched =
            Spawn(fmt::format(R"({{"name": "Door", "components": {{"EnableDisableDebugger": {{{}}}}}}})", fields));
        return *watched.GetComponent<EnableDisableDebugger>();
    }
};

struct Switch {
    // Without inlining, the function keeps a frame of its own in the trace. `__LINE__` has to
    // share its line with the call, as the test looks for that number.
    [[gnu::noinline]] static int TurnOff(SceneObject& object) {
        // clang-format off
        const int line = __LINE__; object.SetActive(false);
        // clang-format on
        return line;
    }
};

TEST_F(EnableDisableDebuggerTest, EachToggleIsLoggedAndKeptWithTheCallsThatLedToIt) {
    EnableDisableDebugger& debugger = Debugger();
    StepSeconds(0.5f);
    const int line = Switch::TurnOff(debugger.GetSceneObject());
    StepFrames();
    debugger.GetSceneObject().SetActive(true);

    const auto& history = debugger.History();
    // The first of the three entries comes from the spawn itself, which enables the component.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_TRUE(history[0].WasEnabled);
    EXPECT_FALSE(history[1].WasEnabled);
    EXPECT_TRUE(history[2].WasEnabled);
    // One frame of 1/60 s was stepped after the switch-off, so its time lies that far back.
    EXPECT_FLOAT_EQ(history[1].Time, static_cast<float>(Time::Now() - 1.0 / 60));

    // The engine's own calls are left out: past the debugger's own, the first line is the call that switched the
    // object off.
    const std::string trace = history[1].StackTrace;
    const std::string caller =
        fmt::format("  at (anonymous namespace).Switch.TurnOff() in EnableDisableDebuggerTest.cpp:{}\n", line);
    const std::size_t at = trace.find(caller);
    ASSERT_NE(at, std::string::npos) << trace;
    const std::string_view own = "  at Samples.EnableDisableDebugger.OnDisable()";
    // Visits the start of each line before the caller's. The caller's text follows a newline, so
    // `start` lands on `at` and the loop ends.
    for (std::size_t start = 0; start < at; start = trace.find('\n', start) + 1) {
        EXPECT_EQ(trace.compare(start, own.size(), own), 0) << trace;
    }
    EXPECT_THAT(trace, Not(HasSubstr("at Engine.")));

    const std::vector<std::string> lines = TakeInfos();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "<color=red>DISABLED</color>: Door\n" + history[1].StackTrace);
    EXPECT_TRUE(lines[2].starts_with("<color=green>ENABLED</color>: Door\n"));

    debugger.ClearHistory();
    EXPECT_TRUE(debugger.History().empty());
}

TEST_F(EnableDisableDebuggerTest, WithBothSwitchesOffNothingIsKeptOrLogged) {
    EnableDisableDebugger& debugger = Debugger(R"("logToConsole": false, "keepHistory": false)");
    debugger.GetSceneObject().SetActive(false);
    debugger.GetSceneObject().SetActive(true);
    EXPECT_TRUE(debugger.History().empty());
    EXPECT_TRUE(TakeInfos().empty());
}

TEST_F(EnableDisableDebuggerTest, TheTraceCountsEngineFramesTowardsItsLimitButLeavesThemOut) {
    // Thirteen frames go in. The limit of ten takes in five engine frames, the valve, the door and
    // Step0 to Step2, so five lines come out.
    EnableDisableDebugger& debugger = Debugger(R"("maxStackFrames": 10, "logToConsole": false)");
    std::vector<StackFrame> trace(4, StackFrame{"Engine.SceneObject", "SetActive", "src/engine/SceneObject.cpp", 9});
    trace.push_back({"Engine", "Destroy", "Scene.cpp", 3});
    // The name only begins like the engine's: the filter must match the whole first part,
    // `Engine`, and not a bare prefix.
    trace.push_back({"EngineRoom.Valve", "Open", "/game/EngineRoom/Valve.cpp", 12});
    trace.push_back({"Samples.Door", "Close", "", 0});
    for (int i = 0; i < 6; ++i) trace.push_back({"Game.Level", fmt::format("Step{}", i), "Level.cpp", 40 + i});

    EXPECT_EQ(debugger.FormatStackTrace(trace),
              "  at EngineRoom.Valve.Open() in Valve.cpp:12\n"
              "  at Samples.Door.Close() in Unknown:0\n"
              "  at Game.Level.Step0() in Level.cpp:40\n"
              "  at Game.Level.Step1() in Level.cpp:41\n"
              "  at Game.Level.Step2() in Level.cpp:42\n");
    EXPECT_EQ(debugger.FormatStackTrace({}), "");
}

}  // namespace
