"""The twelve ranks of ant: one body, with a colour scheme and an outfit for each."""
import numpy as np

from kit.bodies import (GOLD, IVORY, SHELL, SKIN, airbrush, antennae, crown, crystal, dots, eyes, horn, jaws, lump,
                        plates, six_legs, smile, thorn, wing)
from kit.mesh import join
from kit.paint import darker
from kit.rig import Rig
from kit.shapes import egg, lathe, leaf, tube

HEAD = np.array([0, -0.22, 0.37])
TAIL = np.array([0, 0.29, 0.33])


class Ant:
    """The shared body. A rank paints and dresses `head`, `thorax` and `abdomen`, then calls `finish`."""

    def __init__(self, colours, limbs, head=1.0, abdomen=(0.185, 0.235, 0.18), taper=0.2, tilt=12, cheap=False):
        self.colours, self.limbs, self.cheap = colours, limbs, cheap
        self.rig = Rig((0, 0.02, 0.26), stride=0.32, cycle=0.25, duty=0.4)
        self.rig.bone('head', (0, -0.1, 0.29))
        self.rig.bone('abdomen', (0, 0.1, 0.27))
        self.head_size = np.array([0.205, 0.175, 0.175]) * head
        self.head = lump(HEAD, self.head_size, colours, *((10, 6) if cheap else (16, 8)), taper=-0.08)
        self.thorax = lump((0, 0.01, 0.25), (0.105, 0.15, 0.1), colours, *((6, 3) if cheap else (8, 4)))
        self.tail = TAIL + (0, abdomen[1] - 0.235, (abdomen[2] - 0.18) * 0.8)
        self.abdomen = lump(self.tail, abdomen, colours, *((10, 6) if cheap else (16, 8)), tilt=tilt, taper=taper)

    def finish(self, iris='#8A4A1E', lid=None, frown=20, knob=None, feeler=1.0, splay=0.0, jaw=(0.13, 0.036), teeth=0,
               jaw_colour=IVORY, boots=None, legs='boot', head=(), thorax=(), abdomen=(), wings=(), carry=0.62):
        """Adds the face and limbs and the given extras, and returns the rig."""
        rig, cheap = self.rig, self.cheap
        width, depth, height = self.head_size
        eyes(rig, self.head, width * 0.44, iris, lid=lid, frown=frown, sides=8 if cheap else 12,
             sweep=0.55 if cheap else 0.62)
        base = HEAD + (0.07 + splay * 0.5, 0.02, height * 0.85 - splay * 0.3)
        antennae(rig, base, base + np.array([0.05 + splay, 0.02, 0.17]) * feeler,
                 base + np.array([0.13 + splay * 1.4, -0.11, 0.2 - splay * 0.5]) * feeler, self.limbs,
                 knob or self.colours[1], 0.018 if cheap else 0.016, 0.042, 4 if cheap else 5)
        jaws(rig, HEAD + (width * 0.48, -depth * 0.68, -height * 0.52), *jaw, (self.colours[0], jaw_colour), teeth,
             sides=4 if cheap else 5, rings=3 if cheap else 4)
        six_legs(rig, (0.06, 0.03, 0.21), 0.34, 0.32, 0.03, (self.limbs, boots or darker(self.limbs, 0.4)), 0.045, 0.06,
                 style='plain' if cheap else legs, sides=4 if cheap else 5)
        rig.add('head', self.head, smile(self.head, (0, -1, -0.2), 0.042), *head)
        rig.add('body', self.thorax, *thorax)
        rig.add('abdomen', self.abdomen)
        if abdomen:  # On a bone outside the trunk, so that a dead ant lies on its back and not on its ornaments.
            rig.add(rig.bone('ornament', self.tail, 'abdomen'), *abdomen)
        if wings:
            rig.add_pair('wing', (0.04, 0.04, 0.36), 'body', *wings)
        rig.sockets['CarryPoint'] = (0, 0.04, carry)
        return rig

    def helmet(self, colours, rim):
        """A cap over the top and back of the head."""
        cap = egg(1.13, 12, 4, sweep=0.46).turn(x=-128).scale(self.head_size).move(HEAD)
        return airbrush(cap, colours).band(0.75, 1, rim)


def worker():
    ant = Ant(('#DC3F1E', '#FF7A3A'), '#A8341C', cheap=True)
    ant.abdomen.band(3 / 6, 4 / 6, '#FFB562')
    return ant.finish(knob='#FFB562')


