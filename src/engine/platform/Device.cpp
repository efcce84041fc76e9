/*
 * Reads facts about the machine and the program from the kernel, system files and the content
 * folder. FindLine and Kernel supply most of the texts, and where FindLine gives nothing, Name,
 * Model and UniqueIdentifier fall back on what uname reports. The only state kept is the network
 * override, which lives with the application.
 */
#include "engine/platform/Device.h"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <malloc.h>
#include <net/if.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"

namespace Engine {

namespace {

struct NetworkOverride final : Subsystem {
    std::optional<bool> isReachable;
};

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

/// The rest of the file's first line that starts with `prefix`, without quotes around it.
std::string FindLine(const char* file, std::string_view prefix = {}) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // An empty prefix fits any line, so a file such as /etc/machine-id gives its first one.
        if (!line.starts_with(prefix)) continue;
        line.erase(0, prefix.size());
        return line.size() >= 2 && line.front() == '"' ? line.substr(1, line.size() - 2) : line;
    }
    return {};
}

}  // namespace

void ProgramInfo::Describe(TypeBuilder<ProgramInfo>& type) {
    type.Field("identifier", &ProgramInfo::identifier)
        .Field("company", &ProgramInfo::company)
        .Field("product", &ProgramInfo::product);
}

ProgramInfo ProgramInfo::Read() {
    ReadContext context("application.json", true);
    const Json document = ParseJson(Files::Read(Application::Current().ContentFolder() / context.Place), context.Place);
    ProgramInfo info;
    Codec<ProgramInfo>::Read(JsonReader(document, context), info);
    return info;
}

std::string Device::UserName() {
    passwd entry{};
    passwd* found = nullptr;
    std::array<char, 4096> texts{};
    getpwuid_r(geteuid(), &entry, texts.data(), texts.size(), &found);
    // pw_name points into texts, so the result is built as a string of its own before the buffer
    // goes. No entry leaves found null.
    return found != nullptr ? found->pw_name : "";
}

std::string Device::HostName() { return Kernel().nodename; }

std::string Device::Name() {
    const std::string name = FindLine("/etc/machine-info", "PRETTY_HOSTNAME=");
    return name.empty() ? HostName() : name;
}

std::string Device::Model() {
    const std::string model = FindLine("/sys/class/dmi/id/product_name");
    // Without a product name this gives the architecture, such as "x86_64".
    return model.empty() ? Kernel().machine : model;
}

std::string Device::UniqueIdentifier() {
    const std::string machine = FindLine("/etc/machine-id");
    const std::string seed = (machine.empty() ? HostName() : machine) + ProgramInfo::Read().identifier;
    // Padded with zeros to 16 digits, so a hash of 255 gives "00000000000000ff".
    return fmt::format("{:016x}", std::hash<std::string>()(seed));
}

std::string Device::OperatingSystem() {
    const utsname kernel = Kernel();
    const std::string distribution = FindLine("/etc/os-release", "PRETTY_NAME=");
    return fmt::format("{} {}{}{}", kernel.sysname, kernel.release, distribution.empty() ? "" : " / ", distribution);
}

// atoi stops at the first dot: "6.1.0" gives 6.
int Device::OperatingSystemMajorVersion() { return std::atoi(Kernel().release); }

bool Device::IsNetworkReachable() {
    // Tests whether an answer is set, not what it is, so an override of false is returned as
    // false.
    if (const std::optional<bool> answer = Application::System<NetworkOverride>().isReachable) return *answer;

    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return true;  // Not knowing is no reason to keep from trying.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry != nullptr; entry = entry->ifa_next) {
        // An entry may have no address, and one that is neither IPv4 nor IPv6 does not count.
        const int family = entry->ifa_addr != nullptr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Both flags are masked but only IFF_RUNNING may remain, which rules out a loopback
        // although it is running too.
        const bool isUp = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

void Device::OverrideNetworkReachable(std::optional<bool> isReachable) {
    Application::System<NetworkOverride>().isReachable = isReachable;
}

void Device::ReleaseUnusedMemory() { malloc_trim(0); }

}  // namespace Engine
