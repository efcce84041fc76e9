"""Frames and widgets: panels, buttons, bars, the merge board's pieces and the pointers."""
from figures import arrow, egg, padlock
from svg import (BLUE, CREAM, GOLD, GREEN, GREY, INK, RED, VIOLET, WHITE, box, dark, fade, fill, halo, inset, light,
                 line, linear, oval, path, picture, place, polar, polygon, radial, shade, shine, solid, star, tube)

COLOURS = {"green": GREEN, "blue": BLUE, "red": RED, "grey": GREY, "gold": GOLD}


def slab(width, height, radius, face, lip_colour, lip=12, edge=6):
    """A raised plate with a drop shadow, an outline and a darker lower lip; `face` is its colours, top to bottom."""
    inner_width, inner_height = width - 2 * edge, height - 6 - 2 * edge
    return (fill(box(0, 6, width, height - 6, radius), "#2A160A", 0.28)
            + fill(box(0, 0, width, height - 6, radius), INK)
            + fill(box(edge, edge, inner_width, inner_height, radius - edge), lip_colour)
            + fade(box(edge, edge, inner_width, inner_height - lip, radius - edge), *face))


def well(width, height, radius, rim, shadow, floor, edge=4):
    """A sunken tray with a shadow under its upper rim."""
    inner_width, inner_height = width - 2 * edge, height - 2 * edge
    return (fill(box(0, 0, width, height, radius), rim)
            + fill(box(edge, edge, inner_width, inner_height, radius - edge), shadow)
            + fill(box(edge, edge + 8, inner_width, inner_height - 8, radius - edge), floor))


def sliced(width, height, side, end, *parts):
    return picture(width, height, *parts, border=(side, end, side, end))


def gloss(shape):
    return fill(shape, linear(shape.top, shape.bottom, (0, WHITE, 0.5), (1, WHITE, 0.08)))


def buttons():
    for name, colour in COLOURS.items():
        face = (light(colour, 0.22), colour, dark(colour, 0.05))
        lip = "#DC8414" if colour == GOLD else dark(colour, 0.34)
        yield f"button_{name}", picture(320, 140, slab(320, 140, 40, face, lip, 14), gloss(box(16, 13, 288, 44, 24)),
                                        shine(33, 27, 10, 5.5, opacity=0.85), border=(48, 60, 48, 60))
        yield f"button_round_{name}", picture(
            136, 142, fill(oval(68, 74, 68), "#2A160A", 0.28), fill(oval(68, 68, 68), INK), fill(oval(68, 68, 62), lip),
            fade(oval(68, 62, 60, 56), *face), gloss(oval(68, 39, 43, 27)), shine(37, 30, 10, 5, -42, 0.85))


def ribbon(colour):
    tail = (solid(dark(colour, 0.22), polygon([(6, 46), (110, 46), (110, 152), (6, 152), (36, 99)], 6), edge=6)
            + fill(path("M70 122L110 122L110 152Z"), dark(colour, 0.65)))
    band = box(70, 8, 580, 116, 22)
    return picture(720, 160, tail, place(tail, 720, flip=True), line(band, INK, 12), fill(band, dark(colour, 0.3)),
                   fade(box(70, 8, 580, 105, 22), light(colour, 0.2), colour), gloss(box(82, 16, 556, 38, 15)),
                   border=(130, 0, 130, 0))


