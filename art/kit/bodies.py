"""Painted body parts, and the faces and limbs that creatures share. Paired parts are made for the left (+X) side."""
import numpy as np

from .mesh import Mesh, join, unit
from .paint import darker, smoothstep
from .rig import HIDDEN
from .shapes import egg, lathe, leaf, spike, spot, surface, tube

SHELL, SKIN = 0.7, 0.3  # Gloss.
PUPIL, IVORY, GOLD = '#22122A', '#FFF3D6', '#FFC62E'


def airbrush(mesh, colours, gloss=SHELL):
    """Paints a (base, top) pair of colours, the second where the mesh faces up."""
    return mesh.paint(colours[0], gloss).tint(colours[1], smoothstep(0.15, 1.05, mesh.normal[..., 2]))


def lump(centre, size, colours, sides=14, rings=8, tilt=0, gloss=SHELL, **shape):
    """An airbrushed egg: a head, a thorax, an abdomen."""
    return airbrush(egg(size, sides, rings, **shape).turn(x=tilt).move(centre), colours, gloss)


def pale_belly(mesh, colour):
    """Airbrushes the underside, which shows once the creature is on its back."""
    return mesh.tint(colour, smoothstep(-0.45, -0.85, mesh.normal[..., 2]))


def plates(centre, size, count, colours, edge, sides=12, tilt=0, cover=(-1, 1)):
    """Overlapping bands of armour with bright rear edges, over the `cover` share of an ellipsoid's length."""
    angles = np.linspace(*np.arccos(np.negative(cover)), count + 1)
    bands = []
    for start, end in zip(angles, angles[1:]):
        rows = [(start - 0.06, 0.95), (end - (end - start) * 0.3, 1.05), (end, 1.08), (end + 0.02, 0.9)]
        band = lathe([(max(np.sin(angle), 0) * swell, -np.cos(angle) * swell) for angle, swell in rows], sides, 3)
        band = airbrush(band.turn(x=-90).scale(size).turn(x=tilt).move(centre), colours)
        bands.append(band.tint(darker(colours[0]), 1 - band.along * 3).band(1 / 3, 1, edge))
    return join(bands)


def horn(base, tip, radius, colours, curve=(0, 0, 0), sides=6):
    """A curved horn that fades from one colour to another."""
    return spike(base, tip, radius, sides, curve).paint(colours[0], SHELL).fade(colours[1], 0.1, 0.8)


def thorn(mesh, direction, length, radius, colours, sides=6, lean=(0, 0, 0), origin=None):
    """A cone standing on a mesh."""
    point, normal = surface(mesh, direction, origin)
    cone = spike(point - normal * radius * 0.4, point + unit(normal + lean) * length, radius, sides)
    return cone.paint(colours[0], SHELL).fade(colours[1], 0, 1)


def crystal(mesh, direction, length, radius, colours, glow=0.5):
    """A faceted crystal growing out of a mesh."""
    point, normal = surface(mesh, direction)
    shape = lathe([(radius * 0.6, -radius * 0.5), (radius, length * 0.68), (0, length)], 5, coarse=True)
    shape.turn(x=90).aim(normal + (0, 0, 0.5)).move(point).facet()
    shape.paint(colours[0], 1, glow).fade(colours[1], 0.1, 0.9)
    return shape.tint(colours[0], 0.6 * shape.normal[..., 0] + 0.3 * shape.normal[..., 1])


def dots(mesh, colour, places, sides=8, glow=None):
    """Spots at (x, y, z, radius) directions from a mesh's middle; those off the centre line come in pairs."""
    spots = [(spot(mesh, place[:3], place[3], sides), place[0]) for place in places]
    return join(patch.pair() if x else patch for patch, x in spots).paint(colour, mesh.gloss.max(), glow)


