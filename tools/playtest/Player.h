#pragma once

namespace Playtest {

/// Someone at the game, who acts only through pointer and key events.
class Player {
public:
    virtual ~Player() = default;

    /// Acts before a frame; false once it would stop playing.
    virtual bool Act() = 0;
    /// Whether it stopped because it could go no further.
    virtual bool IsStuck() const { return false; }
};

}  // namespace Playtest
