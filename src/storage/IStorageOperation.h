#pragma once

#include <mutex>
#include <string>

#include "engine/Prelude.h"

namespace Korvane::StorageDomain::Abstraction {

/// A signal of error texts that any thread may use.
class ErrorSignal {
public:
    void Add(Action<std::string> listener) {
        const std::scoped_lock lock(_mutex);
        _signal.Add(std::move(listener));
    }
    void Remove(const Action<std::string>& listener) {
        const std::scoped_lock lock(_mutex);
        _signal.Remove(listener);
    }
    void operator()(const std::string& message) {
        const std::scoped_lock lock(_mutex);
        _signal(message);
    }

private:
    std::recursive_mutex _mutex;  ///< A listener may add and remove.
    Signal<std::string> _signal;
};

/// When and where a storage saves. Main thread only, but for the listeners.
class IStorageOperation {
public:
    virtual ~IStorageOperation() = default;

    /// Told of each file that could not be saved.
    virtual ErrorSignal& LogErrorListener() = 0;

    virtual void DeletePersistStorage(const std::string& storageName) = 0;
    /// Reads the single values again, but not the models.
    virtual Task<> ReloadStorage(Action<> onDone) = 0;
    /// Moves to the storage that the configuration names now. True if that was there already and has been read.
    virtual bool ChangePersistStorage(bool isDeleteOldFiles) = 0;

    /// Call it every frame. Once the saving interval has passed, it writes one changed model a frame until none is
    /// left.
    virtual void StorageUpdate(float deltaTime) = 0;
    /// Writes all that has changed, now.
    virtual void ForceSave() = 0;
    /// True while the last write of any file has failed; it keeps trying.
    virtual bool IsSaveFailing() const = 0;
    /// True while the last write of any file has failed for want of room on the disk.
    virtual bool IsShortOfSpace() const = 0;
};

}  // namespace Korvane::StorageDomain::Abstraction
