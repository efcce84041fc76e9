"""The game's face: logo, splash illustration, app icon and notification icons."""
import random

from figures import ant, ant_head, crown, leaf, meat
from svg import (ANT, CREAM, GOLD, GREEN, INK, ORANGE, RED, WHITE, box, dark, fade, fill, halo, inset, light, line,
                 linear, oval, path, picture, place, polar, polygon, radial, shine, solid, star, tube)

BOWL = "M0 -48C0 -110 80 -110 80 -48C80 14 0 14 0 -48"
# Each letter's centre line and gleam, from the left end of its baseline; then its place and tilt on the logo's arch.
LETTERS = (
    ("M0 0L8 -150L64 -56L120 -150L128 0", "M-2 -110L0 -152", 58, 304, -6),
    (BOWL + "M82 -94L82 0", "M0 -74Q8 -94 26 -99", 238, 284, -4),
    ("M0 0L0 -94M0 -50C0 -110 68 -110 68 -50L68 0", "M-6 -76L-6 -96", 374, 275, -2),
    (BOWL + "M82 -152L82 0", "M76 -126L76 -154", 494, 271, 0),
    ("M0 0L0 -90", "M-6 -72L-6 -92", 630, 272, 1),
    (BOWL + "M-2 -152L-2 0", "M-8 -126L-8 -154", 686, 274, 2),
    ("M0 -152L0 0", "M-6 -126L-6 -154", 817, 281, 4),
    ("M4 -46L88 -54C84 -122 0 -120 0 -50C0 6 48 12 80 -2", "M4 -82Q14 -104 34 -108", 869, 288, 5))
CLOVERS = ((1350, 1380, 0.9), (1410, 1450, 0.7), (90, 1480, 0.9), (290, 1160, 0.55), (1380, 1160, 0.6))


def logo():
    def word(paint, width, drop=0):
        return "".join(place(line(data, paint, width), x, y + drop, turn=turn) for data, _, x, y, turn in LETTERS)

    feeler = tube("M0 0L-12 -58Q-15 -70 -28 -72L-36 -72", ORANGE, 9, 8) + solid(ANT, oval(-42, -72, 15), edge=8)
    honey = linear(-160, 20, (0, "#FFF490"), (0.5, GOLD), (1, "#FF9424"))
    return picture(
        1020, 380, place(leaf(edge=7), 915, 210, 0.95, 38), place(leaf(dark(GREEN, 0.1), 7), 885, 195, 1.1, 2),
        place(feeler, 66, 140, turn=8), place(feeler, 154, 132, turn=-8, flip=True),
        word(CREAM, 78, 14), word(CREAM, 78), word(INK, 62, 14), word(INK, 62), word("#C85414", 33, 8), word(honey, 35),
        *(place(line(gleam, WHITE, 7, 0.8), x, y, turn=turn) for _, gleam, x, y, turn in LETTERS),
        solid(RED, oval(633, 120, 21), edge=10), shine(626, 112, 8, 4.5))


def blade(height, lean, colour):
    outline = path(f"M-20 0Q-38 {-height * 0.65:.0f} {lean:.0f} {-height:.0f}Q26 {-height * 0.55:.0f} 20 0Q0 26 -20 0Z")
    return fade(outline, light(colour, 0.3), colour, dark(colour, 0.1))


def clover(colour):
    lobe = solid(colour, path("M0 0C-52 -26 -32 -72 0 -52C32 -72 52 -26 0 0Z"), edge=2.5, ink="#2C7C38")
    return "".join(place(lobe + line("M0 -6L0 -38", light(colour), 3), turn=turn) for turn in (0, 120, 240))


