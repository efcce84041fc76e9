#pragma once

#include <string>

#include "engine/Prelude.h"

namespace Korvane::StorageDomain::Abstraction {

/// A saved model: an `Object` with a default constructor, whose described fields are stored. See `StorageModel`.
class IStorageItem {
public:
    virtual ~IStorageItem() = default;

    virtual bool IsEncrypt() const = 0;
    /// The file that it is written to. It must be the name that it was loaded with.
    virtual std::string ModelName() const = 0;
    virtual const TypeInfo& DataType() const = 0;
    /// Only changed models are written.
    virtual bool IsChanged() const = 0;
    /// Asked once, after it was read. An invalid model is put into its start state.
    virtual bool IsInvalid() const = 0;
    virtual void SetAsSaved() = 0;
    /// Puts it into the state of a new player.
    virtual void Initialization() = 0;
    virtual void ClearData() = 0;
};

}  // namespace Korvane::StorageDomain::Abstraction