def scout():
    """Yellow and striped, with long feelers and a red neckerchief."""
    ant = Ant(('#FFB414', '#FFE24A'), '#7A4418', abdomen=(0.165, 0.245, 0.165), taper=0.35, tilt=20)
    ant.abdomen.band(3 / 8, 4 / 8, '#6A3514').band(5 / 8, 6 / 8, '#6A3514')
    scarf = lathe([(0.1, -0.05), (0.165, 0), (0.1, 0.05)], 10, 3).turn(x=70).move((0, -0.045, 0.3))
    ties = leaf((0, -0.02, 0.43), (0.2, 0.1, 0.56), 0.055, 0.3).pair()
    return ant.finish(feeler=1.4, knob='#F0402E', boots='#F0402E', thorax=[(scarf + ties).paint('#F0402E', SKIN)])


def leafcutter():
    """Emerald, with a leaf for a sail."""
    ant = Ant(('#0E9550', '#35CC6A'), '#135A40')
    ant.abdomen.band(5 / 8, 1, '#F4FFB8')
    blade = leaf((0, 0, 0), (0, 0.56, 0), 0.17, 0.03, 0.3, 8).paint('#A8E830', SKIN, 0.45).fade('#FFF45A', 0.2, 0.9)
    veins = [tube([(0, -0.1, 0, 0.018), (0, 0.2, 0, 0.02), (0, 0.52, 0, 0)], 4, 6)]
    veins += [tube([(0, y, 0, 0.018), (0.13 - y * 0.1, y + 0.11, 0, 0)], 3, 2).pair() for y in (0.08, 0.21, 0.33)]
    sail = (blade + join(veins).paint('#3C9E2A')).warp(lambda x, y, z: (x, y, z + 0.22 * abs(x) - 0.6 * y * y))
    return ant.finish(knob='#D8FA5A', jaw=(0.17, 0.04), teeth=1, boots='#D8FA5A',
                      abdomen=[sail.scale(0.9).turn(x=98).move((0, 0.33, 0.53))], carry=0.68)


def soldier():
    """Blue, with a big helmeted head and big jaws."""
    ant = Ant(('#1F66E0', '#4FA8FF'), '#1C3488', head=1.13, abdomen=(0.17, 0.21, 0.165))
    ant.abdomen.band(4 / 8, 5 / 8, '#EAF6FF')
    helmet = ant.helmet(('#1C3488', '#2F55C0'), '#EAF6FF')
    return ant.finish('#2A8CFF', '#2F7CF0', knob='#EAF6FF', splay=0.05, jaw=(0.23, 0.052), teeth=2,
                      head=[helmet, thorn(helmet, (0, -0.1, 1), 0.13, 0.05, ('#BFD8F5', '#FFFFFF'))], carry=0.68)


def honeypot():
    """Pink, with a great round spotted abdomen."""
    ant = Ant(('#F54A96', '#FF92C2'), '#A02466', head=0.96, abdomen=(0.27, 0.265, 0.26), taper=0.03)
    spots = dots(ant.abdomen, '#FFF3C4', [(0, -0.35, 1, 0.075), (0.75, 0.15, 0.75, 0.07), (0, 0.8, 0.7, 0.07),
                                          (0.85, -0.6, 0.35, 0.055), (0.7, 0.8, 0, 0.06)])
    petals = [leaf((0, 0, 0), (0, 0.115, 0.02), 0.04, 0.2, rings=3).turn(z=72 * i) for i in range(5)]
    flower = join(petals).paint('#FFFFFF', SKIN) + egg(0.036, 6, 3).move((0, 0, 0.01)).paint(GOLD, SHELL)
    return ant.finish('#E03A8C', knob='#FFF3C4', boots='#FFF3C4', splay=0.05, abdomen=[spots],
                      head=[flower.turn(x=10).move(HEAD + (0, 0, 0.185))], carry=0.72)