def frames():
    yield "panel", sliced(256, 256, 64, 72, slab(256, 256, 48, (CREAM, CREAM), "#E4C48E", 14, 8),
                          line(box(17, 17, 222, 202, 31), WHITE, 4, 0.75))
    yield "panel_inset", sliced(160, 160, 44, 44, well(160, 160, 34, "#D2AE78", "#DDBC88", "#EFD9AC"))
    yield "panel_dark", sliced(160, 160, 44, 44, fill(box(0, 0, 160, 160, 36), "#2E1A0E", 0.7))
    yield "board", sliced(200, 200, 56, 56, well(200, 200, 44, INK, "#7A4C2A", "#9A683C", 6))
    for name, face, lip in (("card", (WHITE, "#FFF8E8"), "#E8CFA0"), ("card_gold", ("#FFF2B0", "#FFD860"), "#E8A428"),
                            ("card_green", ("#E4FCC8", "#B4EC88"), "#74BC4C")):
        yield name, sliced(192, 192, 44, 52, slab(192, 192, 36, face, lip, 10, 5))
    for suffix, colour in (("", "#FF8A30"), ("_green", GREEN), ("_blue", BLUE), ("_violet", VIOLET)):
        yield f"ribbon{suffix}", ribbon(colour)
    yield "pill", sliced(240, 80, 40, 39, fill(box(2, 2, 236, 76, 38), "#3A2214", 0.8),
                         line(box(3, 3, 234, 74, 37), CREAM, 5))
    yield "toast", sliced(320, 120, 52, 52, fill(box(3, 3, 314, 114, 46), "#3A2214", 0.93),
                          line(box(4, 4, 312, 112, 45), GOLD, 5))
    yield "speech_bubble", sliced(240, 160, 48, 52, slab(240, 160, 42, (WHITE, WHITE), "#E4DCD0", 8))
    yield "speech_tail", picture(64, 56, fill(path("M4 0L60 0L60 16L32 48L4 16Z"), WHITE),
                                 line("M4 17L28 46Q32 50 36 46L60 17", INK, 6))
    yield "badge", picture(88, 88, solid(BLUE, oval(44, 44, 38)), line(oval(44, 44, 33), WHITE, 3, 0.55))
    yield "badge_star", picture(112, 112, solid(GOLD, star(56, 56, 52, 42, 10, 5)), fill(oval(56, 56, 35), "#F09418"))
    yield "notification_dot", picture(64, 64, solid(WHITE, oval(32, 32, 28), edge=3),
                                      shade(oval(32, 32, 24), RED), line("M32 19L32 33", WHITE, 8),
                                      fill(oval(32, 45, 4.5), WHITE))
    yield "portrait_frame", picture(192, 192, solid(GOLD, oval(96, 96, 89), edge=6), line(oval(96, 96, 75), INK, 8),
                                    fill(oval(96, 96, 75), radial(96, 80, 96, (0, "#E4F8FF"), (1, "#58B4F0"))),
                                    line("M27 50Q42 26 68 18", WHITE, 5, 0.8))
    yield "white", picture(8, 8, fill(box(0, 0, 8, 8), WHITE))
    yield "white_round", sliced(96, 96, 40, 40, fill(box(0, 0, 96, 96, 36), WHITE))


def bars():
    for name, width, height, edge in (("bar", 240, 56, 6), ("bar_small", 120, 28, 4)):
        radius, inner_width, inner_height = height // 2, width - 2 * edge, height - 2 * edge
        yield f"{name}_frame", sliced(width, height, radius, radius - 1, fill(box(0, 0, width, height, radius), INK),
                                      fade(box(edge, edge, inner_width, inner_height, radius), "#2A170C", "#74503A"))
        yield f"{name}_fill", sliced(
            inner_width, inner_height, radius - edge, radius - edge - 1,
            fade(box(0, 0, inner_width, inner_height, radius), "#F0F0F0", "#F4F4F4", "#C4C4C4"),
            fill(box(inner_height * 0.3, inner_height * 0.12, inner_width - inner_height * 0.6, inner_height * 0.3,
                     radius), WHITE))
    yield "bar_upright_frame", sliced(64, 280, 31, 32, fill(box(0, 0, 64, 280, 32), INK),
                                      fill(box(6, 6, 52, 268, 26), "#62402C"))
    yield "bar_upright_fill", sliced(52, 268, 25, 26, fill(box(0, 0, 52, 268, 26), "#BCBCBC"),
                                     fill(box(0, 0, 44, 266, 24), "#E8E8E8"), fill(box(9, 16, 11, 236, 6), WHITE))
    yield "toggle_on", picture(184, 92, well(184, 92, 46, INK, dark(GREEN, 0.3), GREEN, 6),
                               line("M34 50L46 62L68 36", WHITE, 10))
    yield "toggle_off", picture(184, 92, well(184, 92, 46, INK, dark(GREY, 0.3), GREY, 6),
                                line(oval(134, 49, 14), CREAM, 8))
    yield "toggle_knob", picture(104, 110, slab(104, 110, 52, (WHITE, CREAM), "#DDBC88", 8),
                                 line("M42 36L42 60M62 36L62 60", "#DDBC88", 7))


def trash(lid_turn, lid_lift, colour):
    can = polygon([(44, 78), (148, 78), (138, 182), (54, 182)], 12)
    lid = (tube("M42 -18L44 -32L80 -32L82 -18", colour, 7, 6) + solid(colour, box(0, -20, 124, 22, 10), edge=6)
           + line("M12 -13L52 -13", WHITE, 5, 0.7))
    ribs = line("M72 102L75 160M96 102L96 160M120 102L117 160", dark(colour, 0.4), 9)
    return picture(192, 192, solid(colour, can, edge=6), ribs, place(lid, 34, 78 - lid_lift, 1, lid_turn))


