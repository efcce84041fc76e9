"""The dark, spiky creatures that fight back. With `boss` set, each has new colours and a feature of its own."""
import numpy as np

from kit.bodies import (GOLD, IVORY, SHELL, SKIN, airbrush, antennae, crown, crystal, dots, eyes, horn, jaws, leg, lump,
                        pale_belly, plates, six_legs, thorn, wing)
from kit.mesh import join
from kit.paint import darker
from kit.rig import SIDES, Rig
from kit.shapes import egg, lathe, leaf, spike, spline, spot, surface, tube


def fierce_face(rig, head, neck, eye, iris, lid, direction=(0.52, -0.74, 0.48), parent='body'):
    """Adds a head that glares."""
    rig.add(rig.bone('head', neck, parent), head)
    eyes(rig, head, eye, iris, direction, lid=lid, sides=12)


def wing_case(centre, size, colours, sides, rings, taper=0.1):
    """The left half of a beetle's shell, with a dark seam and lining, and the whole shell to place markings on."""
    whole = lump((0, 0, 0), size, colours, sides, rings, taper=taper)
    top = whole.split(lambda mesh: mesh.position[..., 2] + size[2] * 0.2)[1]
    half = top.split(lambda mesh: mesh.position[..., 0])[1]
    half.mark(lambda mesh: mesh.position[..., 0] - 0.012, darker(colours[0], 1))
    lining = half.copy().scale(0.98).paint(darker(colours[0], 0.6)).two_sided()
    lining.corners = lining.corners[len(half):]
    return (half + lining).move(centre), whole.move(centre)


def ladybird(boss=False):
    """The boss wears a crown, and a gold spike on every spot."""
    black = ('#2C2238', '#54446A')
    rig = Rig((0, 0.05, 0.28), stride=0.28, cycle=0.35)
    colours = ('#B80E3C', '#F5304A') if boss else ('#E81E1E', '#FF5A3C')
    case, shell = wing_case((0, 0.14, 0.28), (0.42, 0.46, 0.38), colours, *((24, 12) if boss else (16, 8)))
    places = [(0.42, -0.42, 0.85, 0.09), (0.4, 0.4, 0.85, 0.1), (1, -0.05, 0.42, 0.09), (0.55, 0.9, 0.28, 0.075)]
    marks = [spot(shell, place[:3], place[3], 12 if boss else 10).paint(black[0], SHELL) for place in places]
    if boss:
        marks += [thorn(shell, place[:3], 0.19, 0.062, ('#FF9E14', '#FFF09A'), 8) for place in places]
    rig.add_pair('case', (0.03, -0.2, 0.5), 'body', case, *marks)
    belly = lump((0, 0.12, 0.26), (0.37, 0.42, 0.16), black, 10, 6)
    rig.add('body', pale_belly(belly, '#F0A860').band(2 / 6, 2.3 / 6, black[0]).band(3.7 / 6, 4 / 6, black[0]))
    head = lump((0, -0.37, 0.3), (0.25, 0.2, 0.2), black, *((16, 9) if boss else (12, 6)))
    fierce_face(rig, head, (0, -0.24, 0.28), 0.105, '#FF5A3C', '#6A5884')
    rig.add('head', dots(head, IVORY, [(1, -0.25, 0, 0.06)]), *([crown((0, -0.36, 0.47), 0.14, 8)] if boss else []))
    antennae(rig, (0.1 + 0.05 * boss, -0.36, 0.45), (0.17 + 0.08 * boss, -0.38, 0.6), (0.27 + 0.07 * boss, -0.48, 0.64),
             black[0], GOLD if boss else '#FF5A3C')
    jaws(rig, (0.1, -0.51, 0.21), 0.15 + 0.05 * boss, 0.04, (black[1], GOLD if boss else IVORY), 2 * boss, sides=5)
    six_legs(rig, (0.2, 0.06, 0.18), 0.52, 0.34, 0.036, (black[0], black[1]), 0.01, 0.17, style='claw', sides=5 + boss)
    rig.wind_up = {'case': (24, -26, -30)}
    return rig