def crown(centre, radius, tilt=0, jewel='#F0304C'):
    """A five-pointed gold crown with a velvet cap."""
    band = lathe([(0.82, 0), (1, 0.55), (0.75, 0.5)], 10).paint('#F09A14', SHELL).fade('#FFE25A', 0, 0.5)
    cap = lathe([(0.8, 0.45), (0.55, 0.8), (0, 0.92)], 6, 2).paint(jewel, SKIN)
    point = (spike((0, -0.8, 0.4), (0, -1.15, 1.3), 0.36, 4).paint('#FFD23A', SHELL)
             + egg(0.17, 4, 3).move((0, -1.14, 1.28)).paint('#FFF6C8', SHELL))
    whole = join([band, cap] + [point.copy().turn(z=72 * i) for i in range(5)])
    whole.glow[:] = 0.3
    return whole.scale(radius).turn(x=tilt).move(centre)


def wing(base, tip, width, colours=('#9FDDF5', '#FFFFFF'), edge=None):
    """A rounded wing, widest near its tip."""
    span = np.subtract(base, tip)
    blade = leaf((0, 0, 0), (0, np.linalg.norm(span), 0), width, 0.08, rings=8)
    blade.paint(colours[0], SKIN, 0.3).fade(colours[1], 0.15, 0.65)
    if edge:
        blade.fade(edge, 0.55, 0.85)
    return blade.aim(span).move(base)


def smile(head, direction, width, colour='#5A1E22'):
    """A small open smile lying on a head."""
    mouth = spot(head, direction, (width, width * 0.8), 8, 0.008)
    level = surface(head, direction)[0][2] + width * 0.12
    mouth = mouth.split(lambda mesh: mesh.position[..., 2] - level)[0].paint(colour)
    return mouth.tint('#FF6F7D', smoothstep(level - width * 0.4, level - width, mouth.position[..., 2]))


def eyeballs(rig, centre, facing, radius, iris, lid=None, frown=28, sides=12, sweep=0.62, hide_in=None):
    """Adds two big glossy eyes to the head bone; a `lid` colour makes them glare. They turn to crosses in death."""
    def cap(size, angle, count, rings=1):
        return egg(size, count, rings, sweep=angle / 180)

    def place(mesh, side=1):
        return mesh.scale(np.array([1, 0.8, 1.12]) * radius).aim(facing).move(centre).scale((side, 1, 1))

    cheap = sides < 10
    white = cap(1, 180 * sweep, sides, 2 if cheap else round(sweep * 5)).paint('#FFFFFF', 0, 0.45)
    pupil = cap(1.05, 44, sides, 1 if cheap else 2).paint(PUPIL, 0, 0.45)
    pupil.tint(iris, smoothstep(0.1, -0.6, pupil.position[..., 2]) * smoothstep(0.5, 1, pupil.along))
    gaze = pupil.move((0, -0.06 * cheap, 0)).turn(x=-4, z=-13)
    if lid is not None:
        hood = cap(1.15, 70, 10, 2).paint(lid, SKIN)
        gaze += hood.fade(darker(lid, 0.8), 0.5, 1).turn(x=-100).turn(y=-frown)
    glints = [place(cap(1.1 + 0.05 * cheap, 14, 5 if cheap else 6).turn(x=-8 if lid else -20, z=-13 - 14 * side), side)
              for side in (1, -1)]
    ends = [(x, y, z) for x, y in ((-0.66, -0.84), (0, -1.12), (0.66, -0.84)) for z in (0.16, -0.16)]
    stroke = Mesh.from_faces(ends, [(0, 1, 3, 2), (2, 3, 5, 4)])
    cross = place(stroke.copy().turn(y=45) + stroke.turn(y=-45)).paint(PUPIL, 0, 0.45).pair()
    middle = np.array(hide_in if hide_in is not None else (0, centre[1] + radius * 0.5, centre[2] - radius * 0.3))
    rig.add('head', place(white).pair())
    rig.add(rig.bone('pupils', middle, 'head'), place(gaze).pair(), join(glints).paint('#FFFFFF', 0, 1))
    rig.add(rig.bone('crosses', middle, 'head'), cross.move(-middle).scale(HIDDEN).move(middle))


def eyes(rig, head, radius, iris, direction=(0.55, -0.72, 0.5), **style):
    """Sets the eyes into a head."""
    point, normal = surface(head, direction)
    eyeballs(rig, point - normal * radius * 0.26, normal + (0, -0.35, 0), radius, iris, **style)


