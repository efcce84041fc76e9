"""What the level places itself: nests, gates, signs and lairs. The camera sees their +Y side."""
import numpy as np

from kit.mesh import Mesh, join
from kit.paint import darker
from kit.shapes import lathe, spike, tube
from layout import GATE_WIDTH, LAIR_RADIUS
from plants import GOLDEN, around, bloom, disc, dome, leaf, sheet
from things import angle_of, lumpy


def slab(outline, depth, bevel):
    """A bevelled plate on a flat, anticlockwise outline that is star-shaped about the origin; its face is up."""
    outline = np.asarray(outline, float)
    inner = outline * (1 - bevel / np.abs(outline).max(0))
    rings = [np.c_[ring, np.full(len(ring), z)]
             for ring, z in ((outline * 0, -depth), (outline, -depth), (outline, -bevel), (inner, 0), (outline * 0, 0))]
    n = len(outline)
    faces = [(r * n + i, r * n + (i + 1) % n, (r + 1) * n + (i + 1) % n, (r + 1) * n + i)
             for r in range(4) for i in range(n)]
    return Mesh.from_faces(np.vstack(rings), faces, smooth=False, along=np.repeat(np.linspace(0, 1, 5), n))


def _pennant(colour, height):
    pole = tube([(0, 0, 0, .045), (0, 0, height, .035)], 6, up=(0, 1, 0)).paint("#8A5A38")
    knob = lathe([(0, -.07), (.075, -.03), (.075, .03), (0, .08)], 7).paint("#FFD23A", .7).move((0, 0, height + .04))
    cloth = leaf(.85, (.25, .22, .16, .09, .04, 0), (0, .09, -.04, .06), darker(colour, .2), colour, 0)
    return pole + knob + sheet(cloth.turn(z=-90).turn(x=-85)).move((0, 0, height - .3))


def _mound(radius, height, flag):
    """A low crater of earth crumbs around a dark hole."""
    earth = lathe([(1, 0), (.8, .2), (.6, .62), (.44, 1), (.35, .96), (.3, .6), (.25, .1), (0, .08)], 20)
    ridge = np.cos(10 * angle_of(earth)) * (earth.along < .35)
    earth.position[..., :2] *= (1 + .045 * ridge)[..., None]
    earth = lumpy(earth, .06).scale((radius, radius, height))
    earth.paint("#9A5E34").tint("#C88848", ridge).fade("#F0BC74", .1, .45)
    earth.fade("#8A4E28", .5, .72).fade("#24120C", .66, .86)
    rng, parts = np.random.RandomState(3), [earth]
    for i in range(34):
        out, size = (.44, rng.uniform(.13, .18)) if i < 13 else (rng.uniform(.72, 1.08), rng.uniform(.07, .17))
        colour = ("#F5C884", "#D89A58", "#E8B068")[i % 3]
        crumb = dome(size, size * .8, 6).paint(darker(colour, .4)).fade(colour, 0, .6).scale((1.25, 1, 1))
        up = np.interp(out, (.44, .6, .8, 1), (1, .62, .2, 0)) * height
        parts.append(crumb.move((0, out * radius, max(0, up - .05))).turn(z=i * GOLDEN))
    return join(parts) + _pennant(flag, 1.45).move((-radius * .45, -radius * .68, 0))


def nest():
    sprout = sheet(around(leaf(.5, (0, .13, .16, .1, 0), (0, .22, .25), "#3C9442", "#A0E060"), 3))
    return _mound(1.5, .42, "#F0503C") + sprout.move((1.05, -.95, .05))


def outpost():
    return _mound(1.25, .35, "#3AA0F0")


def gate():
    """Thorny canes woven between two posts, 1.7 high."""
    half, rng, parts = GATE_WIDTH / 2, np.random.RandomState(5), []
    x = np.linspace(-half - .1, half + .1, 19)
    for cane, (middle, swing) in enumerate(((.25, .2), (.55, .38), (.75, .42), (1.1, .3))):
        wave = x * (2.1 + .3 * cane) + cane * 2.2
        points = np.c_[x, .22 * np.cos(wave), middle + swing * np.sin(wave)]
        parts.append(tube(np.c_[points, x * 0 + .125], 4).paint(("#6E3A48", "#8A4A44")[cane % 2]).shade())
        for i, point in enumerate(points[1:-1]):
            out = np.array([0, np.cos(i * 2.4), np.sin(i * 2.4)])
            parts.append(spike(point, point + out * .32, .085, 3).paint("#A8504A").fade("#FFE8C0", 0, 1))
            if i % 4 == cane:
                green = leaf(.5, (0, .15, .14, 0), (0, .14, .1), "#24703A", "#6CC44C")
                parts.append(sheet(green).turn(z=rng.uniform(0, 360)).move(point + (0, 0, .08)))
            if i % 9 == cane + 1 and cane:
                berry = dome(.085, .11, 5).paint(("#5A2A9A", "#E0304E")[i % 2], .8)
                bunch = around(berry.copy().move((0, .09, 0)), 3) + berry.move((0, 0, .08))
                parts.append(bunch.turn(x=-35).move(point + (0, .12, .1)))
    post = lathe([(.27, 0), (.21, .4), (.21, 1.4), (.16, 1.5), (0, 1.52)], 8).paint("#7A4E30").band(.75, 1, "#F0CC8E")
    rose = sheet(bloom(5, "#FF8FB8", "#FFFFFF", "#FFD23A", .42, fine=True)).scale(.27).turn(x=-40)
    return join(parts + [rose.copy().move((at, .3, up)) for at, up in ((-1.6, 1.15), (.5, .6), (1.7, 1.2))]) \
        + post.move((half, 0, 0)).pair()


def gate_sign():
    """The board is 1.9 by 1, centred 2 up, and leans back 35 degrees."""
    corner = [(.8, -.5), (.91, -.46), (.95, -.35), (.95, .35), (.91, .46), (.8, .5)]
    outline = np.array(corner + [(-x, -y) for x, y in corner])
    frame = slab(outline * (1.1, 1.19), .14, .04).paint("#8A5A38").move((0, 0, -.03))
    face = slab(outline, .04, .02).paint("#F5D9A0", glow=.25)
    nails = disc([.035] * 6, .02).paint("#6E4428").move((.83, .38, .002))
    board = join([frame, face, nails.pair(), nails.pair().turn(z=180)]).turn(x=-55).move((0, 0, 2))
    post = lathe([(.13, 0), (.1, 2.05)], 7).paint("#5E3A24").fade("#8A5A38", 0, 1).move((0, -.24, 0))
    return board + post


def boss_ring():
    """A red ring of teeth around claw marks, flat on the ground."""
    radius = LAIR_RADIUS - .3
    ring = lathe([(radius + .06, .012), (radius, .012), (radius - .17, .012), (radius - .23, .012)], 40)
    ring.paint("#5E2420").band(1 / 3, 2 / 3, "#E8483A", glow=.3)
    tooth = Mesh.from_faces([(-.2, 0, 0), (0, -.45, 0), (.2, 0, 0), (0, -.12, .06)], [(0, 1, 3), (1, 2, 3), (2, 0, 3)])
    teeth = around(tooth.paint("#FFF4DC").move((0, radius - .22, .014)), 14)
    claw = leaf(1.7, (0, .08, .12, .08, 0), (0, 0), "#7A2A22", "#B03A2C", 0).move((0, .85, .012))
    claws = join(claw.copy().scale((1, size, 1)).move((x, 0, 0)) for x, size in ((-.42, .8), (0, 1), (.42, .8)))
    return ring + teeth + claws.turn(z=25)
