#pragma once

#include <cstddef>
#include <optional>
#include <vector>

/// Counts the calling thread's uses of `new` since it was made. Linking it replaces the program's `new`.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;
    /// What those uses asked for, together.
    std::size_t Bytes() const;

private:
    std::size_t _start;
    std::size_t _startBytes;
};

/// Remembers where the calling thread's uses of `new` put their objects, in order, while it lives. One at a time.
class AllocationRecorder {
public:
    AllocationRecorder();
    AllocationRecorder(const AllocationRecorder&) = delete;
    AllocationRecorder& operator=(const AllocationRecorder&) = delete;
    ~AllocationRecorder();

    /// Which of the recorded allocations made the object that starts at `address`, counted from 0.
    std::optional<std::size_t> PlaceOf(const void* address) const;

    /// Only for `new`.
    void Record(void* address);

private:
    std::vector<const void*> _addresses;
    bool _isRecording = false;  ///< Growing the list uses `new` too.
};
