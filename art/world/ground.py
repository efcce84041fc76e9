"""The painted ground. Shapes are cut into its mesh, so that patches, paths and shadows have crisp edges."""
import numpy as np
from mathutils.geometry import convex_hull_2d, delaunay_2d_cdt

import layout
import plane
from kit.mesh import Mesh, unit
from kit.paint import darker, mix, rgb
from plane import closed, heading, length, oval, ribbon, smoothstep
from themes import LAMPS, THEMES

TILE = 9
SHADOW_DRIFT = np.array((-.22, -.1))  # How far a shadow falls for each unit of height.


def to_kit(points, y):
    """Game (x, z) points at a height, in the kit's axes."""
    return np.concatenate([-points, np.broadcast_to(y, points.shape[:-1])[..., None]], -1)


def triangulate(points, curves):
    """Returns vertices and anticlockwise triangles over the points and the open curves, which become edges."""
    starts = np.cumsum([len(points)] + [len(curve) for curve in curves])
    edges = [(i, i + 1) for start, end in zip(starts, starts[1:]) for i in range(start, end - 1)]
    vertices, _, faces, *_ = delaunay_2d_cdt(np.vstack([points, *curves]).tolist(), edges, [], 0, 1e-4, False)
    return np.array(vertices), np.array(faces)


def themed(role, points):
    """One of the themes' colours, blended between the areas."""
    return layout.shares(points) @ np.array([rgb(getattr(THEMES[area.theme], role)) for area in layout.AREAS])


def _coat(colour, share=1.0):
    """A brush that covers with a colour, or with the themes' colour of that role."""
    return lambda below, points: mix(below, colour if colour[0] == "#" else themed(colour, points), share)


def _shade(amount):
    return lambda below, points: darker(below, amount)


def _places(index, step, rng, margin):
    centre = layout.AREAS[index].centre
    points = plane.lattice(np.subtract(centre, 19), np.add(centre, 19), step)
    points = points + rng.uniform(-.42, .42, points.shape) * step
    return points[plane.inside(points, layout.OUTLINES[index]) & (layout.clearance(points) > margin)]


def _patches(index, rng):
    for i, at in enumerate(_places(index, 3.6, rng, .3)):
        size = rng.uniform(.8, 1.7)
        lobes = int(5 + size * 4)
        outline = oval((0, 0), size * 1.2, size, rng.uniform(-40, 40), lobes * 4, .24, rng.randint(999))
        if layout.AREAS[index].theme in ("home", "moss", "pond"):
            outline *= np.tile((1 - .2 / size, 1, 1 + .05 / size, 1), lobes)[:, None]
        yield at + outline, _coat("dark" if i % 3 == 0 else "light", .8)


def _freckles(index, rng):
    for at in _places(index, 2.5, rng, .4):
        if layout.from_path(at[None])[0] > 1.3:
            size = rng.uniform(.1, .24)
            yield oval(at, size * 1.3, size, rng.uniform(-30, 30), 7), _shade(.15)


def _ripples(index, rng):
    t = np.linspace(-1, 1, 8)
    for at in _places(index, 2.05, rng, .9):
        if layout.from_path(at[None])[0] > 1.3:
            x = at[0] + t * rng.uniform(.7, 1.3)
            crest = np.c_[x, at[1] + .15 * np.sin(x * 2.8 + at[1]) + .2 * (x - at[0])]
            yield np.vstack([crest, (crest - np.outer(1 - t * t, (0, .2)))[-2:0:-1]]), _coat("#D6A660", .7)


def _growth_rings(index, rng):
    area = layout.AREAS[index]
    for radius in np.arange(3.4, 17, 1.45):
        start = rng.uniform(0, 360)
        for arc in range(4):
            unit_points = heading(start + arc * 90 + np.linspace(0, 84, int(4 + radius * 1.5)))
            curve = area.nest + unit_points * (radius * (1 + .06 * plane.noise(unit_points, 1, 4)))[:, None]
            curve = curve[:np.argmax(np.r_[layout.outside(curve) > .5, True])]
            if len(curve) > 3:
                yield ribbon(curve, .01 + .11 * np.sin(np.linspace(0, np.pi, len(curve))) ** .5), _shade(.3)


