"""Leaves, grass, flowers and fungi."""
import numpy as np

from kit.mesh import Mesh, join
from kit.paint import darker, mix, smoothstep
from kit.shapes import lathe, spline, spot, tube

GOLDEN = 137.5
STEM = "#55A845"


def sheet(mesh):
    """Gives a thin, upward surface back faces where it is steep enough for the camera to see them."""
    steep = mesh.copy().facet().normal[:, 0, 2] < .92
    return mesh + Mesh(mesh.corners[steep][:, ::-1].copy())


def fan(outline, middle=(0, 0, 0)):
    """A surface from a middle point to an anticlockwise outline; `along` is 0 in the middle and 1 at the rim."""
    count = len(outline)
    faces = [(count, i, (i + 1) % count) for i in range(count)]
    return Mesh.from_faces(np.vstack([outline, middle]), faces, along=[1] * count + [0])


def disc(radii, rise=0.0):
    """A fan whose rim is at the given radii, evenly spaced from the front."""
    angle, radii = np.arange(len(radii)) * 2 * np.pi / len(radii), np.asarray(radii)
    return fan(np.c_[np.sin(angle) * radii, -np.cos(angle) * radii, angle * 0], (0, 0, rise))


def around(mesh, count, start=0):
    return join(mesh.copy().turn(z=start + 360 * i / count) for i in range(count))


def shadow(mesh, ground, grow=1.08):
    """The shadow straight under a low prop. It is part of the prop, which keeps the ground's mesh light."""
    flat = Mesh(mesh.corners[mesh.copy().facet().normal[:, 0, 2] > .15].copy())
    flat.position[:] = flat.position * (grow, grow, 0) + (0, 0, .008)
    flat.normal[:] = (0, 0, 1)
    return flat.paint(darker(ground, .42), gloss=0, glow=0)


def blob(radius, ground):
    """A round shadow under a low prop."""
    return shadow(disc([radius] * 8), ground)


def leaf(reach, widths, heights, base, tip, fold=.3):
    """A leaf from the origin to the front, arching through `heights`; one half is a shade darker."""
    t = np.sin((np.linspace(0, 1, len(widths)) - .5) * 2.2) / np.sin(1.1) / 2 + .5
    rib = np.c_[t * 0, -t * reach, spline(np.reshape(heights, (-1, 1)), t)]
    count, side = len(widths), np.outer(widths, (1, 0, fold))
    faces = [(i, i + 1, count + i + 1, count + i) for i in range(count - 1)]
    half = Mesh.from_faces(np.vstack([rib, rib + side]), faces, along=np.r_[t, t]).paint(base).fade(tip, 0, .85)
    other = half.mirrored()
    other.colour[:] = darker(other.colour, .16)
    return half + other


def rosette(base, tip, count=7, width=.32, height=.5, widths=(0, .7, 1, .68, 0)):
    """Broad leaves in a spiral, the inner ones shorter and steeper."""
    leaves = []
    for i, t in enumerate(np.linspace(0, 1, count)):
        top = height * (.5 + .7 * t)
        leaves.append(leaf(1.1 - .5 * t, np.multiply(widths, width * (1 - .3 * t)), (0, top * .85, top), base,
                           mix(base, tip, .6 + .4 * t)).turn(z=i * GOLDEN))
    return sheet(join(leaves))


def weed(base, tip, ground):
    """A rosette pressed flat enough to walk over."""
    leaves = join(leaf(.58 - .03 * i, (0, .11, .14, 0), (.03, .09 + .012 * i, .06 + .014 * i), base, tip, .15)
                  .turn(z=i * GOLDEN) for i in range(6))
    return leaves + shadow(leaves, ground)


def grass(base, tip, count, height, width, spread):
    """A clump of curved blades, lit as one soft shape."""
    rng, blades = np.random.RandomState(count), []
    t = np.array([0, .55, 1] if height < 1 else [0, .4, .75, 1])
    for i in range(count):
        lean = .35 + .65 * i / count
        top = height * rng.uniform(.85, 1.1) * (1.2 - .5 * lean)
        rib = np.c_[t * 0, -spread * (.15 + lean * t ** 1.8), top * t ** .8]
        side = np.outer(width * np.interp(t, (0, .45, .8, 1), (.7 * (height > 1), 1, .65, 0)), (1, 0, 0))
        n = len(t)
        faces = [(j, j + 1, n + j + 1, n + j) for j in range(n - 1)]
        blade = Mesh.from_faces(np.vstack([rib - side, rib + side]), faces, along=np.r_[t, t])
        blade.normal[:] = (0, -.45, .89)
        blades.append(blade.paint(darker(base, .2 * (i % 2))).fade(tip, 0, 1).turn(z=i * GOLDEN))
    return sheet(join(blades))


def tuft(base, tip):
    return grass(base, tip, 6, .27, .055, .27)


def tall_grass(base, tip):
    return grass(base, tip, 8, 1.9, .13, .85)


