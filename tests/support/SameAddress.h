#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

/// Makes each new object in the storage of the one before, so that it takes a dead object's address for certain.
template <class T>
class SameAddress {
public:
    SameAddress() = default;
    SameAddress(const SameAddress&) = delete;
    SameAddress& operator=(const SameAddress&) = delete;
    ~SameAddress() { Destroy(); }

    /// Destroys the one that there is first.
    template <class... Args>
    T& Make(Args&&... args) {
        Destroy();
        _live = ::new (static_cast<void*>(_storage)) T(std::forward<Args>(args)...);
        return *_live;
    }

    void Destroy() {
        if (_live != nullptr) std::destroy_at(std::exchange(_live, nullptr));
    }

private:
    alignas(T) std::byte _storage[sizeof(T)];
    T* _live = nullptr;
};
