/*
 * Keeps the descriptions of classes and applies them to objects. Constructing a description files
 * it under its C++ type, which is how an object finds its own; only adding it to the registry
 * makes it findable by its short name. Reading, writing and copying walk the field list in the
 * order of description and leave the work to each field.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>
#include <typeindex>

#include "engine/core/Errors.h"
#include "engine/core/JsonReader.h"
#include "engine/core/JsonWriter.h"
#include "engine/core/RegisteredTypes.h"

namespace Engine {

namespace {

// The mutex guards both maps. They hold plain pointers, so a description must stay at its address
// once it is in.
struct KnownTypes {
    std::mutex mutex;
    std::unordered_map<std::type_index, const TypeInfo*> described;
    std::map<std::string, const TypeInfo*, std::less<>> registered;
};

KnownTypes& Known() {
    static KnownTypes known;
    return known;
}

}  // namespace

std::string Demangle(const char* name) {
    // The demangler allocates with malloc, hence `free`; it gives null for a name it can't read,
    // which is then returned unchanged.
    const std::unique_ptr<char, decltype(&std::free)> spelt(abi::__cxa_demangle(name, nullptr, nullptr, nullptr),
                                                            &std::free);
    return spelt ? spelt.get() : name;
}

std::string DottedName(std::string_view name) {
    std::string dotted;
    dotted.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        // At the last character `compare` looks at just that one, so it stays in range.
        const bool isSeparator = name.compare(i, 2, "::") == 0;
        dotted += isSeparator ? '.' : name[i];
        if (isSeparator) ++i;
    }
    return dotted;
}

TypeInfo::TypeInfo(const std::type_info& type, void (*describe)(TypeInfo&))
    : FullName(DottedName(Demangle(type.name()))) {
    // Searching back from the first '<' passes over dots in template arguments:
    // "Engine.Pool<Engine.Item>" gives "Pool<Engine.Item>". Without a dot, npos + 1 is 0 and the
    // whole name stays.
    Name = FullName.substr(FullName.rfind('.', FullName.find('<')) + 1);
    // Runs before the lock is taken: describing a class may construct its base's description,
    // which locks the same mutex.
    describe(*this);
    const std::scoped_lock lock(Known().mutex);
    Known().described.emplace(type, this);
}

const TypeInfo& TypeInfo::Of(const Object& object) {
    const std::scoped_lock lock(Known().mutex);
    // Looks up the dynamic type, which must have been described before, though not necessarily
    // registered.
    const auto found = Known().described.find(typeid(object));
    if (found == Known().described.end())
        throw KeyNotFoundError(DottedName(Demangle(typeid(object).name())) + " is not registered");
    return *found->second;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const auto found = std::ranges::find_if(Fields, [name](const auto& field) { return field->Name == name; });
    return found != Fields.end() ? found->get() : nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    // Overloads may be described; only looking up their shared name fails.
    if (std::ranges::count(Methods, name, &MethodInfo::Name) > 1) {
        throw std::logic_error(fmt::format("{} has more than one method named {}", FullName, name));
    }
    const auto found = std::ranges::find(Methods, name, &MethodInfo::Name);
    return found != Methods.end() ? &*found : nullptr;
}

std::unique_ptr<Object> TypeInfo::Create(ObjectArguments arguments) const {
    if (!Constructor || Constructor->Parameters.size() != arguments.size()) {
        throw std::logic_error(fmt::format("{} has no constructor of {} parameters", FullName, arguments.size()));
    }
    return Constructor->Create(arguments);
}

void TypeInfo::ReadFields(void* instance, const JsonReader& json,
                          std::initializer_list<std::string_view> otherKeys) const {
    json.ForEachMember([&](const std::string& key, const JsonReader& value) {
        if (!json.Context().IsStrict || FindField(key) != nullptr || std::ranges::count(otherKeys, key) > 0) return;
        std::vector<std::string_view> known(otherKeys);
        for (const auto& field : Fields) known.push_back(field->Name);
        value.Fail(fmt::format("{} has no such field; it has: {}", Name, fmt::join(known, ", ")));
    });
    // Fields are read in the order of description, not of the JSON, so a later field's setter can
    // rely on earlier ones.
    for (const auto& field : Fields) {
        if (!json.Has(field->Name)) continue;
        const JsonReader value = json.Member(field->Name);
        try {
            field->Read(instance, value);
        } catch (const std::logic_error& refusal) {
            value.Fail(refusal.what());
        }
    }
    if (!json.Context().IsStrict) return;
    // Checked after all reading, since the requirement looks at the instance, and another key's
    // setter may have filled the field by now.
    for (const auto& field : Fields) {
        if (json.Has(field->Name)) continue;
        if (const auto wanted = field->Requirement(instance)) {
            json.Fail(fmt::format("\"{}\" is missing: expected {}", field->Name, *wanted));
        }
    }
}

void TypeInfo::WriteFields(const void* instance, JsonWriter& json) const {
    json.BeginObject();
    for (const auto& field : Fields) field->Write(instance, json);
    json.EndObject();
}

// Both pointers must be to the described class itself, not to a base: inherited fields do their
// own conversion from it.
void TypeInfo::CopyFields(const void* from, void* instance, const CopyMap& copies) const {
    for (const auto& field : Fields) field->Copy(from, instance, copies);
}

void TypeRegistry::Add(const TypeInfo& type) {
    const std::scoped_lock lock(Known().mutex);
    // `emplace` keeps an existing entry, so adding a type twice is harmless, while "A.Door" and
    // "B.Door" collide on "Door" and the first stays.
    const TypeInfo* holder = Known().registered.emplace(type.Name, &type).first->second;
    if (holder != &type) {
        throw DuplicateKeyError(fmt::format("{} and {} have the same name", holder->FullName, type.FullName));
    }
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    const std::scoped_lock lock(Known().mutex);
    const auto found = Known().registered.find(name);
    return found != Known().registered.end() ? found->second : nullptr;
}

// Sorted by short name, and a copy, so the caller can walk it without the lock.
std::vector<const TypeInfo*> RegisteredTypes() {
    const std::scoped_lock lock(Known().mutex);
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : Known().registered) types.push_back(type);
    return types;
}

}  // namespace Engine