def rhino():
    """Turquoise and plated, with one great horn."""
    ant = Ant(('#0AA5B0', '#3CE2D8'), '#0D5868')
    ant.abdomen = plates(TAIL, (0.19, 0.23, 0.18), 4, ant.colours, '#FF9A3C', 14, 12)
    colours = ('#FF8A2A', '#FFF0C0')
    nose = horn(HEAD + (0, -0.08, 0.09), HEAD + (0, -0.15, 0.48), 0.072, colours, (0, -0.08, -0.02), 8)
    second = horn(HEAD + (0, 0.07, 0.13), HEAD + (0, 0.1, 0.3), 0.045, colours, (0, -0.02, 0))
    return ant.finish('#FF8A2A', '#16BCC0', knob='#FF9A3C', feeler=0.8, splay=0.1, boots='#FF9A3C', head=[nose, second],
                      carry=0.66)


def bramble():
    """Purple and covered in thorns."""
    ant = Ant(('#7430D0', '#AE6CFF'), '#3E1C7C', abdomen=(0.2, 0.235, 0.195))
    colours = ('#A8E020', '#F6FF9A')
    thorns = [thorn(ant.abdomen, way, 0.17, 0.055, colours) for way in ((0, -0.4, 1), (0, 0.5, 1), (0, 1, 0.3))]
    thorns += [thorn(ant.abdomen, way, 0.15, 0.05, colours).pair()
               for way in ((0.8, 0, 0.8), (0.8, 0.8, 0.45), (1, -0.1, 0.05))]
    crest = [thorn(ant.head, (0, y, 1), 0.14, 0.045, colours) for y in (-0.3, 0.25, 0.9)]
    crest.append(thorn(ant.head, (1, 0.2, 0.1), 0.11, 0.045, colours).pair())
    return ant.finish('#A8E020', '#8A44E4', knob='#D0F548', splay=0.05, jaw=(0.18, 0.042), teeth=1, legs='claw',
                      boots='#B8E830', head=crest, abdomen=thorns, carry=0.7)


def fire():
    """Charcoal, with a bull's horns and a burning back."""
    ant = Ant(('#352838', '#62495C'), '#2E2030', abdomen=(0.2, 0.24, 0.19))
    ant.abdomen.band(3 / 8, 3.5 / 8, '#FF7A14', 1).band(5 / 8, 5.5 / 8, '#FF7A14', 1)

    def flame(x, y, z, height):
        path = [(x, y, z, 0.03), (x * 1.2, y + 0.02, z + height * 0.3, height * 0.25),
                (x * 1.5, y + 0.1, z + height * 0.65, height * 0.14), (x * 1.5, y + 0.09, z + height, 0)]
        return tube(path, 6, 4, up=(1, 0, 0)).paint('#FFE84A', 0, 0.9).fade('#FF4A14', 0.15, 0.8)

    flames = [flame(0, 0.24, 0.47, 0.36), flame(0, 0.41, 0.45, 0.27), flame(0.11, 0.31, 0.43, 0.23).pair()]
    horns = horn(HEAD + (0.14, 0.02, 0.08), HEAD + (0.3, -0.06, 0.32), 0.06, ('#F03A14', '#FFD23A'),
                 (0.07, 0.02, -0.05))
    return ant.finish('#FF8A14', '#E03A1C', 28, knob='#FFB020', feeler=0.8, jaw=(0.18, 0.044), teeth=1, legs='claw',
                      jaw_colour='#FF9A20', boots='#FF5A14', head=[horns.pair()], abdomen=flames, carry=0.7)


def frost():
    """Snow white, with a back and a tiara of ice."""
    ant = Ant(('#B4DDF8', '#FFFFFF'), '#4A8AD8', abdomen=(0.2, 0.24, 0.19))
    ice = ('#1E9CF5', '#B8F6FF')
    back = [crystal(ant.abdomen, (0, 0, 1), 0.33, 0.08, ice), crystal(ant.abdomen, (0, 1, 0.55), 0.22, 0.06, ice)]
    back += [crystal(ant.abdomen, way, length, 0.058, ice).pair()
             for way, length in (((0.8, -0.2, 0.7), 0.23), ((0.7, 0.6, 0.6), 0.2), ((1, 0.2, 0.05), 0.13))]
    tiara = [crystal(ant.head, (0, -0.15, 1), 0.22, 0.05, ice), crystal(ant.head, (0.4, 0, 1), 0.14, 0.038, ice).pair()]
    return ant.finish('#1EA8FF', knob='#5AD4FF', splay=0.11, feeler=0.9, jaw=(0.18, 0.04), jaw_colour='#3AB8FA',
                      legs='claw', boots='#C8F4FF', head=tiara, abdomen=back, carry=0.74)


