#pragma once

#include <optional>
#include <string>

#include "engine/core/TypeBuilder.h"

namespace Engine {

/// Who the program says it is, in the content's "application.json".
struct ProgramInfo {
    static void Describe(TypeBuilder<ProgramInfo>& type);
    static ProgramInfo Read();

    std::string identifier;  ///< Its package name.
    std::string company;
    std::string product;
};

/// Facts about the machine, read anew at each call. A text that the system does not give is empty.
namespace Device {

std::string UserName();
std::string HostName();
/// What its owner calls it, or else its host name.
std::string Name();
std::string Model();
/// The same on every run, and different for each program; it does not give the machine's own id away.
std::string UniqueIdentifier();
/// Its name and version.
std::string OperatingSystem();
int OperatingSystemMajorVersion();

/// Whether any network other than the loopback is up. Main thread only.
bool IsNetworkReachable();
/// Makes that the answer for this application, or with none asks the system again.
void OverrideNetworkReachable(std::optional<bool> isReachable);

/// Hands memory that nothing uses any more back to the system.
void ReleaseUnusedMemory();

}  // namespace Device

}  // namespace Engine