def antennae(rig, base, elbow, tip, colour, knob, radius=0.016, bulb=0.04, sides=5, extra=()):
    """Adds elbowed antennae that end in a coloured knob."""
    heading = unit(np.subtract(tip, elbow))
    if sides < 5:
        stalk = tube([(*base, radius), (*elbow, radius), (*(tip - heading * bulb * 1.4), radius), (*tip, bulb),
                      (*(tip + heading * bulb), 0)], sides, up=(1, 0, 0)).paint(colour, SKIN).fade(knob, 0.5, 0.75)
    else:
        stalk = tube([(*base, radius * 1.2), (*elbow, radius), (*tip, radius * 0.8)], 4, 4, up=(1, 0, 0))
        stalk.paint(colour, SKIN)
        if bulb:
            stalk += egg((bulb, bulb * 1.2, bulb), 6, 4).aim(heading).move(tip).paint(knob, SHELL)
    rig.add_pair('antenna', base, 'head', stalk, *extra)


def jaws(rig, base, length, radius, colours, teeth=0, rise=0.0, sides=6, rings=4, extra=()):
    """Adds a pair of hooked mandibles."""
    x, y, z = base
    path = [(x, y + 0.02, z, radius * 0.85), (x + length * 0.25, y - length * 0.4, z + rise * 0.3, radius),
            (x + length * 0.1 - x * 0.1, y - length * 0.8, z + rise * 0.7, radius * 0.7),
            (x * 0.3, y - length, z + rise, 0)]
    parts = [tube(path, sides, rings, flat=0.8).paint(colours[0], SHELL).fade(colours[1], 0.1, 0.6)]
    for share in np.linspace(0.38, 0.66, teeth):
        root = np.array([x + length * 0.17, y - length * share, z + rise * share * 0.8])
        parts.append(spike(root, root - (radius * 2.2, radius * 0.3, 0), radius * 0.55, 4).paint(colours[1], SHELL))
    rig.add_pair('jaw', base, 'head', *parts, *extra)


def leg(rig, hip, knee, foot, radius, colours, phase, style='boot', thigh=1.15, sides=5, **binding):
    """Adds a pair of legs in (leg, foot) colours. The style is 'boot', 'claw' (pointed) or 'plain' (the cheapest)."""
    hip, knee, foot = np.array(hip), np.array(knee), np.array((*foot, 0.0)[:3])
    upper = [(*hip, radius * 0.85), (*((hip + knee) / 2 + (0, 0, radius * 0.3)), radius * thigh), (*knee, radius)]
    down = foot - knee
    if style == 'plain':
        path, knee_at = [upper[0], (*knee, radius * 1.1), (*(foot - down * 0.16), radius * 0.9), (*foot, 0)], 1 / 3
    elif style == 'claw':
        path, knee_at = upper + [(*(knee + down * 0.45 + (radius * 0.6, 0, 0)), radius * 1.05), (*foot, 0)], 0.5
    else:
        path, knee_at = upper + [(*(knee + down * 0.55), radius * 0.75),
                                 (*(foot + (0, 0, radius * 0.8)), radius * 1.4), (*foot, 0)], 0.4
    across = np.cross(knee - hip, down)
    mesh = tube(path, sides, up=unit(across)).paint(colours[0], SKIN).fade(colours[1], 0.55, 0.8)
    rig.add_legs(mesh, hip, knee, foot, phase, knee_at, **binding)


def six_legs(rig, hip, reach, spread, radius, colours, knee=0.08, spacing=0.08, **style):
    """Adds three pairs of legs that walk on alternating tripods, fanning out from around `hip`."""
    x, y, z = hip
    for row in (-1, 0, 1):
        out = reach * (0.82 if row else 1.08)
        leg(rig, (x, y + row * spacing, z), (x + (out - x) * 0.68, y + row * (spacing * 0.4 + spread * 0.6), z + knee),
            (out, y + row * spread), radius, colours, row % 2 / 2, **style)
