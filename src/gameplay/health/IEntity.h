#pragma once

#include <string>

#include "engine/Prelude.h"

namespace Services::Abstraction {

/// Anything that can own a health bar.
class IEntity {
public:
    virtual ~IEntity() = default;

    /// The key under which the bar pool keeps its bar.
    const std::string& Id() const { return _id; }
    /// An empty id stands for a new GUID.
    void SetId(std::string id) { _id = id.empty() ? Random::Guid() : std::move(id); }

private:
    std::string _id;
};

}  // namespace Services::Abstraction
