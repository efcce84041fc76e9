#pragma once

#include "storage/IStorage.h"

namespace Services::Core {

using Korvane::StorageDomain::Abstraction::IStorage;

/// Asks for the saved model of that file. `model`, a member of `owner`, is null until it has arrived.
template <class Model>
void LoadModel(IStorage& storage, std::string_view fileName, const Object& owner, Ref<Model>& model) {
    storage.LoadingModelAsync<Model>(fileName, Model::IS_ENCRYPT,
                                     {&owner, [&model](Model& loaded) { model = loaded; }});
}

}  // namespace Services::Core
