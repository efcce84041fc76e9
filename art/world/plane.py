"""Curves and regions on the ground plane. A point is (x, z) in game coordinates; curves are arrays of points."""
import numpy as np


def heading(degrees):
    """The unit vector of a game yaw: 0 is +z and 90 is +x."""
    return np.stack([np.sin(np.radians(degrees)), np.cos(np.radians(degrees))], -1)


def bearing(vector):
    """The game yaw of a vector."""
    return float(np.degrees(np.arctan2(vector[0], vector[1])))


def length(vectors):
    return np.linalg.norm(vectors, axis=-1)


def smoothstep(low, high, value):
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def noise(points, size, seed=0):
    """Smooth noise of about -1 to 1 whose features are about `size` across."""
    rng = np.random.RandomState(seed)
    waves = heading(np.arange(7) * 51 + rng.uniform(0, 40, 7)) * rng.uniform(1.8, 4.2, (7, 1)) / size
    return np.sin(np.asarray(points) @ waves.T + rng.uniform(0, 6.3, 7)).sum(-1) / 3.5


def oval(centre, across, along=None, yaw=0, count=24, wobble=0.0, seed=0):
    """A clockwise ellipse with the given half axes, made irregular by `wobble`."""
    unit = heading(np.arange(count) * 360 / count)
    local = unit * (1 + wobble * noise(unit, 1.1, seed))[:, None] * (across, along or across)
    return np.asarray(centre) + local[:, :1] * heading(yaw + 90) + local[:, 1:] * heading(yaw)


def rounded(curve, passes=3):
    """Cuts the corners of an open curve, keeping its ends."""
    curve = np.asarray(curve, float)
    for _ in range(passes):
        a, b = curve[:-1], curve[1:]
        curve = np.vstack([curve[0], np.stack([a * .75 + b * .25, a * .25 + b * .75], 1).reshape(-1, 2), curve[-1]])
    return curve


def resampled(curve, step):
    """Evenly spaced points along an open curve, both ends included."""
    run = np.concatenate([[0], np.cumsum(length(np.diff(curve, axis=0)))])
    at = np.linspace(0, run[-1], max(2, round(run[-1] / step) + 1))
    return np.stack([np.interp(at, run, curve[:, 0]), np.interp(at, run, curve[:, 1])], 1)


def closed(polygon):
    return np.vstack([polygon, polygon[:1]])


def left_normals(curve):
    """Unit normals on the left of an open curve, which is the outside of a clockwise one."""
    tangent = np.gradient(curve, axis=0)
    return np.stack([-tangent[:, 1], tangent[:, 0]], 1) / length(tangent)[:, None]


def ribbon(curve, half_widths):
    """The polygon around an open curve."""
    side = left_normals(curve) * np.reshape(half_widths, (-1, 1))
    return np.vstack([curve + side, (curve - side)[::-1]])


def inside(points, polygon):
    """Which of the points lie in the polygon."""
    result = np.zeros(len(points), bool)
    near = np.flatnonzero(((points >= polygon.min(0)) & (points <= polygon.max(0))).all(1))
    x, z = points[near].T
    odd = np.zeros(len(near), bool)
    for a, b in zip(polygon, np.roll(polygon, -1, 0)):
        if a[1] != b[1]:
            odd ^= ((a[1] > z) != (b[1] > z)) & (x < a[0] + (z - a[1]) * (b[0] - a[0]) / (b[1] - a[1]))
    result[near] = odd
    return result


def distance(points, curves):
    """The distance from each point to the nearest of the open curves."""
    x, z = np.asarray(points, float).T.copy()
    best = np.full(len(x), np.inf)
    for curve in curves:
        for a, (dx, dz) in zip(curve, np.diff(curve, axis=0)):
            t = np.clip(((x - a[0]) * dx + (z - a[1]) * dz) / (dx * dx + dz * dz), 0, 1)
            best = np.minimum(best, (x - a[0] - t * dx) ** 2 + (z - a[1] - t * dz) ** 2)
    return np.sqrt(best)


def lattice(low, high, step):
    """The points of a triangular lattice that fills a rectangle."""
    x, z = np.meshgrid(np.arange(low[0], high[0], float(step)), np.arange(low[1], high[1], step * .866))
    x[::2] += step / 2
    return np.stack([x.ravel(), z.ravel()], 1)


class Field:
    """A costly function of the plane, sampled once on a grid and interpolated."""

    def __init__(self, function, low, high, step=.4):
        self.low, self.step = np.asarray(low), step
        x, z = np.meshgrid(*(np.arange(a, b + step, step) for a, b in zip(low, high)), indexing="ij")
        self.values = function(np.stack([x.ravel(), z.ravel()], 1)).reshape(x.shape)

    def __call__(self, points):
        at = np.clip((np.asarray(points) - self.low) / self.step, 0, np.array(self.values.shape) - 1.001)
        (i, j), (u, v), f = at.astype(int).T, (at % 1).T, self.values
        return (f[i, j] * (1 - v) + f[i, j + 1] * v) * (1 - u) + (f[i + 1, j] * (1 - v) + f[i + 1, j + 1] * v) * u