def toadstool(point, normal, size):
    stem = lathe([(0.3, -0.2), (0.22, 0.8)], 7).paint(IVORY, SKIN)
    cap = airbrush(lathe([(0, 0.7), (0.75, 0.72), (0.62, 1.12), (0, 1.35)], 10, 5), ('#E8282C', '#FF5A3C'))
    spots = [spot(cap, (np.sin(turn), np.cos(turn), 0.8), 0.14, 6) for turn in np.arange(5) * 1.257]
    whole = join([stem, cap, join(spots).paint('#FFFFFF', SHELL)])
    return whole.scale(size).turn(x=90).aim(normal + (0, 0, 0.9)).move(point)


def pill_bug(boss=False):
    """The boss has tusks, and toadstools growing on its back."""
    colours, edge = (('#4A2A78', '#7C52B8'), '#FFB84A') if boss else (('#39428C', '#6A78CC'), '#B4C2FA')
    rig = Rig((0, 0.08, 0.26), stride=0.2, cycle=0.3)
    centre, size = (0, 0.12, 0.2), (0.37, 0.5, 0.38)
    armour = plates(centre, size, 6, colours, edge, 22 if boss else 14, cover=(-0.86, 1))
    armour = armour.split(lambda mesh: mesh.position[..., 2] - 0.12)[1]
    core = lump(centre, size, colours, 12, 8)
    skirt = [horn((x, y, 0.18), (x + 0.15, y + 0.1, 0.13), 0.065, (colours[0], edge), sides=4).pair()
             for x, y in ((0.29, -0.14), (0.35, 0.08), (0.32, 0.3), (0.1, 0.56))]
    belly = lump((0, 0.12, 0.16), (0.38, 0.52, 0.09), ('#F5D6B0', '#F5D6B0'), 8, 8, gloss=SKIN)
    rig.add('body', armour, belly.band(3 / 8, 4 / 8, '#D8A888').band(5 / 8, 6 / 8, '#D8A888'), *skirt)
    head = lump((0, -0.39, 0.25), (0.25, 0.19, 0.185), colours, *((20, 10) if boss else (14, 7)))
    fierce_face(rig, head, (0, -0.27, 0.23), 0.1, '#FFB020', colours[1])
    antennae(rig, (0.13, -0.38, 0.38), (0.26, -0.42, 0.52), (0.38, -0.58, 0.45), colours[0], edge, 0.02, 0.035)
    jaws(rig, (0.11, -0.51, 0.16), *((0.26, 0.055) if boss else (0.13, 0.04)), (colours[1], IVORY), rise=0.16 * boss,
         sides=5)
    for i, y in enumerate((-0.2, 0.02, 0.24, 0.44)):
        out = 0.36 if i in (0, 3) else 0.44
        leg(rig, (out - 0.24, y, 0.13), (out - 0.07, y, 0.1), (out, y), 0.036, ('#E8B890', darker(colours[0])), i * 0.3,
            'plain', sides=4)
    if boss:
        for way, height in (((0.15, -0.1, 1), 0.32), ((-0.65, 0.5, 0.8), 0.23), ((0.7, 0.75, 0.7), 0.18),
                            ((-0.6, -0.5, 0.8), 0.15)):
            rig.add('body', toadstool(*surface(core, way), height))
        rig.fall = 118
    rig.wind_up = {'body': (-26, 0, 0, 0, 0.14, 0.14)}
    rig.strike = {'body': (14, 0, 0, 0, -0.3, 0.05), 'head': (6, 0, 0, 0, 0.04, 0.03)}
    return rig


