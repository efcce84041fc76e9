"""Things that appear in more than one picture. Each is drawn in a square of 128 unless it says otherwise."""
from svg import (ANT, CREAM, GOLD, GREEN, INK, PINK, RED, VIOLET, WHITE, WOOD, box, dark, fade, fill, inset, light,
                 line, oval, path, place, polygon, shine, solid, star, tube)


def meat():
    bone = solid(CREAM, path("M70 57L108 57L108 71L70 71Z"), oval(113, 55, 10), oval(113, 73, 10))
    flesh = path("M26 29C54 22 82 38 91 54Q95 64 91 74C82 90 54 106 26 99C4 92 4 36 26 29Z")
    cut = (line(oval(27, 64, 19, 33), dark(RED, 0.3), 5) + fade(oval(27, 64, 19, 33), "#FFC4C4", "#FF94A0")
           + fill(oval(26, 64, 12, 23), PINK) + fill(oval(25, 64, 6, 9), CREAM))
    gloss = line("M52 37Q66 40 75 48", WHITE, 6, 0.65)
    return inset(bone + solid("#EE4856", flesh) + cut + gloss, 67, 61, 0.98, -38)


def dna():
    strand = "M38 6C38 34 94 28 94 64C94 100 38 94 38 122"
    rungs = tube("M42 11L86 11M40 54L88 54M40 74L88 74M42 117L86 117", "#FFB4F0", 9, 4)
    back = place(tube(strand, VIOLET, 14), 128, flip=True)
    front = tube(strand, "#C888FF", 14) + line("M41 17Q48 27 62 32M86 82Q78 91 66 95", WHITE, 4, 0.6)
    return inset(rungs + back + front, scale=0.85, turn=40)


def gold_star():
    return (solid(GOLD, star(64, 69, 66, 33, rounding=12)) + fill(star(64, 68, 40, 20, rounding=7), "#FFF0A0", 0.75)
            + shine(59, 32, 8, 3.5, -62, 0.9))


def arrow(colour):
    """Points up."""
    outline = polygon([(64, 4), (122, 68), (86, 68), (86, 118), (42, 118), (42, 68), (6, 68)], 10)
    return solid(colour, outline) + line("M60 24L36 52", WHITE, 6, 0.6)


def heart(colour=RED):
    outline = path("M64 34C78 4 120 14 119 50C118 78 84 100 69 112Q64 115 59 112C44 100 10 78 9 50C8 14 50 4 64 34Z")
    return solid(colour, outline) + shine(33, 37, 14, 7)


def cross(colour):
    return tube("M64 26L64 102M26 64L102 64", colour, 26, 6)


def bolt():
    points = [(52, 6), (102, 6), (78, 48), (110, 48), (42, 122), (54, 72), (22, 72)]
    return solid(GOLD, polygon(points, 6)) + line("M57 17L42 54", WHITE, 5, 0.7)


def jaws():
    jaw = (solid("#FFE9C0", path("M46 112C6 100 -2 36 52 10Q57 9 55 15Q44 28 41 40L54 47L39 56L52 68L41 74"
                                 "Q46 86 58 92Z")) + line("M21 66Q21 44 34 29", WHITE, 5, 0.9))
    root = solid(ANT, path("M26 116Q28 86 64 86Q100 86 102 116Q64 124 26 116Z")) + shine(47, 98, 9, 4, -22)
    return jaw + place(jaw, 128, flip=True) + root


def clock():
    return (tube("M64 14L64 28M54 12L74 12M98 32L103 27", GOLD, 9) + solid("#3AA0F0", oval(64, 73, 46))
            + line(oval(64, 73, 33), dark("#3AA0F0", 0.4), 5) + fill(oval(64, 73, 33), WHITE)
            + fill(path("M64 73L64 44Q86 45 92 66Z"), "#FFD0A0") + line("M64 51L64 73L82 68", INK, 7))


def nest():
    mound = path("M8 106C18 86 30 36 50 28L78 28C98 36 110 86 120 106Q64 124 8 106Z")
    grains = "".join(fill(oval(x, y, 5, 3.5), dark(WOOD, 0.3)) for x, y in ((36, 72), (88, 62), (100, 96), (26, 98)))
    flag = line("M64 30L64 8", INK, 6) + solid(GREEN, path("M66 8Q84 2 98 14Q80 24 66 19Z"), edge=4)
    return (flag + solid("#DDA060", mound) + grains + line("M50 39Q43 46 39 57", WHITE, 6, 0.5)
            + fade(path("M44 114C42 62 86 62 84 114Q64 117 44 114Z"), "#2E180C", "#62381E"))


def sack():
    body = path("M50 40C18 54 6 90 20 108C32 122 96 122 108 108C122 90 110 54 78 40Z")
    neck = path("M52 42L37 16Q42 7 53 15Q64 4 75 15Q86 7 91 16L76 42Z")
    return (solid("#E0A860", body, neck) + tube("M47 41Q64 46 81 41", GREEN, 8, 4) + shine(33, 70, 11, 5, -58, 0.55)
            + inset(meat(), 66, 84, 0.46))


def skull():
    head = path("M64 12C120 12 126 72 94 90L92 108Q91 115 84 115L44 115Q37 115 36 108L34 90C2 72 8 12 64 12Z")
    eye = fill(path("M27 52L57 63C57 86 22 86 27 52Z"), INK) + fill(oval(42, 68, 5), RED)
    return (solid("#F8F0E4", head) + eye + place(eye, 128, flip=True) + shine(40, 29, 12, 5, -28, 0.9)
            + fill(polygon([(64, 77), (73, 94), (55, 94)], 4), INK) + line("M54 104L54 116M74 104L74 116"))


