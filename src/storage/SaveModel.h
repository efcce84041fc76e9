#pragma once

#include "storage/IStorageConfig.h"
#include "storage/records/IPersistDataHandler.h"

namespace Korvane::StorageDomain::Core {

/// Writes the model as the record that it asks for, and marks it saved. Throws, leaving it changed, if that fails.
inline void SaveModel(Abstraction::IPersistDataHandler& handler, const Abstraction::IStorageConfig& config,
                      Abstraction::IStorageItem& model, const std::string& path) {
    const bool isSaved = model.IsEncrypt()
                             ? handler.SaveEncryptedData(model, Encoding::Utf8, path, config.Key(), config.IV())
                             : handler.SaveData(model, path, config.Key());
    if (!isSaved) throw std::runtime_error(fmt::format("\"{}\" was not written", path));
    model.SetAsSaved();
}

inline std::string SaveErrorText(const std::exception& error) {
    return fmt::format("Progress was not saved: {}", error.what());
}

}  // namespace Korvane::StorageDomain::Core
