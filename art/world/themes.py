"""What each area looks like: the colours of its ground and the props that dress it."""
from dataclasses import dataclass


@dataclass
class Theme:
    """A list of props holds (name, weight, smallest scale, largest scale)."""
    ground: str
    light: str
    dark: str
    path: str
    verge: str
    bank: str
    stone: str
    stone_cap: str
    edge: list  # Solid things that line the border.
    tall: list  # Showpieces behind the border, where there is headroom.
    cover: list  # Low things that fill the rest of the outside.
    drifts: list  # Low things on the walkable ground, each growing in drifts; the weight is drifts per area.
    strewn: list  # Low things all over the walkable ground; the weight is their number.


THEMES = {
    "home": Theme(
        "#8CCB5E", "#A3D968", "#77BC54", "#E2BD86", "#C99C62", "#3F9145", "#A9A6B8", "#DED8D2",
        edge=[("rock_home", 3, .55, 1.15), ("slab_home", 2.5, .55, 1.15), ("bush_home", 3, .8, 1.2)],
        tall=[("tall_daisy", 3, .9, 1.4), ("tulip", 2, .9, 1.3), ("tall_grass_home", 4, .9, 1.4),
              ("cosmos", 2, .9, 1.3)],
        cover=[("rosette_home", 3, 1.1, 1.7), ("big_clover", 2, 1, 1.5), ("bush_home", 1, 1.1, 1.6)],
        drifts=[("clover", 28, .8, 1.35), ("daisy", 17, .8, 1.3), ("buttercup", 10, .8, 1.2), ("pink", 8, .8, 1.2)],
        strewn=[("tuft_home", 130, .7, 1.3), ("pebbles_home", 36, .7, 1.3), ("weed_home", 34, .7, 1.2),
                ("clover", 40, .7, 1.1), ("daisy", 25, .7, 1.1)]),
    "moss": Theme(
        "#4FA57A", "#68B97F", "#42946F", "#B99A72", "#8F7655", "#23665A", "#8E9CAB", "#8FD06A",
        edge=[("rock_moss", 5, .6, 1.2), ("bush_moss", 2, .8, 1.1)],
        tall=[("toadstool", 4, .9, 1.7), ("bonnets", 3, .9, 1.4), ("tall_grass_moss", 1, .9, 1.2)],
        cover=[("fern", 4, 1.1, 1.7), ("rosette_moss", 2, 1.1, 1.6), ("bush_moss", 1, 1.1, 1.5)],
        drifts=[("button_brown", 14, .7, 1.3), ("button_gold", 12, .7, 1.2), ("cushion", 16, .7, 1.4),
                ("violet", 8, .8, 1.1)],
        strewn=[("fernlet", 80, .7, 1.2), ("twig", 30, .7, 1.2), ("tuft_moss", 110, .7, 1.1),
                ("pebbles_moss", 25, .8, 1.3)]),
    "sand": Theme(
        "#F0D595", "#F6E0A8", "#E6C27F", "#DFB070", "#CF9E5E", "#D9AA66", "#DB9466", "#F4C08C",
        edge=[("rock_sand", 3, .55, 1.25), ("slab_sand", 3, .55, 1.25), ("cactus", 1, .6, .9)],
        tall=[("tall_grass_sand", 5, .8, 1.3), ("spade", .35, 1, 1.1), ("cactus", 1.5, .9, 1.3)],
        cover=[("succulent", 3, .8, 1.4), ("rock_sand", 2, .7, 1.4), ("big_shell", .7, .6, .9), ("starfish", .6, 2, 3)],
        drifts=[("pebbles_sand", 8, .6, 1.1), ("tuft_sand", 20, .7, 1.3), ("sea_glass", 10, .9, 1.5)],
        strewn=[("shell", 70, .7, 1.3), ("starfish", 40, .8, 1.7), ("whelk", 40, 1, 1.5), ("sand_rose", 30, .8, 1.3),
                ("pebbles_sand", 50, .7, 1.3)]),
    "pond": Theme(
        "#6DBFA5", "#88D1AE", "#5AAE9B", "#D8CFA2", "#AFB48C", "#2F8577", "#7F98B5", "#B3CBDD",
        edge=[("rock_pond", 3, .55, 1.15), ("slab_pond", 3, .55, 1.15), ("bush_pond", 2, .8, 1.1)],
        tall=[("reeds", 5, .9, 1.4), ("iris", 5, 1, 1.5)],
        cover=[("rosette_pond", 3, 1.1, 1.7), ("lotus", 1.5, 1.6, 2.2), ("bush_pond", 1, 1.1, 1.5)],
        drifts=[("forget_me_not", 15, .8, 1.2), ("pennywort", 24, .7, 1.4), ("marigold", 10, .8, 1.2)],
        strewn=[("tuft_pond", 130, .8, 1.4), ("pebbles_pond", 50, .8, 1.6), ("weed_pond", 45, .7, 1.2)]),
    "leaf": Theme(
        "#D9924A", "#E6A757", "#C67C3F", "#9E6740", "#B97A43", "#8A4A2C", "#A08A80", "#CDB8A2",
        edge=[("rock_leaf", 1.5, .6, 1.1), ("slab_leaf", 1.5, .6, 1.1), ("bush_leaf", 3, .8, 1.2),
              ("pumpkin", .8, .6, .95)],
        tall=[("tall_grass_leaf", 3, .9, 1.3), ("bonnets", 1.5, .9, 1.3), ("pumpkin", .7, 1, 1.4)],
        cover=[("leaf_pile", 5, 1.1, 1.7), ("bush_gold", 1.5, 1.1, 1.5), ("big_acorn", .5, .5, .7)],
        drifts=[("maple_red", 26, .7, 1.3), ("maple_gold", 20, .7, 1.3), ("fallen_leaf", 12, .8, 1.3)],
        strewn=[("acorn", 40, .8, 1.2), ("twig", 20, .7, 1.2), ("tuft_leaf", 50, .7, 1.2), ("maple_red", 50, .6, 1),
                ("fallen_leaf", 25, .7, 1.1), ("maple_gold", 35, .6, 1)]),
    "dusk": Theme(
        "#6A5A8C", "#7A68A0", "#5A4B7C", "#9683B4", "#54456F", "#30284F", "#5F5C8A", "#8D8AC0",
        edge=[("bark", 7, .7, 1.05), ("bark_low", 1, .7, 1), ("rock_dusk", .5, .6, 1)],
        tall=[("glow_cyan", 3, .9, 1.6), ("glow_pink", 2, .9, 1.5), ("crystals", 1, .7, 1.1)],
        cover=[("fern_dusk", 3, 1.1, 1.7), ("rosette_dusk", 3, 1.1, 1.6), ("rock_dusk", 1, .8, 1.3)],
        drifts=[("button_cyan", 18, .7, 1.3), ("button_pink", 10, .7, 1.2), ("moonflower", 12, .8, 1.2)],
        strewn=[("tuft_dusk", 90, .7, 1.2), ("pebbles_dusk", 40, .7, 1.2), ("spores", 70, .9, 1.5),
                ("weed_dusk", 45, .7, 1.2)]),
}

# Props that throw a pool of coloured light on the ground.
LAMPS = {"button_cyan": "#4FD8E8", "glow_cyan": "#4FD8E8", "glow_knoll": "#4FD8E8", "button_pink": "#F078D0",
         "glow_pink": "#F078D0", "crystals": "#C890FF"}
