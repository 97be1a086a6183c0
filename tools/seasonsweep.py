#!/usr/bin/env python3
"""Sweeps the season invariant table over many served games: each seed's world generated without
options, written as the local server serves it (to the demo account; a tiny game also to a newcomer
who signs up for its first club) and read by the demo game's table; the failures summed by
invariant, naming the games each broke in.

    python3 tools/seasonsweep.py [--build build] [--work DIR] [--small 1-30] [--tiny 1-8]
                                 [--signup 1-8] [--medium 1] [-j 4] [-v]

Seeds are lists of numbers and ranges ("1-30", "2,7,24"; "" for none). The worlds and the served
folders go under DIR (default BUILD/sweep), a game's table output to DIR/<game>.log; -v prints
each failure's offending lines. The exit status is 1 when any invariant failed.
"""

import argparse
import collections
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
# A failure as the table prints it: "<folder>, <invariant>: <n> offending:" and its lines.
FAILURE = re.compile(r'^[^\n]*?, (\w+): (\d+ offending:(?:\n  [^\n]*)*)', re.M)
FAILED_ROW = re.compile(r'^\[  FAILED  \] given/seasonInvariants\.holds/(\w+)', re.M)


def seeds(text):
    out = []
    for part in filter(None, (text or '').split(',')):
        low, _, high = part.partition('-')
        out += range(int(low), int(high or low) + 1)
    return out


def run(command, env=None):
    done = subprocess.run(command, cwd=TOOLS, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          universal_newlines=True)
    return done.returncode, done.stdout


def world_of(a, size, seed):
    return os.path.join(a.work, 'worlds', '%s-%d' % (size, seed))


def make_world(a, size, seed):
    """The generator's output when it failed, else None."""
    shutil.rmtree(world_of(a, size, seed), ignore_errors=True)
    code, text = run([sys.executable, 'worldgen.py', '--out', world_of(a, size, seed), '--seed', str(seed),
                      '--size', size])
    return text if code else None


def sweep_one(a, game, size, seed):
    """{invariant: its offending lines} of one game (a failed step under its own name)."""
    world = world_of(a, size, seed)
    served = os.path.join(a.work, 'served', game)
    newcomer = game.startswith('signup')
    command = [sys.executable, '-m', 'localserver.served', '--out', served, '--from', world,
               '--game', '%d:%d:%s' % (2 if newcomer else 1, seed, size)] + (['--sign-up', '1'] if newcomer else [])
    code, text = run(command)
    if code:
        return {'served': text}
    env = dict(os.environ, QV_SEASON_WORLD=served, QV_SEASON_NEWCOMER='1' if newcomer else '0')
    table = [os.path.join(a.build, 'tests', 'test_store'), '--gtest_filter=given/*']
    if not os.environ.get('DISPLAY'):
        # The Formations row measures names in the client's fonts, which come with its window.
        table = ['xvfb-run', '-a', '-s', '-screen 0 1280x1024x24'] + table
    code, text = run(table, env)
    with open(os.path.join(a.work, game + '.log'), 'w') as f:
        f.write(text)
    failures = {m.group(1): m.group(2) for m in FAILURE.finditer(text)}
    for m in FAILED_ROW.finditer(text):
        failures.setdefault(m.group(1), '(see %s.log)' % game)
    if code and not failures:
        failures['test_store'] = text[-2000:]
    return failures


def main(argv=None):
    p = argparse.ArgumentParser(prog='seasonsweep.py', description=__doc__.split('\n\n')[0])
    p.add_argument('--build', default='build', help='the build folder whose tests/test_store reads the games')
    p.add_argument('--work', help='where the worlds, served games and logs go (default BUILD/sweep)')
    p.add_argument('--small', default='1-30', help='small seeds served to the demo account')
    p.add_argument('--tiny', default='1-8', help='tiny seeds served to the demo account')
    p.add_argument('--signup', default='1-8', help='tiny seeds served to a newcomer who signed up')
    p.add_argument('--medium', default='1', help='medium seeds served to the demo account')
    p.add_argument('-j', type=int, default=4, help='games swept at once')
    p.add_argument('-v', action='store_true', help='print the offending lines of every failure')
    a = p.parse_args(argv)
    a.build = os.path.abspath(a.build)
    a.work = os.path.abspath(a.work or os.path.join(a.build, 'sweep'))
    for folder in ('worlds', 'served'):
        os.makedirs(os.path.join(a.work, folder), exist_ok=True)
    games = [('%s-%d' % (kind, seed), size, seed)
             for kind, size, text in (('small', 'small', a.small), ('tiny', 'tiny', a.tiny),
                                      ('medium', 'medium', a.medium), ('signup', 'tiny', a.signup))
             for seed in seeds(text)]
    # Each world made once (a tiny seed's serves both its games), afresh, then every game.
    worlds = sorted(set((size, seed) for _, size, seed in games))
    with concurrent.futures.ThreadPoolExecutor(a.j) as pool:
        failed = dict(zip(worlds, pool.map(lambda w: make_world(a, *w), worlds)))
        results = dict(zip([g[0] for g in games],
                           pool.map(lambda g: {'worldgen': failed[g[1:]]} if failed[g[1:]] else sweep_one(a, *g),
                                    games)))
    by_invariant = collections.defaultdict(list)
    for game, failures in results.items():
        for invariant, text in failures.items():
            by_invariant[invariant].append(game)
            if a.v:
                print('%s, %s: %s' % (game, invariant, text))
    clean = sum(1 for failures in results.values() if not failures)
    print('%d of %d games hold every invariant' % (clean, len(results)))
    for invariant, failed in sorted(by_invariant.items(), key=lambda item: (-len(item[1]), item[0])):
        print('%-40s %3d  %s' % (invariant, len(failed), ' '.join(failed)))
    return 1 if by_invariant else 0


if __name__ == '__main__':
    sys.exit(main())