def fern(base, tip, fronds=6, pairs=5):
    leaflets = []
    for t in np.linspace(.2, .92, pairs):
        y, z, size = -t, np.sin(t * 2.1) * .42, .3 * np.sin(.5 + t * 2.35)
        half = .5 / pairs
        points = [(0, y + half, z - .01), (0, y - half, z + .01), (size, y - half * 2.2, z - .03),
                  (size * .65, y + half * .3, z)]
        leaflets.append(Mesh.from_faces(points, [(0, 1, 2, 3)], along=[t * .6] * 2 + [t * .5 + .5] * 2))
    end = Mesh.from_faces([(-.05, -.95, .385), (0, -1.2, .33), (.05, -.95, .385)], [(0, 1, 2)], along=[1] * 3)
    frond = (join(leaflets).pair() + end).paint(base).fade(tip, 0, .9)
    return join(frond.copy().scale((1, 1 - .15 * (i % 2), 1 + .3 * (i % 2))).turn(z=i * 360 / fronds + i % 3 * 7)
                for i in range(fronds))


def dome(radius, height, sides=7):
    return lathe([(radius, 0), (radius * .7, height * .72), (0, height)], sides)


def bush(base, tip, berry):
    """A round shrub shingled with leaves, with berries on top."""
    parts = [lathe([(.85, 0), (.72, .42), (0, .72)], 7).paint(darker(base, .5))]
    tiers = ((8, .42, .42, (0, .04, -.17)), (6, .18, .64, (0, .05, -.06)), (4, 0, .74, (0, .1, .1)))
    for count, out, up, heights in tiers:
        one = leaf(.6, (0, .22, .21, 0), heights, base, mix(base, tip, up + .25), -.15)
        parts.append(around(one.move((0, -out, up)), count, count * 17))
    for i in range(3):
        ball = lathe([(.1, -.06), (.1, .06), (0, .12)], 6).paint(berry, gloss=.6)
        parts.append(ball.move((0, -.3 - .12 * i, .9 - .07 * i)).turn(z=i * GOLDEN))
    return join(parts)


def trefoil(base, tip):
    """Three heart-shaped leaflets, one unit in radius."""
    outline = np.array([(0, 0), (-.46, -.5), (-.46, -.84), (-.22, -1), (0, -.9), (.22, -1), (.46, -.84), (.46, -.5)])
    heart = Mesh.from_faces(np.c_[outline, np.abs(outline[:, 0]) * .2 - outline[:, 1] * .12], [range(8)],
                            along=[0] + [1] * 7)
    return around(heart.paint(tip).fade(base, 0, 1), 3)


def clover(ground):
    top = trefoil("#35A044", "#A8E888").scale(.25).move((0, 0, .1))
    return top + shadow(top, ground)


def big_clover():
    return join(trefoil("#4DB64E", "#B5EC8C").scale(.5 - .03 * i).turn(x=10).move((0, -.62 + .1 * i, .25 + .11 * i))
                .turn(z=i * GOLDEN) for i in range(5))


def pennywort(ground):
    pads = join(disc([size] * 8, -.02).paint("#B8EC90").fade("#42B060", 0, 1).move(at)
                for size, at in ((.2, (.13, 0, .12)), (.13, (-.18, .1, .08))))
    return pads + shadow(pads, ground)


def bloom(petals, colour, throat, eye, width, cup=.12, fine=False):
    """A flower's head, one unit in radius."""
    outline = [(0, -.1), (-1, -.62), (-.55, -.97), (.55, -.97), (1, -.62)]
    if fine:
        outline = [(0, -.1), (-.85, -.5), (-1, -.75), (-.5, -.98), (.5, -.98), (1, -.75), (.85, -.5)]
    x, y = np.transpose(outline)
    petal = Mesh.from_faces(np.c_[x * width, y, -y * cup + x * .02], [range(len(x))], along=-y)
    middle = dome(.3, .2, 8) if fine else disc([.3] * 6, .16)
    middle.paint(darker(eye, .25)).tint(eye, middle.position[..., 2] / .15)
    return around(petal.paint(throat).fade(colour, .1, .65), petals) + middle.move((0, 0, .07))


def floret(head, size, ground):
    """A flower low enough to walk over."""
    return head.scale(size).move((0, 0, .12)) + blob(size * .8, ground)


def tall_flower(head, height=1.5, size=.6):
    stem = tube([(0, 0, 0, .06), (0, .05, height * .5, .05), (0, -.12, height, .045)], 4, up=(0, 1, 0)).paint(STEM)
    leaves = around(leaf(.65, (0, .14, .13, 0), (0, .35, .42), "#3C9442", "#86D05A"), 3, 40)
    return stem + sheet(leaves + head.scale(size).turn(x=10).move((0, -.12, height)))


def tulip(base, tip):
    cup = lathe([(0, 0), (.4, .14), (.5, .55), (.27, 1.1)], 10)
    cup.position[..., 2] += (cup.along > .9) * .17 * np.cos(5 * np.arctan2(cup.position[..., 0], cup.position[..., 1]))
    inner = lathe([(.33, .85), (0, .7)], 10).paint(darker(base, .6))
    stem = tall_flower(Mesh(), 1.2)
    return stem + (cup.paint(base).fade(tip, .3, 1).two_sided() + inner).scale(.65).move((0, -.12, 1.17))