def knight():
    """Crimson under steel and gold, with a plume and shoulder plates."""
    steel = ('#7F8EB0', '#E4ECFA')
    ant = Ant(('#B81432', '#F03A4E'), '#4A5070', head=1.05)
    ant.abdomen = plates(TAIL, (0.2, 0.235, 0.19), 3, steel, GOLD, 14, 12)
    plume = tube([(0, -0.3, 0.54, 0), (0, -0.26, 0.68, 0.07), (0, -0.1, 0.75, 0.09), (0, 0.04, 0.66, 0.06),
                  (0, 0.12, 0.62, 0)], 6, 6, flat=0.65, up=(1, 0, 0)).paint('#E8203C', SKIN).fade('#FF7A5A')
    shoulder = airbrush(egg((0.1, 0.08, 0.09), 8, 2, sweep=0.55).aim((0.7, 0, 1)).move((0.12, 0.02, 0.3)), steel)
    lance = horn((0, 0.48, 0.37), (0, 0.66, 0.46), 0.055, (GOLD, IVORY))
    return ant.finish('#FFB020', '#C4CEE4', knob=GOLD, splay=0.09, feeler=0.85, jaw=(0.21, 0.048), teeth=1,
                      jaw_colour='#EEF4FF', legs='claw', boots='#DDE6F8', head=[ant.helmet(steel, GOLD), plume],
                      thorax=[shoulder.pair()], abdomen=[lance], carry=0.76)


def prince():
    """Midnight blue and starry, with gold antlers and four bright wings."""
    ant = Ant(('#3A30C0', '#7468FA'), '#221A66', abdomen=(0.18, 0.26, 0.175), taper=0.3)
    ant.abdomen.band(4 / 8, 4.5 / 8, '#4AF5E6', 0.9).band(6 / 8, 1, '#4AF5E6', 0.9)
    colours = ('#FFAA1E', '#FFF09A')
    antler = (horn(HEAD + (0.06, -0.02, 0.14), HEAD + (0.1, -0.03, 0.45), 0.042, colours, (0.06, 0, 0), 5)
              + horn(HEAD + (0.12, -0.02, 0.26), HEAD + (0.25, -0.02, 0.39), 0.03, colours, (0.02, 0, -0.02), 5))
    wings = [wing((0.03, 0.03, 0.36), (0.54, 0.16, 0.66), 0.135, ('#2ACBF0', '#C8FFF6'), '#FF6AD5'),
             wing((0.03, 0.05, 0.35), (0.48, 0.42, 0.5), 0.095, ('#2ACBF0', '#C8FFF6'), '#FF6AD5')]
    return ant.finish('#3AE8E0', '#5A50E8', 14, knob='#4AF5E6', splay=0.13, feeler=0.75, jaw=(0.18, 0.042), teeth=1,
                      jaw_colour=GOLD, legs='claw', boots='#4AF5E6', head=[antler.pair()], wings=wings, carry=0.72)


def queen():
    """Gold and ruby, crowned, ruffed and winged."""
    ant = Ant(('#F59E0E', '#FFE052'), '#A8321E', head=1.05, abdomen=(0.22, 0.26, 0.21))
    ant.abdomen.band(3 / 8, 4 / 8, '#D81E44').band(5 / 8, 6 / 8, '#D81E44')
    ruff = lathe([(0.1, -0.05), (0.215, 0), (0.1, 0.06)], 10, 3).turn(x=72).move((0, -0.06, 0.33))
    ruff.paint('#FFFFFF', SKIN)
    wings = [wing((0.03, 0.03, 0.36), (0.6, 0.14, 0.68), 0.15, ('#FFD86A', '#FFFFFF'), '#FF7AA8'),
             wing((0.03, 0.05, 0.35), (0.52, 0.46, 0.52), 0.11, ('#FFD86A', '#FFFFFF'), '#FF7AA8')]
    return ant.finish('#E8204C', knob='#F0304C', splay=0.13, feeler=0.85, jaw=(0.17, 0.042), legs='claw', boots=GOLD,
                      head=[crown(HEAD + (0, 0.02, 0.165), 0.155, -8)], thorax=[ruff], wings=wings, carry=0.78)


RANKS = [worker, scout, leafcutter, soldier, honeypot, rhino, bramble, fire, frost, knight, prince, queen]
