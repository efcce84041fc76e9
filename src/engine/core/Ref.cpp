/*
 * Builds the error for following an empty reference, with the type name cut out of a compiler's
 * function signature.
 */
#include "engine/core/Ref.h"

#include <fmt/format.h>

#include <string_view>

#include "engine/core/Errors.h"

namespace Engine {

void ThrowEmptyRef(const char* signature) {
    std::string_view type = signature;
    if (const auto start = type.rfind("= "); start != std::string_view::npos) {
        // From "[with T = Foo]" this keeps "Foo": two characters go for "= " and one for the
        // closing bracket.
        type = type.substr(start + 2, type.size() - start - 3);
    }
    throw NullReferenceError(fmt::format("Followed a reference to {} that is empty or destroyed", type));
}

}  // namespace Engine
