"""The clubs file "TQVF.RFC": one club record after another.

Club record (little-endian; texts are short texts):
  int32 id; altName, name, city; int16 founded; stadium name; int32 capacity; int32 average
  attendance; stored manager name; int32 manager id; uint8 colour index; int8 kit colour slot;
  int16 league id (the nation of its league); uint8 division (the league's level); uint8 position;
  int32 balance, transfer spending, transfer income (all three in thousands of euro);
  runs: 3 blocks x 8 int32; run records: 8 x (int16 length, int32 span);
  record matches: 5 x (int32 opponent, uint8 goals, uint8 goals, int16 stamp);
  record purchase and record sale: (int32 player, int32 club, int32 fee, int16 stamp) each;
  uint8 highest and lowest league position; 4 x int16 season counters;
  most goals overall (int32 player, int16 goals, 2 x int16 kept); most goals in a season (int32
  player, int16 goals, uint8 season); most goals in a match (int32 player, int32 opponent, int16
  goals, int16 stamp); most appearances, most consecutive appearances, most consecutive scoring
  (int32 player, int16 count, 2 x int16 kept each);
  settings block (50 bytes: uint8, uint8, 3 x int32, int16, 4 x uint8, int16, uint8, uint8, int16,
  int16, uint8, 7 x 3 x uint8);
  uint8 cup count, then (uint8, uint8, uint8) each; uint8 honours count, then (uint8 season,
  uint8 competition, uint8 won) each; kit: uint8 pattern, 7 x (r, g, b), 3 x uint8 options;
  current statistics: uint8 0, then 4 blocks (league home, other home, league away, other away) of
  (uint8 played, won, drawn, int16 for, against, yellow cards, red cards);
  uint8 history count, then rows of (uint8 1, uint8 season, uint8 level, uint8 position, uint8
  played, won, drawn, int16 for, against).

Facts: "club.<n>" is the n-th club (0-based) as one line; see dump(); "trophy_club", the club with
seven trophies.
"""

import struct

from .. import rng
from ..encoding import RecordFile
from ..season import season_of

_PLACES = ['Park', 'Stadium', 'Arena', 'Ground', 'Field']


def _word(r, parts=2):
    syl = ['ar', 'ben', 'cor', 'dal', 'el', 'fin', 'gar', 'hol', 'is', 'jan', 'kel', 'lor', 'mon']
    return ''.join(r.choice(syl) for _ in range(parts)).capitalize()


class _Club:
    """The values of one club record, in file order."""


def _settings(r):
    """The settings block: random values in its field widths."""
    out = bytearray()
    out += struct.pack('<BB', r.randrange(3), r.randrange(3))
    out += struct.pack('<iii', -1, r.randrange(-1, 5000), -1)
    out += struct.pack('<h', r.randrange(-100, 100))
    out += bytes([255, r.randrange(256), 0, r.randrange(4)])
    out += struct.pack('<h', 0)
    out += bytes([3, 3])
    out += struct.pack('<hh', 20, r.randrange(40))
    out += bytes([0])
    out += bytes(r.randrange(256) if i % 5 == 0 else 0 for i in range(21))
    assert len(out) == 50
    return bytes(out)


