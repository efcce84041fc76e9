"""Loot, and the arrows that show the way."""
import numpy as np

from kit.mesh import join
from kit.shapes import egg, lathe, tube
from landmarks import slab
from plants import fan


def meat():
    flesh = lathe([(0, -.15), (.085, -.125), (.12, -.04), (.095, .05), (.07, .075), (0, .08)], 9)
    flesh.paint("#D82C40", .5).fade("#FF6470", 0, .6).band(.6, 1, "#FFB8B8")
    bone = lathe([(.03, .07), (.026, .17)], 5) + egg(.04, 5, 3).move((.03, 0, .18)).pair()
    return (flesh + bone.paint("#FFF8E8", .5)).turn(x=78).shade(.3).move((0, .03, .115))


def dna():
    t = np.linspace(0, 1, 8)
    radius = np.r_[0, [.04] * 6, 0]
    t[[0, -1]] += (.08, -.08)

    def at(t, side):
        return np.c_[side * .1 * np.cos(t * 7.5 - 3.75), (t - .5) * .48, side * .1 * np.sin(t * 7.5 - 3.75)]

    strands = [tube(np.c_[at(t, side), radius], 4).paint(colour, .6, .3)
               for side, colour in ((1, "#8A3CF0"), (-1, "#C88CFF"))]
    rungs = [tube(np.c_[np.vstack([at(step, 1), at(step, -1)]), (.02, .02)], 3, up=(0, 1, 0)).paint("#F5E0FF", .6, .3)
             for step in t[1:-1]]
    return join(strands + rungs).move((0, 0, .14))


def xp():
    angle = np.radians(np.repeat(np.arange(5) * 72, 4) + np.tile((-8, 0, 8, 36), 5))
    radius = np.tile((.18, .2, .18, .105), 5)
    half = fan(np.c_[np.sin(angle) * radius, -np.cos(angle) * radius, angle * 0], (0, 0, .075))
    half.paint("#FFF08A", .7, .3).fade("#FFB010", 0, 1)
    return (half + half.copy().scale((1, 1, -1))).turn(x=-30).move((0, 0, .13))


def tutorial_arrow():
    head = lathe([(0, 0), (.4, .46), (.41, .52), (.35, .56), (.17, .56)], 16).paint("#FF8A10", .6, .55)
    shaft = lathe([(.17, .56), (.18, .94), (.13, 1), (0, 1)], 16).paint("#FFC820", .6, .55)
    return head.fade("#FFD830", 0, .4) + shaft.fade("#FFF080", 0, .7)


def indicator_arrow():
    outline = [(0, -.4), (.36, .02), (.33, .08), (.15, .08), (.15, .36), (-.15, .36), (-.15, .08), (-.33, .08), (-.36, .02)]
    return slab(outline, .08, .035).paint("#B8B8B8", glow=.6).band(.75, 1, "#FFFFFF").move((0, 0, .09))
