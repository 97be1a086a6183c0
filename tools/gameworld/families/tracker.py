"""The player tracker files "PT" + club id + ".RFC": int32 player ids to the end of the file.

The third club's file is empty and the fourth club has none (nobody tracked either way).

Facts: "players" and "sum" of the tracked ids.
"""

from .. import numbered, rng
from ..encoding import RecordFile


def build(world):
    r = rng.make(world.seed, 'tracker')
    out = []
    for index, club in enumerate(world.clubs):
        if index == 3:
            continue
        ids = []
        wanted = 0 if index == 2 else min(r.randrange(1, 7), len(world.players) - len(club.players))
        while len(ids) < wanted:
            p = r.choice(world.players)
            if p.club is not club and p.id not in ids:
                ids.append(p.id)
        f = RecordFile(numbered.name('PT', club.id))
        for pid in ids:
            f.begin()
            f.i32(pid)
            f.end()
        out.append((f, {'players': len(ids), 'sum': sum(ids)}))
    return out
