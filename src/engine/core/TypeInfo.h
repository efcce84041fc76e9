#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {

class Asset;
class Component;
class JsonReader;
class JsonWriter;
class TypeInfo;

/// Looks a type up on demand, so that descriptions may refer to each other.
using TypeGetter = const TypeInfo& (*)();

/// From each object of a tree that is being copied to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// A stored or authored value of a class. `owner` points at an instance of exactly the described class.
class FieldInfo {
public:
    explicit FieldInfo(std::string_view name) : Name(name) {}
    virtual ~FieldInfo() = default;

    virtual void Read(void* owner, const JsonReader& json) const = 0;
    /// Writes the key and the value.
    virtual void Write(const void* /*owner*/, JsonWriter& /*json*/) const {}
    /// References to originals in `copies` become references to their copies.
    virtual void Copy(const void* /*from*/, void* /*owner*/, const CopyMap& /*copies*/) const {}

    /// How many numbers make up the value; 0 if it cannot be animated.
    virtual int Channels() const { return 0; }
    virtual void Animate(void* /*owner*/, const Vec4& /*channels*/) const {}

    /// What content must give this field when the value that `owner` holds will not do, as in "a number of at least
    /// 1"; nothing if content may leave the field out.
    virtual std::optional<std::string> Requirement(const void* /*owner*/) const { return std::nullopt; }

    const std::string Name;
};

/// The arguments of a described constructor or method, one for each parameter; null where there is none to give.
using ObjectArguments = std::span<Object* const>;

struct ConstructorInfo {
    std::vector<TypeGetter> Parameters;
    std::unique_ptr<Object> (*Create)(ObjectArguments) = nullptr;
};

struct MethodInfo {
    std::string Name;
    std::vector<TypeGetter> Parameters;
    std::function<void(Object&, ObjectArguments)> Invoke;
};

/// A pointer member that is filled with the service of its type.
struct PropertyInfo {
    TypeGetter Type = nullptr;
    std::function<void(Object& owner, Object& value)> Set;
};

/// A static text of the class, read anew at each call, for tools that look a class over by name.
struct TextInfo {
    std::string Name;
    std::string (*Read)() = nullptr;
};

/// How an asset is made from a file that is not JSON.
struct FileFormat {
    std::vector<std::string> Extensions;
    /// Throws if the bytes are damaged.
    std::function<std::unique_ptr<Object>(std::string bytes, std::string_view extension)> Decode;
};

/// What a class says of itself in its `Describe`. There is one for each type: compare them by address.
class TypeInfo {
public:
    /// For `TypeOf` alone.
    TypeInfo(const std::type_info& type, void (*describe)(TypeInfo&));
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    /// The description of an object's run-time class, which must have been registered or asked for by `TypeOf`.
    static const TypeInfo& Of(const Object& object);

    const FieldInfo* FindField(std::string_view name) const;
    /// Null if there is none; throws if there are several.
    const MethodInfo* FindMethod(std::string_view name) const;

    /// Throws if the class has no constructor that takes that many arguments.
    std::unique_ptr<Object> Create(ObjectArguments arguments = {}) const;

    /// Fills the fields that `json` names, in the order of their description. Content may hold no other keys than
    /// these and `otherKeys`, and must give each field whose rule the value that it would keep breaks.
    void ReadFields(void* instance, const JsonReader& json,
                    std::initializer_list<std::string_view> otherKeys = {}) const;
    void WriteFields(const void* instance, JsonWriter& json) const;
    void CopyFields(const void* from, void* instance, const CopyMap& copies) const;

    std::string Name;      ///< "Nest"
    std::string FullName;  ///< "Managements.Gameplay.Nest"
    bool IsComponent = false;
    bool IsAsset = false;
    bool (*IsInstance)(const Object&) = nullptr;

    std::vector<std::shared_ptr<const FieldInfo>> Fields;
    std::optional<ConstructorInfo> Constructor;
    std::vector<PropertyInfo> Properties;
    std::vector<MethodInfo> Methods;
    std::vector<TextInfo> Texts;
    FileFormat Format;
};

/// The readable form of a name as the compiler writes it, or the name itself if it cannot be read.
std::string Demangle(const char* name);
/// A C++ name as the descriptions spell it: "A::B<C::D>" is "A.B<C.D>".
std::string DottedName(std::string_view name);

/// The address that the fields of an object's run-time class are relative to.
inline void* InstanceOf(Object& object) { return dynamic_cast<void*>(&object); }
inline const void* InstanceOf(const Object& object) { return dynamic_cast<const void*>(&object); }

/// The classes that content may name, by their `Name`. Each layer adds its own in one function, with `RegisterTypes`.
namespace TypeRegistry {

/// Adding a type again does nothing; adding another of the same name throws.
void Add(const TypeInfo& type);
const TypeInfo* Find(std::string_view name);

}  // namespace TypeRegistry

}  // namespace Engine