def _make(world, r, index, club):
    s = season_of(world)
    c = _Club()
    c.id = club.id
    c.alt = ('%s Association Football Club ' % club.name * 8)[:126] if index == 0 else club.name.upper()
    c.name = club.name
    c.city = 'Troms\xf8' if index == 1 else _word(r, 2)
    c.founded = 0 if index % 9 == 4 else 1850 + r.randrange(150)
    c.stadium = '%s %s' % (_word(r, 2), r.choice(_PLACES))
    c.capacity = 5000 + r.randrange(75000)
    c.attendance = r.randrange(c.capacity)
    mgr = getattr(club, 'manager', None)
    c.manager_id = mgr.id if mgr else -1
    c.stored_manager = mgr.name if mgr else ('' if index % 2 else 'Caretaker %s' % _word(r, 1))
    c.colour = 1 + r.randrange(15)
    c.kit_slot = [-2, -1, 0, 1, 2, 3, 4, 5, 6][index % 9]
    c.league_id = club.league.nation
    c.division = club.league.level
    table = s.standings(club.league)
    c.position = table.index(club) + 1
    # Thousands of euro, as the club record holds it: the first six are the signing-fee limit's
    # edges; the rest are drawn in euro (-100 000 to 20 000 000) and kept in thousands.
    c.balance = [-5000, 0, 1000000, 1000001, 10000000, 10000001][index] if index < 6 else \
        r.randrange(-100000, 20000000) // 1000
    c.spending = r.randrange(100000)
    c.income = r.randrange(100000)
    c.runs = [r.randrange(12) * 10000 + r.randrange(10000) for _ in range(24)]
    c.run_records = []
    for _ in range(8):
        fs, ts = 1 + r.randrange(9), 1 + r.randrange(9)
        c.run_records.append((r.randrange(30), fs * 1000000 + (1 + r.randrange(40)) * 10000 + ts * 100 +
                              1 + r.randrange(40)))
    others = [x for x in world.clubs if x is not club] or [club]
    c.record_matches = [(r.choice(others).id, r.randrange(10), r.randrange(10),
                         r.randrange(1, world.season + 1) * 100 + 1 + r.randrange(40)) for _ in range(5)]
    players = club.players or world.players
    c.purchase = (r.choice(players).id, r.choice(others).id, r.randrange(1, 50000), world.season * 100 + 3)
    c.sale = (r.choice(world.players).id, r.choice(others).id, r.randrange(1, 50000), world.season * 100 + 7)
    c.highest = 255 if index % 11 == 3 else 1 + r.randrange(20)
    c.lowest = 255 if index % 11 == 3 else 1 + r.randrange(20)
    c.counters = [r.randrange(20) for _ in range(4)]
    c.player_records = [(r.choice(players).id, r.randrange(300)) for _ in range(6)]
    c.kept_records = [(r.randrange(-5, 100), r.randrange(-5, 100)) for _ in range(4)]
    c.goals_season = 1 + r.randrange(world.season)
    c.goals_match_opponent = r.choice(others).id
    c.goals_match_stamp = world.season * 100 + 2
    c.settings = _settings(r)
    cups = [cup for cup in world.cups if club in s.cup_entrants.get(cup.id, [])]
    c.cups = [(cup.id, 1 + r.randrange(6), 255) for cup in cups[:3]]
    comps = [lg.id for lg in world.leagues] + [cup.id for cup in world.cups]
    c.honours = [(1 + r.randrange(max(1, world.season - 1)), r.choice(comps), r.randrange(2))
                 for _ in range(r.randrange(5))]
    c.pattern = 1 + r.randrange(5)
    c.colours = [r.randrange(256) for _ in range(21)]
    c.options = [r.randrange(3) for _ in range(3)]
    c.blocks = s.club_blocks(club)
    c.history = []
    if index % 7 != 5:
        for season in range(max(1, world.season - 6), world.season):
            played = club.league.league_rounds()
            won = r.randrange(played + 1)
            drawn = r.randrange(played - won + 1)
            c.history.append((season, 255 if season == world.season - 1 and index == 0 else club.league.level,
                              1 + r.randrange(len(club.league.clubs)), played, won, drawn,
                              r.randrange(100), r.randrange(100)))
    return c


def _write(f, c):
    f.begin()
    f.i32(c.id)
    f.short_text(c.alt)
    f.short_text(c.name)
    f.short_text(c.city)
    f.i16(c.founded)
    f.short_text(c.stadium)
    f.i32(c.capacity)
    f.i32(c.attendance)
    f.short_text(c.stored_manager)
    f.i32(c.manager_id)
    f.u8(c.colour)
    f.i8(c.kit_slot)
    f.i16(c.league_id)
    f.u8(c.division)
    f.u8(c.position)
    f.i32(c.balance)
    f.i32(c.spending)
    f.i32(c.income)
    for v in c.runs:
        f.i32(v)
    for length, span in c.run_records:
        f.i16(length)
        f.i32(span)
    for opponent, g1, g2, stamp in c.record_matches:
        f.i32(opponent)
        f.u8(g1)
        f.u8(g2)
        f.i16(stamp)
    for player, other, fee, stamp in (c.purchase, c.sale):
        f.i32(player)
        f.i32(other)
        f.i32(fee)
        f.i16(stamp)
    f.u8(c.highest)
    f.u8(c.lowest)
    for v in c.counters:
        f.i16(v)
    kept = iter(c.kept_records)
    for k, (player, count) in enumerate(c.player_records):
        f.i32(player)
        if k == 2:
            f.i32(c.goals_match_opponent)
        f.i16(count)
        if k == 1:
            f.u8(c.goals_season)
        elif k == 2:
            f.i16(c.goals_match_stamp)
        else:
            a, b = next(kept)
            f.i16(a)
            f.i16(b)
    f.raw(c.settings)
    f.count(1, len(c.cups))
    for entry in c.cups:
        for v in entry:
            f.u8(v)
    f.count(1, len(c.honours))
    for season, comp, won in c.honours:
        f.u8(season)
        f.u8(comp)
        f.u8(won)
    f.u8(c.pattern)
    for v in c.colours:
        f.u8(v)
    for v in c.options:
        f.u8(v)
    f.u8(0)
    for b in c.blocks:
        f.u8(b[0])
        f.u8(b[1])
        f.u8(b[2])
        for v in b[3:]:
            f.i16(v)
    f.count(1, len(c.history))
    for season, level, position, played, won, drawn, gf, ga in c.history:
        for v in (1, season, level, position, played, won, drawn):
            f.u8(v)
        f.i16(gf)
        f.i16(ga)
    f.end()


