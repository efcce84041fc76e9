"""The soft, round, pale creatures that run away."""
import numpy as np

from kit.bodies import (SHELL, SKIN, airbrush, antennae, dots, eyeballs, eyes, horn, leg, lump, pale_belly, six_legs,
                        smile)
from kit.mesh import join
from kit.rig import Rig
from kit.shapes import egg, lathe, leaf, spline, spot, steps, tube


def sweet_face(rig, head, eye, iris, blush='#FF8FA0'):
    """Adds a head with wide eyes, a smile and rosy cheeks."""
    eyes(rig, head, eye, iris, (0.5, -0.76, 0.48))
    rig.add('head', head, smile(head, (0, -1, -0.1), eye * 0.62), dots(head, blush, [(0.72, -0.72, -0.12, eye * 0.45)]))


def segmented(rig, start, end, radii, colours, crease, sides, pinch):
    """Returns a plump, ringed body lying from y = `start` to `end`, and the centre of each ring, which gets a bone."""
    count = len(radii)
    t = steps(count * 3)
    girth = spline(np.c_[[radii[0], *radii, radii[-1] * 0.75]], (t * count + 0.5) / (count + 1))[:, 0]
    swell = np.abs(np.sin(t * count * np.pi)) ** 0.8
    closed = np.sqrt(np.clip(np.minimum(t, 1 - t) * count * 3, 0, 1))
    body = lathe(np.c_[girth * (pinch + (1 - pinch) * swell) * closed, start + t * (end - start)], sides).turn(x=-90)
    body.position[..., 2] += np.interp(body.along, t, girth) + 0.05
    centres = [np.array([0, start + (i + 0.5) / count * (end - start), radii[i] + 0.05]) for i in range(count)]
    for number, centre in enumerate(centres, 1):
        rig.bone(f'segment{number}', centre)
    airbrush(body.smooth(), colours, SKIN)
    return body.tint(crease, np.cos(body.along * count * 2 * np.pi) * 0.85), centres


def bind_segments(rig, mesh, centres):
    bones = [f'segment{i + 1}' for i in range(len(centres))]
    rig.add_bendy(mesh, bones, [centre[1] for centre in centres], mesh.position[..., 1])


def curl(rig, count, fall):
    """Makes a segmented creature die bent into a C."""
    rig.fall = fall
    rig.limp = {f'segment{i + 1}': (-18 * (i - 1), 0, 0, 0, -0.012 * (i - 1) ** 2, -0.028 * (i - 1) ** 2)
                for i in range(count)}
    rig.limp['head'] = (30, -35, 0, 0, 0, -0.08)


def aphid():
    colours = ('#FFB3B8', '#FFE9DC')
    rig = Rig((0, 0.05, 0.3), stride=0.24, cycle=0.35)
    body = lump((0, 0.13, 0.36), (0.33, 0.37, 0.28), colours, 18, 12, 6, taper=-0.12)
    spots = dots(body, '#FF7F9C', [(0, -0.2, 1, 0.075), (0, 0.5, 1, 0.06), (0, 1, 0.6, 0.045), (0.8, 0, 0.7, 0.055)])
    pipe = tube([(0.17, 0.32, 0.5, 0.045), (0.22, 0.41, 0.62, 0.028), (0.25, 0.46, 0.68, 0.05), (0.26, 0.48, 0.7, 0)],
                6)
    rig.add(rig.bone('abdomen', (0, -0.05, 0.3)), body, spots, pipe.paint(colours[0], SKIN).fade('#F5648C').pair())
    rig.bone('head', (0, -0.18, 0.3))
    sweet_face(rig, lump((0, -0.3, 0.33), (0.23, 0.19, 0.195), colours), 0.098, '#D8447A', '#FF7F9C')
    antennae(rig, (0.07, -0.28, 0.5), (0.14, -0.3, 0.7), (0.27, -0.2, 0.76), '#D8648C', '#FFF4E0')
    six_legs(rig, (0.15, 0.03, 0.17), 0.39, 0.27, 0.034, ('#E8829C', '#B84874'), 0.02, 0.14)
    return rig


