"""A creature's mesh on a skeleton, and the poses it can take.

Turns are in degrees: +x dips the nose and lifts the tail, +y lowers the left (+X) side, +z swings the nose to the left.
A pair of bones is 'name.L' and 'name.R'; a pose that says just 'name' moves both, mirrored.
"""
from collections import namedtuple

import numpy as np
from mathutils import Euler, Matrix, Quaternion, Vector

from .mesh import join

Leg = namedtuple('Leg', 'upper lower parent hip knee foot phase')
SIDES = (('.L', 1), ('.R', -1))
HIDDEN = 0.02  # The scale of a part that is not shown; it is tucked inside the head.


class Rig:
    """Bones, the parts bound to them, and the creature's own way of moving."""

    def __init__(self, centre, stride=0.3, cycle=0.4, duty=0.5):
        self.bones = [('body', None, np.array(centre, float))]
        self.parts, self.legs = [], []
        self.stride = stride  # How far a planted foot travels.
        self.cycle = cycle  # Seconds for one walk cycle.
        self.duty = duty  # The share of the cycle that a foot is planted.
        self.size = 1  # The finished model's scale.
        self.hovers = False
        self.fall = 165  # How far it rolls over when it dies.
        self.limp, self.wind_up, self.strike = {}, {}, {}  # Its own touches to key poses; see Pose.blend.
        self.sockets = {}  # Empty nodes under the model's root, by name.
        self.portrait_view = (-42, 24)  # Yaw and pitch.

    @property
    def walk_speed(self):
        """The ground speed at which planted feet stand still."""
        return self.stride * self.size / (self.duty * self.cycle)

    def index(self, name):
        return [bone[0] for bone in self.bones].index(name)

    def trunk(self):
        """Returns the indices of the bones that carry the body's bulk."""
        return [i for i, bone in enumerate(self.bones) if bone[0].startswith(('body', 'abdomen', 'segment', 'case'))]

    def bone(self, name, pivot, parent='body'):
        self.bones.append((name, self.index(parent), np.array(pivot, float)))
        return name

    def add(self, bone, *meshes):
        """Binds meshes rigidly to a bone."""
        mesh = join(meshes)
        mesh.joints[:] = self.index(bone)
        self.parts.append(mesh)

    def add_pair(self, name, pivot, parent, *meshes):
        """Makes a pair of bones and binds the meshes, made for the left side, and their mirror images to them."""
        names = [bone[0] for bone in self.bones]
        for suffix, side in SIDES:
            self.bone(name + suffix, np.multiply(pivot, (side, 1, 1)), parent if parent in names else parent + suffix)
            self.add(name + suffix, join(meshes).scale((side, 1, 1)))

    def add_bendy(self, mesh, bones, stops, measure=None):
        """Binds a mesh to a row of bones, each in full where `measure` (by default `along`) is at its stop."""
        place = np.interp(mesh.along if measure is None else measure, stops, range(len(bones)))
        first = np.minimum(place.astype(int), len(bones) - 2)
        indices = np.array([self.index(bone) for bone in bones])
        mesh.joints[:] = np.stack([indices[first], indices[first + 1]], -1)
        mesh.blend[:] = place - first
        self.parts.append(mesh)

    def add_legs(self, mesh, hip, knee, foot, phase, knee_at, parent='body', jointed=True):
        """Adds a left leg and its mirror image, half a cycle apart. An unjointed leg has one bone and stretches."""
        number = len(self.legs) // 2 + 1
        for suffix, side in SIDES:
            points = [Vector(np.multiply(point, (side, 1, 1))) for point in (hip, knee, foot)]
            if jointed:
                upper = self.bone(f'thigh{number}{suffix}', points[0], parent)
                lower = self.bone(f'shin{number}{suffix}', points[1], upper)
                stops = (knee_at - 0.12, knee_at + 0.12)
            else:
                upper, lower, stops = None, self.bone(f'foot{number}{suffix}', points[2], parent), (0, 0.65)
            self.add_bendy(mesh.copy().scale((side, 1, 1)), (upper or parent, lower), stops)
            self.legs.append(Leg(upper, lower, parent, *points, (phase + (side < 0) / 2) % 1))

    def mesh(self):
        return join(self.parts)


def _frame(direction, normal):
    direction = direction.normalized()
    return Matrix((direction, normal, direction.cross(normal))).transposed().to_quaternion()


