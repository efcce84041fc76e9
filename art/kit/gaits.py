"""The clips that all creatures share. Each function returns the pose at `t`, from 0 to 1 over the clip."""
import numpy as np

from .paint import smoothstep
from .rig import HIDDEN, Pose

WIND_UP = {'body': (-17, 0, 0, 0, 0.1, 0.04), 'head': (-16, 0, 0), 'jaw': (0, 0, 42), 'antenna': (-28, 0, 0),
           'abdomen': (16, 0, 0), 'wing': (0, -25, 0)}
STRIKE = {'body': (7, 0, 0, 0, -0.2, 0), 'head': (9, 0, 0, 0, -0.03, 0), 'jaw': (0, 0, -14), 'antenna': (22, 0, 0),
          'abdomen': (14, 0, 0), 'wing': (0, 10, 0)}
SWIPE_BACK = {'body': (-9, -9, 18, 0, 0.07, 0.03), 'head': (-8, -16, 22), 'jaw': (0, 0, 42), 'antenna': (-22, 0, 0),
              'abdomen': (10, 0, 14), 'wing': (0, -25, 0)}
SWIPE = {'body': (4, 8, -14, 0, -0.17, 0), 'head': (6, 18, -18, 0, -0.03, 0), 'jaw': (0, 0, -14),
         'antenna': (18, 0, 0), 'abdomen': (14, 0, -16)}
LIMP = {'head': (42, 0, 0), 'jaw': (0, 0, 28), 'antenna': (55, 35, 0), 'wing': (-14, 28, 0)}


def wave(t, times=1, lag=0.0):
    return np.sin(2 * np.pi * (t * times - lag))


def pulse(t, start, full, hold, end):
    """Eases up from `start` to `full`, and down from `hold` to `end`."""
    return smoothstep(start, full, t) * (1 - smoothstep(hold, end, t))


def _ripple(pose, t, lift, sway):
    """Sends a wave down a segmented body or a tail."""
    for number in range(1, 7):
        pose.move(f'segment{number}', x=sway * wave(t, 1, number / 5), z=lift * (1 + wave(t, 1, number / 4)))
        pose.turn(f'tail{number}', x=4 * wave(t, 1, number / 7), y=3 * wave(t, 1, number / 7 + 0.25))


def _hover(pose, t, beats):
    if pose.rig.hovers:
        pose.turn('wing', y=28 * wave(t, beats, 0.1))
        pose.curls[:] = 0.45


def idle(rig, t):
    """Breathes, looks about and twitches its antennae."""
    pose = Pose(rig)
    pose.move('body', z=(0.04 if rig.hovers else 0.009) * wave(t, 2))
    pose.turn('head', x=2.5 * wave(t, 2, 0.15), y=4 * wave(t, 1, 0.1), z=9 * wave(t))
    pose.turn('abdomen', x=3 * wave(t, 2, 0.25), z=4 * wave(t, 1, 0.1))
    pose.turn('antenna.L', x=10 * wave(t, 2, 0.3), y=6 * wave(t, 3))
    pose.turn('antenna.R', x=10 * wave(t, 2, 0.55), y=6 * wave(t, 3, 0.4))
    pose.turn('jaw', z=16 * pulse(t, 0.5, 0.6, 0.62, 0.7) + 12 * pulse(t, 0.7, 0.77, 0.78, 0.85))
    pose.turn('wing', y=5 * wave(t, 2))
    pose.turn('case', z=-7 * pulse(t, 0.1, 0.2, 0.25, 0.35))
    pose.turn('arm', x=5 * wave(t, 2, 0.2))
    pose.turn('claw', x=-5 * wave(t, 2, 0.35))
    pose.turn('pincer', z=10 * wave(t, 2))
    _ripple(pose, t, 0.008, 0.012)
    _hover(pose, t, 16)
    return pose