def mound():
    earth = path("M-210 0C-150 -30 -130 -170 -56 -206Q0 -226 56 -206C130 -170 150 -30 210 0Q0 50 -210 0Z")
    clods = ((-92, -66), (84, -110), (-30, -150), (122, -24), (-140, -10), (36, -172), (88, -56))
    return (line("M0 -210L0 -296", "#7A4C2A", 9) + place(leaf(GREEN, 5, "#2C7C38"), 0, -282, 0.75, 84)
            + solid("#DDA060", earth, edge=4, ink="#8A5830") + line("M-56 -180Q-88 -156 -104 -112", WHITE, 12, 0.35)
            + "".join(fill(oval(x, y, 14, 9), "#B0743C") for x, y in clods)
            + solid("#C4884C", path("M-66 22C-72 -132 72 -132 66 22Z"), edge=2, ink="#8A5830")
            + fade(path("M-50 26C-54 -106 54 -106 50 26Z"), "#2C180C", "#6A4024"))


def meadow(rng, y, count, heights, colour, spans=((0, 1440),)):
    return "".join(place(blade(rng.uniform(*heights), rng.uniform(-110, 110), light(colour, rng.uniform(0, 0.15))),
                         left + (right - left) * (i + rng.random()) / count, y + rng.uniform(0, 30))
                   for left, right in spans for i in range(count))


def daisy(height, lean):
    petal = solid(WHITE, oval(0, -66, 19, 44), edge=2.5, ink="#A8B4CC")
    head = ("".join(place(petal, turn=i * 30) for i in (*range(0, 12, 2), *range(1, 12, 2)))
            + solid(GOLD, oval(0, 0, 36), edge=3, ink="#D88818") + shine(-12, -15, 12, 6))
    return (line(f"M0 0Q{-lean / 3:.0f} {-height / 2} {lean} {-height}", "#48A040", 15)
            + place(leaf(GREEN, 2, "#3C8C38"), 0, -height / 4, 1.2, 50) + place(head, lean, -height, turn=lean))


def toadstool():
    spots = ((-96, -268, 28, 20), (-8, -318, 34, 20), (84, -270, 30, 22), (-14, -246, 19, 14), (142, -226, 14, 11))
    cap = path("M-184 -208C-160 -400 160 -400 184 -208C170 -182 90 -200 0 -200C-90 -200 -170 -182 -184 -208Z")
    return (fill(oval(0, 0, 120, 22), "#285020", 0.3) + solid("#E8C498", oval(0, -196, 168, 36), edge=5)
            + solid(CREAM, path("M-36 -200L36 -200Q38 -90 60 -18C54 14 -54 14 -60 -18Q-38 -90 -36 -200Z"))
            + solid(RED, cap) + "".join(fill(oval(*spot), CREAM) for spot in spots)
            + shine(-88, -312, 30, 8, -30, 0.55))


def cloud():
    lobes = (oval(-80, 0, 60, 44), oval(0, -26, 76, 68), oval(86, 2, 66, 42), box(-150, 0, 320, 48, 24))
    return "".join(fill(lobe, linear(-90, 50, (0, WHITE), (0.6, WHITE), (1, "#D8F0FF"))) for lobe in lobes)


def ground(rng):
    trail = path("M520 1130C420 1190 180 1260 250 1400C290 1500 160 1700 60 1920L1380 1920"
                 "C1340 1680 1320 1420 900 1360C640 1300 560 1240 640 1130Z")
    parts = [fade(path("M0 1120Q720 1040 1440 1120L1440 1920L0 1920Z"), "#B4E070", "#8CCB5E", "#58A848"),
             line(trail, "#78B04C", 18, 0.6), fade(trail, "#F0D8A0", "#E4BE84", "#C8985C")]
    for _ in range(46):
        y = rng.uniform(1400, 1900)
        parts.append(fill(oval(rng.randrange(320, 1000), round(y), rng.randrange(8, 20), 6), "#A87848", 0.35))
    tuft = line("M0 0L-14 -26M8 0L8 -36M16 0L32 -24", "#58A444", 8)
    for _ in range(10):
        y = rng.uniform(1160, 1420)
        parts.append(place(tuft, rng.choice((rng.uniform(0, 190), rng.uniform(1240, 1440))), y, y / 1500))
    return "".join(parts)


