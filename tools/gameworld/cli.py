"""Command line of the world generator.

  worldgen.py --out DIR [--seed N] [--size tiny|small|large] [--damaged] [--week-matches N]
      [--longest-names] [--edge-values] [--edge-news]
      writes a game folder into DIR: the record files of every family, the ".ZM" form of each
      compressed part present, and expect.txt (one "FILE.key value" line per fact the tests
      compare). --week-matches gives the first club friendlies in the current week until it plays
      at least N matches there. --damaged also writes DIR/damaged/<file>-<variant>/<file> and a manifest
      DIR/damaged/manifest.txt of lines "<file> <folder> <whole records before the damage>";
      the damaged replay streams are listed apart, in DIR/damaged/replays.txt, as lines
      "<file> <folder> <offset of the event to refuse, -1 for a clean end>". --longest-names gives
      every club and the first club's players the longest names the records carry.
      --edge-news gives the news files their edge values: a story past a 1-byte length, malformed
      links and an empty file (see families/news.py).
      --edge-values lays over the world the values no season produces that the readers' and
      pages' edge tests need (see edge.py); without it every figure follows from the seasons
      played.

  worldgen.py pack --in FILE --out FILE.ZM [--variant valid|empty|truncated|corrupt] ...
      writes the ".ZM" form of a plain file (or a damaged form of it); the three options may be
      repeated to pack several files in one run (each --in with its --out and, if any, --variant).
"""

import argparse
import os
import sys
import time

from . import damage, edge, numbered, packing
from .families import FAMILIES
from .world import SIZES, World


def _write(path, data):
    tmp = path + '.tmp'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)


def generate(out, seed, size, damaged=False, week_matches=0, longest_names=False, edge_values=False,
             edge_news=False):
    os.makedirs(out, exist_ok=True)
    world = World(seed, size, week_matches, longest_names, edge_values, edge_news)
    if world.edge_values:
        edge.overlay(world)
    facts = []
    files = []
    for family in FAMILIES:
        for rf, family_facts in family.build(world):
            if (numbered.whose(rf.name) or (None,))[0] == numbered.UNLISTED:
                raise ValueError('%s: a numbered file of no family listed in gameworld/numbered.py' % rf.name)
            if getattr(rf, 'facts_only', False):
                facts += ['%s.%s %s' % (rf.name, k, v) for k, v in family_facts.items()]
                continue
            _write(os.path.join(out, rf.name), rf.bytes())
            files.append(rf)
            facts += ['%s.%s %s' % (rf.name, k, v) for k, v in family_facts.items()]
            if rf.name in packing.PACKED_PARTS:
                _write(os.path.join(out, packing.PACKED_PARTS[rf.name]), packing.pack(rf.bytes()))
    facts += ['world.clubs %d' % len(world.clubs), 'world.players %d' % len(world.players),
              'world.leagues %d' % len(world.leagues)]
    _write(os.path.join(out, 'expect.txt'), ('\n'.join(facts) + '\n').encode('latin-1'))
    if damaged:
        base = os.path.join(out, 'damaged')
        os.makedirs(base, exist_ok=True)
        manifest = []
        for rf in files:
            for name, data, before in damage.variants(rf):
                folder = '%s-%s' % (rf.name.split('.')[0], name)
                os.makedirs(os.path.join(base, folder), exist_ok=True)
                _write(os.path.join(base, folder, rf.name), data)
                manifest.append('%s %s %d' % (rf.name, folder, before))
        _write(os.path.join(base, 'manifest.txt'), ('\n'.join(manifest) + '\n').encode())
        replays = []
        for rf in files:
            for name, data, offset in getattr(rf, 'replay_variants', ()):
                folder = '%s-%s' % (rf.name.split('.')[0], name)
                os.makedirs(os.path.join(base, folder), exist_ok=True)
                _write(os.path.join(base, folder, rf.name), data)
                replays.append('%s %s %d' % (rf.name, folder, offset))
        _write(os.path.join(base, 'replays.txt'), ('\n'.join(replays) + '\n').encode())
    return world


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    if argv and argv[0] == 'pack':
        p = argparse.ArgumentParser(prog='worldgen.py pack')
        p.add_argument('--in', dest='src', action='append', required=True)
        p.add_argument('--out', action='append', required=True)
        p.add_argument('--variant', action='append', choices=packing.VARIANTS)
        a = p.parse_args(argv[1:])
        variants = a.variant or ['valid'] * len(a.src)
        if not len(a.src) == len(a.out) == len(variants):
            p.error('every --in needs its --out (and its --variant when any is given)')
        for src, out, variant in zip(a.src, a.out, variants):
            with open(src, 'rb') as f:
                _write(out, packing.pack(f.read(), variant))
        return 0
    p = argparse.ArgumentParser(prog='worldgen.py')
    p.add_argument('--out', required=True)
    p.add_argument('--seed', type=int, default=1)
    p.add_argument('--size', choices=sorted(SIZES), default='tiny')
    p.add_argument('--damaged', action='store_true')
    p.add_argument('--week-matches', type=int, default=0)
    p.add_argument('--longest-names', action='store_true')
    p.add_argument('--edge-values', action='store_true')
    p.add_argument('--edge-news', action='store_true')
    a = p.parse_args(argv)
    started = time.time()
    world = generate(a.out, a.seed, a.size, a.damaged, a.week_matches, a.longest_names, a.edge_values,
                     a.edge_news)
    print('worldgen: %s world (seed %d): %d leagues, %d clubs, %d players in %.1f s'
          % (a.size, a.seed, len(world.leagues), len(world.clubs), len(world.players),
             time.time() - started))
    return 0
