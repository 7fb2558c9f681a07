#!/usr/bin/env python3
"""The real game in a window, measured from outside: frames a second and CPU milliseconds a frame.

    bench/window_bench.py GAME [GAME ...] [--what gameplay,store] [--level 40] [--size 1280x720]
                          [--short 120] [--long 720] [--rounds 1] [--cores LIST] [--data DIR]

Each view is played twice under a display of its own (Xvfb, so Mesa's software renderer draws), for --short and
--long frames, and the difference taken, so start-up, scene building and shader compiling drop out:
  gameplay  the gameplay scene of --level with the bot, seed 1
  store     the menu scene with Play clicked: the store's turntable and panel
Figures: fps (frames over wall seconds; the gameplay scene holds itself to 60), cpu_ms (CPU of every thread of
the process a frame, the driver's raster threads included), main_ms (the main thread alone) and scale_end (the
share of the window the 3D view was drawn at when the long run ended, from the trace's render_scale lines;
null when dynamic resolution never moved it: figures compare the work only at one scale). With several
GAMEs (say a build of main beside yours) the runs alternate, GAME by GAME and round by round, so a busy machine
weighs on each the same; --cores pins every run to the same cores (taskset). --data gives every GAME the same
designer files (say a copy whose settings.json turns "DynamicResolution" off, so that two builds are measured
at the same resolution however busy the machine is). One JSON line per GAME, view and
round on standard output.
"""
import argparse
import json
import os
import resource
import subprocess
import sys
import tempfile
import time

STORE_SCRIPT = '{"time": 0, "type": "click", "path": "MenuCanvas/MenuPanel/PlayBtn", "wait": true}\n'


def free_display():
    for n in range(500, 900):
        if not os.path.exists(f'/tmp/.X11-unix/X{n}') and not os.path.exists(f'/tmp/.X{n}-lock'):
            return n
    raise SystemExit('window_bench: no free X display')


def cpu_ticks(stat_path):
    with open(stat_path) as f:
        fields = f.read().rsplit(')', 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime of that thread


def play(cmd, env):
    """Wall seconds, CPU seconds of the whole process, CPU seconds of its main thread."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    main_ticks = 0
    stat = f'/proc/{p.pid}/task/{p.pid}/stat'
    while p.poll() is None:
        try:
            main_ticks = cpu_ticks(stat)
        except (OSError, IndexError):
            pass
        time.sleep(0.02)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if p.returncode != 0:
        raise SystemExit(f'window_bench: {cmd[0]} exited with {p.returncode}: {p.stderr.read().decode()[-400:]}')
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, cpu, main_ticks / os.sysconf('SC_CLK_TCK')


def last_render_scale(trace):
    """The share of the window the 3D view was drawn at when the run ended, as dynamic resolution last set
    it; None when it never moved from the setting."""
    scale = None
    try:
        with open(trace) as f:
            for line in f:
                if '"render_scale"' in line:
                    scale = json.loads(line).get('scale', scale)
    except OSError:
        pass
    return scale


def command(game, view, a, frames, tmp):
    cmd = [game, '--size', a.size, '--frames', str(frames), '--seed', '1', '--log-level', 'off',
           '--prefs', os.path.join(tmp, f'prefs-{view}.json')]
    if a.data:
        cmd += ['--data', a.data]
    if view == 'gameplay':
        cmd += ['--scene', 'Gameplay', '--level', str(a.level), '--bot']
    else:
        script = os.path.join(tmp, 'store.jsonl')
        with open(script, 'w') as f:
            f.write(STORE_SCRIPT)
        cmd += ['--scene', 'MenuScene', '--input', script]
    return (['taskset', '-c', a.cores] if a.cores else []) + cmd


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('games', nargs='+')
    ap.add_argument('--what', default='gameplay,store')
    ap.add_argument('--level', type=int, default=40)
    ap.add_argument('--size', default='1280x720')
    ap.add_argument('--short', type=int, default=120)
    ap.add_argument('--long', type=int, default=720)
    ap.add_argument('--rounds', type=int, default=1)
    ap.add_argument('--cores', default='')
    ap.add_argument('--data', default='')
    a = ap.parse_args()
    views = [v for v in a.what.split(',') if v]
    if any(v not in ('gameplay', 'store') for v in views) or a.long <= a.short:
        ap.error('--what takes gameplay and store; --long must exceed --short')
    w, h = a.size.split('x')
    n = free_display()
    xvfb = subprocess.Popen(['Xvfb', f':{n}', '-screen', '0', f'{w}x{h}x24', '-nolisten', 'tcp'],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for _ in range(200):
            if os.path.exists(f'/tmp/.X11-unix/X{n}'):
                break
            time.sleep(0.05)
        env = dict(os.environ, DISPLAY=f':{n}', SDL_AUDIODRIVER='dummy')
        with tempfile.TemporaryDirectory() as tmp:
            for r in range(a.rounds):
                for view in views:
                    for game in a.games:
                        short = play(command(game, view, a, a.short, tmp), env)
                        trace = os.path.join(tmp, 'trace.jsonl')
                        long = play(command(game, view, a, a.long, tmp) + ['--trace', trace], env)
                        frames = a.long - a.short
                        wall, cpu, main_cpu = (long[i] - short[i] for i in range(3))
                        print(json.dumps({'game': game, 'view': view, 'round': r, 'size': a.size,
                                          'level': a.level if view == 'gameplay' else None, 'frames': frames,
                                          'fps': round(frames / wall, 1), 'cpu_ms': round(cpu * 1000 / frames, 1),
                                          'main_ms': round(main_cpu * 1000 / frames, 1),
                                          'scale_end': last_render_scale(trace),
                                          'load': round(os.getloadavg()[0], 1)}), flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == '__main__':
    sys.exit(main())
