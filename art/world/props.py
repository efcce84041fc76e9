"""The catalogue of scattered props, by model name."""
import numpy as np

import plants
import things
from kit.mesh import Mesh, join
from kit.paint import darker
from plants import bloom, bush, button, fallen, family, floret, maple, mushroom, rosette, tall_flower
from themes import THEMES

# Each theme's foliage: the foot and the tip of grass, the same of broad leaves, and its berries.
FOLIAGE = {
    "home": ("#2A8A38", "#8FDC50", "#2F8C42", "#8EDB58", "#FF5A6A"),
    "moss": ("#2A8060", "#9EDC82", "#1F7A5C", "#62C98A", "#6F7CF5"),
    "sand": ("#5F9A48", "#BCDC70", None, None, None),
    "pond": ("#1F8060", "#8FE080", "#25856E", "#7EDC9A", "#FFFFFF"),
    "leaf": ("#7A6A22", "#E8DC66", "#B02A26", "#FF7A3C", "#FFD84A"),
    "dusk": ("#3A3F7C", "#7FC8DC", "#33307A", "#8A6CD8", None),
}


def _themed(name, theme):
    """The props that every theme has in its own colours."""
    foot, tip, dark, light, berry = FOLIAGE[name]
    gloss, mossy = .45 * (name == "pond"), name == "moss"
    made = {"rock": things.rock(theme.stone, theme.stone_cap, gloss, mossy=mossy),
            "slab": things.rock(darker(theme.stone, .15), theme.stone_cap, gloss, 9, 9).scale((1, 1, .7)),
            "boulder": things.boulder(theme.stone, theme.stone_cap, gloss, mossy),
            "pebbles": things.pebbles((theme.stone_cap, theme.stone), gloss),
            "tuft": plants.tuft(foot, tip), "tall_grass": plants.tall_grass(foot, tip)}
    if dark:
        made["rosette"] = rosette(dark, light)
        made["weed"] = plants.weed(dark, light, theme.ground)
    if berry:
        made["bush"] = bush(dark, light, berry)
    return {f"{kind}_{name}": mesh for kind, mesh in made.items()}


def _home(ground):
    daisy = tall_flower(bloom(11, "#FFFFFF", "#E4E6F0", "#FFC928", .19, fine=True))
    posy = join(daisy.copy().scale(size).turn(x=12).move((0, -.25, 0)).turn(z=i * 125)
                for i, size in enumerate((.78, .62, .5)))
    return {
        "clover": plants.clover(ground), "big_clover": plants.big_clover(), "tall_daisy": daisy,
        "daisy": floret(bloom(8, "#FFFFFF", "#E4E6F0", "#FFC928", .23), .25, ground),
        "buttercup": floret(bloom(5, "#FFDF3A", "#FFB420", "#F08A1E", .42), .19, ground),
        "pink": floret(bloom(5, "#FF8FC0", "#FFE0EE", "#FFDF5A", .42), .2, ground),
        "cosmos": tall_flower(bloom(7, "#FF8FC8", "#D8388E", "#FFD23A", .31, fine=True), 1.3),
        "tulip": plants.tulip("#FFC23A", "#F53C48"), "strawberry": things.strawberry(),
        "daisy_knoll": things.knoll("#B5B0B8", "#6DBB4C", posy)}


def _moss(ground):
    toadstool = mushroom("#D92630", "#FF5A44", 8, sides=14)
    return {
        "toadstool": toadstool.copy().scale(.8).turn(x=5),
        "toadstool_knoll": things.knoll("#8E9CAB", "#7CC45E", family(toadstool, (.72, .44, .3))),
        "bonnets": family(mushroom("#F09A34", "#FFDC8A", 0, 1.9, .8, 9), (.52, .38, .28)),
        "log": things.log(family(toadstool, (.7, .45))), "fern": plants.fern("#24804E", "#9BE26A"),
        "fernlet": fallen(plants.fern("#2F8F55", "#B0EC78", 3, 4).scale((.48, .48, .25)), ground),
        "button_brown": button("#A8602E", "#D89858", ground, spots=True), "twig": things.twig(ground),
        "button_gold": button("#F09A34", "#FFDC8A", ground),
        "cushion": plants.dome(.22, .09, 8).paint("#3A8F5E").fade("#A0DC6E", 0, .9),
        "violet": floret(bloom(5, "#B08CFF", "#F0E6FF", "#FFDF5A", .42), .19, ground)}


