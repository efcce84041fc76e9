#include "engine/core/StackTrace.h"

#include <backtrace.h>

#include <filesystem>
#include <string_view>

#include "engine/core/TypeInfo.h"

namespace Engine {

namespace {

void IgnoreError(void* /*data*/, const char* /*message*/, int /*errorNumber*/) {
    // A program without debug information still gives its frames, only without files and lines.
}

backtrace_state* State() {
    // It is meant to live as long as the program, and is made once, whichever thread asks first.
    static backtrace_state* const state = backtrace_create_state(nullptr, 1, IgnoreError, nullptr);
    return state;
}

/// A name that is not mangled, as C functions have, stays as it is.
std::string Readable(const char* name) { return std::string_view(name).starts_with("_Z") ? Demangle(name) : name; }

/// What the debug information says of one frame.
struct RawFrame {
    std::uintptr_t pc = 0;
    std::string function;
    std::string file;
    int line = 0;
};

void TakeSymbol(void* data, std::uintptr_t /*pc*/, const char* symbol, std::uintptr_t /*value*/,
                std::uintptr_t /*size*/) {
    if (symbol != nullptr) *static_cast<std::string*>(data) = Readable(symbol);
}

std::string SymbolAt(std::uintptr_t pc) {
    std::string name;
    backtrace_syminfo(State(), pc, TakeSymbol, IgnoreError, &name);
    return name;
}

/// Whether the file is one of the engine's sources, as the compiler named it.
bool IsEngineSource(std::string_view file) {
    static const std::string folder = std::filesystem::path(__FILE__).parent_path().parent_path().string() + "/";
    return file.starts_with(folder);
}

int TakeFrame(void* data, std::uintptr_t pc, const char* file, int line, const char* function) {
    static_cast<std::vector<RawFrame>*>(data)->push_back(
        {pc, function != nullptr ? Readable(function) : std::string(), file != nullptr ? file : "", line});
    return 0;
}

/// Where the bracket that closes at `close` opens, looking backwards; npos if it never does.
std::size_t OpeningOf(std::string_view text, std::size_t close) {
    const char closing = text[close];
    const char opening = closing == ')' ? '(' : closing == '>' ? '<' : closing == ']' ? '[' : '{';
    int depth = 0;
    for (std::size_t i = close + 1; i-- > 0;) {
        if (text[i] == closing) ++depth;
        if (text[i] == opening && --depth == 0) return i;
    }
    return std::string_view::npos;
}

bool IsClosing(char c) { return c == ')' || c == '>' || c == ']' || c == '}'; }

}  // namespace

[[gnu::noinline]] std::vector<StackFrame> CaptureStackTrace(int skip) {
    std::vector<RawFrame> raw;
    if (backtrace_state* state = State()) backtrace_full(state, skip + 1, TakeFrame, IgnoreError, &raw);

    std::vector<StackFrame> frames;
    frames.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // Lean debug information names a function without its class or namespace. The symbol table has the whole
        // name, but only of the function that was called, so not for the calls that were inlined into it: those
        // come first, at the same address.
        const bool isInlined = i + 1 < raw.size() && raw[i + 1].pc == raw[i].pc;
        std::string& name = raw[i].function;
        if (name.empty() || (!isInlined && name.find("::") == std::string::npos)) {
            if (std::string symbol = SymbolAt(raw[i].pc); !symbol.empty()) name = std::move(symbol);
        }
        StackFrame frame = SplitFunctionName(name);
        // All the engine's code is in its namespace, so an inlined call from its sources is known to be its own.
        if (frame.type.empty() && IsEngineSource(raw[i].file)) frame.type = "Engine";
        frame.file = std::move(raw[i].file);
        frame.line = raw[i].line;
        frames.push_back(std::move(frame));
    }
    return frames;
}

StackFrame SplitFunctionName(std::string_view demangled) {
    std::string_view name = demangled;
    // Whatever qualifies the function after its parameters, then the parameters. A name from the debug information
    // alone may have none.
    for (bool isTrimmed = true; isTrimmed;) {
        isTrimmed = false;
        for (const std::string_view qualifier : {" const", " volatile", " &", " &&", " noexcept"}) {
            if (name.ends_with(qualifier)) {
                name.remove_suffix(qualifier.size());
                isTrimmed = true;
            }
        }
    }
    if (name.ends_with(')')) {
        if (const std::size_t open = OpeningOf(name, name.size() - 1); open != std::string_view::npos) {
            name = name.substr(0, open);
        }
    }
    // Going backwards over the name: the scope ends at the last "::", and a return type at a space, outside brackets.
    std::size_t scopeEnd = std::string_view::npos;
    std::size_t start = 0;
    for (std::size_t i = name.size(); i-- > 0;) {
        if (IsClosing(name[i])) {
            const std::size_t open = OpeningOf(name, i);
            if (open == std::string_view::npos) break;
            i = open;
        } else if (name[i] == ':' && i > 0 && name[i - 1] == ':' && scopeEnd == std::string_view::npos) {
            scopeEnd = --i;
        } else if (name[i] == ' ' && !name.substr(0, i).ends_with("operator")) {
            start = i + 1;
            break;
        }
    }
    StackFrame frame;
    if (scopeEnd == std::string_view::npos || scopeEnd < start) {
        frame.method = name.substr(start);
    } else {
        frame.type = DottedName(name.substr(start, scopeEnd - start));
        frame.method = name.substr(scopeEnd + 2);
    }
    // A template's arguments are part of the scope's name, but not of the method's.
    if (!frame.method.empty() && frame.method.back() == '>' && !frame.method.starts_with("operator")) {
        if (const std::size_t open = OpeningOf(frame.method, frame.method.size() - 1); open != std::string::npos) {
            frame.method.resize(open);
        }
    }
    return frame;
}

}  // namespace Engine