def _old_leaves(index, rng):
    outline = np.array([(0, 1), (.36, .5), (.44, -.1), (.25, -.65), (0, -.85), (-.25, -.65), (-.44, -.1), (-.36, .5)])
    for i, at in enumerate(_places(index, 2, rng, .4)):
        yaw = rng.uniform(0, 360)
        yield (at + outline @ [heading(yaw + 90), heading(yaw)] * rng.uniform(.3, .55),
               _coat(("#B85A30", "#F0BC60", "#B0702F")[i % 3], .55))


def _puddles(index, rng):
    yield from _freckles(index, rng)
    for at in _places(index, 4.6, rng, 1.2):
        if layout.from_path(at[None])[0] > 1.8:
            size, seed = rng.uniform(.35, .6), rng.randint(999)
            yield oval(at, size * 1.4 + .1, size + .1, 0, 18, .2, seed), _shade(.25)
            yield oval(at, size * 1.4, size, 0, 18, .2, seed), _coat("#8FDCEC")
            yield oval(at + (-size * .3, size * .25), size * .5, .04, -10, 6), _coat("#F0FCFF")


MARKINGS = {"home": _freckles, "moss": _freckles, "sand": _ripples, "pond": _puddles, "leaf": _old_leaves,
            "dusk": _growth_rings}


def _paths(rng):
    paths = sum(layout.PATHS, [])
    for role, grow in (("verge", .13), ("path", 0)):
        for path in paths:
            yield ribbon(path, .7 + grow + .17 * plane.noise(path, 1.3, 1)), _coat(role)
        for index, area in enumerate(layout.AREAS):
            yield oval(area.nest, 2.15 + grow, count=36, wobble=.07, seed=index), _coat(role)
            yield oval(area.lair, layout.LAIR_RADIUS + grow, count=36, wobble=.04, seed=index), _coat(role)
    for path in paths:
        for i, at in enumerate(path[6:-1:2]):
            size = rng.uniform(.07, .17)
            yield (oval(at + rng.uniform(-.38, .38, 2), size * 1.35, size, rng.uniform(-30, 30), 7),
                   _coat("verge", .7) if i % 2 else _coat("#FFF4DC", .22))


def _water(rng):
    def shore(inset):
        lake = layout.LAKE - plane.left_normals(closed(layout.LAKE))[:-1] * inset
        return [lake] + [pool.outline(-inset * .6, 28) for pool in layout.POOLS]

    for inset, colour in ((-.65, "#D8CFA2"), (-.2, "#A8A884"), (0, "#F0FCFF"), (.14, "#8ADCF2"), (.8, "#57B7E8"),
                          (2, "#46A5E2")):
        for outline in shore(inset):
            yield outline, _coat(colour)
    points = plane.lattice((18, 40), (55, 78), 1.9)
    points += rng.uniform(-.7, .7, points.shape)
    for at in points[layout.from_water(points) < -.8]:
        yield oval(at, rng.uniform(.25, .55), .05, 0, 6), _coat("#D8F6FF", .6)


def _shadows(props, placements):
    """The outlines of the shadows of the solid props."""
    for placed in placements:
        if placed.role == "solid":
            x, y, up = np.unique(props[placed.prop].position.reshape(-1, 3), axis=0).T * placed.scale
            flat = np.outer(-x, heading(placed.yaw + 90)) + np.outer(-y, heading(placed.yaw))
            flat = flat * 1.08 + np.outer(up.clip(0), SHADOW_DRIFT)
            step = .4 if layout.outside([(placed.x, placed.z)])[0] < 0 else .6
            hull = plane.resampled(closed(flat[convex_hull_2d(flat.tolist())]), step)[:-1]
            yield hull + (placed.x, placed.z - .08)


def _lamplight(colours, points, placements):
    for placed in placements:
        if placed.prop in LAMPS:
            reach = placed.scale * (.75 if placed.role == "floor" else 2.3)
            near = np.flatnonzero((np.abs(points - (placed.x, placed.z)) < reach).all(1))
            share = smoothstep(reach, 0, length(points[near] - (placed.x, placed.z))) * .36
            colours[near] = mix(colours[near], LAMPS[placed.prop], share)
    return colours


