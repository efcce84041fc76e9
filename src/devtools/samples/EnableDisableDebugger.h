#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "engine/core/StackTrace.h"

namespace Samples {

/// Finds out who switches an object on and off: each time, it logs the object's name and the calls that led there,
/// and keeps a record of it.
class EnableDisableDebugger final : public Component {
public:
    struct ToggleEvent {
        bool WasEnabled = false;
        std::string StackTrace;  ///< As `FormatStackTrace` writes it.
        float Time = 0;          ///< Scaled game seconds since the start.
    };

    static void Describe(TypeBuilder<EnableDisableDebugger>& type);

    /// The engine's own frames are left out: any in this namespace or below it.
    static constexpr std::string_view ENGINE_NAMESPACE = "Engine";

    const std::vector<ToggleEvent>& History() const { return _history; }
    void ClearHistory() { _history.clear(); }

    /// One line for each of the first `maxStackFrames` frames, innermost first, but for the engine's.
    std::string FormatStackTrace(std::span<const Engine::StackFrame> trace) const;

private:
    void OnEnable() override { RecordEvent(true); }
    void OnDisable() override { RecordEvent(false); }
    [[gnu::noinline]] void RecordEvent(bool enabled);

    int _maxStackFrames = 10;  ///< How many frames are looked at for each toggle.
    bool _logToConsole = true;
    bool _keepHistory = true;
    std::vector<ToggleEvent> _history;  ///< Grows with every toggle until it is cleared.
};

}  // namespace Samples
