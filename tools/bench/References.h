#pragma once

// What the game's figures are measured against: the same work, done as barely as it can be.

#include <vector>

namespace Bench {

/// The middle one of some timings, which a moment's load on the machine does not sway.
double Median(std::vector<double> values);

/// Milliseconds for one update of a crowd of that many agents that walk across a flat field to goals of their own,
/// steering round each other with obstacle avoidance. It needs no application.
double CrowdUpdateMilliseconds(int agents);

/// Milliseconds for the median frame of the open window's size that is cleared, filled by opaque triangles and
/// finished: that many triangles, in one draw call. It needs an open window.
double BareFrameMilliseconds(int triangles);

}  // namespace Bench
