#pragma once

#include <deque>
#include <functional>

#include "engine/core/Random.h"
#include "playtest/Player.h"
#include "playtest/Session.h"

namespace Playtest {

/// Taps, drags, steers, presses the back key and drops focus at random, for so many minutes of game time. Its own
/// generator makes the same gestures for the same seed.
class MonkeyPlayer final : public Player {
public:
    MonkeyPlayer(Session& session, std::uint64_t seed, double minutes);

    bool Act() override;

private:
    /// Queues the frames of one gesture.
    void Plan();
    Vec2 AnyPoint();
    void Press(Vec2 point);
    void Release();

    Session& _session;
    Engine::RandomSequence _random;
    double _minutes;
    std::deque<std::function<void()>> _frames;  ///< What to do before each of the next frames.
    std::optional<Vec2> _finger;                ///< Where it is pressed down.
    int _gestures = 0;
    double _nextReport = 1;  ///< The game minute at which it next prints how far it has got.
};

}  // namespace Playtest