def stinging_tail(colours, venom, sides):
    """Returns a beaded tail that arches over the back, and the places of its three joints."""
    path = np.array([(0, 0.32, 0.27), (0, 0.55, 0.38), (0, 0.63, 0.62), (0, 0.52, 0.84), (0, 0.34, 0.92)])
    t = np.linspace(0, 1, 13)
    beads = np.c_[spline(path, t), (0.115 - 0.045 * t) * np.where(np.arange(13) % 3, 1, 0.68)]
    tail = airbrush(tube(beads, sides, up=(1, 0, 0)), colours)
    tail.tint(venom[0], np.cos(tail.along * 8 * np.pi) * 2 - 1.2)
    sting = tube([(0, 0.37, 0.92, 0.03), (0, 0.29, 0.93, 0.105), (0, 0.19, 0.9, 0.09), (0, 0.11, 0.85, 0.035),
                  (0, 0.06, 0.73, 0)], sides, 6, up=(1, 0, 0)).paint(venom[0], SHELL, 0.3).fade(venom[1])
    sting.along[:] = 1
    return tail + sting, path[:3]


def scorpion(boss=False):
    """The boss is black and gold, with two tails and great spiked claws."""
    colours, edge = (('#262040', '#52467C'), GOLD) if boss else (('#8C1838', '#DC3C4C'), '#FF8A5C')
    rig = Rig((0, 0.05, 0.26), stride=0.28, cycle=0.35)
    rig.add('body', pale_belly(plates((0, 0.1, 0.26), (0.24, 0.31, 0.15), 4, colours, edge, 18 if boss else 12,
                                      cover=(-0.9, 1)), '#FFC890'))
    head = lump((0, -0.24, 0.3), (0.235, 0.19, 0.18), colours, *((20, 10) if boss else (14, 7)))
    fierce_face(rig, head, (0, -0.12, 0.27), 0.098, '#3CE8C0' if boss else '#FFB020', colours[1])
    rig.add('head', spike((0.06, -0.4, 0.25), (0.05, -0.45, 0.14), 0.03, 4).paint(IVORY, SHELL).pair())
    tail, joints = stinging_tail(colours, ('#2AE0B0', '#E8FFF0') if boss else ('#FFA820', IVORY), 8 if boss else 6)
    for suffix, side in SIDES if boss else (('', 0),):
        def lean(points):
            return points + (points[..., 2:] - 0.15) * (0.33 * side, 0, 0)

        bones = ['body']
        for number, pivot in enumerate(lean(joints), 1):
            bones.append(rig.bone(f'tail{number}{suffix}', pivot, bones[-1]))
        own = tail.copy()
        own.position[:] = lean(own.position)
        rig.add_bendy(own, bones, (0, 0.12, 0.38, 0.62))
    big = 1.35 if boss else 1
    arm = tube([(0.15, -0.13, 0.22, 0.045), (0.34, -0.2, 0.23, 0.055), (0.38, -0.35, 0.25, 0.045)], 5, 3)
    palm = lump((0, -0.09, 0), (0.115, 0.14, 0.09), colours, *((12, 6) if boss else (8, 5)))
    hand = [palm, horn((0.045, -0.16, 0), (-0.03, -0.38, 0), 0.068, (colours[1], edge), (0.05, 0, 0))]
    if boss:
        hand += [thorn(palm, way, 0.08, 0.03, (GOLD, IVORY)) for way in ((0.3, 0.3, 1), (0.3, -0.6, 1), (1, 0, 0.3))]
        rig.add('head', *[thorn(head, (x, 0.2, 1), 0.15 - abs(x) * 0.07, 0.045, (GOLD, IVORY)) for x in (-0.6, 0, 0.6)])
    thumb = horn((-0.055, -0.15, 0), (-0.1, -0.33, 0), 0.045, (colours[1], edge), (-0.035, 0, 0), 5)
    wrist = np.array([0.38, -0.33, 0.25])
    rig.add_pair('arm', (0.15, -0.13, 0.22), 'body', airbrush(arm, colours), join(hand).scale(big).move(wrist))
    rig.add_pair('pincer', wrist + np.array([-0.055, -0.15, 0]) * big, 'arm', thumb.scale(big).move(wrist))
    six_legs(rig, (0.15, 0.16, 0.2), 0.47, 0.24, 0.034, (colours[0], edge), 0.05, 0.1, style='claw', sides=4 + 2 * boss)
    rig.wind_up = {'body': (-8, 0, 0, 0, 0.1, 0.03), 'arm': (-22, 0, 26), 'pincer': (0, 0, -35), 'tail1': (-16, 0, 0),
                   'tail2': (-14, 0, 0), 'tail3': (-14, 0, 0)}
    rig.strike = {'body': (10, 0, 0, 0, -0.2, 0.03), 'arm': (-8, 0, -14), 'pincer': (0, 0, 14),
                  'tail1': (58, -9 * boss, 0, 0, -0.06, 0.1), 'tail2': (8, 0, 0), 'tail3': (-22, 0, 0)}
    rig.fall, rig.limp = 172, {'head': (42, 0, 0), 'tail1': (-8, 74 if boss else 100, 0), 'tail2': (-10, 0, 0),
                               'tail3': (-10, 0, 0),
                               'arm': (25, 0, 15)}
    return rig


