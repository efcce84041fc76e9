#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/JsonReader.h"

/// Finds and reads the JSON files of the content folder. Any thread may call these.
namespace Engine::ContentDocument {

/// The file's path within the content folder. A name without a folder is one of the built-in resources.
std::string FileOf(std::string_view name, std::string_view extension);

/// Whether the content folder holds that file. A path that leads out of the folder is never there.
bool Exists(const std::string& file);

/// Parses a file and unfolds every "extends" and "overrides" in it. Throws `ContentError`.
Json Read(const std::string& file);

/// Unfolds an asset that is written in place. Throws `ContentError`.
Json Unfold(const JsonReader& definition);

}  // namespace Engine::ContentDocument
