"""Stones, wood, fruit and lost toys. Those that are obstacles have a footprint one unit in half-width."""
import numpy as np

import plane
from kit.mesh import Mesh, join, unit
from kit.paint import darker, mix, smoothstep
from kit.shapes import egg, lathe, spot, tube
from plants import GOLDEN, around, blob, disc, dome, fan, leaf, shadow, sheet

WOOD, HEART = "#8A5A38", "#F0CC8E"


def angle_of(mesh):
    return np.arctan2(mesh.position[..., 0], mesh.position[..., 1])


def lumpy(mesh, amount, seed=0):
    """Pushes a shape out of round."""
    def push(x, y, z):
        swell = 1 + amount * plane.noise(np.stack([x + z * .7, y - z * .5], -1), 1.3, seed)
        return x * swell, y * swell, z * (1 + amount * 1.5 * plane.noise(np.stack([x, y], -1), 1.8, seed + 1))
    return mesh.warp(push)


def rock(colour, cap, gloss=0.0, sides=10, seed=1, mossy=False):
    """A rounded stone with softly chiselled faces."""
    stone = lathe([(.88, -.15), (1, .24), (.88, .6), (.55, .84), (0, .9)], sides)
    stone.warp(lambda x, y, z: (x * np.cos(z) - y * np.sin(z), x * np.sin(z) + y * np.cos(z), z))
    stone = lumpy(stone, .13, seed)
    stone.normal[:] = unit(stone.normal * .55 + stone.copy().facet().normal * .45)
    stone.paint(darker(colour, .5), gloss).fade(colour, 0, .4)
    if mossy:
        return stone.mark(lambda m: .66 + .12 * np.sin(3 * angle_of(m)) - m.position[..., 2], cap)
    return stone.tint(cap, smoothstep(.55, .95, stone.normal[..., 2]))


def boulder(colour, cap, gloss=0.0, mossy=False):
    """Three rocks leaning together, 0.8 as long as they are wide."""
    stones = (((.68, .66, 1.15), (.26, -.12, 0)), ((.5, .55, .65), (-.5, 0, 0)), ((.4, .33, .38), (.1, .48, 0)))
    return join(rock(colour, cap, gloss, 10 - i, i + 2, mossy).scale(size).move(at)
                for i, (size, at) in enumerate(stones))


def pebbles(colours, gloss=0.0):
    stones = []
    for i, (size, colour) in enumerate(zip((.12, .075), colours)):
        stone = dome(size, size * .6, 7).scale((1.25, 1, 1))
        stone.paint(darker(colour, .45), gloss).fade(colour, 0, .55)
        stones.append(stone.turn(z=i * 70).move((i * .24 - .08, i * .07, 0)))
    return join(stones)


def knoll(colour, cap, growth):
    """A mossy rock for something to grow on."""
    return rock(colour, cap, sides=14, seed=6, mossy=True).scale((1, 1, .55)) + growth.move((0, 0, .35))


def twig(ground):
    wood = (tube([(-.5, 0, .035, .035), (0, .05, .04, .04), (.5, -.03, .03, .025)], 4)
            + tube([(-.05, .05, .04, .03), (.25, .28, .04, .015)], 4)).paint("#7A4E30")
    return wood + leaf(.24, (0, .07, .06, 0), (0, .03, .03), "#6FAF3E", "#B5D850").turn(z=140).move((.24, .27, .04))


def cut_wood(radius, height, sides=16):
    """An upright piece of trunk with ridged bark and growth rings on top."""
    bark = lathe([(1, 0), (.93, height * .3), (.92, height * .9), (.84, height)], sides)
    ridge = np.cos(sides / 2 * angle_of(bark))
    bark.position[..., :2] *= (1 + .05 * ridge * (bark.along < .9))[..., None]
    bark.smooth().paint(darker(WOOD, .55)).tint(mix(WOOD, HEART, .12), (ridge + 1) / 2)
    rings = [lathe([(outer, height), (inner, height)], sides).paint(darker(HEART, .3 * (i % 2)))
             for i, (outer, inner) in enumerate(zip((.84, .64, .56, .34, .26), (.64, .56, .34, .26, 0)))]
    return join([bark] + rings).scale((radius, radius, 1))


