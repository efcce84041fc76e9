#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "storage/IStorageItem.h"

namespace Korvane::StorageDomain::Abstraction {

/// A single stored value. `std::monostate` stands for any kind that no storage keeps.
using StorageValue = std::variant<std::monostate, std::string, int, float, bool, std::int16_t>;

/// Saved models by file name, and single values by key. Main thread only.
class IStorage {
public:
    virtual ~IStorage() = default;

    /// The folder of the saves, ending in "/".
    virtual std::string StorageRoot() const = 0;

    /// Completes once every model that was asked for so far has been handed over; fails if a hand-over has.
    /// It may be called again for models that are asked for later.
    virtual Task<> WaitForLoading() = 0;

    /// Calls `onLoad` on the main thread with the model of that file, or with a new one in its start state if there is
    /// no usable file. The storage owns the model and saves it whenever it has changed; asking again gives the same.
    template <class T>
    void LoadingModelAsync(std::string_view dataName, bool isEncrypt, Action<T&> onLoad) {
        if (!onLoad) throw std::invalid_argument(fmt::format("The onLoad call back is null for dataName {}", dataName));
        LoadModel({std::string(dataName), isEncrypt, &TypeOf<T>()},
                  [onLoad](IStorageItem& model) { onLoad(ModelAs<T>(model)); });
    }

    /// The same as a task. There is no task if the name was first asked for with a callback or as another type.
    template <class T>
    Task<T*> LoadingModelAsync(std::string_view dataName, bool isEncrypt) {
        const Engine::TaskSource<T*> source;
        const ModelPromise promise{source.GetTask(),
                                   [source](IStorageItem& model) { source.SetResult(&ModelAs<T>(model)); },
                                   [source](const std::exception_ptr& error) { source.SetException(error); }};
        const std::any task = LoadModelAsTask({std::string(dataName), isEncrypt, &TypeOf<T>()}, promise);
        const auto* typed = std::any_cast<Task<T*>>(&task);
        return typed != nullptr ? *typed : Task<T*>();
    }

    /// Loads a model `U` that is a collection of items `T`.
    template <class T, class U>
    void LoadingDefaultModelAsync(std::string_view dataName, bool isEncrypt, Action<U&> onLoad) {
        LoadingModelAsync<U>(dataName, isEncrypt, std::move(onLoad));
    }
    template <class T, class U>
    Task<U*> LoadingDefaultModelAsync(std::string_view dataName, bool isEncrypt) {
        return LoadingModelAsync<U>(dataName, isEncrypt);
    }

    template <class T>
    T GetValue(const std::string& key, T defualtValue) {
        const StorageValue value = ReadValue(key, ToValue(defualtValue));
        if constexpr (IS_VALUE<T>) return std::get<T>(value);
        return defualtValue;
    }
    template <class T>
    void SetValue(const std::string& key, const T& data) {
        WriteValue(key, ToValue(data));
    }
    template <class T>
    void DeleteValue(const std::string& key) {
        EraseValue(key, ToValue(T()));
    }

    std::string GetValue(const std::string& key, const char* text) { return GetValue(key, std::string(text)); }
    void SetValue(const std::string& key, const char* text) { SetValue(key, std::string(text)); }

protected:
    struct ModelRequest {
        std::string dataName;
        bool isEncrypt = false;
        const TypeInfo* type = nullptr;
    };

    using ModelReceiver = std::function<void(IStorageItem&)>;

    /// A task of the model's own type, and the two ways to complete it.
    struct ModelPromise {
        std::any task;
        ModelReceiver deliver;
        std::function<void(const std::exception_ptr&)> fail;
    };

    virtual void LoadModel(const ModelRequest& request, ModelReceiver onLoad) = 0;
    /// The task of the first request for that name.
    virtual std::any LoadModelAsTask(const ModelRequest& request, const ModelPromise& promise) = 0;

    virtual StorageValue ReadValue(const std::string& key, const StorageValue& fallback) = 0;
    virtual void WriteValue(const std::string& key, const StorageValue& value) = 0;
    virtual void EraseValue(const std::string& key, const StorageValue& kind) = 0;

private:
    template <class T>
    static constexpr bool IS_VALUE = std::is_constructible_v<StorageValue, std::in_place_type_t<T>>;

    template <class T>
    static StorageValue ToValue(const T& value) {
        if constexpr (IS_VALUE<T>) return StorageValue(std::in_place_type<T>, value);
        return {};
    }

    template <class T>
    static T& ModelAs(IStorageItem& model) {
        static_assert(std::is_base_of_v<Object, T> && std::is_base_of_v<IStorageItem, T>);
        if (T* typed = Cast<T>(&model)) return *typed;
        throw Engine::InvalidCastError(fmt::format("{} is not a {}", model.ModelName(), TypeOf<T>().FullName));
    }
};

}  // namespace Korvane::StorageDomain::Abstraction