def walk(rig, t):
    """Steps on alternating legs, with a bob. Planted feet move back at the rig's walking speed."""
    pose = Pose(rig)
    for step, leg in zip(pose.steps, rig.legs):
        phase = (t + leg.phase) % 1
        if rig.hovers:
            step[1] = 0.08 + 0.02 * wave(phase)
        elif phase < rig.duty:
            step[1] = rig.stride * (phase / rig.duty - 0.5)
        else:
            swing = (phase - rig.duty) / (1 - rig.duty)
            step[1:] = rig.stride * np.cos(swing * np.pi) / 2, rig.stride * 0.27 * np.sin(swing * np.pi)
    if rig.hovers:
        pose.blend({'body': (12, 0, 0, 0, 0, 0.025 * wave(t)), 'head': (-10, 0, 0)}, 1)
    elif rig.legs:
        pose.move('body', z=0.008 - 0.012 * wave(t, 2, -0.05))
        pose.turn('body', y=2.5 * wave(t), z=2 * wave(t, 1, 0.25))
    else:
        pose.move('head', y=-0.06 * wave(t), z=-0.02 * wave(t))
        pose.move('tip', y=0.06 * wave(t, 1, 0.15))
    pose.turn('head', x=2.5 * wave(t, 2, 0.2), z=-2 * wave(t, 1, 0.25))
    pose.turn('abdomen', x=3 * wave(t, 2, 0.3), z=5 * wave(t, 1, 0.4))
    pose.turn('antenna', x=-10 + 7 * wave(t, 2, 0.4))
    pose.turn('wing', y=7 * wave(t, 2, 0.3))
    pose.turn('arm.L', x=7 * wave(t))
    pose.turn('arm.R', x=-7 * wave(t))
    _ripple(pose, t, 0.022, 0.03)
    _hover(pose, t, 4)
    return pose


def _blow(rig, t, back, forth):
    """Draws back, then strikes so that the blow lands at the middle of the clip."""
    pose = Pose(rig)
    wind, hit = pulse(t, 0, 0.3, 0.38, 0.5), pulse(t, 0.38, 0.5, 0.6, 1)
    pose.blend(back, wind)
    pose.blend(forth, hit)
    lunge = pose.moves[0, 1]
    hop = pulse(t, 0.38, 0.44, 0.44, 0.5) + 0.6 * pulse(t, 0.62, 0.78, 0.78, 0.97)
    for step, leg in zip(pose.steps, rig.legs):
        if leg.foot.y < rig.bones[0][2][1] - 0.15:
            step[1:] = min(lunge, 0), wind * max(0, -back['body'][0]) * 0.012 + 0.05 * hop
        else:
            step[1:] = min(lunge, 0) * 0.7, 0.04 * hop
    _hover(pose, t, 7)
    return pose


def attack(rig, t):
    """Rears up and lunges to bite, or strikes in the creature's own way."""
    return _blow(rig, t, {**WIND_UP, **rig.wind_up}, {**STRIKE, **rig.strike})


def swipe(rig, t):
    """Swings its head to bite from the side."""
    return _blow(rig, t, SWIPE_BACK, SWIPE)


def chew(rig, t):
    """Nods over its food, jaws working, and wags its tail."""
    pose = Pose(rig)
    pose.turn('body', x=6)
    pose.move('body', y=-0.03 - 0.025 * wave(t, 2))
    pose.turn('head', x=6 + 11 * wave(t, 2), y=7 * wave(t))
    pose.turn('jaw', z=12 - 24 * wave(t, 2, 0.08))
    pose.turn('antenna', x=-10 + 14 * wave(t, 2, 0.2))
    pose.turn('abdomen', x=8, z=12 * wave(t))
    pose.turn('wing', y=8 * wave(t, 2))
    return pose


def _fallen(rig, share):
    pose = Pose(rig)
    pose.turn('body', y=rig.fall * share)
    pose.blend({**LIMP, **rig.limp}, share)
    pose.curls[:] = max(share, 0.45 * rig.hovers)
    return pose


def resting_drop(rig, mesh):
    """Returns how far the body must move up (or down) to lie on the ground once it has rolled over."""
    heights = _fallen(rig, 1).apply(mesh).position[..., 2]
    return -np.percentile(heights[np.isin(mesh.joints[..., 0], rig.trunk())], 6)


def death(rig, t, drop):
    """Hops, flips over, bounces, kicks its legs and lies still with crosses for eyes."""
    flight, bounce = np.clip(t / 0.5, 0, 1), np.clip((t - 0.5) / 0.2, 0, 1)
    share = smoothstep(0.03, 0.48, t)
    pose = _fallen(rig, share)
    pose.move('body', z=drop * share + 1.3 * flight * (1 - flight) + 0.2 * bounce * (1 - bounce))
    kick = pulse(t, 0.3, 0.5, 0.7, 1)
    pose.turn('body', y=7 * kick * wave(t, 3))
    for step, leg in zip(pose.steps, rig.legs):
        step[1] = 0.06 * kick * wave(t, 4, leg.phase)
    if t > 0:
        pose.scale('pupils', HIDDEN)
        pose.scale('crosses', 1 / HIDDEN)
    return pose
