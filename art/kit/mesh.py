"""A painted triangle mesh. Its methods change it in place and return it, so calls chain."""
import numpy as np
from mathutils import Euler, Vector

from .paint import darker, mix, rgb, smoothstep


def unit(vectors):
    """Normalises along the last axis."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def _columns(where):
    return property(lambda self: self.corners[..., where])


class Mesh:
    """Triangles with three corners each of their own; equal corners are welded on export."""

    WIDTH = 15
    position = _columns(slice(0, 3))
    normal = _columns(slice(3, 6))
    colour = _columns(slice(6, 9))
    gloss = _columns(9)
    glow = _columns(10)
    along = _columns(11)  # 0 at a shape's first ring, 1 at its last.
    joints = _columns(slice(12, 14))
    blend = _columns(14)  # The second joint's weight.

    def __init__(self, corners=None):
        self.corners = np.zeros((0, 3, self.WIDTH)) if corners is None else corners

    @classmethod
    def from_faces(cls, vertices, faces, smooth=True, along=None):
        """Builds a white mesh from convex faces, anticlockwise seen from outside."""
        vertices = np.asarray(vertices, float)
        triangles = np.array([(face[0], face[i], face[i + 1]) for face in faces for i in range(1, len(face) - 1)])
        points = vertices[triangles]
        areas = np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])
        triangles = triangles[np.linalg.norm(areas, axis=1) > 1e-10]
        mesh = cls(np.zeros((len(triangles), 3, cls.WIDTH)))
        mesh.position[:] = vertices[triangles]
        mesh.colour[:] = 1
        if along is not None:
            mesh.along[:] = np.asarray(along)[triangles]
        return mesh.smooth() if smooth else mesh.facet()

    def __len__(self):
        return len(self.corners)

    def __add__(self, other):
        return join([self, other])

    def copy(self):
        return Mesh(self.corners.copy())

    def facet(self):
        """Gives each triangle its own flat normal."""
        p = self.position
        self.normal[:] = unit(np.cross(p[:, 1] - p[:, 0], p[:, 2] - p[:, 0]))[:, None]
        return self

    def smooth(self):
        """Averages the normals of corners that share a place, weighted by their angles."""
        p = self.facet().position
        angles = np.arccos(np.clip((unit(np.roll(p, 1, 1) - p) * unit(np.roll(p, -1, 1) - p)).sum(-1), -1, 1))
        places, index = np.unique(p.reshape(-1, 3).round(6) + 0.0, axis=0, return_inverse=True)
        sums = np.zeros_like(places)
        np.add.at(sums, index, (self.normal * angles[..., None]).reshape(-1, 3))
        self.normal[:] = unit(sums)[index].reshape(-1, 3, 3)
        return self

    def transform(self, matrix):
        """Applies a 3 x 3 matrix; one that mirrors keeps the faces outward."""
        matrix = np.array(matrix, float)
        self.position[:] = self.position @ matrix.T
        self.normal[:] = unit(self.normal @ np.linalg.inv(matrix))
        if np.linalg.det(matrix) < 0:
            self.corners = self.corners[:, ::-1].copy()
        return self

    def move(self, offset):
        self.position[:] += np.asarray(offset)
        return self

    def scale(self, factor):
        """Scales about the origin by one factor or three."""
        return self.transform(np.diag(np.ones(3) * factor))

    def turn(self, x=0, y=0, z=0):
        """Rotates about the origin, in degrees."""
        return self.transform(Euler(np.radians([x, y, z])).to_matrix())

    def aim(self, direction):
        """Turns the front (-Y) towards a direction, keeping the top up."""
        return self.transform(Vector(direction).to_track_quat('-Y', 'Z').to_matrix())

    def warp(self, function):
        """Moves every point by `function(x, y, z)`, which gets and returns three arrays."""
        self.position[:] = np.stack(function(*np.moveaxis(self.position, -1, 0)), -1)
        return self.smooth()

    def mirrored(self):
        """Returns a copy on the other side of x = 0."""
        return self.copy().scale((-1, 1, 1))

    def pair(self):
        """Returns the mesh together with its mirror image."""
        return self + self.mirrored()

    def two_sided(self):
        """Returns the mesh together with its back faces."""
        back = Mesh(self.corners[:, ::-1].copy())
        back.normal[:] *= -1
        return self + back

    def paint(self, colour, gloss=None, glow=None):
        """Sets one colour all over, and the finish if given."""
        self.colour[:] = rgb(colour)
        if gloss is not None:
            self.gloss[:] = gloss
        if glow is not None:
            self.glow[:] = glow
        return self

    def tint(self, colour, share):
        """Airbrushes a colour on; `share` is an array with a value for each corner."""
        self.colour[:] = mix(self.colour, colour, np.clip(share, 0, 1))
        return self

    def fade(self, colour, start=0.4, end=1.0):
        """Airbrushes a colour on along the shape, from none at `start` to full at `end`."""
        return self.tint(colour, smoothstep(start, end, self.along))

    def shade(self, amount=0.45):
        """Darkens what faces down."""
        self.colour[:] = darker(self.colour, smoothstep(0.5, -0.9, self.normal[..., 2]) * amount * (1 - self.glow))
        return self

    def split(self, field):
        """Returns the two meshes where `field(mesh)`, a value for each corner, is below and above zero."""
        below, above = [], []
        for corners, values in zip(self.corners, field(self)):
            if values.min() > -1e-6 or values.max() < 1e-6:
                (below if values.sum() < 0 else above).append(corners)
                continue
            for side, signed in ((below, -values), (above, values)):
                outline = []
                for i, j in ((0, 1), (1, 2), (2, 0)):
                    if signed[i] > -1e-6:
                        outline.append(corners[i])
                    if signed[i] * signed[j] < 0 and min(abs(signed[i]), abs(signed[j])) >= 1e-6:
                        outline.append(corners[i] + (corners[j] - corners[i]) * signed[i] / (signed[i] - signed[j]))
                side += [(outline[0], outline[i], outline[i + 1]) for i in range(1, len(outline) - 1)]
        return [Mesh(np.array(side).reshape(-1, 3, self.WIDTH)) for side in (below, above)]

    def mark(self, field, colour, glow=None):
        """Paints a crisp-edged marking where `field(mesh)` is below zero, cutting triangles along its edge."""
        inside, outside = self.split(field)
        self.corners = (inside.paint(colour, glow=glow) + outside).corners
        return self

    def band(self, start, end, colour, glow=None):
        """Paints a crisp stripe around the shape. It adds no triangles if it starts and ends on rings."""
        before, rest = self.split(lambda mesh: mesh.along - start)
        self.corners = (before + rest.mark(lambda mesh: mesh.along - end, colour, glow)).corners
        return self


def join(meshes):
    """Returns one mesh of many."""
    return Mesh(np.concatenate([Mesh().corners] + [mesh.corners for mesh in meshes]))
