"""The managers file "MQVF.RFC": one manager record after another.

Manager record (little-endian): int32 id; int32 name length n; n bytes of name (no terminator);
int16 nation (0 unknown); int32 club id (-1 out of work); uint8 week appointed; int32 season
appointed; int32 transfer spending, transfer income (thousands); int32 kept; int32 games, wins,
draws, goals for, goals against; uint8 honours count, then (uint8 season, uint8 competition,
uint8 won) each.

Facts: "manager.<n>" is the n-th manager (0-based) as one line; see dump(); "profile_manager",
the manager of the first club that has one, who won his league twice and lost a cup final.
"""

from .. import rng
from ..encoding import RecordFile
from ..season import season_of


def _career(r, index):
    # A manager without games, and one with 29 wins in 100 games (29 %, which a division in
    # floating point gets wrong), among the others.
    if index == 0:
        return 0, 0, 0, 0, 0
    if index == 1:
        return 100, 29, 31, 150, 120
    games = r.randrange(1, 400)
    wins = r.randrange(games + 1)
    draws = r.randrange(games - wins + 1)
    return games, wins, draws, r.randrange(3 * games), r.randrange(3 * games)


def dump(m):
    games, wins, draws, gf, ga = m['career']
    per = (lambda v, scale: v * scale // games) if games else (lambda v, scale: 0)
    parts = [m['id'], m['name'], m['nation'], m['club'], m['week'], m['season'], m['spending'], m['income'],
             games, wins, draws, gf, ga, games - wins - draws, per(gf, 1000), per(ga, 1000), per(wins, 100),
             per(draws, 100), ';'.join('%d:%d:%d' % h for h in m['honours'])]
    return '|'.join(str(p) for p in parts)


def _profile_manager(world, s):
    for club in world.clubs:
        for manager in s.managers:
            if manager.club is club:
                return manager
    return None


def _profile_honours(world, manager, profile, m):
    """Two wins of the same league and a lost cup final, for the profile's honours list. Takes
    nothing from the random stream."""
    if manager is not profile:
        return
    league = manager.club.league.id
    cup = world.cups[0].id if world.cups else league
    m['honours'] = [(1, league, 1), (1, cup, 0), (max(1, world.season - 1), league, 1)]


def build(world):
    r = rng.make(world.seed, 'managers-file')
    s = season_of(world)
    comps = [lg.id for lg in world.leagues] + [cup.id for cup in world.cups]
    f = RecordFile('MQVF.RFC')
    facts = {}
    profile = _profile_manager(world, s)
    for index, manager in enumerate(s.managers):
        m = {
            'id': manager.id,
            'name': manager.name,
            'nation': manager.nation,
            'club': manager.club.id if manager.club else -1,
            'week': 1 + r.randrange(world.weeks_per_season),
            'season': 1 + r.randrange(world.season),
            'spending': r.randrange(200000),
            'income': r.randrange(200000),
            'kept': r.randrange(1000),
            'career': _career(r, index),
            'honours': [(1 + r.randrange(world.season), r.choice(comps), r.randrange(2))
                        for _ in range(r.randrange(4))],
        }
        _profile_honours(world, manager, profile, m)
        name = m['name'].encode('latin-1')
        f.begin()
        f.i32(m['id'])
        f.count(4, len(name))
        f.raw(name)
        f.i16(m['nation'])
        f.i32(m['club'])
        f.u8(m['week'])
        f.i32(m['season'])
        f.i32(m['spending'])
        f.i32(m['income'])
        f.i32(m['kept'])
        for v in m['career']:
            f.i32(v)
        f.count(1, len(m['honours']))
        for h in m['honours']:
            for v in h:
                f.u8(v)
        f.end()
        facts['manager.%d' % index] = dump(m)
    facts['records'] = len(s.managers)
    facts['profile_manager'] = profile.id if profile else -1
    return [(f, facts)]
