#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/Prelude.h"
#include "engine/assets/Bundle.h"

namespace Korvane::ResourceDomain::Abstraction {

enum class EBundleType { Local, Remote };

}

namespace Korvane::ResourceDomain::Data {

/// One bundle that the manifest names.
struct BundleItem {
    BundleItem(Abstraction::EBundleType bundleType, std::filesystem::path path, std::uint32_t crc)
        : Path(std::move(path)), BundleType(bundleType), CRC(crc) {}

    bool IsBundleLoad() const { return Bundle != nullptr; }

    const std::filesystem::path Path;  ///< Empty for a remote bundle.
    const Abstraction::EBundleType BundleType;
    const std::uint32_t CRC;  ///< 0 for a local bundle.
    Ref<Engine::Bundle> Bundle;
};

}  // namespace Korvane::ResourceDomain::Data