def mantis(boss=False):
    """The boss is an orchid: a frill of petals, and spread wings with eye spots."""
    colours, edge = (('#C81468', '#FF5AA0'), '#FFF0F6') if boss else (('#6A1E96', '#B44AD8'), '#FFD23A')
    rig = Rig((0, 0.1, 0.34), stride=0.36, cycle=0.4)
    chest = tube([(0, 0.18, 0.32, 0.09), (0, 0, 0.37, 0.11), (0, -0.13, 0.53, 0.085), (0, -0.2, 0.66, 0.115),
                  (0, -0.25, 0.78, 0.05)], 8, 6, up=(1, 0, 0))
    rig.add_bendy(airbrush(chest, colours), ('body', rig.bone('chest', (0, 0, 0.37))), (0.15, 0.4))
    belly = lump((0, 0.4, 0.38), (0.18, 0.35, 0.16), (edge, edge), 10, 8, 14, taper=0.15)
    cover = leaf((0, 0, 0), (0, 0.74, 0), 0.135, 0.3, 0.1).turn(y=30, z=-6).turn(x=15).move((0.04, 0.04, 0.43))
    rig.add(rig.bone('abdomen', (0, 0.1, 0.34)), belly.band(3 / 8, 4 / 8, colours[1]).band(5 / 8, 6 / 8, colours[1]),
            airbrush(cover, colours).band(4.5 / 6, 1, edge).pair())
    head = egg((0.21, 0.15, 0.17), *((20, 10) if boss else (14, 7)))
    head.warp(lambda x, y, z: (x * (1 + 2.6 * z), y + z * 0.25, z))
    head = airbrush(head.move((0, -0.31, 0.85)), colours)
    fierce_face(rig, head, (0, -0.25, 0.75), 0.11, '#7CE82A', colours[1], (0.8, -0.55, 0.5), 'chest')
    antennae(rig, (0.04, -0.31, 0.99), (0.08, -0.34, 1.15), (0.2, -0.3, 1.25), colours[0], edge, 0.013, 0.025)
    jaws(rig, (0.045, -0.42, 0.75), 0.08, 0.026, (colours[1], IVORY), rise=-0.04, sides=4, rings=3)
    arm = tube([(0.07, -0.19, 0.64, 0.04), (0.2, -0.22, 0.48, 0.045), (0.25, -0.35, 0.54, 0.07),
                (0.27, -0.49, 0.68, 0.045),
                (0.27, -0.52, 0.71, 0)], 6, up=(1, 0, 0))
    rig.add_pair('arm', (0.07, -0.19, 0.64), 'chest', airbrush(arm, colours))
    blade = tube([(0.27, -0.45, 0.71, 0), (0.27, -0.54, 0.68, 0.075), (0.27, -0.65, 0.54, 0.075),
                  (0.26, -0.67, 0.39, 0.045),
                  (0.25, -0.61, 0.25, 0)], 6, 6, 0.55, (1, 0, 0)).paint(colours[1], SHELL).fade(edge, 0.2, 0.55)
    barbs = [spike((0.27, y, z), (0.27, y + 0.12, z - 0.05), 0.028, 4).paint(IVORY, SHELL)
             for y, z in ((-0.62, 0.55), (-0.65, 0.46))]
    rig.add_pair('claw', (0.27, -0.49, 0.68), 'arm', blade, *barbs)
    for hip, knee, foot, phase in ((0.04, -0.08, -0.16, 0), (0.15, 0.34, 0.48, 0.5)):
        leg(rig, (0.06, hip, 0.32), (0.32, knee, 0.4), (0.44, foot), 0.034, (colours[0], edge), phase, 'claw', 1.4)
    if boss:
        petal = leaf((0, 0, 0), (0, 0.4, 0), 0.1, 0.12).paint('#FF4A9C', SKIN, 0.3).fade('#FFFFFF', 0.35, 0.75)
        frill = join(petal.copy().turn(x=-12, z=angle) for angle in np.linspace(-112, 112, 7))
        rig.add('head', frill.turn(x=62).move((0, -0.22, 0.86)), crystal(head, (0, -0.5, 1), 0.12, 0.035,
                                                                         (GOLD, IVORY)))
        fans = [wing((0.05, 0.06, 0.46), tip, width, ('#FF7AB8', '#FFF4FA'), '#C81468')
                for tip, width in (((0.7, 0.3, 0.76), 0.19), ((0.6, 0.66, 0.56), 0.14))]
        marks = [spot(fans[0], (0, 0, 1), size, 10, lift, origin=(0.46, 0.21, 0.65)).paint(colour, SHELL, 0.3)
                 for size, lift, colour in ((0.085, 0.004, GOLD), (0.048, 0.012, '#5A1460'))]
        rig.add_pair('wing', (0.05, 0.06, 0.46), 'body', *fans, *marks)
    rig.wind_up = {'body': (-14, 0, 0, 0, 0.08, 0.03), 'head': (6, 0, 0), 'arm': (-62, 0, 28), 'claw': (-45, 0, 0)}
    rig.strike = {'body': (24, 0, 0, 0, -0.18, 0), 'head': (-18, 0, 0), 'arm': (-22, 0, -12), 'claw': (-35, 0, 0),
                  'abdomen': (-10, 0, 0)}
    rig.fall, rig.limp = 176, {'chest': (52, 0, 0), 'head': (5, 0, 0), 'arm': (0, 0, 30), 'claw': (10, 0, 0),
                               'abdomen': (-16, 0, 0), 'wing': (-12, 38, 0)}
    return rig


