#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Application.h"
#include "engine/core/Task.h"

namespace Engine {

/// Loads assets and templates from the content folder, each once, and owns them. Main thread only.
///
/// A name is a path without extension, "models/items/meat"; one without a folder is looked up in "resources/".
/// `T` is an asset class, or for a template `SceneObject` or a component of its root.
class Resources final : public Subsystem {
public:
    static Resources& Get() { return Application::System<Resources>(); }

    /// Null if there is no such resource or it is no `T`. A damaged one is null too, after one error line.
    template <class T>
    static Ref<T> Load(std::string_view name) {
        return Cast<T>(Load(name, TypeOf<T>()));
    }
    static Object* Load(std::string_view name, const TypeInfo& wanted);

    /// The same, but a damaged one throws its `ContentError` rather than being logged.
    template <class T>
    static Ref<T> Read(std::string_view name) {
        return Cast<T>(Read(name, TypeOf<T>()));
    }
    static Object* Read(std::string_view name, const TypeInfo& wanted);

    /// Reads a resource that is not read yet only to learn that it is sound, throwing the `ContentError` of a damaged
    /// one. An asset is freed again, to be read anew by whoever loads it; a template stays read.
    static void Check(std::string_view name);

    /// The same, in a later frame.
    template <class T>
    static Task<Ref<T>> LoadAsync(std::string name) {
        const Task<> nextFrame = CompletedTask();
        co_await nextFrame;
        co_return Load<T>(name);
    }
    static Task<Ref<Object>> LoadAsync(std::string name, const TypeInfo& wanted);

    /// The asset or the template's root in a file from outside the content folder. Null if no `wanted` is made from
    /// files of that extension. Throws `ContentError` if it is damaged.
    static Ref<Object> Import(const std::string& file, std::string bytes, const TypeInfo& wanted);

    /// A new asset that is made by code.
    template <class T, class... Args>
    static T& Create(Args&&... args) {
        return static_cast<T&>(Get().Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The content file that a loaded asset or template was read from, as "data/MissionDataCollection.json"; empty for
    /// one that is written in place or made by code.
    static std::string FileOf(const Object& loaded);

    /// Frees an asset, but not what it refers to. Loading its name again reads it anew.
    static void Release(const Asset& asset);
    /// The same for the asset of that name, if it is loaded.
    static void Release(std::string_view name);

    /// What a reference in content stands for: a resource's name, or an asset written in place.
    /// Throws `ContentError` if there is no such thing or it is of another type.
    Object& Resolve(const JsonReader& reference, const TypeInfo& wanted);

private:
    /// The asset or the template's root; null if there is no such file.
    Object* Fetch(std::string_view name, const TypeInfo& wanted);
    Object& Decode(const std::string& file, std::string bytes, const TypeInfo& type);
    Object& ReadDocument(const std::string& file, const Json& document, Ref<Object>& loaded);
    /// `loaded` learns of the asset before its fields are read, since they may lead back to it.
    Asset& ReadAsset(const JsonReader& definition, const TypeInfo* defaultType, Ref<Object>& loaded);
    Asset& Adopt(std::unique_ptr<Object> asset);

    std::map<std::string, Ref<Object>> _byFile;
    std::vector<std::unique_ptr<Object>> _assets;
};

}  // namespace Engine
