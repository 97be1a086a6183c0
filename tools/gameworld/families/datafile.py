"""The game data file "QVAT.RFC": tagged sections to the end of the file.

  tag 1, transfers of one week: uint8 week, uint8 season, uint16 count, then transfers of
    (int32 player, int32 selling club, int32 buying club, int32 fee, flag byte: 1 exchange,
    2 auction); fee in thousands, 0 free, -103 loan, -99 none; -1 is no club;
  tag 2, cup qualification: uint8 season, uint8 cup code (the cup format), uint16 count, then
    (int32 club, uint8 kept) each;
  tag 3, cup group rows: uint8 season, uint8 cup code, uint16 count, then (int32 club, uint8
    played, won, drawn, int16 for, against) each, four rows per group in group order;
  tag 4, national stadiums: uint16 count, then (uint8 name length, the name, int32 kept, int16 key,
    uint8 kept) each; the key is a cup's nation, or 2009 + cup format for the European cups.
A stray tag byte of another value stands between some sections; readers skip it.

Facts: "transfers.<n>", "cups.<n>" (group and qualification sections in file order) and
"stadiums" as lines (see the dump functions); "probe_club" with "probe_in" and "probe_out", the
player ids of the transfers that club made in and out; "last_week", "last_season" and
"last_week_players", the transfers of the week before the current one.
"""

from .. import rng
from ..encoding import RecordFile
from ..season import season_of
from ..world import EUROPEAN_NATION

FEES = [0, -103, -99]


def _transfer_weeks(world):
    """(week, season) of each transfer section: the last weeks of the previous season, then this
    season's weeks before the current one."""
    weeks = [(w, world.season - 1) for w in range(max(1, world.weeks_per_season - 2), world.weeks_per_season + 1)]
    weeks += [(w, world.season) for w in range(1, world.week)]
    return weeks


