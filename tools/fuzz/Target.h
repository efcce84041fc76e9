#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Mutator.h"
#include "engine/core/Log.h"

namespace Fuzz {

/// A reader under test. It may refuse its input with an error; a crash, a hang or a broken promise is a finding.
class Target {
public:
    virtual ~Target() = default;

    /// The input depends on the number alone, and is left in the target's folder.
    void Run(std::uint64_t number) {
        _mutator.Seed(number);
        RunOnce();
    }

protected:
    virtual void RunOnce() = 0;

    Mutator _mutator;
};

inline void Promise(bool isKept, std::string_view promise) {
    if (isKept) return;
    fmt::print(stderr, "Broken promise: {}\n", promise);
    std::abort();
}

void WriteInput(const std::filesystem::path& file, std::string_view bytes);

/// Each works in a folder of its own.
std::unique_ptr<Target> MakeRecordTarget(const std::filesystem::path& folder);
std::unique_ptr<Target> MakeDatabaseTarget(const std::filesystem::path& folder);

enum class ContentUse {
    Documents,  ///< One damaged JSON file, or a made-up one of any registered class, loaded and run on its own.
    Models,     ///< The same for a .glb file.
    Game,       ///< The whole game, started with one damaged JSON file.
};
std::unique_ptr<Target> MakeContentTarget(const std::filesystem::path& folder, ContentUse use);

}  // namespace Fuzz
