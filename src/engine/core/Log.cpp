/*
 * Hands each line to one process-wide sink, or to standard error when none is set. One mutex
 * guards both the writing and the swap of sinks.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

namespace Engine::Log {

namespace {

std::mutex mutex;
Sink currentSink;
std::atomic<int> errorCount;

}  // namespace

void Write(Level level, std::string_view line) {
    if (level == Level::Error) ++errorCount;
    // Held while the sink runs, so a sink must not log or call SetSink itself: the mutex is not
    // recursive.
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        currentSink(level, line);
        return;
    }
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    const std::string text = fmt::format("{}{}\n", prefix, line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

int ErrorCount() { return errorCount; }

}  // namespace Engine::Log
