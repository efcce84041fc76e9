#pragma once

#include "frame/container/IServiceProvider.h"

namespace Services::Abstraction {

/// The first step of a start: take services, listen to events.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize(Korvane::DependencyInjection::Abstraction::IServiceProvider& services) = 0;
};

/// The second step, once everything that starts together is initialised: register per-frame work, spawn, connect.
class ISetuppable : public IInitializable {
public:
    virtual void Setup() = 0;
};

}  // namespace Services::Abstraction
