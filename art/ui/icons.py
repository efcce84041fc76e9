"""Icons of 128 by 128: resources, stats, missions, and the white glyphs that sit on buttons."""
from figures import (ant_head, arrow, bolt, clock, cross, crown, dna, egg, gold_star, heart, jaws, meat, nest,
                     padlock, sack, skull)
from svg import (BLUE, GOLD, GREEN, INK, ORANGE, RED, WHITE, WOOD, box, fill, inset, line, oval, path, picture, place,
                 polar, polygon, shine, solid, star, tube)


def badged(main, badge):
    """An icon with a smaller one over its lower right corner."""
    return inset(main, 56, 56, 0.86) + inset(badge, 92, 92, 0.54)


def glyph(*shapes):
    return "".join([line(shape, INK, 12) for shape in shapes] + [fill(shape, WHITE) for shape in shapes])


def gear():
    profile = ((40, -17), (55, -10), (55, 10), (40, 17))
    teeth = [polar(64, 64, radius, tooth * 45 + angle) for tooth in range(8) for radius, angle in profile]
    return glyph(polygon(teeth, 5)) + fill(oval(64, 64, 18), INK)


def boot():
    body = path("M50 20L86 20L88 58C104 64 120 74 120 96L44 96Q42 60 50 20Z")
    return (tube("M12 44L30 44M8 66L26 66M14 88L26 88", WHITE, 6, 4) + solid(BLUE, body)
            + solid("#FFF4DC", box(41, 94, 81, 14, 7), box(46, 14, 44, 14, 7), edge=4.5)
            + line("M74 46L84 45M77 61L87 58", WHITE, 5) + shine(104, 78, 8, 4, 40))


def sword():
    blade = path("M64 -8L79 10L77 82L51 82L49 10Z")
    return inset(solid("#CFE4F4", blade) + fill(path("M64 -8L64 82L51 82L49 10Z"), WHITE, 0.7)
                 + tube("M64 92L64 116", WOOD, 12) + solid(GOLD, box(36, 80, 56, 13, 7), oval(64, 122, 9)),
                 62, 66, 0.98, 45)


def swarm():
    return (inset(ant_head(ORANGE, 7), 34, 90, 0.5, -6) + inset(ant_head(ORANGE, 7), 94, 90, 0.5, 6)
            + inset(ant_head(edge=6), 64, 50, 0.7))


def merge():
    """Two arrows closing in under the ant that they make."""
    return (inset(ant_head(edge=5.5), 64, 52, 0.8) + inset(arrow(GREEN), 33, 98, 0.5, 90)
            + inset(arrow(GREEN), 95, 98, 0.5, -90))


def upgrade():
    chevron = polygon([(64, 4), (116, 46), (116, 76), (64, 38), (12, 76), (12, 46)], 7)
    gloss = line("M58 18L24 46", WHITE, 5, 0.65)
    return place(solid(GOLD, chevron) + gloss, 0, 46) + place(solid(GREEN, chevron) + gloss, 0, 4)


def pictures():
    pointer = tube("M48 26L86 64L48 102", WHITE, 22, 6)
    speaker = polygon([(12, 46), (36, 46), (68, 16), (68, 112), (36, 82), (12, 82)], 7)
    notes = path("M42 24L110 10L110 88L99 88L99 38L53 48L53 100L42 100Z")
    icons = {
        "meat": meat(), "dna": dna(), "xp": gold_star(),
        "stat_move_speed": boot(), "stat_attack_speed": badged(sword(), bolt()),
        "stat_damage": solid(RED, star(64, 64, 56, 36, 9, 3), edge=4) + inset(sword(), scale=0.92),
        "stat_regen": badged(heart(), cross(GREEN)), "stat_carry": badged(sack(), arrow(GREEN)),
        "stat_chewing_time": badged(jaws(), clock()), "health": heart(), "swarm_size": swarm(),
        "mission_bite": badged(jaws(), meat()), "mission_collect": badged(meat(), arrow(BLUE)),
        "mission_collect_deliver": badged(nest(), meat()),
        "mission_deliver": badged(nest(), inset(arrow(GREEN), turn=-90)),
        "mission_get_resource": inset(dna(), 88, 42, 0.64) + inset(gold_star(), 38, 42, 0.58)
        + inset(meat(), 64, 84, 0.68),
        "mission_kill": inset(sword(), flip=True) + sword(), "mission_merge_level": badged(ant_head(), crown()),
        "mission_reach_level": badged(gold_star(), arrow(GREEN)), "mission_merge_count": merge(),
        "mission_upgrade_stat": badged(upgrade(), sword()),
        "merge": merge(), "upgrade": upgrade(), "cargo": sack(), "nest": nest(), "boss": skull(), "timer": clock(),
        "crown": crown(), "lock": padlock(GOLD), "egg_upgrade": badged(egg(), arrow(GREEN)),
        "tick": tube("M24 68L52 96L104 34", WHITE, 22, 6), "tick_green": tube("M24 68L52 96L104 34", GREEN, 22, 6),
        "close": tube("M32 32L96 96M96 32L32 96", WHITE, 22, 6), "plus": cross(WHITE),
        "play": glyph(polygon([(30, 10), (120, 64), (30, 118)], 16)),
        "arrow_right": pointer, "arrow_left": place(pointer, 128, flip=True), "arrow_up": arrow(GREEN),
        "arrow_next": inset(arrow(GREEN), turn=90), "gear": gear(),
        "music": glyph(notes, oval(33, 100, 20, 16), oval(90, 88, 20, 16)),
        "sound": glyph(speaker) + tube("M86 48Q96 64 86 80M101 30Q124 64 101 98", WHITE, 8),
        "vibration": glyph(box(40, 14, 48, 100, 11)) + fill(box(48, 26, 32, 66, 4), BLUE) + fill(oval(64, 103, 4), INK)
        + tube("M20 38L11 51L20 64L11 77L20 90M108 38L117 51L108 64L117 77L108 90", WHITE, 6, 4.5),
        "search": tube("M82 82L108 108", WOOD, 14) + glyph(oval(54, 54, 40)) + solid(BLUE, oval(54, 54, 26), edge=3)
        + shine(44, 43, 10, 5),
    }
    return {name: picture(128, 128, markup) for name, markup in icons.items()}
