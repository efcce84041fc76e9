/*
 * Turns objects into JSON text and back by handing both directions to Engine::JsonMapper together
 * with a TypeInfo; it keeps no state of its own.
 */
#pragma once

#include "engine/assets/JsonMapper.h"
#include "storage/records/IStorageSerializationHandler.h"

namespace Managements::Handlers::Json {

/// Stores the described fields as compact JSON.
class DefaultJsonHandler final : public Object,
                                 public Korvane::StorageDomain::Abstraction::IStorageSerializationHandler {
public:
    using IStorageSerializationHandler::Deserialize;

    std::shared_ptr<Object> Deserialize(std::string_view dataString, const TypeInfo& dataType) const override {
        return Engine::JsonMapper::FromJson(dataString, dataType);
    }

    // The mapper goes by input.Type, so that must describe the object behind input.Instance.
    std::string Serialize(Korvane::StorageDomain::Abstraction::Serializable input) const override {
        return Engine::JsonMapper::ToJson(input.Instance, *input.Type);
    }
};

}  // namespace Managements::Handlers::Json
