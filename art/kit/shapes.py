"""Smooth, white shapes to build models from."""
from contextlib import contextmanager

import numpy as np
from mathutils import Vector

from .mesh import Mesh, unit
from .paint import tree

_detail = 1


@contextmanager
def finer(factor):
    """Multiplies the sides and rings of all shapes made inside the block, for close-up pictures."""
    global _detail
    _detail = factor
    try:
        yield
    finally:
        _detail = 1


def steps(count):
    """Returns the ends of `count` equal steps from 0 to 1."""
    return np.linspace(0, 1, count * _detail + 1)


def _circle(sides):
    angles = steps(sides)[:-1] * 2 * np.pi
    return np.sin(angles), np.cos(angles)


def spline(values, at):
    """Samples a Catmull-Rom curve through evenly spaced rows at the fractions `at`."""
    values = np.asarray(values, float)
    padded = np.concatenate([[2 * values[0] - values[1]], values, [2 * values[-1] - values[-2]]])
    place = np.asarray(at) * (len(values) - 1)
    index = np.minimum(place.astype(int), len(values) - 2)
    t = (place - index)[:, None]
    a, b, c, d = (padded[index + i] for i in range(4))
    return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))


def skin(rings):
    """Stretches a surface over rings of points, an array of (rings, sides, 3)."""
    count, sides = rings.shape[:2]
    faces = []
    for ring in range(count - 1):
        for side in range(sides):
            a, b = ring * sides + side, ring * sides + (side + 1) % sides
            quad = (a, b, b + sides, a + sides)
            faces.append(quad if side < sides / 2 else quad[1:] + quad[:1])  # Mirrored diagonals keep symmetry.
    return Mesh.from_faces(rings.reshape(-1, 3), faces, along=np.repeat(np.linspace(0, 1, count), sides))


def egg(size, sides=10, rings=6, taper=0.0, bend=0.0, sweep=1.0):
    """An ellipsoid of half-extents `size`, with rings from front (-Y) to back.

    `taper` narrows the back (or the front, if negative), `bend` lifts both ends, `sweep` below 1 leaves the back open.
    """
    size = np.ones(3) * size
    angle = steps(rings)[:, None] * np.pi * sweep
    y = -np.cos(angle)
    radius = np.sin(angle) * (1 - taper * y)
    x, z = _circle(sides)
    return skin(np.stack(np.broadcast_arrays(radius * x, y, radius * z + bend * y * y), -1) * size)


def lathe(profile, sides=10, rings=None, coarse=False):
    """Spins (radius, height) points, listed from the bottom up, about Z.

    `rings` rounds the profile off; a `coarse` shape keeps its sides even in close-ups.
    """
    profile = np.asarray(profile, float) if rings is None else spline(profile, steps(rings))
    x, y = (axis[::_detail if coarse else 1] for axis in _circle(sides))
    return skin(np.stack(np.broadcast_arrays(-profile[:, :1] * x, profile[:, :1] * y, profile[:, 1:]), -1))


def tube(points, sides=5, rings=None, flat=1.0, up=(0, 0, 1)):
    """A limb through (x, y, z, radius) points; a radius of 0 closes an end, `flat` scales it along `up`."""
    rows = spline(points, steps(rings or len(points) - 1))
    x, z = _circle(sides)
    top, loops = np.asarray(up) + np.array([0, 1e-4, 0]), []
    spans = unit(np.diff(rows[:, :3], axis=0))
    for row, tangent in zip(rows, unit(np.r_[spans[:1], spans] + np.r_[spans, spans[-1:]])):
        top = unit(top - tangent * (top @ tangent))
        loops.append(row[:3] + max(row[3], 0) * (x[:, None] * np.cross(tangent, top) + z[:, None] * top * flat))
    return skin(np.array(loops))


def spike(base, tip, radius, sides=5, curve=None):
    """A cone, open at its base; `curve` pushes its middle aside to make a horn."""
    if curve is None:
        return tube([(*base, radius), (*tip, 0)], sides)
    return tube([(*base, radius), (*(np.add(base, tip) / 2 + curve), radius * 0.72), (*tip, 0)], sides, 3)


def leaf(base, tip, width, thickness=0.12, taper=-0.35, rings=6):
    """A thin closed blade for wings, petals and leaves; `along` runs from its base to its tip."""
    span = np.subtract(base, tip)
    blade = egg((width, np.linalg.norm(span) / 2, width * thickness), 4, rings, taper)
    return blade.aim(span).move(np.add(base, tip) / 2)


def surface(mesh, direction, origin=None):
    """Returns the point and the normal where a mesh faces `direction`, seen from `origin` (by default its middle)."""
    points = mesh.position.reshape(-1, 3)
    origin = (points.min(0) + points.max(0)) / 2 if origin is None else np.asarray(origin)
    direction = unit(direction)
    return _landing(mesh, tree(mesh), origin + direction * 5 + 1e-5, -direction)


def _landing(mesh, caster, start, direction, near=None):
    point, _, index, _ = caster.ray_cast(Vector(start), Vector(direction))
    if point is None:
        point, _, index, _ = caster.find_nearest(Vector(start if near is None else near))
    corners = mesh.position[index]
    weights = np.linalg.norm(np.cross(np.roll(corners, 1, 0) - point, np.roll(corners, -1, 0) - point), axis=1)
    return np.array(point), unit(weights @ mesh.normal[index])


def spot(mesh, direction, size, sides=8, lift=0.004, roll=0, origin=None):
    """A crisp round or oval patch lying on a mesh where it faces `direction`; `size` is one radius or two."""
    centre, normal = surface(mesh, direction, origin)
    width, height = np.ones(2) * size
    x, z = _circle(sides)
    disc = skin(np.array([np.c_[x * width, x * 0, z * height] * t for t in steps(1)]))
    disc.turn(y=roll).aim(normal).move(centre)
    caster = tree(mesh)
    for corner in disc.corners.reshape(-1, Mesh.WIDTH):
        point, facing = _landing(mesh, caster, corner[:3] + normal, -normal, corner[:3])
        corner[:3], corner[3:6] = point, facing
    probes = np.array([(0, 3, 3), (3, 0, 3), (3, 3, 0), (2, 2, 2), (4, 1, 1), (1, 4, 1), (1, 1, 4)]) / 6
    buried = max((_landing(mesh, caster, point + normal, -normal, point)[0] - point) @ normal
                 for point in (probes @ disc.position).reshape(-1, 3))
    disc.position[:] += disc.normal * (np.clip(buried, 0, max(width, height) / 4) + lift)
    return disc
