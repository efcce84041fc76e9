"""Loot, and the arrows that show the way."""
import numpy as np

from kit.mesh import join
from kit.shapes import egg, lathe, tube
from landmarks import slab
from plants import fan


def meat():
    flesh = lathe([(0, -.15), (.085, -.125), (.12, -.04), (.095, .05), (.07, .075), (0, .08)], 9)
    flesh.paint("#C81E34", .5, .15).fade("#FA4858", 0, .6).band(.6, 1, "#FFB8B8")
    bone = lathe([(.03, .07), (.026, .17)], 5) + egg(.04, 5, 3).move((.03, 0, .18)).pair()
    return (flesh + bone.paint("#FFF8E8", .5, .15)).turn(x=82).scale(1.15).shade(.3).move((0, .03, .13))


def dna():
    """A helix pressed a little flat, so that from above it reads as a twisted ladder."""
    def at(turn, side):
        return np.c_[side * .115 * np.cos(turn), turn * .066, side * .05 * np.sin(turn)]

    turns = np.array([-3.3, -2.9, -1.57, -.5, .5, 1.57, 2.9, 3.3])
    strands = [tube(np.c_[at(turns, side), [0] + [.034] * 6 + [0]], 4).paint(colour, .6, .4)
               for side, colour in ((1, "#8A30F0"), (-1, "#B870FF"))]
    rungs = [tube(np.c_[np.vstack([at(turn, 1), at(turn, -1)]), (.017, .017)], 3).paint("#F8E8FF", .6, .4)
             for turn in (-2.75, -.45, .45, 2.75)]
    return join(strands + rungs).move((0, 0, .11))


def xp():
    angle = np.radians(np.repeat(np.arange(5) * 72, 4) + np.tile((-8, 0, 8, 36), 5))
    radius = np.tile((.18, .2, .18, .105), 5)
    half = fan(np.c_[np.sin(angle) * radius, -np.cos(angle) * radius, angle * 0], (0, 0, .075))
    half.paint("#FFF08A", .7, .3).fade("#FFB010", 0, 1)
    return (half + half.copy().scale((1, 1, -1))).turn(x=-15).move((0, 0, .09))


def tutorial_arrow():
    """A thick plate with a dark edge. It leans away from the camera, which would otherwise see little but its top."""
    half = [(.07, -.47), (.46, -.02), (.46, .06), (.39, .1), (.2, .1), (.2, .46), (.14, .52)]
    outline = [(0, -.52)] + half + [(-x, y) for x, y in half[::-1]]
    edge = slab(np.multiply(outline, (1.14, 1.12)), .16, .02).paint("#8A3C10", glow=.5).move((0, 0, -.05))
    face = slab(outline, .06, .05).paint("#FFB010", .6, .7)
    face.tint("#FFF060", face.position[..., 1] + .5).band(.5, .75, "#FFF8C0")
    return (edge + face).move((0, .58, .1)).turn(x=60).turn(z=180)


def indicator_arrow():
    half = [(.36, .02), (.33, .08), (.15, .08), (.15, .36)]
    outline = [(0, -.4)] + half + [(-x, y) for x, y in half[::-1]]
    return slab(outline, .08, .035).paint("#B8B8B8", glow=.6).band(.75, 1, "#FFFFFF").move((0, 0, .09))