def spider(boss=False):
    """The boss bristles with spikes and wears a glowing skull."""
    colours, edge = (('#1E1A34', '#463C6A'), '#8CF53C') if boss else (('#2C2878', '#5C54C8'), '#4AE0F0')
    rig = Rig((0, 0, 0.3), stride=0.26, cycle=0.3)
    rig.add('body', lump((0, -0.02, 0.27), (0.19, 0.22, 0.13), colours, 8, 4))
    back = pale_belly(lump((0, 0.34, 0.46), (0.33, 0.36, 0.3), colours, *((24, 14) if boss else (18, 10)), 18,
                           taper=0.1),
                      '#C8A8F0')
    if boss:
        def patch(way, size, colour, lift):
            return spot(back, way, size, 12, lift).paint(colour, 0, 0.9)

        marks = [patch((0, -0.1, 1), (0.18, 0.15), '#E4FFC0', 0.002),
                 *[patch((x, -0.68, 0.8), (0.03, 0.06), '#E4FFC0', 0.006) for x in (-0.24, 0, 0.24)],
                 patch((0.27, -0.12, 1), 0.05, colours[0], 0.02).pair(), patch((0, -0.4, 1), 0.022, colours[0], 0.02)]
        marks += [thorn(back, way, 0.22, 0.06, ('#3CA82A', '#E4FF8A'), 7).pair()
                  for way in ((1, -0.35, 0.5), (0.9, 0.35, 0.7), (0.35, 0.8, 0.8), (0.7, 0.9, 0))]
    else:
        marks = [dots(back, edge, [(0, -0.45, 1, 0.07), (0, 0.2, 1, 0.1), (0, 1, 0.8, 0.07), (0.8, 0.05, 0.7, 0.05)])]
    rig.add(rig.bone('abdomen', (0, 0.1, 0.3)), back, *marks)
    head = lump((0, -0.25, 0.35), (0.235, 0.195, 0.19), colours, *((20, 10) if boss else (14, 7)))
    fierce_face(rig, head, (0, -0.12, 0.3), 0.1, '#FF3C5A', colours[1], (0.48, -0.8, 0.36))
    for way, size in (((0.2, -0.35, 1), 0.036), ((0.62, -0.15, 0.85), 0.03)):
        point, normal = surface(head, way)
        rig.add('head', egg(size, 6, 2, sweep=0.55).aim(normal).move(point).paint('#FF3C5A', 1, 0.3).pair())
    fang = horn((0.08, -0.39, 0.26), (0.04, -0.48, 0.08), 0.05, (colours[1], '#FFFFFF'), (0.03, -0.04, 0.02))
    rig.add_pair('jaw', (0.08, -0.37, 0.27), 'head', fang)
    for i, (out, y) in enumerate(((0.46, -0.52), (0.66, -0.2), (0.68, 0.16), (0.54, 0.52))):
        leg(rig, (0.12, -0.02 + y * 0.2, 0.27), (out * 0.76, y * 0.66, 0.47), (out, y), 0.04, (colours[0], edge),
            i % 2 / 2, 'claw', sides=5 + 2 * boss)
    rig.wind_up = {'body': (-26, 0, 0, 0, 0.1, 0.1), 'abdomen': (26, 0, 0), 'jaw': (-35, -25, 0)}
    rig.strike = {'jaw': (-10, 10, 0)}
    rig.limp = {'abdomen': (-28, 0, 0)}
    return rig