def _kit_colour(c, component):
    if c.kit_slot == -1:
        return 255
    if c.kit_slot == -2:
        return 0
    return c.colours[c.kit_slot * 3 + component]


def _signing_fee(balance):
    if balance < 0:
        return 0
    if balance > 10000000:
        return 10000000
    if balance > 1000000:
        return balance * 10
    return balance * 100


def dump(c):
    """The club as the tests print it from the reader's getters."""
    played = sum(b[0] for b in c.blocks) % 256
    gf = sum(b[3] for b in c.blocks)
    ga = sum(b[4] for b in c.blocks)
    parts = [c.id, c.alt, c.name, c.city, c.founded, c.stadium, c.capacity, c.attendance, c.stored_manager,
             c.manager_id, c.colour, c.kit_slot, c.league_id, c.division, c.position, c.balance, c.spending,
             c.income,
             ','.join(str(v // 10000) for v in c.runs),
             ','.join('%d:%d:%d:%d:%d' % (length, span // 1000000, span // 10000 % 100, span // 100 % 100,
                                          span % 100) for length, span in c.run_records),
             ','.join('%d:%d:%d:%d' % (g1, g2, opponent, stamp) for opponent, g1, g2, stamp in c.record_matches),
             '%d:%d:%d:%d' % c.purchase, '%d:%d:%d:%d' % c.sale,
             c.highest, c.lowest, ','.join(str(v) for v in c.counters),
             ','.join('%d:%d' % pr for pr in c.player_records),
             c.goals_season, c.goals_match_opponent, c.goals_match_stamp,
             ','.join(str(b) for b in c.settings),
             ';'.join('%d:%d:%d' % e for e in c.cups),
             ';'.join('%d:%d:%d' % h for h in c.honours),
             '%d:%s:%s' % (c.pattern, ','.join(str(v) for v in c.colours), ','.join(str(v) for v in c.options)),
             ';'.join(','.join(str(v) for v in b) for b in c.blocks),
             ';'.join('%d:%d:%d:%d:%d:%d:%d:%d' % h for h in c.history),
             '%d,%d,%d' % tuple(_kit_colour(c, k) for k in range(3)),
             _signing_fee(c.balance),
             gf * 1000 // played if played else 0, ga * 1000 // played if played else 0]
    return '|'.join(str(p) for p in parts)


TROPHY_CLUB_INDEX = 2


def _trophy_cabinet(world, c, index):
    """The third club has won seven trophies (a cabinet row of six and one more), its league twice;
    a lost final among them is no trophy. Takes nothing from the random stream, so the other
    clubs' records stay as they were."""
    if index != TROPHY_CLUB_INDEX:
        return
    comps = [lg.id for lg in world.leagues] + [cup.id for cup in world.cups]
    league = world.clubs[index].league.id
    won = [league, league] + [comp for comp in comps if comp != league][:5]
    while len(won) < 7:
        won.append(league)
    c.honours = [(1 + k % max(1, world.season - 1), comp, 1) for k, comp in enumerate(won)]
    c.honours.insert(3, (1, comps[-1], 0))


def build(world):
    r = rng.make(world.seed, 'clubs')
    f = RecordFile('TQVF.RFC')
    facts = {}
    for index, club in enumerate(world.clubs):
        c = _make(world, r, index, club)
        _trophy_cabinet(world, c, index)
        _write(f, c)
        facts['club.%d' % index] = dump(c)
    facts['records'] = len(world.clubs)
    facts['trophy_club'] = world.clubs[TROPHY_CLUB_INDEX].id if len(world.clubs) > TROPHY_CLUB_INDEX else -1
    return [(f, facts)]
