/*
 * Hands a writer or a reader to the type's own field functions to get JSON text from an object or
 * back, `FromJson` creating the object before `Fill` reads into it.
 */
#include "engine/assets/JsonMapper.h"

#include <nlohmann/json.hpp>

namespace Engine::JsonMapper {

std::string ToJson(const void* instance, const TypeInfo& type) {
    JsonWriter json;
    type.WriteFields(instance, json);
    return json.Result();
}

void Fill(void* instance, const TypeInfo& type, std::string_view text) {
    const Json document = ParseJson(text, type.Name);
    ReadContext context(type.Name, false);
    type.ReadFields(instance, JsonReader(document, context));
}

std::unique_ptr<Object> FromJson(std::string_view text, const TypeInfo& type) {
    std::unique_ptr<Object> object = type.Create();
    // If the text does not fit, the exception frees the half-filled object along with `object`.
    Fill(InstanceOf(*object), type, text);
    return object;
}

}  // namespace Engine::JsonMapper
