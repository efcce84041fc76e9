#pragma once

#include <string_view>

namespace Korvane::PoolDomain::Abstraction {

/// For a pooled behaviour that wants to know when it is taken and given back.
class IPoolable {
public:
    virtual ~IPoolable() = default;

    virtual std::string_view PoolName() const = 0;
    /// Before it is activated.
    virtual void OnPopOut() = 0;
    /// After it was deactivated.
    virtual void OnPushBack() = 0;
};

}  // namespace Korvane::PoolDomain::Abstraction
