"""Draws a mesh as a toon-shaded sticker, for portraits."""
import struct
import zlib
from itertools import product
from pathlib import Path

import numpy as np

from .mesh import unit
from .paint import rgb, smoothstep

INK = '#4A2C1A'


def view_of(mesh, yaw, pitch):
    """Returns a copy seen from the front, turned and looked down on by degrees: x right, z up, y away."""
    return mesh.copy().turn(z=yaw).turn(x=pitch)


def rasterise(view, size, centre, span):
    """Returns the depth and the interpolated corner values of each pixel of a square orthographic picture."""
    depth = np.full((size, size), np.inf)
    pixels = np.zeros((size, size, 11))
    screen = ((view.position[..., [0, 2]] - centre) / span * (1, -1) + 0.5) * size - 0.5
    for corners, (a, b, c) in zip(view.corners[..., :11], screen):
        area = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        if area > -1e-9:
            continue
        left, top = np.maximum(np.ceil(np.minimum(np.minimum(a, b), c)), 0).astype(int)
        right, bottom = np.minimum(np.floor(np.maximum(np.maximum(a, b), c)) + 1, size).astype(int)
        if left >= right or top >= bottom:
            continue
        x, y = np.arange(left, right) - a[0], np.arange(top, bottom)[:, None] - a[1]
        u = (x * (c[1] - a[1]) - y * (c[0] - a[0])) / area
        v = (y * (b[0] - a[0]) - x * (b[1] - a[1])) / area
        values = np.stack([1 - u - v, u, v], -1) @ corners
        window = np.s_[top:bottom, left:right]
        nearer = (u >= -1e-7) & (v >= -1e-7) & (u + v <= 1 + 1e-7) & (values[..., 1] < depth[window])
        depth[window][nearer] = values[..., 1][nearer]
        pixels[window][nearer] = values[nearer]
    return depth, pixels


def light(pixels):
    """Lights rasterised pixels with a warm sun, cool ambient, a rim and a crisp highlight. Returns linear RGB."""
    normal, colour, gloss, glow = unit(pixels[..., 3:6]), pixels[..., 6:9], pixels[..., 9:10], pixels[..., 10:11]
    sun = unit((-0.4, -0.6, 0.7))
    facing = (normal @ sun)[..., None]
    ramp = 0.7 * smoothstep(0.0, 0.4, facing) + 0.3 * facing.clip(0, 1)
    lit = colour * (np.array([0.56, 0.54, 0.68]) + ramp * np.array([0.58, 0.56, 0.36]))
    lit += smoothstep(0.55, 1, 1 + normal[..., 1:2]) * (colour + 0.25) * 0.25
    lit += smoothstep(0.972, 0.985, normal @ unit(sun + (0, -1, 0)))[..., None] * gloss * 0.6
    return (lit * (1 - glow) + colour * glow).clip(0, 1)


def _least_around(values, radius):
    least = values.copy()
    for shift in product(range(-int(radius), int(radius) + 1), repeat=2):
        if np.hypot(*shift) <= radius:
            np.minimum(least, np.roll(values, shift, (0, 1)), out=least)
    return least


def sticker(mesh, yaw, pitch, size=256, outline=6, samples=3):
    """Returns an sRGB picture with alpha of a mesh that fills the frame, inked and outlined in dark brown."""
    view = view_of(mesh, yaw, pitch)
    flat = view.position[..., [0, 2]].reshape(-1, 2)
    span = np.ptp(flat, axis=0).max() * size / (size - 2 * outline - 4)
    depth, pixels = rasterise(view, size * samples, (flat.min(0) + flat.max(0)) / 2, span)
    solid = np.isfinite(depth)
    depth[~solid] = 100
    colour = light(pixels)
    behind = smoothstep(0.03 * span, 0.06 * span, depth - _least_around(depth, 1.4 * samples))[..., None]
    colour = colour * (1 - 0.8 * behind) + rgb(INK) * 0.5 * behind
    colour[~solid] = rgb(INK)
    srgb = np.where(colour < 0.0031308, colour * 12.92, 1.055 * colour ** (1 / 2.4) - 0.055)
    picture = np.dstack([srgb, ~_least_around(~solid, outline * samples)])
    return picture.reshape(size, samples, size, samples, 4).mean((1, 3))


def save_png(path, picture):
    """Writes an array of (height, width, 4) values from 0 to 1."""
    def chunk(body):
        return struct.pack('>I', len(body) - 4) + body + struct.pack('>I', zlib.crc32(body))

    rows = b''.join(b'\0' + row.tobytes() for row in (picture.clip(0, 1) * 255).round().astype('uint8'))
    header = struct.pack('>IIBBBBB', picture.shape[1], picture.shape[0], 8, 6, 0, 0, 0)
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR' + header) + chunk(b'IDAT' + zlib.compress(rows, 9))
                           + chunk(b'IEND'))
