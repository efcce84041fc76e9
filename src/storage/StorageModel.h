#pragma once

#include <string>
#include <string_view>

#include "storage/IStorageItem.h"

namespace Korvane::StorageDomain::Data {

/// The base of a model `Self` that is stored as a hashed record. It leaves `Initialization` and `ClearData` to write;
/// whatever changes a stored field calls `SetAsChanged`.
template <class Self>
class StorageModel : public Object, public Abstraction::IStorageItem {
public:
    static constexpr bool IS_ENCRYPT = false;

    bool IsEncrypt() const override { return IS_ENCRYPT; }
    std::string ModelName() const override { return std::string(_modelName); }
    const TypeInfo& DataType() const override { return TypeOf<Self>(); }
    bool IsChanged() const override { return _isChanged; }
    bool IsInvalid() const override { return false; }
    void SetAsSaved() override { _isChanged = false; }
    void SetAsChanged() { _isChanged = true; }

protected:
    /// `modelName` is a constant: it is not copied.
    explicit StorageModel(std::string_view modelName) : _modelName(modelName) {}

private:
    std::string_view _modelName;
    bool _isChanged = false;
};

}  // namespace Korvane::StorageDomain::Data
