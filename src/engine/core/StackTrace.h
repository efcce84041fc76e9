#pragma once

#include <string>
#include <vector>

namespace Engine {

/// One call on the stack, as far as the program's debug information tells.
struct StackFrame {
    std::string type;    ///< The class or namespace that declares the function, "A.B"; empty for a global one.
    std::string method;  ///< The function's own name, without its parameters; empty if nothing is known of it.
    std::string file;    ///< The source file, with its folders; empty if it is not known.
    int line = 0;        ///< 0 if it is not known.
};

/// The calls that lead here, innermost first, leaving out this function and the `skip` calls below it.
/// A function that has been inlined has a frame of its own.
std::vector<StackFrame> CaptureStackTrace(int skip = 0);

/// Splits a demangled name, "void A::B<int>::Run(int) const", into its scope "A.B<int>" and its name "Run".
StackFrame SplitFunctionName(std::string_view demangled);

}  // namespace Engine
