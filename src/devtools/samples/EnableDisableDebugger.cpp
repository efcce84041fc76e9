#include "devtools/samples/EnableDisableDebugger.h"

#include <algorithm>
#include <filesystem>

namespace Samples {

void EnableDisableDebugger::Describe(TypeBuilder<EnableDisableDebugger>& type) {
    type.Field("maxStackFrames", &EnableDisableDebugger::_maxStackFrames)
        .Field("logToConsole", &EnableDisableDebugger::_logToConsole)
        .Field("keepHistory", &EnableDisableDebugger::_keepHistory)
        .Method("ClearHistory", &EnableDisableDebugger::ClearHistory);
}

void EnableDisableDebugger::RecordEvent(bool enabled) {
    const std::vector<Engine::StackFrame> trace = Engine::CaptureStackTrace(1);
    std::string formatted = FormatStackTrace(trace);
    if (_logToConsole) {
        Log::Info("{}{}\n{}", enabled ? "<color=green>ENABLED</color>: " : "<color=red>DISABLED</color>: ", Name(),
                  formatted);
    }
    if (_keepHistory) _history.push_back({enabled, std::move(formatted), static_cast<float>(Time::Now())});
}

std::string EnableDisableDebugger::FormatStackTrace(std::span<const Engine::StackFrame> trace) const {
    const auto isEngine = [](const std::string& type) {
        return type.starts_with(ENGINE_NAMESPACE) &&
               (type.size() == ENGINE_NAMESPACE.size() || type[ENGINE_NAMESPACE.size()] == '.');
    };
    std::string text;
    const std::size_t count = std::min(trace.size(), static_cast<std::size_t>(std::max(_maxStackFrames, 0)));
    for (const Engine::StackFrame& frame : trace.first(count)) {
        if (isEngine(frame.type)) continue;
        const std::string file = frame.file.empty() ? "Unknown" : std::filesystem::path(frame.file).filename().string();
        text += fmt::format("  at {0}.{1}() in {2}:{3}\n", frame.type, frame.method, file, frame.line);
    }
    return text;
}

}  // namespace Samples