def padlock(colour):
    return (tube("M40 60L40 42C40 8 88 8 88 42L88 60", "#D4DCE4", 13) + solid(colour, box(20, 54, 88, 64, 16))
            + fill(oval(64, 80, 10), INK) + line("M64 84L64 101", INK, 9)
            + line("M30 84L30 70Q30 64 38 64", WHITE, 5, 0.7))


def crown():
    points = [(14, 40), (42, 62), (64, 24), (86, 62), (114, 40), (104, 100), (24, 100)]
    return (solid(GOLD, polygon(points, 4), oval(15, 38, 9), oval(64, 22, 10), oval(113, 38, 9))
            + solid("#FFA824", path("M22 94Q64 86 106 94L104 110Q64 103 24 110Z"), edge=4.5)
            + solid(RED, star(64, 69, 13, 10, 2, 3), edge=3) + line("M25 57L29 80", WHITE, 5, 0.7))


EGG = path("M64 8C90 8 108 52 108 78C108 106 88 120 64 120C40 120 20 106 20 78C20 52 38 8 64 8Z")


def egg(edge=5):
    spots = ((84, 58, 9), (44, 86, 11), (80, 98, 7), (66, 30, 5), (60, 64, 4))
    return (line(EGG, INK, edge * 2) + fade(EGG, WHITE, CREAM, "#F4D49C")
            + fill(path("M103 58C118 124 36 136 23 94C50 120 106 108 103 58Z"), "#D8A868", 0.45)
            + "".join(fill(oval(x, y, r, r * 1.1), "#FFB45C", 0.85) for x, y, r in spots)
            + shine(44, 38, 14, 5, -62, 1))


def ant_head(colour=ANT, edge=5):
    """A friendly face, seen from the front."""
    feeler = (tube("M50 42L43 18Q41 11 33 11L24 12", dark(colour, 0.35), 3.5, edge * 0.65)
              + solid(colour, oval(20, 13, 6.5), edge=edge * 0.8))
    jaw = solid("#FFE9C0", path("M31 94C25 112 42 123 58 120Q50 116 48 112L53 108Q47 106 46 100Z"), edge=edge * 0.75)
    head = path("M64 32C96 32 113 52 112 74C111 98 88 110 64 110C40 110 17 98 16 74C15 52 32 32 64 32Z")
    half = feeler + jaw
    face = ""
    for x, gaze in ((43, 3), (85, -1)):
        face += (line(oval(x, 67, 15, 17), INK, edge) + fade(oval(x, 67, 15, 17), WHITE, WHITE, "#E0DCF0")
                 + fade(oval(x + gaze, 68, 10, 12), "#20100C", "#2C160C", "#8A4A1C")
                 + fill(oval(x + gaze - 3.5, 62.5, 4.2), WHITE) + fill(oval(x + gaze + 4, 73, 1.9), WHITE))
    cheeks = fill(oval(32, 90, 7, 4), "#FF9C9C", 0.6) + fill(oval(96, 90, 7, 4), "#FF9C9C", 0.6)
    mouth = fill(path("M53 90Q64 94 75 90C74 105 54 105 53 90Z"), INK) + fill(oval(64, 98.4, 5.2, 2.6), PINK)
    return (half + place(half, 128, flip=True) + solid(colour, head, edge=edge) + shine(52, 41, 12, 3.6, -10, 0.55)
            + face + cheeks + mouth)


def ant(colour=ANT, crowned=False, load=""):
    """A whole ant marching to the right, about 240 long, with its origin on the ground under its waist."""
    far = "M-14 -54L-36 -36L-46 -8M0 -56L14 -36L12 -8M12 -54L62 -32L78 -6"
    near = ("M-16 -48L-46 -44L-74 2L-84 3", "M-2 -44L-16 -30L-20 8L-10 9", "M12 -48L38 -34L42 6L54 6")
    belly = path("M-24 -66C-34 -120 -104 -128 -128 -76Q-134 -62 -140 -56C-110 -26 -40 -22 -24 -66Z")
    bands = line("M-58 -104Q-78 -74 -62 -41M-92 -106Q-108 -76 -96 -40", dark(colour, 0.4), 7, 0.45)
    head = ant_head(colour, 3.4) + (inset(crown(), 64, 21, 0.34) if crowned else "")
    return (fill(oval(-18, 2, 118, 17), "#3C2C14", 0.22) + tube(far, dark(colour, 0.55), 5, 3)
            + solid(colour, belly, edge=3.4) + bands + shine(-74, -98, 20, 6, -6, 0.6) + load
            + solid(colour, oval(2, -62, 32, 23), edge=3.4) + shine(-10, -73, 10, 4, -15, 0.5)
            + "".join(tube(leg, dark(colour, 0.25), 6.5, 3) for leg in near) + inset(head, 56, -112, 1.05, 6))


def leaf(colour=GREEN, edge=4, ink=INK):
    """A leaf 120 long that grows upwards from its origin."""
    veins = "M0 0L0 -96M0 -24L-18 -42M0 -24L18 -42M0 -50L-16 -68M0 -50L16 -68"
    return (solid(colour, path("M0 0C-46 -16 -42 -80 0 -120C42 -80 46 -16 0 0Z"), edge=edge, ink=ink)
            + line(veins, dark(colour, 0.3), 3, 0.6))
