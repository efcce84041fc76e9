#pragma once

#include <cstddef>

/// Counts the calling thread's uses of `new` since it was made. Linking it replaces the program's `new`.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t _start;
};
