#pragma once

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <typeinfo>

#include "engine/core/Application.h"
#include "engine/core/StackTrace.h"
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

/// The bytes that `SaveModel` would write for the model.
inline std::string RecordOf(const Abstraction::IPersistDataHandler& handler, const Abstraction::IStorageConfig& config,
                            const Abstraction::IStorageItem& model) {
    return handler.RecordOf(model, config.Key(), model.IsEncrypt() ? std::optional(config.IV()) : std::nullopt);
}

/// Whether a write failed for want of room on the disk, or of the user's quota there.
inline bool IsWantOfSpace(const std::exception& error) {
    const auto* failure = dynamic_cast<const std::system_error*>(&error);
    if (failure == nullptr) return false;
    const std::error_code code = failure->code();
    const bool isOfTheSystem = code.category() == std::generic_category() || code.category() == std::system_category();
    return isOfTheSystem && (code.value() == ENOSPC || code.value() == EDQUOT);
}

/// All that is known of a failed save: the kind of error, what it says, and the calls that led to where it is told.
/// A disk without room or a folder that is no longer the game's is no fault of the code, so the calls are left out:
/// the debug information that names them stays in memory for good once it is read.
inline std::string SaveErrorText(const std::exception& error) {
    std::string text = fmt::format("Progress was not saved: {}: {}",
                                   Engine::DottedName(Engine::Demangle(typeid(error).name())), error.what());
    if (IsWantOfSpace(error) || dynamic_cast<const Engine::DataFolderReplacedError*>(&error) != nullptr) return text;
    for (const Engine::StackFrame& frame : Engine::CaptureStackTrace(1)) {
        const std::string file = frame.file.empty() ? "unknown" : std::filesystem::path(frame.file).filename().string();
        text += fmt::format("\n  at {}{}{}() in {}:{}", frame.type, frame.type.empty() ? "" : ".", frame.method, file,
                            frame.line);
    }
    return text;
}

}  // namespace Korvane::StorageDomain::Core