def _mesh(props, placements):
    rng = np.random.RandomState(11)
    inland = [stroke for index, area in enumerate(layout.AREAS)
              for strokes in (_patches, MARKINGS[area.theme]) for stroke in strokes(index, rng)] + list(_paths(rng))
    water, shadows = list(_water(rng)), list(_shadows(props, placements))

    fine, coarse = (plane.lattice(layout.LOW, layout.HIGH, step) for step in (1.6, 3))
    lamps = [np.vstack([(p.x, p.z), oval((p.x, p.z), .62 * p.scale, count=5)]) for p in placements if p.prop in LAMPS]
    loose = np.vstack([fine[layout.outside(fine) < 3], coarse[layout.outside(coarse) > 3.5], *lamps])
    outlines = [outline for outline, _ in inland + water] + shadows
    vertices, faces = triangulate(loose, [closed(outline) for outline in outlines])
    faces = faces[np.argsort(vertices[faces, 0].mean(1))]
    corners = vertices[faces]
    middles = corners.mean(1)
    xs = middles[:, 0].copy()

    def within(outline):
        first, last = np.searchsorted(xs, (outline[:, 0].min(), outline[:, 0].max()))
        return first + np.flatnonzero(plane.inside(middles[first:last], outline))

    def paint(strokes):
        for outline, brush in strokes:
            chosen = within(outline)
            colours[chosen] = brush(colours[chosen], corners[chosen])

    colours = themed("ground", vertices)[faces]
    paint(inland)
    out = layout.outside(vertices)
    colours = mix(colours, themed("bank", vertices)[faces], smoothstep(-1.1, 1.2, out)[faces])
    contact = smoothstep(1, -.2, layout.from_obstacle(vertices)) * .25
    dapple = .06 * (1 + plane.noise(vertices, 5, 9)) * (1 + smoothstep(0, 3, out)) - .05
    colours = darker(colours, (contact + dapple)[faces])
    paint(water)
    shaded = np.unique(np.concatenate([within(outline) for outline in shadows]))
    colours[shaded] = darker(colours[shaded], .42)
    colours = _lamplight(colours.reshape(-1, 3), corners.reshape(-1, 2), placements).reshape(-1, 3, 3)

    heights = layout.height(vertices)
    slope = np.stack([layout.height(vertices + step) - heights for step in ((.2, 0), (0, .2))], 1) / .2
    mesh = Mesh(np.zeros((len(faces), 3, Mesh.WIDTH)))
    mesh.position[:] = to_kit(vertices, heights)[faces]
    mesh.normal[:] = unit(to_kit(-slope * smoothstep(.2, 1, out)[:, None], 1.0))[faces]
    mesh.colour[:] = colours
    return mesh, middles


def tiles(props, placements):
    """Yields the name and the mesh of each square of ground within sight of the walkable part."""
    mesh, middles = _mesh(props, placements)
    cells = ((middles - layout.LOW) // TILE).astype(int)
    for cell in np.unique(cells[layout.outside(middles) < 24], axis=0):
        yield f"Ground_{cell[0]}_{cell[1]}", Mesh(mesh.corners[(cells == cell).all(1)])


def _blocked(index):
    return [obstacle.outline() for obstacle in layout.AREAS[index].obstacles]


def walkable(index):
    """An area's flat walkable surface, with its obstacles as holes."""
    outline, holes = layout.OUTLINES[index], _blocked(index)
    vertices, faces = triangulate(np.zeros((0, 2)), [closed(polygon) for polygon in [outline] + holes])
    middles = vertices[faces].mean(1)
    keep = plane.inside(middles, outline) & ~np.any([plane.inside(middles, hole) for hole in holes], 0)
    return Mesh.from_faces(to_kit(vertices, 0.0), faces[keep])


def walls():
    """Upright quads that face the walkable ground, along the borders and round the obstacles."""
    curves = sum(layout.BORDERS, []) + [closed(hole)[::-1] for i in range(len(layout.AREAS)) for hole in _blocked(i)]
    quads = [to_kit(np.array([a, b, b, a]), (-1, -1, 3, 3)) for curve in curves for a, b in zip(curve, curve[1:])]
    return Mesh.from_faces(np.vstack(quads), np.arange(4 * len(quads)).reshape(-1, 4))
