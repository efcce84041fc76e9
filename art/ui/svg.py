"""A small drawing kit for the screen art: outlined, softly shaded shapes in the SVG subset that the game reads.

Shapes carry no paint. Painting functions turn them into markup, and `picture` wraps markup in a document.
"""
import math
import re
import zlib
from collections import namedtuple

INK, CREAM, WHITE = "#4A2C1A", "#FFF4DC", "#FFFFFF"
GREEN, BLUE, RED, GREY, GOLD = "#5CC83C", "#3AA0F0", "#F0503C", "#A8A29A", "#FFC22E"
VIOLET, PINK, ORANGE, WOOD, ANT = "#A45CF0", "#F4647C", "#FF9430", "#C88A4E", "#EE6A34"

Shape = namedtuple("Shape", "element top bottom")


def mix(a, b, share):
    """The colour that lies `share` of the way from a to b."""
    pairs = zip(bytes.fromhex(a[1:]), bytes.fromhex(b[1:]))
    return "#" + "".join(f"{round(x + (y - x) * share):02X}" for x, y in pairs)


def light(colour, share=0.4):
    return mix(colour, "#FFFFE8", share)


def dark(colour, share=0.25):
    return mix(colour, "#3C1C34", share)


def path(data):
    """A path of absolute M, L, Q, C and Z commands only, so that every second number is a height."""
    heights = [float(number) for number in re.findall(r"-?[\d.]+", data)][1::2]
    return Shape(f'path d="{data}"', min(heights), max(heights))


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return Shape(f'ellipse cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}"', y - ry, y + ry)


def box(x, y, width, height, radius=0):
    radius = min(radius, width / 2, height / 2)
    return Shape(f'rect x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}" rx="{radius:g}"', y, y + height)


def polar(x, y, radius, degrees):
    """The point at a bearing, clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def polygon(points, rounding=0):
    """A polygon whose corners are rounded off over `rounding` units of each side."""
    def towards(corner, other):
        share = min(0.5, rounding / math.dist(corner, other))
        return " ".join(f"{a + (b - a) * share:.1f}" for a, b in zip(corner, other))

    if not rounding:
        return path("M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z")
    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return path("M" + "L".join(f"{towards(p, a)}Q{p[0]:.1f} {p[1]:.1f} {towards(p, b)}" for a, p, b in corners) + "Z")


def star(x, y, outer, inner, tips=5, rounding=0):
    return polygon([polar(x, y, inner if i % 2 else outer, i * 180 / tips) for i in range(tips * 2)], rounding)


def _gradient(kind, place, stops):
    body = place + ' gradientUnits="userSpaceOnUse">' + "".join(
        f'<stop offset="{at:g}" stop-color="{colour}"' + "".join(f' stop-opacity="{a:g}"' for a in alpha) + "/>"
        for at, colour, *alpha in stops)
    return f"[<{kind}Gradient id=\"g{zlib.crc32(body.encode()):x}\" {body}</{kind}Gradient>]"


def linear(top, bottom, *stops):
    """A vertical gradient; a stop is (offset, colour) or (offset, colour, opacity)."""
    return _gradient("linear", f'x1="0" y1="{top:g}" x2="0" y2="{bottom:g}"', stops)


def radial(x, y, radius, *stops):
    return _gradient("radial", f'cx="{x:g}" cy="{y:g}" r="{radius:g}"', stops)


def _opacity(value):
    return f' opacity="{value:g}"' if value < 1 else ""


def fill(shape, paint, opacity=1):
    return f'<{shape.element} fill="{paint}"{_opacity(opacity)}/>\n'


def line(shape, paint=INK, width=5, opacity=1):
    shape = path(shape) if isinstance(shape, str) else shape
    return f'<{shape.element} fill="none" stroke="{paint}" stroke-width="{width:g}"{_opacity(opacity)}/>\n'


def fade(shape, *colours):
    """Fills a shape with colours evenly spaced from its top to its bottom."""
    stops = ((i / (len(colours) - 1), colour) for i, colour in enumerate(colours))
    return fill(shape, linear(shape.top, shape.bottom, *stops))


def shade(shape, colour):
    return fade(shape, light(colour), colour, dark(colour, 0.2))


def solid(colour, *shapes, edge=5, ink=INK):
    """Shapes lit from above as one body, with one outline around them all."""
    top, bottom = min(shape.top for shape in shapes), max(shape.bottom for shape in shapes)
    paint = linear(top, bottom, (0, light(colour)), (0.5, colour), (1, dark(colour, 0.2)))
    return "".join([line(shape, ink, edge * 2) for shape in shapes] + [fill(shape, paint) for shape in shapes])


def tube(data, colour, width, edge=5):
    return line(data, INK, width + edge * 2) + line(data, colour, width)


def place(markup, x=0, y=0, scale=1, turn=0, flip=False):
    """Scales and turns markup about its origin, then moves that origin to (x, y)."""
    size = f"{-scale if flip else scale:.3g} {scale:.3g}"
    return f'<g transform="translate({x:.1f} {y:.1f}) rotate({turn:.1f}) scale({size})">\n{markup}</g>\n'


def inset(markup, x=64, y=64, scale=1, turn=0, flip=False):
    """Like `place` for a drawing of 128 by 128, about its centre."""
    return place(place(markup, -64, -64), x, y, scale, turn, flip)


def shine(x, y, rx, ry, turn=-35, opacity=0.7):
    return place(fill(oval(0, 0, rx, ry), WHITE, opacity), x, y, turn=turn)


def halo(x, y, radius, colour=WHITE, opacity=1):
    """A soft round glow."""
    stops = ((i / 6, colour, round(opacity * (1 - (i / 6) ** 2) ** 3, 3)) for i in range(7))
    return fill(oval(x, y, radius), radial(x, y, radius, *stops))


def picture(width, height, *parts, border=None):
    """A whole document. `border` is (left, bottom, right, top) for a picture that is stretched in nine slices."""
    gradients = {}

    def hoist(match):
        gradients[match[2]] = match[1] + "\n"
        return f"url(#{match[2]})"

    body = re.sub(r'\[(<\w+ id="(\w+)".*?)\]', hoist, "".join(parts))
    slices = f' data-border="{" ".join(map(str, border))}"' if border else ""
    defs = f'<defs>\n{"".join(gradients.values())}</defs>\n' if gradients else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"{slices}>\n{defs}'
            f'<g stroke-linecap="round" stroke-linejoin="round">\n{body}</g>\n</svg>\n')