def splash():
    """Wider than a phone: the picture is scaled to cover the screen, and what matters is in the middle 820."""
    rng = random.Random(4)
    beams = (polygon([(1040, 140), polar(1040, 140, 1500, a), polar(1040, 140, 1500, a + 7)])
             for a in range(160, 270, 18))
    sunlight = radial(1040, 140, 1400, (0, "#FFFBD0", 0.5), (1, "#FFFBD0", 0))
    haul = inset(meat(), -62, -140, 0.9, 20)
    marchers = ((520, 1205, 0.5, haul), (420, 1330, 0.82, haul), (1085, 1470, 0.9, ""))
    pebble = (solid("#C4C0C8", path("M-50 0C-56 -50 30 -70 52 -8Q50 14 0 14Q-44 14 -50 0Z"), edge=4)
              + shine(-16, -26, 16, 6, -20))
    verges = ((-20, 300), (1150, 1460))
    return picture(
        1440, 1920, fade(box(0, 0, 1440, 1200), "#3CA4F0", "#8CD8FC", "#F4FCD8"), halo(1040, 140, 560, "#FFFAC8"),
        place(cloud(), 330, 190, 1.2), place(cloud(), 990, 700, 0.8), place(cloud(), 520, 730, 0.6, flip=True),
        meadow(rng, 1130, 40, (220, 420), "#A8DCA4"), meadow(rng, 1140, 36, (130, 300), "#7CC878"),
        *(fill(beam, sunlight) for beam in beams), meadow(rng, 1130, 7, (460, 820), "#54B44C", verges),
        place(daisy(420, 50), 270, 1180), place(daisy(480, -30), 1290, 1200, 1.1), ground(rng),
        place(mound(), 590, 1115), place(toadstool(), 1000, 1200, 1.05),
        place(toadstool(), 1190, 1290, 0.5, 8), place(toadstool(), 110, 1380, 0.8, -6),
        *(place(ant(ORANGE, load=load), x, y, size, flip=x > 720) for x, y, size, load in marchers),
        place(pebble, 1130, 1600, 1.1), place(pebble, 1060, 1630, 0.6), place(pebble, 220, 1560, 0.9),
        *(place(clover("#6CC850"), x, y, size, x) for x, y, size in CLOVERS),
        place(ant(crowned=True), 715, 1600, 2.35),
        *(halo(rng.randrange(1440), rng.randrange(560, 1000), rng.randrange(10, 24), "#FFFCD8") for _ in range(22)),
        meadow(rng, 1930, 6, (260, 460), "#348C40", ((-20, 200), (1240, 1460))),
        *(place(leaf("#48AC44", 2, "#246C34"), x, 1980, size, turn)
          for x, size, turn in ((60, 3.6, 14), (170, 2.6, 48), (1380, 3.8, -14), (1280, 2.6, -50))))


def app_icon():
    """Drawn in a square of 512."""
    beams = (polygon([(256, 270), polar(256, 270, 240, a), polar(256, 270, 240, a + 15)]) for a in range(0, 360, 30))
    sunlight = radial(256, 270, 238, (0, WHITE, 0.9), (1, WHITE, 0))
    return (fill(box(0, 0, 512, 512, 108), radial(256, 250, 350, (0, "#E0F890"), (0.6, "#84D048"), (1, "#3C9C40")))
            + "".join(fill(beam, sunlight) for beam in beams) + inset(ant_head(edge=3), 256, 258, 3.6)
            + inset(crown(), 256, 106, 1.25) + fill(star(452, 190, 30, 8, 4, 4), WHITE))


def silhouette():
    """An ant from above in plain white: a status bar shows only its outline."""
    limbs = line("M44 46L30 40L24 30M44 52L28 54L16 62M44 56L32 68L26 86M43 20L37 9L28 6", WHITE, 5.5)
    body = (oval(48, 28, 14, 13), oval(48, 50, 9, 11), oval(48, 75, 14, 18))
    return limbs + place(limbs, 96, flip=True) + "".join(fill(part, WHITE) for part in body)


def screen_pictures():
    return {"logo": logo(), "splash": splash()}


def icon_pictures():
    return {"app_icon": picture(512, 512, app_icon()), "icon_0": picture(96, 96, silhouette()),
            "icon_1": picture(256, 256, place(app_icon(), scale=0.5))}
