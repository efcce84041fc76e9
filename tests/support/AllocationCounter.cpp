/*
 * Replaces the program's `new` and `delete` with versions over `malloc` and `free` that keep count
 * for each thread. A counter notes the running totals when it is made and reports the difference,
 * so counters may overlap. A recorder is reached through a pointer of its thread and is told each
 * address in turn.
 */
#include "support/AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

thread_local std::size_t allocations = 0;
thread_local std::size_t allocatedBytes = 0;
thread_local AllocationRecorder* recorder = nullptr;

}  // namespace

AllocationCounter::AllocationCounter() : _start(allocations), _startBytes(allocatedBytes) {}

std::size_t AllocationCounter::Count() const { return allocations - _start; }

std::size_t AllocationCounter::Bytes() const { return allocatedBytes - _startBytes; }

AllocationRecorder::AllocationRecorder() {
    // A throw here leaves the pointer to the first recorder as it was, since the destructor of an
    // object that was not finished does not run.
    if (recorder != nullptr) throw std::logic_error("This thread is being recorded already");
    recorder = this;
}

AllocationRecorder::~AllocationRecorder() { recorder = nullptr; }

std::optional<std::size_t> AllocationRecorder::PlaceOf(const void* address) const {
    // The last one: an address may have been used again once its first object was gone.
    const auto found = std::find(_addresses.rbegin(), _addresses.rend(), address);
    if (found == _addresses.rend()) return std::nullopt;
    // Turns the place from the end into one from the start: with three addresses and a match on
    // the last, 3 - 0 - 1 = 2.
    return _addresses.rend() - found - 1;
}

void AllocationRecorder::Record(void* address) {
    // Adding to the list may call `new`, which comes back here. The flag ends that inner call, so
    // the list's own memory is counted but not recorded.
    if (_isRecording) return;
    _isRecording = true;
    _addresses.push_back(address);
    _isRecording = false;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    allocatedBytes += size;
    // `malloc(0)` may return null, which the throwing form would take for a lack of memory.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (recorder != nullptr && memory != nullptr) recorder->Record(memory);
    return memory;
}

void* operator new(std::size_t size) {
    void* memory = operator new(size, std::nothrow);
    if (memory == nullptr) throw std::bad_alloc();
    return memory;
}

// Frees what `malloc` gave above. The counts do not go down: they tell uses of `new`, not memory
// in use.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { operator delete(memory); }
