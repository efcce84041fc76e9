"""Makes the garden and the items: blender -b --factory-startup --python-exit-code 1 -P build.py [-- names]

A name is `garden` or one of the landmarks and items; with none, everything is made.
"""
import json
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path[:0] = [str(HERE), str(HERE.parent)]
sys.dont_write_bytecode = True

import ground
import items
import landmarks
import layout
import props
from dressing import Dresser
from kit.export import Document, save_static

CONTENT = HERE.parents[1] / "content"
MODELS = CONTENT / "models"
SINGLES = {"world": (landmarks.nest, landmarks.outpost, landmarks.gate, landmarks.gate_sign, landmarks.boss_ring),
           "items": (items.meat, items.dna, items.xp, items.tutorial_arrow, items.indicator_arrow)}
TABLES = "<!-- build.py writes everything below this line. -->\n"


def write_template(name, root, children):
    path = CONTENT / "world" / f"{name}.json"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(f'{{"name": "{root}", "children": [\n' + ",\n".join(children) + "\n]}\n")


def scatter(prop, placements):
    rows = ",\n".join("    " + json.dumps([float(round(value, 2)) + 0 for value in (p.x, p.y, p.z)]
                                          + [int(p.yaw), round(float(p.scale), 2)]) for p in placements)
    return (f'  {{"name": "{prop.title().replace("_", "")}", "components": {{"ScatterRenderer": '
            f'{{"model": "models/world/{prop}", "placements": [\n{rows}\n  ]}}}}}}')


def write_tables():
    def point(at):
        return f"({round(at[0], 2):g}, {round(at[1], 2):g})"

    lines = [f"The leader starts at {point(layout.LEADER_START)}.", "",
             "| area | centre | nest | boss lair | entered from | gate | gate yaw | gate width | sign |",
             "|---" * 9 + "|"]
    for index, area in enumerate(layout.AREAS):
        gate = area.gate
        way = [f"Area{gate.parent}", point(gate.at), gate.yaw, layout.GATE_WIDTH, point(gate.sign)] if gate else "-" * 5
        cells = [f"Area{index}, {area.name}", point(area.centre), point(area.nest), point(area.lair), *way]
        lines.append("| " + " | ".join(map(str, cells)) + " |")
    lines += ["", "| area | spawn spots, each with its free radius |", "|---|---|"]
    for index in range(len(layout.AREAS)):
        spots = ", ".join(f"{point(spot)} {int(spot[2] * 10) / 10}" for spot in layout.spawn_spots(index))
        lines.append(f"| Area{index} | {spots} |")
    readme = HERE / "README.md"
    readme.write_text(readme.read_text().split(TABLES)[0] + TABLES + "\n" + "\n".join(lines) + "\n")


def garden():
    meshes = props.catalogue()
    placements = Dresser(meshes).dress()
    for prop in {placed.prop for placed in placements}:
        save_static(MODELS / "world" / f"{prop}.glb", meshes[prop])
    document = Document("ground")
    for name, tile in ground.tiles(meshes, placements):
        document.node(name, mesh=document.mesh(tile))
    document.save(MODELS / "world/ground.glb")
    save_static(MODELS / "world/walls.glb", ground.walls())

    parts = [{"name": "Ground", "components": {"MeshRenderer": {"model": "models/world/ground"}}}]
    for index in range(len(layout.AREAS)):
        save_static(MODELS / f"world/walk_area{index}.glb", ground.walkable(index))
        own = [placed for placed in placements if placed.area == index]
        write_template(f"Area{index}", f"Area{index}Scenery",
                       [scatter(prop, [p for p in own if p.prop == prop]) for prop in sorted({p.prop for p in own})])
        parts.append({"extends": f"world/Area{index}"})
    write_template("Garden", "Garden", ["  " + json.dumps(part) for part in parts])
    write_tables()


def main(names):
    unknown = set(names) - {"garden"} - {make.__name__ for makers in SINGLES.values() for make in makers}
    if unknown:
        raise ValueError(f"nothing is called {', '.join(sorted(unknown))}")
    for folder, makers in SINGLES.items():
        for make in makers:
            if not names or make.__name__ in names:
                save_static(MODELS / folder / f"{make.__name__}.glb", make())
    if not names or "garden" in names:
        garden()


main(sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else [])
