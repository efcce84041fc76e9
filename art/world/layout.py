"""The map: areas, gates, nests, obstacles and paths, in game coordinates. Everything else is derived from it."""
from dataclasses import dataclass

import numpy as np

import plane
from plane import bearing, closed, heading, length, oval

LOW, HIGH = (-60, -30), (60, 100)  # The corners of the ground.
LEADER_START = (0, -3)
GATE_WIDTH = 4.8
LAIR_RADIUS = 2.6
LAKE = oval((41, 65), 12.5, count=150, wobble=.07, seed=3)


@dataclass
class Obstacle:
    """A prop, or a pool of water, that ants walk round. Its footprint is an ellipse; a log's has straight sides."""
    prop: str
    at: tuple
    across: float
    along: float = None
    yaw: float = 0

    def outline(self, grow=0.0, count=20):
        if self.prop == "log":
            ends = oval((0, 0), self.across + grow, yaw=self.yaw + 180 / count, count=count)
            stretch = heading(self.yaw) * (self.along - self.across)
            return self.at + ends + np.outer(np.sign(ends @ stretch), stretch)
        return oval(self.at, self.across + grow, (self.along or self.across) + grow, self.yaw, count)


@dataclass
class Gate:
    """The line across the neck that leads from the area `parent`; its yaw points into the area that it closes."""
    parent: int
    at: tuple
    yaw: float

    def point(self, right, ahead):
        return np.array(self.at) + heading(self.yaw + 90) * right + heading(self.yaw) * ahead

    @property
    def sign(self):
        """In the middle of the brambles: the screen is hardly wider than a gate, so one beside it would be cut off."""
        return np.add(self.at, (0, -.25))


@dataclass
class Area:
    name: str
    theme: str
    centre: tuple
    radius: float
    nest: tuple
    lair: tuple
    gate: Gate
    obstacles: list


AREAS = [
    Area("home clearing", "home", (0, 2), 14.3, (0, 0), (-8.5, -3.5), None, [
        Obstacle("strawberry", (2.8, 4.9), .85, 1.1, 65), Obstacle("daisy_knoll", (-3, 7.4), 1.1),
        Obstacle("boulder_home", (7.2, -.8), 1.2, .95, 20), Obstacle("daisy_knoll", (-2.2, -7), .9, None, 130),
        Obstacle("strawberry", (-10, 2.2), .7, .9, -50)]),
    Area("mushroom hollow", "moss", (0, 35.5), 13.6, (.5, 33), (-1.5, 43.5), Gate(0, (0, 19.3), 0), [
        Obstacle("toadstool_knoll", (-3.6, 28), 1.25), Obstacle("log", (6.4, 30.5), .7, 1.8, 60),
        Obstacle("toadstool_knoll", (4.6, 39), 1.35, None, 140), Obstacle("boulder_moss", (-6.2, 36.8), 1.3, 1, -30),
        Obstacle("log", (-8, 31.6), .5, 1.3, -50)]),
    Area("sand pit", "sand", (28, 18.5), 13.8, (27, 18), (34.5, 12.5), Gate(0, (14, 10.8), 55), [
        Obstacle("bottle_cap", (26.4, 11), 1.15), Obstacle("sandcastle", (33.2, 21.6), 1.4),
        Obstacle("big_shell", (22, 23), 1.15, None, 15), Obstacle("marble", (30.4, 27), .6),
        Obstacle("boulder_sand", (21, 11.6), 1, .8, 40)]),
    Area("pond shore", "pond", (28.5, 52), 14.6, (27.5, 47.5), (24, 59.5), Gate(2, (28.3, 34.9), 0), [
        Obstacle("pool", (22, 51.5), 1.9, 1.4, 25), Obstacle("pool", (34, 45.2), 1.5, 2, 30),
        Obstacle("boulder_pond", (23.2, 43.8), 1.1, .9, 10), Obstacle("reed_knoll", (29.2, 53.6), .85)]),
    Area("leaf litter", "leaf", (-28, 18.5), 13.8, (-27, 18), (-34.5, 12.5), Gate(0, (-14, 10.8), -55), [
        Obstacle("pine_cone", (-26, 11), .8, 1.35, 65), Obstacle("big_acorn", (-22.4, 23), .8, 1.1, 130),
        Obstacle("apple", (-32.6, 21.4), 1), Obstacle("pine_cone", (-31, 27.4), .6, 1, -40),
        Obstacle("big_acorn", (-36.6, 18), .6, .82, 230)]),
    Area("old stump", "dusk", (-28.5, 51.5), 14, (-28, 47.5), (-28.5, 58.5), Gate(4, (-28.3, 34.9), 0), [
        Obstacle("glow_knoll", (-32.8, 43.8), 1.2), Obstacle("stump", (-22.4, 46), 1.35),
        Obstacle("crystals", (-34.8, 52.6), 1.1), Obstacle("glow_knoll", (-23.4, 54), 1.15, None, 160),
        Obstacle("crystals", (-34.2, 59), .8, None, 100)]),
]
GATES = [area.gate for area in AREAS[1:]]
POOLS = [obstacle for area in AREAS for obstacle in area.obstacles if obstacle.prop == "pool"]


def _rim(index, degrees):
    """The point of an area's border in a direction from its centre. The lake takes a bite out of its neighbour."""
    area, unit = AREAS[index], heading(degrees)
    reach = area.radius + 1.1 * plane.noise(unit, 1.3, index + 20) + .7 * plane.noise(unit, .5, index + 40)
    ray = area.centre + np.linspace(0, reach, 200)[:, None] * unit
    return ray[~plane.inside(ray, LAKE)][-1] - unit * .25