def log(growth):
    half = cut_wood(1, 2.3).turn(x=90)
    trunk = (half + half.copy().turn(z=180)).move((0, 0, .7))
    moss = [dome(size, size * .75, 9).paint("#3F9A55").fade("#A0DC6E", 0, .9).move((x, y, 1.38 - abs(x) * .5))
            for size, x, y in ((.62, 0, .8), (.42, .3, .1), (.5, -.1, -1.3), (.32, .35, -1.65))]
    return join([trunk, growth.move((0, .8, 1.7))] + moss)


def stump(growth):
    trunk = cut_wood(1, .85, 20)
    trunk.colour[:] *= (.75, .68, 1.25)
    return trunk + growth.move((.35, -.3, .85))


def bark(height):
    """A broken piece of the old stump's wall, with glowing brackets."""
    piece = lathe([(1.05, -.1), (.88, height * .35), (.8, height), (.55, height * .93), (0, height * .8)], 12)
    ridge = np.cos(6 * angle_of(piece))
    piece.position[..., :2] *= (.96 + .08 * ridge)[..., None]
    piece.position[..., 2] *= 1 + (.1 * ridge + .2 * np.sin(angle_of(piece))) * (np.abs(piece.along - .6) < .2)
    piece.smooth().paint("#3C2B4A").tint("#94687E", (ridge + 1) / 2 * (.35 + piece.along)).band(.5, 1, "#B58C98")
    piece.fade("#5C4062", .55, 1)
    shelf = dome(.3, .1, 6).paint("#7FF5F0", glow=.85).fade("#2A9AC0", 0, 1)
    shelves = [shelf.copy().move((0, -.86, height * up)).turn(z=turn) for up, turn in ((.55, 0), (.35, 150))]
    return join([piece] + shelves)


def crystals():
    spikes = []
    for i, size in enumerate((1.35, .95, .8, .7, .6)):
        spike = lathe([(.17, 0), (.25, .72), (0, 1)], 5).facet().paint("#7A48E0", .8, .5).fade("#F2C8FF", 0, 1)
        spikes.append(spike.scale(size).turn(x=8 + 24 * (i > 0)).move((0, -.3 * (i > 0), .2)).turn(z=i * 85))
    return rock("#4F4A7A", "#7A74AC").scale((1, 1, .45)) + join(spikes)


def strawberry():
    berry = egg((.95, 1.25, .85), 16, 10, taper=-.3).paint("#F0303A", .7)
    berry.tint("#FF8A5A", smoothstep(.7, 1.3, berry.position[..., 1]))
    seeds = [spot(berry, (np.sin(a), y, np.cos(a)), (.045, .07), 5, .008).paint("#FFE9A0")
             for row, y in enumerate((-1.7, -.95, -.42, .05, .55)) for a in np.arange(-3, 4) * .6 + row % 2 * .3]
    crown = around(leaf(.85, (0, .2, .2, 0), (0, 0, -.22), "#2F8F3C", "#7AD455"), 7).two_sided()
    stalk = tube([(0, 0, -.1, .1), (0, 0, .2, .07), (0, .1, .4, .08), (0, .11, .42, 0)], 5, up=(0, 1, 0))
    top = (crown + stalk.paint("#5FB548")).turn(x=-72).move((0, 1.22, .3))
    return join([berry.shade(), top] + seeds).move((0, 0, .68))


def apple():
    fruit = lathe([(.4, 0), (.9, .4), (1, .95), (.75, 1.45), (.35, 1.52), (0, 1.3)], 16, 10).paint("#F5C542", .7)
    fruit.tint("#DC2430", smoothstep(-1.3, .1, fruit.position[..., 0] + fruit.position[..., 2] - 1)).shade()
    stalk = tube([(0, 0, 1.3, .05), (.04, 0, 1.65, .05), (.14, 0, 1.85, .07), (.15, 0, 1.86, 0)], 5, up=(0, 1, 0))
    green = sheet(leaf(.8, (0, .17, .23, .15, 0), (0, .2, .15), "#3E9A3C", "#9ADB55")).turn(z=-70).move((0, 0, 1.6))
    return fruit + stalk.paint("#6A4026") + green


