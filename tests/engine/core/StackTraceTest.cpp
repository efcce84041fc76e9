/*
 * Checks that a captured stack trace starts at the function that asked for it, and that a
 * demangled C++ name splits into a dotted scope and a bare method name. The first test compares
 * with a line number recorded at the place of capture, the second goes through a table of names.
 */
#include "engine/core/StackTrace.h"
#include "support/EngineTest.h"

namespace {

using Engine::StackFrame;

struct Caller {
    // noinline keeps Capture a frame of its own. The line number and the capture must stay on one
    // source line, since the test compares them exactly.
    [[gnu::noinline]] static std::vector<StackFrame> Capture(int* line) {
        // clang-format off
        *line = __LINE__; std::vector<StackFrame> trace = Engine::CaptureStackTrace();
        // clang-format on
        return trace;
    }
};

TEST(StackTraceTest, TheFirstFrameIsTheCallerWithItsFileAndLine) {
    int line = 0;
    const std::vector<StackFrame> trace = Caller::Capture(&line);
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0].type, "(anonymous namespace).Caller");
    EXPECT_EQ(trace[0].method, "Capture");
    EXPECT_TRUE(trace[0].file.ends_with("StackTraceTest.cpp")) << trace[0].file;
    EXPECT_EQ(trace[0].line, line);
    EXPECT_EQ(trace[1].method, "TestBody");
}

TEST(StackTraceTest, ANameIsSplitIntoItsScopeAndItsOwnName) {
    // A "::" within angle brackets or parentheses does not separate scope from name: the Guard
    // with a lambda as its argument has an empty type. Return types, parameters, a trailing const
    // and the method's own template arguments are dropped.
    const struct {
        std::string_view demangled;
        std::string type;
        std::string method;
    } cases[] = {
        {"Samples::Spawner::Start()", "Samples.Spawner", "Start"},
        {"void Engine::Log::Guard<Engine::Foo>(Engine::Foo&&)", "Engine.Log", "Guard"},
        {"A::B<std::pair<int, int> >::Run(int, char) const", "A.B<std.pair<int, int> >", "Run"},
        {"Engine::Component::Refresh()::{lambda()#1}::operator()() const", "Engine.Component.Refresh().{lambda()#1}",
         "operator()"},
        {"(anonymous namespace)::Helper(std::vector<int>&)", "(anonymous namespace)", "Helper"},
        {"main", "", "main"},
        {"Guard<Engine::Component::Refresh()::<lambda()> >", "", "Guard"},
        {"", "", ""},
    };
    for (const auto& [demangled, type, method] : cases) {
        const StackFrame frame = Engine::SplitFunctionName(demangled);
        EXPECT_EQ(frame.type, type) << demangled;
        EXPECT_EQ(frame.method, method) << demangled;
    }
}

}  // namespace