def stag_beetle(boss=False):
    """The boss is gold, with huge branching antlers and glowing crystals on its shell."""
    colours = ('#D87410', '#FFC83C') if boss else ('#087C64', '#2CD8A0')
    dark = ('#3C1C1C', '#7C3C28') if boss else ('#10343C', '#1C7470')
    antler = ('#E8402C', '#FFF0C8') if boss else ('#E8701E', '#FFE08A')
    rig = Rig((0, 0.1, 0.28), stride=0.3, cycle=0.4)
    case, shell = wing_case((0, 0.34, 0.29), (0.33, 0.4, 0.27), colours, *((24, 12) if boss else (16, 8)), 0.15)
    if boss:
        case += join(crystal(shell, way, length, length * 0.27, ('#14C8E8', '#D0FFFA'), 0.9) for way, length in
                     (((0.4, -0.2, 1), 0.32), ((0.4, 0.7, 0.8), 0.23), ((1, 0.1, 0.55), 0.2), ((0.9, -0.7, 0.6), 0.14)))
    else:
        case += join(spot(shell, (0.5, y, 0.8), size).paint('#FFE08A', SHELL)
                     for y, size in ((-0.35, 0.06), (0.3, 0.05), (1.1, 0.036)))
    rig.add_pair('case', (0.03, 0.04, 0.45), 'body', case)
    collar = lump((0, -0.03, 0.33), (0.29, 0.17, 0.2), colours, *((16, 8) if boss else (10, 6)))
    collar.band(0, 2 / 6, antler[1])
    rig.add('body', collar, thorn(collar, (1, 0, 0.45), 0.13, 0.055, antler).pair(),
            pale_belly(lump((0, 0.29, 0.25), (0.29, 0.4, 0.14), dark, 8, 5), '#F0B060'))
    head = lump((0, -0.25, 0.32), (0.24, 0.17, 0.17), dark, *((20, 10) if boss else (14, 7)))
    fierce_face(rig, head, (0, -0.14, 0.3), 0.095, '#2AE0F0' if boss else '#FF8A20', dark[1], (0.5, -0.6, 0.62))
    tines = [horn((0.25, -0.68, 0.36), (0.44, -0.95, 0.46), 0.055, antler, (0.05, 0.02, -0.01)),
             horn((0.25, -0.52, 0.29), (0.5, -0.66, 0.4), 0.05, antler, (0.03, 0.04, -0.01))] if boss else []
    jaws(rig, (0.14, -0.35, 0.23), 0.56 if boss else 0.46, 0.066, antler, 2, 0.24 if boss else 0.13, 6 + 2 * boss,
         6 + 2 * boss, tines)
    six_legs(rig, (0.18, 0.18, 0.2), 0.52, 0.34, 0.038, (dark[0], antler[0]), 0.05, 0.16, style='claw', sides=5 + boss)
    rig.wind_up, rig.strike = {'case': (18, -20, -24), 'jaw': (0, 0, 34)}, {'jaw': (0, 0, -7)}
    rig.limp = {'jaw': (0, 0, 16)}
    rig.portrait_view = (-40, 42)
    return rig


