#pragma once

#include "engine/Prelude.h"

namespace ResourceDomain::Extension::ResourceSystemExtensions {

/// The asset that a load from the built-in resources or from a bundle has produced, if it is a `T`.
template <class T, class Loaded>
Ref<T> GetOperationConfigData(const Task<Ref<Loaded>>& operation) {
    if (!operation || !operation.IsCompleted() || operation.IsFaulted()) return nullptr;
    return operation.Result().template As<T>();
}

/// No other operation has an asset.
template <class T>
Ref<T> GetOperationConfigData(const Task<>& /*operation*/) {
    return nullptr;
}

}  // namespace ResourceDomain::Extension::ResourceSystemExtensions
