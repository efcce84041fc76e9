"""White pictures for particles and lines, which the game tints."""
from svg import WHITE, fade, fill, halo, line, linear, oval, path, picture, polygon, radial, star


def pictures():
    lobes = ((40, 48, 26), (74, 38, 28), (96, 68, 25), (72, 92, 27), (35, 83, 26), (64, 64, 30))
    cloud = linear(10, 120, (0, WHITE), (0.5, WHITE), (1, "#CCCCCC"))
    ring = radial(128, 128, 126, (0, WHITE, 0), (0.55, WHITE, 0), (0.8, WHITE, 0.4), (0.87, WHITE, 1),
                  (0.93, WHITE, 1), (1, WHITE, 0))
    crumb = polygon([(8, 22), (32, 4), (58, 18), (56, 48), (24, 60)], 8)
    return {
        "spark": picture(128, 128, halo(64, 64, 48, WHITE, 0.7), fill(star(64, 64, 66, 14, 4, 8), WHITE)),
        "burst": picture(128, 128, fill(star(64, 64, 64, 30, 8, 3), WHITE)),
        "puff": picture(128, 128, *(fill(oval(*lobe), cloud) for lobe in lobes)),
        "crumb": picture(64, 64, fade(crumb, WHITE, WHITE, "#B0B0B0")),
        "ring": picture(256, 256, fill(oval(128, 128, 126), ring)),
        "star": picture(128, 128, fill(star(64, 69, 68, 32, 5, 10), WHITE)),
        "soft_dot": picture(64, 64, halo(32, 32, 32)),
        "slash": picture(128, 128, fill(path("M6 92C20 14 108 14 122 92C96 46 32 46 6 92Z"), WHITE)),
        "chevron": picture(128, 128, line("M44 24L86 64L44 104", "#606060", 36, 0.55),
                           line("M44 24L86 64L44 104", WHITE, 26)),
    }
