#pragma once

#include "frame/contracts/Enums.h"

namespace Services::Abstraction {

/// A part of the world that opens at a player level.
class IArea {
public:
    virtual ~IArea() = default;

    virtual Common::Enums::EArea Area() const = 0;
    /// The player has reached its level.
    virtual bool IsUnlocked() const = 0;
    /// The player has passed its level.
    virtual bool IsCompleted() const = 0;
};

}  // namespace Services::Abstraction