def reeds():
    parts = [grass("#2F9160", "#A5DE6E", 8, 1.7, .08, .6)]
    for i, height in enumerate((2.2, 1.75)):
        stalk = tube([(0, 0, 0, .035), (0, 0, height + .2, .015)], 3, up=(0, 1, 0)).paint("#8CC05A")
        head = lathe([(0, -.58), (.11, -.5), (.11, -.08), (0, 0)], 6).paint("#6E3F25").fade("#A8683A", 0, 1)
        parts.append((stalk + head.move((0, 0, height))).turn(x=9).turn(z=i * 170))
    return join(parts)


def lily_pad():
    angle = np.linspace(.25, 2 * np.pi - .25, 14)
    pad = fan(np.vstack([np.c_[np.cos(angle), np.sin(angle), angle * 0], (.05, 0, 0)]))
    pad.paint("#A5E070").fade("#4FB552", 0, 1).scale(.5).move((0, 0, .06))
    return pad + shadow(pad, "#57B7E8", 1.12)


def lotus():
    petals = [around(leaf(reach, (0, .1, .1, 0), (0, top * .35, top), "#FFFFFF", "#FF7FB5"), count, count * 9)
              for reach, top, count in ((.42, .14, 7), (.26, .3, 5))]
    return lily_pad() + (sheet(join(petals)) + dome(.09, .12, 6).paint("#FFD23A")).move((0, 0, .09))


def mushroom(cap, top, spots=0, stalk=1.0, tall=.5, sides=12, glow=0.0):
    """A mushroom whose cap is one unit in radius."""
    stem = lathe([(.38, 0), (.22, stalk + .05)], 6).paint("#FFF0D6", glow=glow * .5)
    lip = [(.8, -.1)] if spots else []
    hat = lathe(lip + [(1, .06), (.86, tall * .6), (.48, tall * .95), (0, tall * 1.08)], sides)
    hat.paint(cap, gloss=0 if glow else .35, glow=glow).fade(top, .25, 1)
    dots = [spot(hat, (np.cos(i * 2.4) * (.15 + i * .3), np.sin(i * 2.4) * (.15 + i * .3), 1), .18 - .02 * (i % 3), 7,
                 .012, origin=(0, 0, 0)).paint("#FFFBEF", glow=glow) for i in range(spots)]
    return stem.fade("#B99A86", .4, 1) + join([hat] + dots).move((0, 0, stalk))


def button(cap, top, ground, spots=False, glow=0.0):
    """A mushroom low enough to walk over."""
    hat = lathe([(.15, .11), (.115, .19), (0, .23)], 8).paint(cap, glow=glow).fade(top, 0, 1)
    stem = lathe([(.055, 0), (.04, .13)], 4).paint("#FFF0D6", glow=glow)
    dots = around(disc([.028] * 5).turn(x=21).move((0, -.07, .212)).paint("#FFFBEF"), 3 * spots)
    return (hat + stem + dots + (Mesh() if glow else blob(.13, ground))).scale((1.25, 1.25, 1.1))


def family(one, sizes=(.62, .42, .3)):
    """A tall mushroom with smaller ones leaning away from it."""
    return join(one.copy().scale(size).turn(x=5 + 9 * i).move((0, -.12 - .2 * i, 0)).turn(z=i * GOLDEN)
                for i, size in enumerate(sizes))


def maple(middle, rim):
    """A five-lobed fallen leaf, one unit in radius."""
    half = [(0, 1), (14, .72), (24, .76), (30, .48), (55, .92), (72, .64), (84, .44), (110, .66),
            (150, .33), (174, .25)]
    angle, radius = np.transpose(half + [(180, .7)] + [(360 - a, r) for a, r in half[:0:-1]])
    angle = np.radians(angle)
    blade = fan(np.c_[np.sin(angle) * radius, -np.cos(angle) * radius, radius ** 2 * .14]).paint(middle).fade(rim, 0, 1)
    right = blade.position[..., 0].mean(1) > 0
    blade.colour[right] = darker(blade.colour[right], .16)
    return blade


def fallen(blade, ground):
    return blade.move((0, 0, .035)) + shadow(blade, ground)


def leaf_pile():
    colours = [("#F2683A", "#C92F2A"), ("#FFD34A", "#F5A126"), ("#FFA13A", "#E8641F")]
    return join(maple(*colours[i % 3]).scale(.62).turn(z=i * 50, x=6).move((0, -.72 + .11 * i, .14 + .06 * i))
                .turn(z=i * GOLDEN) for i in range(6))


def cactus():
    body = lathe([(.8, 0), (1, .45), (.8, .98), (0, 1.25)], 16)
    rib = np.cos(8 * np.arctan2(body.position[..., 0], body.position[..., 1]))
    body.position[..., :2] *= (.93 + .07 * rib)[..., None]
    body.smooth().paint("#3E9E6E").tint("#9ADB8A", smoothstep(-1, 1, rib) * (.3 + .6 * body.along))
    return body + sheet(bloom(6, "#FF6FA8", "#FFD0E0", "#FFD23A", .33, .3).scale(.42).move((0, 0, 1.23)))
