"""Colours, and occlusion painted into vertices."""
import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree


def rgb(colour):
    """Returns linear RGB for an sRGB '#RRGGBB'; numbers are taken to be linear already."""
    if not isinstance(colour, str):
        return np.asarray(colour, float)
    srgb = np.array([int(colour[i:i + 2], 16) for i in (1, 3, 5)]) / 255
    return np.where(srgb < 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4)


def mix(first, second, share):
    """Blends two colours; `share` is the second's, a number or an array."""
    share = np.asarray(share)[..., None]
    return rgb(first) * (1 - share) + rgb(second) * share


def darker(colour, amount=0.5):
    """Darkens a colour and deepens its hue, as a painter would, instead of greying it."""
    colour = rgb(colour)
    amount = np.asarray(amount)[..., None]
    peak = colour.max(-1, keepdims=True) + 1e-6
    return peak * (colour / peak) ** (1 + 0.6 * amount) * (1 - amount * np.array([0.72, 0.8, 0.68]))


def smoothstep(low, high, value):
    """Eases from 0 at `low` to 1 at `high`."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def tree(mesh):
    """Returns a ray-casting tree over a mesh."""
    return BVHTree.FromPolygons(mesh.position.reshape(-1, 3).tolist(), np.arange(3 * len(mesh)).reshape(-1, 3).tolist())


def occlude(mesh, reach=0.25, strength=0.6, rays=32, occluder=None):
    """Darkens the creases: vertices that see `occluder` (by default the mesh itself) within `reach`."""
    caster = tree(mesh if occluder is None else occluder)
    height = 1 - (np.arange(rays) + 0.5) * 2 / rays
    turn = np.arange(rays) * 2.399963
    sphere = np.c_[np.sqrt(1 - height ** 2) * np.cos(turn), np.sqrt(1 - height ** 2) * np.sin(turn), height]
    corners = np.concatenate([mesh.position, mesh.normal], -1).reshape(-1, 6).round(4)
    vertices, index = np.unique(corners, axis=0, return_inverse=True)
    cover = np.zeros(len(vertices))
    for i, vertex in enumerate(vertices):
        start = Vector(vertex[:3] + vertex[3:] * reach * 0.04)
        for ray in sphere + vertex[3:] * 1.15:
            distance = caster.ray_cast(start, Vector(ray), reach)[3]
            if distance is not None:
                cover[i] += (1 - (distance / reach) ** 2) / rays
    mesh.colour[:] = darker(mesh.colour, cover[index].reshape(-1, 3) * strength * (1 - mesh.glow))
    return mesh
