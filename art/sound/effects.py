"""The sound effects. Everything pitched is in C major, like the music, so that nothing jars against it."""
from synth import airy, bass, bell, crunch, flute, glide, hiss, marimba, mix, pluck, run, whoosh, wood


def bite(pitch, seed, seconds=0.07):
    return mix((0, 1, crunch(seconds, pitch, seed)), (0, 0.45, glide(pitch / 5, pitch / 9, seconds)))


def snap(pitch, seed):
    return mix((0, 1, wood(pitch)), (0, 0.6, hiss(0.035, 1200, 4500, seed)),
               (0, 0.6, glide(pitch / 2, pitch / 4, 0.06)))


def refusal(first, second):
    return mix((0, 1, marimba(first, 0.04)), (0, 1, pluck(first, 0.04)),
               (0.12, 1, marimba(second, 0.07)), (0.12, 1, pluck(second, 0.07)))


def fanfare(rise, chord, step):
    """A marimba run up to a held chord, with bells falling over it."""
    top = step * len(rise.split())
    return airy(mix((0, 0.8, run(marimba, rise, step)), (top, 0.55, run(marimba, chord, 0.012, decay=0.22)),
                    (top, 0.5, bass("C3")), *((top, 0.16, flute(note, 0.55)) for note in chord.split()),
                    (top + 0.1, 0.2, run(bell, "C7 G6 E7 C7 G7", 0.075, decay=0.12))), 0.3, 0.7)


def swarm():
    """Yields (name, peak in dB, sound). What a whole swarm sets off at once is very quiet and very short."""
    yield "leader_attack_1", -23, snap(1150, 1)
    yield "leader_attack_2", -9, mix((0, 1, snap(760, 2)), (0.004, 1, glide(300, 90, 0.15)),
                                     (0.015, 0.6, crunch(0.07, 2000, 3)))
    yield "swarm_attack", -22, mix((0, 1, snap(1300, 4)), (0.035, 0.7, snap(1050, 5)), (0.08, 0.5, snap(1450, 6)))
    yield "leader_bite_on_dead_1", -14, bite(1500, 7, 0.12)
    yield "leader_bite_on_dead_2", -14, bite(1850, 8, 0.11)
    yield "swarm_bite_on_dead_1", -25, bite(2200, 9)
    yield "swarm_bite_on_dead_2", -25, bite(2700, 10)
    yield "enemy_die", -11, mix((0, 1, glide(900, 220, 0.22)), (0, 0.7, hiss(0.3, 350, 2000, 11, 0.01)),
                                (0.13, 0.4, glide(500, 1100, 0.07)))
    yield "cargo_full", -12, airy(mix((0, 1, run(marimba, "G4 G4 C5", 0.085, decay=0.07)), (0, 0.4, wood(600))))
    yield "collect_meat_leader", -12, mix((0, 1, glide(340, 900, 0.1)), (0.05, 0.4, marimba("G5", 0.04)))
    yield "collect_meat_swarm", -22, glide(560, 1300, 0.07)
    yield "put_in_nest", -17, mix((0, 1, glide(620, 240, 0.08)), (0.045, 0.8, glide(330, 780, 0.1)))
    yield "leader_die", -9, airy(mix((0, 1, glide(320, 70, 0.3)), (0, 0.5, hiss(0.3, 300, 1600, 12)),
                                     (0.12, 0.7, run(marimba, "E5 D5 B4 A4", 0.15)), (0.57, 0.7, bass("A2"))))
    yield "ant_chewing", -20, mix(*((i * 0.19 + i % 3 * 0.012, 1 - i % 2 * 0.3, bite(1700 - i % 2 * 450, 20 + i, 0.1))
                                    for i in range(10)))


def ui():
    yield "buy_button", -9, airy(mix((0, 0.7, wood(900)), (0.01, 0.7, marimba("G5", 0.06)),
                                     (0.075, 0.8, marimba("C6", 0.09)), (0.075, 0.3, bell("G6", 0.09))))
    yield "pop_up", -12, mix((0, 0.4, whoosh(0.14, 600, 2400, 30)), (0.02, 0.7, glide(280, 620, 0.09)),
                             (0.08, 1, glide(440, 1050, 0.11)))
    yield "cant_buy", -11, refusal("E4", "C4")
    yield "xp_reached_hud", -18, airy(run(bell, "E6 G6", 0.04, decay=0.05), 0.15, 0.3)
    yield "meat_reached_hud", -18, mix((0, 0.7, glide(420, 800, 0.05)), (0.015, 1, marimba("E5", 0.05)))
    yield "close", -13, mix((0, 0.6, wood(750)), (0, 1, glide(820, 330, 0.11)), (0, 0.3, whoosh(0.14, 2000, 600, 40)))
    yield "level_up", -6, fanfare("C5 E5 G5 C6 G5", "E5 G5 C6", 0.08)
    yield "on_off_setting", -13, mix((0, 0.8, wood(880, 0.01)), (0.05, 1, wood(1320)))
    yield "dna_reach_hud", -15, airy(mix((0, 0.6, glide(600, 1500, 0.07)),
                                         (0.02, 0.7, run(bell, "A5 D6 A6", 0.045, decay=0.07))), 0.3, 0.4)


def merge():
    yield "buy_egg", -10, airy(mix((0, 1, glide(260, 700, 0.11)), (0.08, 0.6, run(marimba, "C5 G5", 0.06, decay=0.07))))
    yield "upgrade_egg", -8, airy(mix((0, 0.4, whoosh(0.3, 700, 4000, 50)),
                                      (0, 0.8, run(marimba, "G4 C5 E5 G5", 0.06, decay=0.09)), (0.24, 0.7, bell("C6"))))
    yield "new_level_merge", -6, mix((0, 0.9, glide(240, 900, 0.14)), (0, 0.4, whoosh(0.5, 500, 4500, 60)),
                                     (0.06, 1, fanfare("G4 A4 C5 D5 E5 G5 A5", "G5 C6 E6", 0.055)))
    yield "normal_merge", -9, airy(mix((0, 0.8, glide(280, 600, 0.08)), (0.05, 0.9, glide(400, 950, 0.09)),
                                       (0.1, 0.7, run(marimba, "E5 G5 C6", 0.05, decay=0.09))))
    yield "cant_merge", -12, refusal("D4", "B3")
    yield "tap_on_egg", -10, mix((0, 0.7, wood(1500, 0.008)), (0, 0.9, crunch(0.09, 3200, 70)),
                                 (0.09, 0.9, glide(420, 1250, 0.12)))
    yield "tap_on_ant", -14, mix((0, 0.8, glide(700, 1200, 0.05)), (0.05, 1, glide(950, 1600, 0.07)))
    yield "not_enough_resource", -11, refusal("C4", "A3")
    yield "move_to_trash", -11, mix((0, 0.5, whoosh(0.2, 2600, 500, 80)), (0, 0.5, glide(900, 260, 0.2)),
                                    (0.17, 1, wood(260, 0.035)), (0.17, 0.5, crunch(0.1, 1400, 81)),
                                    (0.27, 0.4, wood(340, 0.02)))


def effects():
    """Every effect by file name, as (peak in dB, sound)."""
    step = mix((0, 0.7, wood(520, 0.007)), (0, 0.8, hiss(0.04, 500, 2400, 90)), (0.03, 0.45, hiss(0.03, 800, 3000, 91)))
    return {"footstep": (-24, step)} | {f"{group.__name__}_{name}": (peak, sound)
                                        for group in (swarm, ui, merge) for name, peak, sound in group()}
