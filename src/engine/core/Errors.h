#pragma once

#include <stdexcept>

namespace Engine {

/// An empty or dead handle was followed, or something required was missing.
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

/// An object or a value is not of the type that the caller needs.
struct InvalidCastError : std::logic_error {
    using std::logic_error::logic_error;
};

/// A key was added to a table that already holds it.
struct DuplicateKeyError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// A key that a table must hold is not in it.
struct KeyNotFoundError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// Authored or stored data cannot be used. The text names the file, the place in it and what was expected.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