def hornet():
    yellow, black = ('#FFA80E', '#FFDC3A'), ('#34202C', '#64404A')
    rig = Rig((0, 0, 0.68), stride=0.5, cycle=0.4)
    rig.hovers = True
    thorax = lump((0, -0.02, 0.7), (0.18, 0.2, 0.18), black, 10, 6)
    rig.add('body', thorax, dots(thorax, '#FF7A1E', [(0, 0, 1, 0.06)]))
    belly = lump((0, 0.36, 0.6), (0.22, 0.31, 0.21), yellow, 12, 10, -24, taper=0.25)
    belly.band(0.3, 0.4, black[0]).band(0.5, 0.6, black[0]).band(0.7, 0.8, black[0])
    sting = horn((0, 0.6, 0.49), (0, 0.8, 0.32), 0.055, ('#E8341E', IVORY), (0, 0.02, 0.02))
    rig.add(rig.bone('abdomen', (0, 0.1, 0.67)), belly, sting)
    head = lump((0, -0.3, 0.76), (0.235, 0.175, 0.195), yellow, 12, 7)
    fierce_face(rig, head, (0, -0.17, 0.72), 0.108, '#F0341E', '#E8641A')
    antennae(rig, (0.06, -0.3, 0.93), (0.11, -0.3, 1.1), (0.22, -0.45, 1.13), black[0], '#FF7A1E', bulb=0.032)
    jaws(rig, (0.09, -0.41, 0.65), 0.14, 0.038, (black[1], black[0]), rise=-0.04, sides=5)
    rig.add_pair('wing', (0.07, 0, 0.84), 'body', wing((0.06, -0.02, 0.84), (0.66, 0.16, 1.08), 0.14),
                 wing((0.06, 0.02, 0.83), (0.48, 0.36, 0.95), 0.09))
    for row in (-1, 0, 1):
        leg(rig, (0.09, row * 0.08 - 0.03, 0.6), (0.24, row * 0.15 - 0.06, 0.5), (0.2, row * 0.17, 0.29), 0.026,
            (black[0], yellow[0]), row / 3, 'claw', sides=4)
    rig.wind_up = {'body': (-14, 0, 0, 0, 0.18, 0.2), 'abdomen': (34, 0, 0), 'head': (10, 0, 0)}
    rig.strike = {'body': (-48, 0, 0, 0, -0.4, -0.04), 'abdomen': (-68, 0, 0), 'head': (42, 0, 0)}
    rig.limp = {'abdomen': (14, 0, 0), 'wing': (0, 20, 0)}
    return rig


BOSSES = [ladybird, pill_bug, scorpion, mantis, spider, stag_beetle]
HUNTERS = BOSSES + [hornet]