def _borders(index):
    """An area's outer border as clockwise curves, each from one gate post to the next."""
    area = AREAS[index]
    exits = [(gate, 1) for gate in GATES if gate.parent == index] + ([(area.gate, -1)] if area.gate else [])
    exits = sorted(((bearing(np.subtract(gate.at, area.centre)), gate, way) for gate, way in exits), key=lambda e: e[0])
    half, curves = GATE_WIDTH / 2, []
    for (start, first, out), (end, last, back) in zip(exits, exits[1:] + exits[:1]):
        end += 360 * (end <= start)
        between = np.linspace(start + 21, end - 21, max(2, int((end - start - 42) / 6)))
        points = [first.point(out * half, 0), first.point(out * half, -out * 2), *(_rim(index, a) for a in between),
                  last.point(-back * half, -back * 2), last.point(-back * half, 0)]
        curves.append(plane.resampled(plane.rounded(points), .5))
    return curves


def _paths(index):
    """Winding paths from an area's nest to its gates and its lair."""
    area = AREAS[index]
    nest = np.array(area.nest, float)
    ends = [[gate.point(0, -4), gate.point(0, 0)] for gate in GATES if gate.parent == index] + [[np.array(area.lair)]]
    ends += [[area.gate.point(0, 4), area.gate.point(0, 0)]] if area.gate else []
    rocks = [(np.array(obstacle.at), max(obstacle.across, obstacle.along or 0)) for obstacle in area.obstacles]
    for end in ends:
        side = heading(bearing(end[0] - nest) + 90)
        bends = [plane.resampled(plane.rounded([nest, nest * .65 + end[0] * .35 + side * a,
                                                nest * .3 + end[0] * .7 + side * b, *end]), .4)
                 for a, b in ((1.2, -1), (-1.2, 1), (2.5, 2), (-2.5, -2), (4, 3), (-4, -3))]
        yield max(bends, key=lambda bend: min(1.2, *(length(bend - at).min() - size for at, size in rocks)))


BORDERS = [_borders(index) for index in range(len(AREAS))]
OUTLINES = [np.vstack(curves) for curves in BORDERS]
PATHS = [list(_paths(index)) for index in range(len(AREAS))]


def _outside(points):
    walkable = np.any([plane.inside(points, outline) for outline in OUTLINES], 0)
    return plane.distance(points, sum(BORDERS, [])) * np.where(walkable, -1, 1)


def _from_shapes(points, polygons):
    within = np.any([plane.inside(points, polygon) for polygon in polygons], 0)
    return plane.distance(points, map(closed, polygons)) * np.where(within, -1, 1)


def _field(function):
    return plane.Field(function, LOW, HIGH)


# Signed distances: beyond the outer border, and from the water, the obstacles and the middle of the paths.
outside = _field(_outside)
from_water = _field(lambda p: _from_shapes(p, [LAKE] + [pool.outline() for pool in POOLS]))
from_obstacle = _field(lambda p: _from_shapes(p, [o.outline() for area in AREAS for o in area.obstacles]))
from_path = _field(lambda p: plane.distance(p, sum(PATHS, [])))


def clearance(points):
    """The radius of the walkable circle around each point."""
    return np.minimum(-outside(points), from_obstacle(points))


def shares(points):
    """How much each point belongs to each area; the themes blend over a few units."""
    away = np.stack([length(points - area.centre) for area in AREAS], -1)
    weights = np.exp((away.min(-1, keepdims=True) - away) * .8)
    return weights / weights.sum(-1, keepdims=True)


def height(points):
    """Zero where ants walk; a bank rises beyond the border and the water lies a little lower."""
    water = from_water(points)
    bank = plane.smoothstep(.3, 2.6, outside(points)) * (.42 + .14 * plane.noise(points, 4, 5))
    return bank * plane.smoothstep(.4, 3, water) - .1 * plane.smoothstep(0, -.3, water)


def headroom(points):
    """How tall a thing may be at each point without hiding walkable ground from the camera."""
    steps = np.arange(0, 6.1, .5)
    hides = np.stack([outside(points + (0, step)) < -.3 for step in steps[:-1]] + [np.ones(len(points), bool)], 1)
    return steps[hides.argmax(1)] * .85 + .45 - height(points)


def in_sight(points):
    """Which points the camera can see from some place on the walkable ground."""
    looks = [(side * (4 + ahead / 4.5), ahead) for ahead in range(-8, 25, 4) for side in (-1, 0, 1)]
    return np.any([outside(points - look) < 2 for look in looks], 0)


def spawn_spots(index, count=6):
    """Open, well-spread places as (x, z, free radius), clear of the nest, the lair and the gates."""
    area = AREAS[index]
    points = np.round(plane.lattice(np.subtract(area.centre, 15), np.add(area.centre, 15), .5) * 2) / 2
    points = points[plane.inside(points, OUTLINES[index])]
    keep_off = [(area.nest, 2.5), (area.lair, LAIR_RADIUS)] + [(gate.at, 3) for gate in GATES]
    free = np.min([clearance(points)] + [length(points - at) - radius for at, radius in keep_off], 0)
    spots, room = [], free.copy()
    for _ in range(count):
        best = room.argmax()
        spots.append((*points[best], free[best]))
        room = np.minimum(room, length(points - points[best]) - free[best] - .8)
    return sorted(spots, key=lambda spot: bearing(np.subtract(spot[:2], area.centre)))