def caterpillar():
    colours = ('#FFD84A', '#FFF7A8')
    rig = Rig((0, 0, 0.23), stride=0.2, cycle=0.4)
    body, centres = segmented(rig, -0.42, 0.72, (0.2, 0.22, 0.21, 0.19, 0.16), colours, '#F59A2A', 12, 0.7)
    extras = [horn((0, 0.6, 0.3), (0, 0.74, 0.55), 0.05, ('#FF8A3C', '#F0503C'), (0, 0.04, -0.02))]
    for i, centre in enumerate(centres):
        extras.append(spot(body, (0, 0, 1), (0.08, 0.06), origin=centre).paint('#FF8A3C', SKIN))
        extras.append(spot(body, (1, 0, 0.5), 0.042, 6, origin=centre).paint('#3AA0F0', SKIN).pair())
        leg(rig, centre * (1, 1, 0.6) + (0.08, 0, 0), (0.17, centre[1], 0.1), (0.2, centre[1]), 0.05,
            ('#FFB03C', '#F0702C'), i * 0.2, 'plain', parent=f'segment{i + 1}', jointed=False)
    bind_segments(rig, join([body, *extras]), centres)
    rig.bone('head', (0, -0.38, 0.3), 'segment1')
    sweet_face(rig, lump((0, -0.5, 0.41), (0.26, 0.22, 0.235), ('#FFAE4A', '#FFDC8A')), 0.108, '#3A8CE0', '#FF7468')
    antennae(rig, (0.08, -0.47, 0.61), (0.13, -0.45, 0.75), (0.21, -0.5, 0.83), '#B8602C', '#F0503C', bulb=0.05)
    curl(rig, 5, 115)
    return rig


def grasshopper():
    colours = ('#4FC24A', '#B0F070')
    rig = Rig((0, 0, 0.32), stride=0.34, cycle=0.35)
    belly = lump((0, 0.25, 0.32), (0.16, 0.4, 0.16), ('#D8F08A', '#B0F070'), 10, 8, 6, taper=0.25)
    belly.band(4 / 8, 4.4 / 8, '#6ACB52').band(5 / 8, 5.4 / 8, '#6ACB52')
    cover = leaf((0, -0.08, 0), (0, 0.64, 0), 0.115, 0.3, 0.15).turn(y=32, z=-5).turn(x=7).move((0.05, 0, 0.45))
    rig.add(rig.bone('abdomen', (0, 0, 0.32)), belly, cover.paint('#22A05A', SHELL).fade('#8AE8A0', 0.2).pair())
    rig.add('body', lump((0, -0.1, 0.36), (0.18, 0.2, 0.19), colours, 10, 6).band(4 / 6, 1, '#FFF09A'))
    rig.bone('head', (0, -0.22, 0.4))
    sweet_face(rig, lump((0, -0.38, 0.48), (0.21, 0.19, 0.235), colours), 0.108, '#C8781E', '#FFB070')
    antennae(rig, (0.05, -0.38, 0.69), (0.11, -0.4, 0.92), (0.24, -0.18, 1.02), '#2A8C46', '#FFB03C', bulb=0.032)
    limbs = ('#3CAE4A', '#FFA03C')
    leg(rig, (0.1, -0.18, 0.25), (0.22, -0.3, 0.24), (0.25, -0.4), 0.032, limbs, 0)
    leg(rig, (0.1, -0.06, 0.24), (0.28, -0.06, 0.24), (0.37, -0.05), 0.032, limbs, 0.5)
    leg(rig, (0.14, 0.06, 0.28), (0.33, 0.42, 0.68), (0.34, 0.46), 0.04, ('#62D04E', '#FFA03C'), 0, thigh=2.7, sides=7)
    rig.fall, rig.limp = 125, {'head': (25, -40, 0), 'antenna': (50, 0, 0)}
    return rig


def snail():
    colours = ('#FFDDA6', '#FFF4D6')
    rig = Rig((0, 0, 0.25), stride=0.4, cycle=0.8)
    rig.bone('head', (0, -0.3, 0.15))
    rig.bone('tip', (0, 0.45, 0.05))
    foot = lump((0, 0.08, 0.07), (0.25, 0.58, 0.12), ('#FFC890', '#FFEBC4'), 10, 8, gloss=SKIN, taper=0.3)
    foot.warp(lambda x, y, z: (x, y, np.maximum(z, 0.005)))
    rig.add_bendy(foot, ('head', 'body', 'tip'), (-0.4, 0.05, 0.6), foot.position[..., 1])
    neck = airbrush(tube([(0, -0.12, 0.08, 0.1), (0, -0.31, 0.16, 0.155), (0, -0.39, 0.36, 0.14)], 10, 3), colours,
                    SKIN)
    head = lump((0, -0.42, 0.39), (0.195, 0.175, 0.165), colours, 12, 6, gloss=SKIN)
    stalk = tube([(0.07, -0.42, 0.48, 0.05), (0.1, -0.42, 0.58, 0.034), (0.125, -0.44, 0.68, 0.04)], 5)
    rig.add('head', neck, head, stalk.paint(colours[0], SKIN).pair(), smile(head, (0, -1, 0.25), 0.075),
            dots(head, '#FF9AA0', [(0.7, -0.7, 0.3, 0.045)]))
    eyeballs(rig, (0.13, -0.45, 0.72), (0.3, -1, 0.4), 0.105, '#8A5AD8', sides=10, sweep=1, hide_in=(0, -0.42, 0.4))
    shell = airbrush(egg((0.35, 0.27, 0.35), 18, 8).turn(z=90), ('#EE4060', '#FF7F70'))
    shell.tint('#FFB85A', (abs(shell.position[..., 0]) - 0.17) * 9).band(3.7 / 8, 4.3 / 8, '#FFE9C0')
    t = np.linspace(0, 1, 29)
    angle, reach = 3.4 + t * 5 * np.pi, 0.97 - 0.92 * t ** 1.25
    coil = np.c_[0.265 * np.sqrt(1 - reach ** 2), 0.345 * reach * np.sin(angle), 0.345 * reach * np.cos(angle),
                 0.034 - 0.012 * t]
    coil[[0, -1], 3] = 0
    whorl = tube(coil, 4, up=(1, 0, 0)).paint('#FFF3DA', SHELL)
    rig.add(rig.bone('abdomen', (0, 0.1, 0.2)), (shell + whorl.pair()).move((0, 0.15, 0.46)))
    rig.fall, rig.limp = 88, {'head': (-10, -25, 0)}
    return rig