def board():
    yield "cell", sliced(220, 220, 48, 48, well(220, 220, 38, "#C49A60", "#DDBC88", "#F8E8C4", 5))
    yield "cell_locked", sliced(220, 220, 48, 48, well(220, 220, 38, "#6A5444", "#7C6A5A", "#9C8C7A", 5))
    frame = box(16, 16, 208, 208, 34)
    yield "cell_highlight", sliced(240, 240, 60, 60, *(line(frame, "#FFE060", w, 0.2) for w in (32, 25, 18)),
                                   fill(frame, "#FFF0A0", 0.3), line(frame, GOLD, 11), line(frame, "#FFFBE0", 4))
    yield "lock", picture(128, 128, padlock("#F4F4F4"))
    first = line("M84 17L72 36L82 46L68 58M72 36L60 38", INK, 3.5)
    second = line("M22 70L38 60L50 74L68 58L80 76L94 64L107 72M50 74L48 88M80 76L84 88", INK, 3.5)
    for name, cracks in (("egg", ""), ("egg_cracked_1", first), ("egg_cracked_2", first + second)):
        yield name, picture(192, 192, place(egg(4) + cracks, scale=1.5))
    crack = "L94 64L80 76L66 60L50 76L36 62L20 74"
    for name, outline in (("egg_shell_top", "M20 74C22 48 38 8 64 8C90 8 106 48 108 74"),
                          ("egg_shell_bottom", "M20 74C18 106 40 120 64 120C88 120 110 106 108 74")):
        yield name, picture(192, 192, place(solid(CREAM, path(outline + crack + "Z"), edge=4), scale=1.5))
    yield "trash_closed", trash(0, 0, "#9CB4C8")
    yield "trash_open", trash(-20, 4, RED)


def pointers():
    glove = path("M52 22C52 2 82 2 82 22L82 68C88 56 108 60 109 74C118 64 135 70 135 84C146 76 161 84 160 100"
                 "C160 130 156 144 144 162L72 162C56 146 36 128 22 108C12 92 34 80 52 106Z")
    yield "hand", picture(176, 200, place(line(glove, INK, 12) + fade(glove, WHITE, WHITE, "#D8DCEC")
                                          + line("M82 68L82 92M109 74L109 96M135 84L135 101M52 106L54 116", INK, 5)
                                          + solid(BLUE, box(62, 158, 90, 28, 11), edge=6)
                                          + line("M76 166L108 166", WHITE, 5, 0.6), 0, 3))
    yield "tutorial_arrow", picture(160, 160, inset(arrow(GOLD), 80, 80, 1.24, 180))
    notch = fill(polygon([(0, -132), (20, -106), (-20, -106)], 6), WHITE, 0.85)
    yield "joystick_base", picture(
        300, 300, fill(oval(150, 150, 144), radial(150, 150, 144, (0, INK, 0.1), (0.6, INK, 0.15), (1, INK, 0.4))),
        line(oval(150, 150, 143), WHITE, 8, 0.85), *(place(notch, 150, 150, turn=90 * i) for i in range(4)))
    yield "joystick_knob", picture(140, 140, halo(70, 74, 70, INK), line(oval(70, 68, 58), INK, 8, 0.55),
                                   fade(oval(70, 68, 58), WHITE, CREAM, "#E4C48E"),
                                   fade(oval(70, 68, 38), "#EFD9AC", WHITE))
    dart = polygon([(56, 2), (108, 106), (56, 84), (4, 106)], 12)
    yield "indicator_arrow", picture(112, 112, solid(GOLD, dart, edge=6), line("M52 32L30 78", WHITE, 6, 0.7))
    yield "indicator_bubble", picture(144, 144, solid(GOLD, oval(72, 72, 65), edge=6), line(oval(72, 72, 53), INK, 5),
                                      fade(oval(72, 72, 53), WHITE, CREAM))


def lights():
    beams = (polygon([(450, 450), polar(450, 450, 450, i * 22.5 - w), polar(450, 450, 450, i * 22.5 + w)])
             for i, w in enumerate((7, 4) * 8))
    paint = radial(450, 450, 446, (0, WHITE, 0.9), (0.45, WHITE, 0.55), (1, WHITE, 0))
    yield "rays", picture(900, 900, *(fill(beam, paint) for beam in beams), halo(450, 450, 240, WHITE, 0.8))
    yield "glow", picture(400, 400, halo(200, 200, 200))
    yield "sparkle", picture(96, 96, halo(48, 48, 40, WHITE, 0.6), fill(star(48, 48, 50, 11, 4, 7), WHITE))
    yield "confetti", picture(40, 56, fade(path("M6 4Q22 10 36 4Q30 28 36 50Q20 56 4 50Q12 28 6 4Z"), WHITE, "#DCDCDC"))
    yield "confetti_curl", picture(48, 88, line("M30 8C-4 22 12 34 26 40C52 52 30 66 16 80", WHITE, 11))
    blush = radial(270, 270, 382, (0, RED, 0), (0.42, RED, 0), (0.56, RED, 0.12), (0.72, "#E82820", 0.45),
                   (1, "#B01018", 0.9))
    yield "hurt_vignette", picture(540, 540, fill(box(0, 0, 540, 540), blush))


def pictures():
    return {name: svg for group in (buttons, frames, bars, board, pointers, lights) for name, svg in group()}
