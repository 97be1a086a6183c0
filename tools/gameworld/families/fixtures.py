"""The fixture files: league "MLF.RFC", cup "MCF.RFC", reserves "MRF.RFC", and the friendlies
"MFF.RFC".

Fixture record (little-endian): int32 match number (competition x 10000 + round x 100 + match);
int16 home club, int16 away club (negative: a placeholder); uint8 home goals, uint8 away goals;
flag byte (1 two-legged, 2 neutral venue, 3 marker); uint8 result kind (0 not played, 1 played,
2 away goals, 3 extra time, 4 penalties); with kind 4: uint8 home and away penalties; when
two-legged: uint8 home and away aggregate; int32 attendance.
A friendlies entry: uint8 week, uint8 season, then a fixture record.

Facts: "<n>" is the n-th fixture (0-based) of the file as one line, see dump(), ending with the
winner by the game's rules as this generator computes it.
"""

from ..encoding import RecordFile
from ..season import PENALTIES, season_of


def write_fixture(f, fx, with_scores=True):
    f.i32(fx.number)
    f.i16(fx.home)
    f.i16(fx.away)
    if with_scores:
        f.u8(fx.home_goals)
        f.u8(fx.away_goals)
    f.flag_byte(fx.two_legged, fx.neutral, fx.marker)
    f.u8(fx.kind)
    if fx.kind == PENALTIES:
        f.u8(fx.home_penalties)
        f.u8(fx.away_penalties)
    if fx.two_legged:
        f.u8(fx.home_aggregate)
        f.u8(fx.away_aggregate)
    f.i32(fx.attendance)


def dump(fx):
    pens = fx.kind == PENALTIES
    parts = [fx.number, fx.home, fx.away, fx.home_goals, fx.away_goals, int(fx.two_legged), int(fx.neutral),
             int(fx.marker), fx.kind, fx.home_penalties if pens else 0, fx.away_penalties if pens else 0,
             fx.home_aggregate if fx.two_legged else 0, fx.away_aggregate if fx.two_legged else 0,
             fx.attendance, fx.winner()]
    if fx.week is not None:
        parts += [fx.week, fx.season]
    return '|'.join(str(p) for p in parts)


def _file(name, fixtures, friendlies=False):
    f = RecordFile(name)
    facts = {}
    for n, fx in enumerate(fixtures):
        f.begin()
        if friendlies:
            f.u8(fx.week)
            f.u8(fx.season)
        write_fixture(f, fx)
        f.end()
        facts[str(n)] = dump(fx)
    facts['records'] = len(fixtures)
    facts['played'] = sum(1 for fx in fixtures if fx.played())
    facts['placeholders'] = sum(1 for fx in fixtures if fx.home < 0 or fx.away < 0)
    return f, facts


def build(world):
    s = season_of(world)
    return [_file('MLF.RFC', s.league_fixtures), _file('MCF.RFC', s.cup_fixtures),
            _file('MRF.RFC', s.reserve_fixtures), _file('MFF.RFC', s.friendlies, friendlies=True)]
