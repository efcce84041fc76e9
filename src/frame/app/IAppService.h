/*
 * Lets callers ask about the network without knowing the implementing service.
 */
#pragma once

namespace Services::Abstraction {

class IAppService {
public:
    virtual ~IAppService() = default;
    virtual bool IsInternetAvailable() const = 0;
};

}  // namespace Services::Abstraction
