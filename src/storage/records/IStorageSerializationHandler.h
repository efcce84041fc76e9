#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "storage/IStorageItem.h"

namespace Korvane::StorageDomain::Abstraction {

/// A view of something to store: a model, or anything else that describes its fields.
struct Serializable {
    Serializable(const IStorageItem& model) : Instance(dynamic_cast<const void*>(&model)), Type(&model.DataType()) {}
    template <class T, class = decltype(&T::Describe)>
    Serializable(const T& value) : Instance(&value), Type(&TypeOf<T>()) {}

    const void* Instance;
    const TypeInfo* Type;
};

/// Objects to and from text. Any thread may call it.
class IStorageSerializationHandler {
public:
    virtual ~IStorageSerializationHandler() = default;

    /// Throws if the text does not fit the type.
    virtual std::shared_ptr<Object> Deserialize(std::string_view dataString, const TypeInfo& dataType) const = 0;
    virtual std::string Serialize(Serializable input) const = 0;

    template <class T>
    std::shared_ptr<T> Deserialize(std::string_view dataString) const {
        return std::static_pointer_cast<T>(Deserialize(dataString, TypeOf<T>()));
    }
};

}  // namespace Korvane::StorageDomain::Abstraction