def pumpkin():
    body = lathe([(.7, 0), (1, .4), (.9, .85), (.5, 1.08), (0, .95)], 16)
    rib = np.cos(8 * angle_of(body))
    body.position[:] *= (.95 + .05 * rib)[..., None]
    body.smooth().paint("#D9541A", .3).tint("#FF9E2E", (rib + 1) / 2).shade()
    return body + tube([(0, 0, .9, .16), (.05, 0, 1.25, .1), (.12, 0, 1.33, 0)], 5, up=(0, 1, 0)).paint("#5F8A34")


def acorn(sides=14, fine=True):
    nut = lathe([(.85, 0), (.88, .55), (.55, 1.2), (.12, 1.45), (0, 1.6)] if fine else [(.85, 0), (.75, .9), (0, 1.5)],
                sides).paint("#B8621F", .6).fade("#EDB04E", 0, .9)
    cup = lathe([(0, -.85), (.55, -.72), (.92, -.35), (1, .05), (.8, .22)] if fine
                else [(0, -.8), (.9, -.4), (.95, .2)], sides).paint("#6E4428")
    cup.colour[np.arange(len(cup)) % 4 < 2] *= 1.45
    stalk = lathe([(0, -1.2), (.14, -1.17), (.1, -.8)], 5).paint("#5A3820") if fine else Mesh()
    return (nut + cup + stalk).turn(x=90).move((0, .25, .75)).shade()


def pine_cone():
    parts = [egg((.75, 1.5, .7), 8, 5, taper=-.25).paint("#4A2A18")]
    for i, t in enumerate(np.linspace(0, 1, 64)):
        girth = np.sin(.55 + 2.35 * t) ** .8 * .72
        scale = fan([(-.24, 0, 0), (-.24, -.36, .17), (0, -.56, .26), (.24, -.36, .17), (.24, 0, 0)], (0, -.3, .26))
        scale.paint("#5E341C").tint("#D9A066", smoothstep(.15, .56, -scale.position[..., 1]))
        parts.append(scale.two_sided().move((0, 1.45 - 2.6 * t, girth)).turn(y=i * GOLDEN))
    cone = join(parts).move((0, 0, .7))
    return Mesh(cone.corners[cone.position[..., 2].max(1) > .25])


def scallop(ribs, colour, stripe):
    """A ribbed shell about one unit in radius, hinged at the back."""
    angle = np.linspace(-1.15, 1.15, 2 * ribs + 1)
    crest = np.arange(len(angle)) % 2
    rows = [(0, .12), (.75, .5), (1.4, .42), (1.75, .03)] if ribs > 5 else [(0, .15), (1.2, .45), (1.75, .03)]
    points = [(np.sin(a) * reach * .66, .8 - np.cos(a * .9) * reach * (.96 + .05 * c),
               up * (np.cos(a * 1.25) + .16 * c)) for reach, up in rows for a, c in zip(angle, crest)]
    n = len(angle)
    faces = [(r * n + i, (r + 1) * n + i, (r + 1) * n + i + 1, r * n + i + 1)
             for r in range(len(rows) - 1) for i in range(n - 1)]
    shell = Mesh.from_faces(points, faces, along=np.tile(crest, len(rows))).paint(stripe, .4).fade(colour, 0, 1)
    hinge = fan([(-.42, .9, 0), (-.35, .4, 0), (.35, .4, 0), (.42, .9, 0)], (0, .7, .14)).paint(stripe, .4)
    return shell + hinge


def whelk(ground):
    shell = lathe([(0, -.14), (.1, -.04), (.075, .05), (.05, .13), (0, .24)], 6).paint("#FFF6EA")
    return shell.band(.25, .5, "#B58AD8").band(.75, 1, "#B58AD8").turn(x=90).move((0, 0, .06)) + blob(.11, ground)


