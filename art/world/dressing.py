"""Decides where every prop stands."""
from collections import namedtuple

import numpy as np

import layout
import plane
from plane import heading, length
from props import extent
from themes import THEMES

Placement = namedtuple("Placement", "area prop x y z yaw scale role")

# Drifts that frame the first screen of the game.
WELCOME = [("daisy", (2.1, -3.4)), ("pink", (-2.2, -3)), ("buttercup", (1.2, -6.4)), ("clover", (-.4, -5.4)),
           ("pink", (1.6, 7.4)), ("daisy", (-2.4, 4.4))]


class Dresser:
    """Dresses the garden from the solid things to the smallest; later ones keep clear of earlier ones."""

    def __init__(self, props):
        self.rng = np.random.RandomState(7)
        self.extents = {name: extent(mesh) for name, mesh in props.items()}
        self.placements = []
        self.taken = np.zeros((0, 3))  # Rows of x, z and radius.

    def dress(self):
        for index, area in enumerate(layout.AREAS):
            for obstacle in area.obstacles:
                if obstacle.prop != "pool":
                    self.put(obstacle.prop, np.array(obstacle.at), obstacle.across, "solid", 1, obstacle.yaw)
            for border in layout.BORDERS[index]:
                self.line(border, THEMES[area.theme])
        self.water()
        self.surroundings()
        for index in range(len(layout.AREAS)):
            self.floor(index)
        return self.placements

    def put(self, prop, at, scale, role, claim, yaw=None):
        """Places a prop, which keeps later ones out of the share `claim` of its radius."""
        yaw = self.rng.randint(360) if yaw is None else yaw
        area, y = layout.shares(at).argmax(), layout.height(at[None])[0]
        self.placements.append(Placement(area, prop, at[0], y, at[1], yaw, scale, role))
        self.taken = np.vstack([self.taken, (*at, self.extents[prop][0] * scale * claim)])

    def free(self, at, radius):
        return (length(self.taken[:, :2] - at) > self.taken[:, 2] + radius).all()

    def pick(self, choices):
        """Returns a prop by weight, with a scale and its radius and height at that scale."""
        weights = np.array([choice[1] for choice in choices], float)
        prop, _, small, large = choices[self.rng.choice(len(choices), p=weights / weights.sum())]
        scale = self.rng.uniform(small, large)
        return (prop, scale, *np.multiply(self.extents[prop], scale))

    def line(self, border, theme):
        """Lines a border with solid things that touch each other and the wall."""
        border = plane.resampled(border, .05)
        outward, last, last_radius = plane.left_normals(border), border[0], -.2
        for attempt in range(100000):
            prop, scale, radius, tall = self.pick(theme.edge)
            centres = border + outward * radius * .86
            ahead = np.flatnonzero(length(centres - last) > (radius + last_radius) * .76)
            if not len(ahead):
                return
            at = centres[ahead[:1]]
            if tall > layout.headroom(at)[0] + .35 and attempt % 30 < 29:
                continue
            if layout.from_water(at)[0] > .2 and layout.outside(at)[0] > radius * .7:
                self.put(prop, at[0], scale, "solid", .75)
            border, outward, last, last_radius = border[ahead[0]:], outward[ahead[0]:], at[0], radius

    def scattered(self, low, high, step):
        points = plane.lattice(low, high, step)
        return self.rng.permutation(points + self.rng.uniform(-.4, .4, points.shape) * step)

    def water(self):
        """Floats lilies and a boat, and stands reeds and stones along the shores."""
        self.put("paper_boat", np.array((35.6, 57.6)), 1.1, "afloat", 1, 65)
        points = self.scattered((15, 40), (56, 80), .4)
        points = points[layout.in_sight(points)]
        for at, depth, out, crowd in zip(points, -layout.from_water(points), layout.outside(points),
                                         plane.noise(points, 3.5, 2)):
            prop, scale, radius, _ = self.pick([("lily_pad", 3, .6, 1.6), ("lotus", 1, .9, 1.4)])
            if depth > radius + .2 and (crowd > .15 or out < 0) and self.free(at, radius + .2):
                self.put(prop, at, scale, "afloat", 1)
            elif .2 < depth < .4 and crowd < .2 and self.free(at, .25):
                shore = [("rock_pond", 2, .22, .4)] + [("reeds", 1.5, .55, .9)] * int(out > 0)
                prop, scale, _, _ = self.pick(shore)
                self.put(prop, at, scale, "afloat", 1)

    def surroundings(self):
        """Fills the outside: showpieces first, thickest near the border, then big cover, then small in the gaps."""
        for kind, step, shrink in (("tall", 2, 1), ("cover", 1.1, 1), ("cover", 1, .6)):
            points = self.scattered(layout.LOW, layout.HIGH, step)
            points = points[(layout.outside(points) > .8) & (layout.from_water(points) > .7) & layout.in_sight(points)]
            for at, out, room in zip(points, layout.outside(points), layout.headroom(points)):
                theme = THEMES[layout.AREAS[layout.shares(at).argmax()].theme]
                prop, scale, _, _ = self.pick(getattr(theme, kind))
                scale *= shrink * (1 + .03 * out * (kind == "cover"))
                radius, tall = np.multiply(self.extents[prop], scale)
                if kind == "tall" and self.rng.rand() > max(.12, 1.3 - out / 5) or shrink < 1 and out > 8:
                    continue
                if tall < room and radius < out + .1 and self.free(at, radius * (.3 if kind == "tall" else .62)):
                    self.put(prop, at, scale, kind, .35 if kind == "tall" else .7)

    def floor(self, index):
        """Dresses the walkable ground with things low enough to walk over, off the paths, nest and lair."""
        area = layout.AREAS[index]
        theme = THEMES[area.theme]

        def sow(choice, at):
            prop, scale, radius, _ = self.pick([choice])
            clear = (layout.clearance(at[None])[0] > radius and length(at - area.nest) > 2.2 + radius
                     and length(at - area.lair) > layout.LAIR_RADIUS + radius + .2
                     and (layout.from_path(at[None])[0] > .8 + radius or prop.startswith("pebbles")))
            if clear and self.free(at, radius * .75):
                self.put(prop, at, scale, "floor", .8)

        def spread(choices):
            """Pairs each choice, as often as its weight says, with one of evenly spread places."""
            deck = [choice for choice in choices for _ in range(choice[1])]
            points = self.scattered(np.subtract(area.centre, 19), np.add(area.centre, 19), (680 / len(deck)) ** .5)
            points = points[plane.inside(points, layout.OUTLINES[index])]
            return zip((deck[i] for i in self.rng.permutation(len(deck))), points)

        welcome = [((prop, 1, .9, 1.3), np.array(at)) for prop, at in WELCOME if index == 0]
        for choice, centre in welcome + list(spread(theme.drifts)):
            for i in range(self.rng.randint(4, 9)):
                way = heading(i * 137.5 + self.rng.uniform(-25, 25))
                sow(choice, centre + way * i ** .5 * self.rng.uniform(.4, .55))
        for choice, at in spread(theme.strewn):
            sow(choice, at)
        fringes = [border - plane.left_normals(border) * .42 for border in layout.BORDERS[index]]
        fringes += [obstacle.outline(.45, 12) for obstacle in area.obstacles]
        fringes += [plane.ribbon(path, 1.35) for path in layout.PATHS[index]] + [plane.oval(area.nest, 2.75)]
        points = np.vstack(fringes)
        for at in points[plane.noise(points, 1.5, 6) > .25]:
            sow((f"tuft_{area.theme}", 1, .9, 1.5), at + self.rng.uniform(-.1, .1, 2))