def _transfers(world, r):
    clubs = world.clubs
    probe = clubs[0]
    sections = []
    for i, (week, season) in enumerate(_transfer_weeks(world)):
        items = []
        count = 0 if i == 1 else r.randrange(1, 4 + len(clubs) // 20)
        for _ in range(count):
            p = r.choice(world.players)
            seller = r.choice([c for c in clubs if c is not p.club] or clubs).id if r.random() < 0.9 else -1
            fee = r.choice(FEES) if r.random() < 0.4 else 10 * r.randrange(1, 2000)
            items.append((p.id, seller, p.club.id, fee, r.randrange(4)))
        if i == 0:
            # The probe club buys one player and sells one.
            bought = probe.players[0] if probe.players else world.players[0]
            other = clubs[-1]
            items.append((bought.id, other.id, probe.id, 250, 1))
            sold = other.players[0] if other.players else world.players[-1]
            items.append((sold.id, probe.id, other.id, -103, 2))
        sections.append((week, season, items))
    return sections


def _stadiums(world, r):
    out = []
    for cup in world.cups:
        key = cup.nation + cup.cup_format if cup.nation == EUROPEAN_NATION else cup.nation
        out.append(('%s Stadium' % cup.name.replace(' Cup', ''), r.randrange(100000), key, 1))
    return out


# A club id no club has: a group row the pages cannot name.
MISSING_CLUB = 9999


def _crafted_groups(world, r):
    """The medium world's group rows of earlier seasons of the first European cup: two seasons
    back, three groups whose places hang on each tie-break in turn (equal points, goal difference
    and goals scored, the file order deciding the last) with a thirteenth row after them; three
    seasons back, 27 groups."""
    code = next(c.cup_format for c in world.cups if c.nation == EUROPEAN_NATION)
    ids = [c.id for c in world.clubs]
    tied = [
        # group A: the second and third rows are equal in everything; the fourth club is unknown
        (ids[0], 6, 2, 1, 6, 5), (ids[1], 6, 3, 1, 8, 4), (ids[2], 6, 3, 1, 8, 4), (MISSING_CLUB, 6, 1, 1, 3, 8),
        # group B: equal points, goal difference decides
        (ids[3], 6, 3, 0, 7, 6), (ids[4], 6, 3, 0, 8, 5), (ids[5], 6, 1, 0, 2, 9), (ids[6], 6, 4, 0, 9, 3),
        # group C: equal points and goal difference, goals scored decide
        (ids[7], 6, 2, 2, 5, 3), (ids[8], 6, 2, 2, 7, 5), (ids[9], 6, 0, 1, 2, 9), (ids[10], 6, 3, 2, 9, 4),
        (ids[11], 6, 0, 0, 0, 0),
    ]
    many = []
    for i in range(27 * 4):
        won = r.randrange(5)
        drawn = r.randrange(7 - won)
        many.append((ids[i % len(ids)], 6, won, drawn, r.randrange(15), r.randrange(15)))
    return [(world.season - 2, code, tied, True), (world.season - 3, code, many, True)]


def _dump_transfers(week, season, items):
    return '%d|%d|%d|%s' % (week, season, len(items), ','.join('%d:%d:%d:%d:%d' % t for t in items))


def _dump_cup(season, code, rows, group):
    body = ','.join(('%d:%d:%d:%d:%d:%d' % row) if group else ('%d:%d' % row) for row in rows)
    return '%d|%d|%d|%d|%s' % (int(group), season, code, len(rows), body)


def build(world):
    r = rng.make(world.seed, 'datafile')
    s = season_of(world)
    f = RecordFile('QVAT.RFC')
    facts = {}
    sections = _transfers(world, r)
    for n, (week, season, items) in enumerate(sections):
        f.begin()
        f.u8(1)
        f.u8(week)
        f.u8(season)
        f.count(2, len(items))
        for player, seller, buyer, fee, flags in items:
            f.i32(player)
            f.i32(seller)
            f.i32(buyer)
            f.i32(fee)
            f.flag_byte(flags & 1, flags & 2)
        f.end()
        facts['transfers.%d' % n] = _dump_transfers(week, season, items)
        if n == 0:
            f.raw(b'\x00')      # a stray tag byte between two sections

    cups = []
    for cup in world.cups:
        if cup.nation != EUROPEAN_NATION or cup.id not in s.cup_groups:
            continue
        code = cup.cup_format
        cups.append((world.season, code, [(c.id, r.randrange(3)) for c in s.cup_entrants[cup.id]], False))
        # An earlier season's rows and an empty section come before this season's rows.
        cups.append((world.season - 1, code, [(c.id, 6, 3, 1, 9, 4) for c in reversed(s.cup_entrants[cup.id])], True))
        cups.append((world.season, code, [], True))
        rows = []
        for group, table in zip(s.cup_groups[cup.id], s.cup_tables[cup.id]):
            for c in group:
                rows.append((c.id,) + tuple(table[c.id]))
        cups.append((world.season, code, rows, True))
    if world.size == 'medium':
        cups += _crafted_groups(world, r)
    for n, (season, code, rows, group) in enumerate(cups):
        f.begin()
        f.u8(3 if group else 2)
        f.u8(season)
        f.u8(code)
        f.count(2, len(rows))
        for row in rows:
            f.i32(row[0])
            if group:
                for v in row[1:4]:
                    f.u8(v)
                f.i16(row[4])
                f.i16(row[5])
            else:
                f.u8(row[1])
        f.end()
        facts['cups.%d' % n] = _dump_cup(season, code, rows, group)
    f.raw(b'\x09')              # another stray tag byte

    stadiums = _stadiums(world, r)
    f.begin()
    f.u8(4)
    f.count(2, len(stadiums))
    for name, kept, key, byte in stadiums:
        f.length_string(name, one_byte=True)
        f.i32(kept)
        f.i16(key)
        f.u8(byte)
    f.end()
    facts['stadiums'] = '%d|%s' % (len(stadiums), ';'.join('%s:%d:%d:%d' % st for st in stadiums))

    facts['sections'] = len(sections) + len(cups) + 1
    facts['transfer_sections'] = len(sections)
    facts['cup_sections'] = len(cups)
    probe = world.clubs[0].id
    all_items = [t for _, _, items in sections for t in items]
    facts['probe_club'] = probe
    facts['probe_in'] = ','.join(str(t[0]) for t in all_items if t[2] == probe)
    facts['probe_out'] = ','.join(str(t[0]) for t in all_items if t[2] != probe and t[1] == probe)
    last = (world.week - 1, world.season) if world.week > 1 else (world.weeks_per_season, world.season - 1)
    facts['last_week'], facts['last_season'] = last
    facts['last_week_players'] = ','.join(str(t[0]) for w, se, items in sections if (w, se) == last
                                          for t in items)
    return [(f, facts)]