def starfish(ground):
    tips = np.radians(np.repeat(np.arange(5) * 72, 3) + np.tile((-7, 7, 36), 5))
    radii = np.tile((.26, .26, .105), 5)
    star = fan(np.c_[np.sin(tips) * radii, -np.cos(tips) * radii, tips * 0 + .02], (0, 0, .1))
    return star.paint("#FFC08A").fade("#F5583A", 0, 1) + shadow(star, ground, 1.14)


def bottle_cap():
    skirt = lathe([(1, 0), (.88, .14), (.86, .4)], 36)
    crimp = np.cos(18 * angle_of(skirt))
    skirt.position[..., :2] *= (1 + .05 * crimp * (1 - skirt.along))[..., None]
    skirt.smooth().paint("#8E98A8", .8).tint("#F2F6FA", (crimp + 1) / 2).fade("#E0302E", .4, 1)
    top = lathe([(.86, .4), (.79, .48), (.68, .49), (.6, .49), (0, .49)], 36)
    top.paint("#E8362F", .8).band(.5, .75, "#FFFFFF")
    return skirt + top + disc([.48, .21] * 5).paint("#FFFFFF").move((0, 0, .497))


def sandcastle():
    def tower(radius, height):
        top = height / radius
        body = lathe([(1.15, 0), (.88, top - .3), (1.05, top - .25), (1.05, top)], 10)
        body.paint("#B57A3C").fade("#E8B468", 0, .9)
        roof = disc([1.05] * 10).paint("#C08848").move((0, 0, top))
        tooth = lathe([(.33, 0), (.3, .36), (0, .37)], 4).turn(z=45).facet().paint("#FFE6A8")
        return (body + roof + around(tooth.move((0, .78, top - .02)), 5)).scale(radius)
    base = lathe([(1.03, 0), (.92, .22), (0, .26)], 16).paint("#B57A3C").fade("#DCAA62", 0, .5)
    door = disc([.13] * 8).scale((1, 1.5, 1)).turn(x=-85).move((0, .45, .4)).paint("#7A4E2A")
    pole = lathe([(.02, .9), (.02, 1.5)], 4).paint("#FFFFFF")
    flag = Mesh.from_faces([(0, 0, 1.5), (0, 0, 1.22), (.45, .05, 1.36)], [(0, 1, 2)]).two_sided()
    flag.paint("#F0503C", glow=.4)
    return base + tower(.42, 1.02) + around(tower(.23, .62).move((0, .68, 0)), 4, 45) + door + pole + flag


def marble():
    ball = egg(1, 18, 12).paint("#2F9BF0", 1)
    ball.mark(lambda m: np.abs(m.position[..., 0] + .45 * np.sin(m.position[..., 1] * 3)) - .3, "#FFFFFF")
    ball.mark(lambda m: np.abs(m.position[..., 0] + .45 * np.sin(m.position[..., 1] * 3)) - .13, "#FFC53A")
    return ball.shade().move((0, 0, .85))


def spade():
    blade = egg((.55, .8, .1), 10, 6, taper=-.15).turn(x=90).move((0, 0, .35))
    shaft = lathe([(.13, .9), (.11, 2)], 7)
    loop = [(.3 * np.sin(a), 0, 2.25 + .27 * np.cos(a), .085) for a in np.linspace(0, 2 * np.pi, 11)]
    grip = tube(loop, 6, up=(0, 1, 0))
    return (blade + shaft + grip).paint("#3AA0F0", .7).turn(x=10)


def paper_boat():
    rim = [(0, -1, .5), (.42, 0, .3), (0, 1, .5), (-.42, 0, .3)]
    keel = [(0, -.55, 0), (.25, 0, 0), (0, .55, 0), (-.25, 0, 0)]
    hull = Mesh.from_faces(rim + keel, [(i, i + 4, (i + 1) % 4 + 4, (i + 1) % 4) for i in range(4)], smooth=False)
    sail = fan(np.multiply(keel, 1.15) + (0, 0, .1), (0, 0, .9)).facet()
    return hull.paint("#FFE9E0", glow=.3).two_sided() + sail.paint("#FFFFFF", glow=.3)
