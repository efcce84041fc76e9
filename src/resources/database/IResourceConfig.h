#pragma once

namespace Korvane::ResourceDomain::Abstraction {

class IResourceConfig {
public:
    virtual ~IResourceConfig() = default;

    /// Integer variables lie in memory shifted left by this many bits.
    virtual int ShiftCount() const = 0;
    virtual bool IsPreloadBundles() const = 0;
};

}  // namespace Korvane::ResourceDomain::Abstraction
