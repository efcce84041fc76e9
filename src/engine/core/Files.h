#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole-file reads and writes. A failure throws `std::system_error` naming the file. Any thread may call them.
namespace Engine::Files {

std::string Read(const std::filesystem::path& path);

/// Replaces the file so that a crash or a failure at any moment leaves it wholly old or wholly new:
/// writes "<path>.tmp", syncs it, renames it over `path` and syncs the folder.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Throws `std::invalid_argument` unless the folder that `path` would be written in exists, so that a program can
/// refuse an output file before it does the work of filling it.
void RequireFolderOf(const std::filesystem::path& path);

/// Keeps a damaged file out of harm's way as "<path>.rejected", or ".rejected.2" and so on if that is taken.
void MoveAside(const std::filesystem::path& path);

}  // namespace Engine::Files