def _sand(ground):
    return {
        "shell": fallen(things.scallop(4, "#FFF8F0", "#FF808E").scale(.26).move((0, 0, -.025)), ground),
        "big_shell": things.scallop(8, "#FFF0E8", "#F57F90").scale((1, 1, 1.3)), "whelk": things.whelk(ground),
        "starfish": things.starfish(ground), "sea_glass": things.pebbles(("#5FE0D0", "#6FB8FF"), 1).scale(.8),
        "bottle_cap": things.bottle_cap(), "sandcastle": things.sandcastle(), "marble": things.marble(),
        "sand_rose": plants.weed("#3A9A88", "#A8E8B8", ground).scale(.62),
        "spade": things.spade(), "cactus": plants.cactus(),
        "succulent": rosette("#3A9A88", "#B8EEC0", 11, .27, .55, (0, .9, 1, 0)).scale(.85)}


def _pond(ground):
    return {
        "reeds": plants.reeds(), "lily_pad": plants.lily_pad(), "lotus": plants.lotus(),
        "iris": tall_flower(bloom(6, "#8A6CF5", "#F0E8FF", "#FFD23A", .34, -.1, fine=True), 1.4, .5),
        "forget_me_not": floret(bloom(5, "#5A9CFF", "#E0F0FF", "#FFDF5A", .42), .2, ground),
        "marigold": floret(bloom(6, "#FFE04A", "#FFB420", "#F08A1E", .34), .21, ground),
        "pennywort": plants.pennywort(ground), "paper_boat": things.paper_boat(),
        "reed_knoll": things.knoll("#7F98B5", "#6CC48A", plants.reeds().scale(.7))}


def _leaf(ground):
    oval = plants.leaf(.62, (0, .12, .16, .11, 0), (0, .03, .01), "#8FA030", "#D8D84A", .2).move((0, .3, 0))
    return {
        "maple_red": fallen(maple("#F0705A", "#C8304A").scale(.46), ground), "fallen_leaf": fallen(oval, ground),
        "maple_gold": fallen(maple("#FFE066", "#FFB82E").scale(.42), ground), "leaf_pile": plants.leaf_pile(),
        "acorn": things.acorn(6, False).scale(.14) + plants.blob(.17, ground), "big_acorn": things.acorn(),
        "pine_cone": things.pine_cone(), "apple": things.apple(), "pumpkin": things.pumpkin(),
        "bush_gold": bush("#D0801E", "#FFDC50", "#E0302E")}


def _dusk(ground):
    cyan = family(mushroom("#22B8E0", "#B0FFF5", 0, 1.5, .65, 10, .85))
    spotted = family(mushroom("#22B8E0", "#70F0F0", 6, 1.2, .6, 12, .85), (.66, .44, .32))
    spore = plants.disc([.035] * 5, .03).paint("#FFF0A0", glow=1)
    return {
        "glow_cyan": cyan, "glow_pink": family(mushroom("#E040B8", "#FFC8F0", 0, 1.7, .8, 9, .85), (.52, .38, .28)),
        "glow_knoll": things.knoll("#4F4A7A", "#3F8FA0", spotted), "stump": things.stump(cyan.copy().scale(.5)),
        "button_cyan": button("#22C8E8", "#D0FFF8", ground, glow=.9), "crystals": things.crystals(),
        "button_pink": button("#F050C0", "#FFD8F5", ground, glow=.9), "fern_dusk": plants.fern("#26407A", "#4FB0C0"),
        "moonflower": floret(bloom(5, "#D8CCFF", "#8A6CF5", "#FFF0A0", .36), .2, ground),
        "bark": things.bark(1.7), "bark_low": things.bark(.65),
        "spores": join(spore.copy().scale(1 - .2 * i).move((0, .16, .02)).turn(z=i * 140) for i in range(3))}


def _seen(mesh):
    """Drops the triangles that the camera never sees: those underground and those that face straight down."""
    return Mesh(mesh.corners[(mesh.position[..., 2].max(1) > 0) & (mesh.copy().facet().normal[:, 0, 2] > -.94)])


def catalogue():
    props = {}
    for (name, theme), own in zip(THEMES.items(), (_home, _moss, _sand, _pond, _leaf, _dusk)):
        props.update({**_themed(name, theme), **own(theme.ground)})
    return {name: _seen(mesh) for name, mesh in props.items()}


def extent(mesh):
    """A prop's radius and height."""
    return np.linalg.norm(mesh.position[..., :2], axis=-1).max(), mesh.position[..., 2].max()
