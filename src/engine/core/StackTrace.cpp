#include "engine/core/StackTrace.h"

#include <backtrace.h>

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

struct Walk {
    std::vector<StackFrame> frames;
};

void TakeSymbol(void* data, std::uintptr_t /*pc*/, const char* symbol, std::uintptr_t /*value*/,
                std::uintptr_t /*size*/) {
    if (symbol != nullptr) *static_cast<std::string*>(data) = Readable(symbol);
}

int TakeFrame(void* data, std::uintptr_t pc, const char* file, int line, const char* function) {
    std::string name;
    if (function != nullptr) {
        name = Readable(function);
    } else {
        backtrace_syminfo(State(), pc, TakeSymbol, IgnoreError, &name);
    }
    StackFrame frame = SplitFunctionName(name);
    if (file != nullptr) frame.file = file;
    frame.line = line;
    static_cast<Walk*>(data)->frames.push_back(std::move(frame));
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
    Walk walk;
    if (backtrace_state* state = State()) backtrace_full(state, skip + 1, TakeFrame, IgnoreError, &walk);
    return std::move(walk.frames);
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
        frame.type = DottedName(std::string(name.substr(start, scopeEnd - start)));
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
