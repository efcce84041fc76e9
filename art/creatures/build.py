"""Builds every creature's model and portrait, or those named after `--`, and updates the table in README.md.

    blender -b --factory-startup --python-exit-code 1 -P art/creatures/build.py [-- ant_01 snail]
"""
import sys
from functools import partial
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
CONTENT = HERE.parents[1] / 'content'
sys.path[:0] = [str(HERE), str(HERE.parent)]

from ants import RANKS
from hunters import BOSSES, HUNTERS
from kit import gaits
from kit.export import Document
from kit.mesh import Mesh
from kit.paint import occlude
from kit.picture import save_png, sticker
from kit.rig import Pose
from kit.shapes import finer
from prey import PREY

KEYS_PER_SECOND = 40
WALK_KEYS = 20  # A foot lands and lifts on a key.


def boss(hunter):
    rig = hunter(boss=True)
    rig.size, rig.cycle = 1.9, rig.cycle * 1.6
    return rig


def cast():
    """Returns name: (role, the function that makes its rig) for every creature."""
    return {**{f'ant_{rank:02}': ('ant', make) for rank, make in enumerate(RANKS, 1)},
            **{make.__name__: ('prey', make) for make in PREY},
            **{make.__name__: ('hunter', make) for make in HUNTERS},
            **{f'boss_{make.__name__}': ('hunter', partial(boss, make)) for make in BOSSES}}


def clips(role, rig, mesh):
    """Returns name: (seconds, pose function) for a creature's clips."""
    own = {'ant': {'Attack1': (0.5, gaits.attack), 'Attack2': (0.5, gaits.swipe), 'Chew': (0.6, gaits.chew)},
           'hunter': {'Attack': (0.8, gaits.attack)}, 'prey': {}}
    return {'Idle': (2.0, gaits.idle), 'Walk': (rig.cycle, gaits.walk), **own[role],
            'Death': (0.8, partial(gaits.death, drop=gaits.resting_drop(rig, mesh)))}


def painted(rig):
    """Returns the rig's mesh with its undersides and creases darkened."""
    return occlude(rig.mesh().shade(0.3), reach=0.16, strength=0.6)


def export(path, rig, mesh, animations):
    document = Document(path.stem)
    skin, nodes = document.skin([(name, parent, pivot * rig.size) for name, parent, pivot in rig.bones])
    document.node('Mesh', mesh=document.mesh(mesh.copy().scale(rig.size), skinned=True), skin=skin)
    for name, position in rig.sockets.items():
        document.node(name, position)
    rest = Pose(rig).solve()
    times, keys = {}, {}
    for name, (seconds, pose_at) in animations.items():
        times[name] = np.linspace(0, seconds, 1 + (WALK_KEYS if name == 'Walk' else round(seconds * KEYS_PER_SECOND)))
        keys[name] = [pose_at(rig, time / seconds).solve() for time in times[name]]
    # Whatever moves in one clip has a track in all of them, so that no clip inherits another's pose.
    moving = [(bone, part) for bone in range(len(nodes)) for part in range(3)
              if any(np.abs(np.array([key[bone][part][:] for key in clip]) - rest[bone][part][:]).max() > 1e-4
                     for clip in keys.values())]
    for name, clip in keys.items():
        tracks = []
        for bone, part in moving:
            values = np.array([key[bone][part][:] for key in clip])
            tracks.append((nodes[bone], ('translation', 'rotation', 'scale')[part],
                           (values * rig.size, np.roll(values, -1, 1), values)[part]))
        document.clip(name, times[name], tracks)
    document.save(path)


def portrait(role, make):
    """Draws a finer copy of a creature, its head turned towards the viewer."""
    with finer(3):
        rig = make()
    pose = Pose(rig)
    pose.turn('head', x=-6, z=14)
    pose.turn('jaw', z=8)
    pose.turn('wing', x=30)
    pose.scale('head', 1.12 if role == 'ant' else 1)
    return sticker(pose.apply(painted(rig)), *rig.portrait_view)


def table_row(name, rig, mesh, animations):
    width, length, _ = np.ptp(mesh.position.reshape(-1, 3), axis=0) * rig.size
    core = Mesh(mesh.corners[np.isin(mesh.joints[:, 0, 0], rig.trunk() + [rig.index('head')])]).position.reshape(-1, 3)
    radius = np.ptp(core[:, :2], axis=0).mean() / 2 * rig.size
    figures = [f'{value:.2f}' for value in (length, width, mesh.position[..., 2].max() * rig.size, radius)]
    lengths = ', '.join(f'{clip} {seconds:.3g}' for clip, (seconds, _) in animations.items())
    cells = [name, *figures, str(len(mesh)), str(len(rig.bones)), f'{rig.walk_speed:.2f}', lengths]
    return f'| {" | ".join(cells)} |'


def update_readme(rows):
    """Replaces the given creatures' rows in the table that ends README.md."""
    readme = HERE / 'README.md'
    lines = readme.read_text().splitlines()
    start = max(i for i, line in enumerate(lines) if line.startswith('|---')) + 1
    rows = {**{line.split()[1]: line for line in lines[start:]}, **rows}
    readme.write_text('\n'.join(lines[:start] + [rows[name] for name in cast() if name in rows]) + '\n')


def main(names):
    rows = {}
    for name in names or cast():
        role, make = cast()[name]
        folder = 'ants' if role == 'ant' else 'enemies'
        rig = make()
        mesh = painted(rig)
        animations = clips(role, rig, mesh)
        export(CONTENT / 'models' / folder / f'{name}.glb', rig, mesh, animations)
        save_png(CONTENT / 'sprites' / folder / f'{name}.png', portrait(role, make))
        rows[name] = table_row(name, rig, mesh, animations)
        print(rows[name])
    update_readme(rows)


if __name__ == '__main__':
    main(sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else [])
