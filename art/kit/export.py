"""Writes meshes, with or without a skeleton and clips, as binary glTF 2.0."""
import json
import struct
from pathlib import Path

import numpy as np

from .mesh import unit

_COMPONENTS = {'uint8': 5121, 'uint16': 5123, 'uint32': 5125, 'float32': 5126}
_TYPES = {1: 'SCALAR', 3: 'VEC3', 4: 'VEC4', 16: 'MAT4'}
_VERTICES, _INDICES = 34962, 34963


def y_up(vectors):
    """Converts Blender's axes to glTF's."""
    return np.asarray(vectors, float)[..., [0, 2, 1]] * (1, 1, -1)


class Document:
    """A glTF file in the making. Node 0 is the model's root."""

    def __init__(self, name):
        self.data = bytearray()
        self.json = {'asset': {'version': '2.0', 'generator': 'Mandible art kit'}, 'scene': 0,
                     'scenes': [{'nodes': [0]}], 'nodes': [{'name': name}]}

    def _append(self, kind, item):
        self.json.setdefault(kind, []).append(item)
        return len(self.json[kind]) - 1

    def _accessor(self, values, dtype='float32', target=None, bounds=False, **extra):
        values = np.ascontiguousarray(values, dtype).reshape(len(values), -1)
        view = {'buffer': 0, 'byteOffset': len(self.data), 'byteLength': values.nbytes}
        if target:
            view['target'] = target
        self.data += values.tobytes() + bytes(-values.nbytes % 4)
        if bounds:
            extra.update(min=values.min(0).tolist(), max=values.max(0).tolist())
        return self._append('accessors', {'bufferView': self._append('bufferViews', view), 'count': len(values),
                                          'componentType': _COMPONENTS[dtype], 'type': _TYPES[values.shape[1]],
                                          **extra})

    def node(self, name, position=(0, 0, 0), parent=0, **extra):
        """Adds a node at a position relative to its parent, and returns its index."""
        index = self._append('nodes', {'name': name, 'translation': y_up(position).round(5).tolist(), **extra})
        self.json['nodes'][parent].setdefault('children', []).append(index)
        return index

    def _primitive(self, mesh, chosen, skinned):
        rows = np.concatenate([mesh.position, mesh.normal, mesh.colour, mesh.joints, mesh.blend[..., None]], -1)
        rows, indices = np.unique(rows[chosen].reshape(-1, 12).round(4) + 0.0, axis=0, return_inverse=True)
        colours = np.c_[rows[:, 6:9].clip(0, 1), np.ones(len(rows))] * 65535
        attributes = {'POSITION': self._accessor(y_up(rows[:, :3]), target=_VERTICES, bounds=True),
                      'NORMAL': self._accessor(y_up(unit(rows[:, 3:6])), target=_VERTICES),
                      'COLOR_0': self._accessor(colours.round(), 'uint16', _VERTICES, normalized=True)}
        if skinned:
            unused = np.zeros((len(rows), 2))
            weights = np.c_[1 - rows[:, 11], rows[:, 11], unused]
            attributes['JOINTS_0'] = self._accessor(np.c_[rows[:, 9:11], unused] * (weights > 0), 'uint8', _VERTICES)
            attributes['WEIGHTS_0'] = self._accessor(weights, target=_VERTICES)
        return {'attributes': attributes,
                'indices': self._accessor(indices, 'uint16' if len(rows) < 65535 else 'uint32', _INDICES)}

    def mesh(self, mesh, skinned=False):
        """Adds a mesh, one primitive for each finish, and returns its index for `node(name, mesh=index)`."""
        finishes = np.c_[mesh.gloss[:, 0], mesh.glow[:, 0]].round(2)
        primitives = []
        for gloss, glow in np.unique(finishes, axis=0):
            material = {'pbrMetallicRoughness': {'metallicFactor': 0, 'roughnessFactor': round(1 - gloss, 2)},
                        'emissiveFactor': [glow] * 3}
            primitives.append({**self._primitive(mesh, (finishes == (gloss, glow)).all(1), skinned),
                               'material': self._append('materials', material)})
        return self._append('meshes', {'primitives': primitives})

    def skin(self, bones):
        """Adds unrotated bones, each (name, parent's index or None, pivot). Returns the skin and the bones' nodes."""
        nodes = []
        for name, parent, pivot in bones:
            nodes.append(self.node(name, pivot) if parent is None
                         else self.node(name, np.subtract(pivot, bones[parent][2]), nodes[parent]))
        inverses = np.tile(np.eye(4), (len(bones), 1, 1))
        inverses[:, 3, :3] = -y_up([pivot for _, _, pivot in bones])
        return self._append('skins', {'joints': nodes, 'inverseBindMatrices': self._accessor(inverses)}), nodes

    def clip(self, name, times, tracks):
        """Adds an animation. A track is (node, 'translation' | 'rotation' | 'scale', values); rotations are xyzw."""
        every, ends = (self._accessor(keys, bounds=True) for keys in (times, [times[0], times[-1]]))
        samplers, channels = [], []
        for node, path, values in tracks:
            values = np.array(values, float)
            values[:, :3] = np.abs(y_up(values)) if path == 'scale' else y_up(values[:, :3])
            if path == 'rotation':
                values[1:] *= np.where((values[1:] * values[:-1]).sum(1) < 0, -1, 1).cumprod()[:, None]
            still = np.ptp(values, axis=0).max() < 1e-5
            channels.append({'sampler': len(samplers), 'target': {'node': node, 'path': path}})
            samplers.append({'input': ends if still else every, 'interpolation': 'LINEAR',
                             'output': self._accessor(values[:2] if still else values)})
        self._append('animations', {'name': name, 'samplers': samplers, 'channels': channels})

    def save(self, path):
        self.json['buffers'] = [{'byteLength': len(self.data)}]
        text = json.dumps(self.json, separators=(',', ':')).encode()
        text += b' ' * (-len(text) % 4)
        chunks = struct.pack('<I4s', len(text), b'JSON') + text
        chunks += struct.pack('<I4s', len(self.data), b'BIN') + self.data
        Path(path).parent.mkdir(parents=True, exist_ok=True)
        Path(path).write_bytes(struct.pack('<4sII', b'glTF', 2, 12 + len(chunks)) + chunks)


def save_static(path, mesh):
    """Writes a model that is one rigid mesh."""
    document = Document(Path(path).stem)
    document.node('Mesh', mesh=document.mesh(mesh))
    document.save(path)