class Pose:
    """Each bone's change from rest. Feet stay planted unless they step or curl."""

    def __init__(self, rig):
        self.rig = rig
        self.turns, self.moves = np.zeros((2, len(rig.bones), 3))
        self.scales = np.ones((len(rig.bones), 3))
        self.steps = np.zeros((len(rig.legs), 3))  # Each foot's offset from its resting place.
        self.curls = np.zeros(len(rig.legs))  # 0 on the ground, 1 drawn in under the body.

    def _matches(self, name):
        for index, (bone, _, _) in enumerate(self.rig.bones):
            if name in (bone, bone.split('.')[0]):
                yield index, -1 if bone.endswith('.R') else 1

    def turn(self, name, x=0, y=0, z=0):
        """Turns a bone, if the creature has it."""
        for index, side in self._matches(name):
            self.turns[index] += (x, y * side, z * side)

    def move(self, name, x=0, y=0, z=0):
        for index, side in self._matches(name):
            self.moves[index] += (x * side, y, z)

    def scale(self, name, factor):
        for index, _ in self._matches(name):
            self.scales[index] *= factor

    def blend(self, key, share):
        """Adds a share of a key pose, a table of bone: (three turns) or (three turns, three moves)."""
        for name, values in key.items():
            self.turn(name, *np.multiply(values[:3], share))
            self.move(name, *np.multiply(values[3:], share))

    def _matrices(self, local):
        """Returns for each bone the matrix that takes its resting vertices to the pose."""
        placed = []
        for (_, parent, _), parts in zip(self.rig.bones, local):
            placed.append((Matrix() if parent is None else placed[parent]) @ Matrix.LocRotScale(*parts))
        return [matrix @ Matrix.Translation(-pivot) for matrix, (_, _, pivot) in zip(placed, self.rig.bones)]

    def solve(self):
        """Returns each bone's [translation, rotation, scale] relative to its parent, with the legs placed."""
        bones = self.rig.bones
        local = [[Vector(pivot - (0 if parent is None else bones[parent][2]) + move),
                  Quaternion(Euler(np.radians(turn)).to_quaternion()), Vector(scale)]
                 for (_, parent, pivot), move, turn, scale in zip(bones, self.moves, self.turns, self.scales)]
        matrices = self._matrices(local)
        for leg, step, curl in zip(self.rig.legs, self.steps, self.curls):
            planted = matrices[self.rig.index(leg.parent)].inverted() @ (leg.foot + Vector(step))
            span = leg.foot - leg.hip
            curled = leg.hip + Vector((span.x * 0.5, span.y * 0.6, -span.length * 0.68)) + Vector(step)
            self._reach(leg, planted.lerp(curled, curl), local)
        return local

    def _reach(self, leg, target, local):
        """Bends a leg so that its foot is at `target`, in its parent's resting space; the thigh may stretch."""
        lower = local[self.rig.index(leg.lower)]
        swing = (leg.foot - leg.hip).rotation_difference(target - leg.hip)
        if leg.upper is None:
            lower[0] += target - leg.foot
            lower[1] = Quaternion().slerp(swing, 0.6)
            return
        thigh, shin, reach = leg.knee - leg.hip, leg.foot - leg.knee, target - leg.hip
        length = max(thigh.length, reach.length * 1.03 - shin.length)
        ahead = np.clip((length ** 2 - shin.length_squared + reach.length_squared) / (2 * reach.length), -length,
                        length)
        normal = thigh.cross(shin).normalized()
        bent = swing @ normal
        direction = reach.normalized()
        knee = direction * ahead + direction.cross(bent) * (length ** 2 - ahead ** 2) ** 0.5
        upper = _frame(knee, bent) @ _frame(thigh, normal).inverted()
        local[self.rig.index(leg.upper)][1] = upper
        lower[0] = thigh.normalized() * length
        lower[1] = upper.inverted() @ _frame(reach - knee, bent) @ _frame(shin, normal).inverted()

    def apply(self, mesh):
        """Returns a copy of the rig's mesh in this pose."""
        matrices = np.array(self._matrices(self.solve()))[mesh.joints.astype(int)]
        share = mesh.blend[..., None, None]
        matrices = matrices[:, :, 0] * (1 - share) + matrices[:, :, 1] * share
        posed = mesh.copy()
        posed.position[:] = (matrices[..., :3, :3] @ mesh.position[..., None])[..., 0] + matrices[..., :3, 3]
        posed.normal[:] = (matrices[..., :3, :3] @ mesh.normal[..., None])[..., 0]
        return posed