def centipede():
    colours = ('#7CCBF5', '#DDF6FF')
    rig = Rig((0, 0, 0.2), stride=0.2, cycle=0.25)
    body, centres = segmented(rig, -0.48, 0.7, (0.15, 0.165, 0.165, 0.155, 0.14, 0.12), colours, '#4A94E8', 10, 0.68)
    body = pale_belly(body.scale((1.2, 1, 1)), '#FFFFFF')
    extras = [horn((0.04, 0.62, 0.2), (0.17, 0.86, 0.32), 0.035, ('#4A7CE0', '#FFFFFF'), (0.03, 0, -0.03), 5).pair()]
    for i, centre in enumerate(centres):
        extras.append(spot(body, (0, 0, 1), (0.085, 0.05), origin=centre).paint('#5A7CF0', SKIN))
        leg(rig, (0.12, centre[1], 0.18), (0.29, centre[1], 0.19), (0.36, centre[1]), 0.034, ('#4A62D0', '#FFFFFF'),
            i * 0.17, 'boot', sides=4, parent=f'segment{i + 1}', jointed=False)
    bind_segments(rig, join([body, *extras]), centres)
    rig.bone('head', (0, -0.44, 0.22), 'segment1')
    sweet_face(rig, lump((0, -0.56, 0.3), (0.235, 0.19, 0.19), colours, 12, 7), 0.1, '#4A62D0', '#FFA0C0')
    antennae(rig, (0.07, -0.54, 0.46), (0.16, -0.55, 0.64), (0.3, -0.66, 0.66), '#4A62D0', '#FFFFFF')
    curl(rig, 6, 135)
    return rig


def glow_grub():
    colours = ('#F5E2C0', '#FFFBEA')
    rig = Rig((0, 0, 0.27), stride=0.2, cycle=0.4)
    body, centres = segmented(rig, -0.34, 0.42, (0.23, 0.27, 0.25, 0.19), colours, '#E8B078', 14, 0.82)
    lamp = egg((0.2, 0.23, 0.2), 12, 6, 0.1).turn(x=50).move((0, 0.47, 0.45)).paint('#6AF53C', SHELL, 0.75)
    extras = [lamp.fade('#FAFFB0', 0.3, 0.85).band(3 / 6, 3.3 / 6, '#3CD05A').band(4 / 6, 4.25 / 6, '#6AE84A')]
    for i, centre in enumerate(centres):
        extras.append(spot(body, (0.6, 0, 1), 0.052, origin=centre).paint('#5AF0B4', 0, 1).pair())
        if i < 3:
            leg(rig, (0.1, centre[1], 0.16), (0.2, centre[1], 0.1), (0.24, centre[1]), 0.05, ('#FFC890', '#F09A5A'),
                i * 0.25, 'plain', parent=f'segment{i + 1}', jointed=False)
    bind_segments(rig, join([body, *extras]), centres)
    rig.bone('head', (0, -0.3, 0.28), 'segment1')
    sweet_face(rig, lump((0, -0.43, 0.33), (0.24, 0.195, 0.21), ('#FFBE78', '#FFE2B0')), 0.1, '#22B888', '#FF8A80')
    antennae(rig, (0.07, -0.42, 0.51), (0.11, -0.41, 0.63), (0.18, -0.47, 0.7), '#C87A3C', '#B8FF6A', bulb=0.048)
    curl(rig, 4, 110)
    return rig


PREY = [aphid, caterpillar, grasshopper, snail, centipede, glow_grub]
