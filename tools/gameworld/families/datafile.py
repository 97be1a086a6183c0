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
"last_week_players", the transfers of the week before the current one; in a world with edge values
"complete_list_club" and "short_list_club", clubs with 16 and 15 purchases in all, and
"unknown_club", a seller id that no club has.

The transfers are the moves the players' careers hold (transfers.py): every player on loan, a few
players bought by the club they play for, and the first club's one purchase and one sale; fees
follow the players' estimated values (as the client computes them) and a player who comes from no
club comes free. A world with edge values lists a draw of its own instead (_transfers), with the
club pages' edge cases in front of it.
"""

from .. import rng
from ..encoding import RecordFile
from ..history import history_of, poisson
from ..money import estimated_value, fee_near
from ..schedule import european_group_count
from ..season import count_result, draw_groups, season_of
from ..squads import squads
from ..transfers import transfer_weeks
from ..world import EUROPEAN_NATION

FEES = [0, -103, -99]


def _transfers(world, r):
    """The transfer sections of a world with edge values: random players bought by their clubs,
    fees of every kind (none, loan, free), the first club's purchase and sale in the first."""
    clubs = world.clubs
    probe = clubs[0]
    records = {rec.id: rec for rec in squads(world).records}

    def value(player):
        rec = records.get(player.id)
        return estimated_value(rec) if rec is not None else 10

    weeks = transfer_weeks(world)
    sections = []
    for i, (week, season) in enumerate(weeks):
        items = []
        count = 0 if i == 1 else r.randrange(1, 4 + len(clubs) // 20)
        for _ in range(count):
            p = r.choice(world.players)
            seller = r.choice([c for c in clubs if c is not p.club] or clubs).id if r.random() < 0.9 else -1
            fee = r.choice(FEES) if r.random() < 0.4 else 10 * r.randrange(1, 2000)
            if fee > 0:
                # A player without a club comes free; one bought from a club costs about his
                # value (the draw above decides how much above or below it).
                fee = 0 if seller == -1 else fee_near(value(p), 0.7 + fee / 25000.0)
            items.append((p.id, seller, p.club.id, fee, r.randrange(4)))
        if i == 0:
            # The probe club buys one player and sells one.
            bought = probe.players[0] if probe.players else world.players[0]
            other = clubs[-1]
            sold = other.players[0] if other.players else world.players[-1]
            items.append((bought.id, other.id, probe.id, 250, 1))
            items.append((sold.id, probe.id, other.id, -103, 2))
        sections.append((week, season, items))
    return sections


UNKNOWN_CLUB = 987654


def _transfer_sections(world):
    """The file's transfer sections, the club-page section first where there is one, and the
    file's stream as it stands after drawing them: drawn once per world, so that the file, the
    clubs' transfer totals and the news tell the same moves. The sections are the caller's copy."""
    if getattr(world, '_transfer_draw', None) is None:
        r = rng.make(world.seed, 'datafile')
        if world.edge_values:
            sections = _transfers(world, r)
            # The club pages' edge cases (16 and 15 purchases, a club the game does not know)
            # belong to the worlds with edge values, not to a season played.
            extra, facts = _club_page_transfers(world, sections)
        else:
            # The moves the careers hold (transfers.py).
            sections = [(week, season, list(items)) for week, season, items in squads(world).transfers]
            extra, facts = None, {}
        if extra:
            sections.insert(0, extra)
        world._transfer_draw = (sections, bool(extra), facts, r.getstate())
    sections, extra, facts, state = world._transfer_draw
    return [(week, season, list(items)) for week, season, items in sections], extra, dict(facts), state


def season_transfer_sections(world):
    """The transfer sections of the file as its own stream draws them (without the club-page
    section), for stories of the same moves."""
    sections, extra, _, _ = _transfer_sections(world)
    return sections[1:] if extra else sections


def club_transfers(world):
    """{club id: (purchases, sales)} of the transfers this file lists with a fee, each deal
    (player, other club, fee in thousands, stamp)."""
    if getattr(world, '_club_transfers', None) is None:
        deals = {}
        for week, season, items in _transfer_sections(world)[0]:
            for player, seller, buyer, fee, _ in items:
                if fee <= 0:
                    continue
                stamp = season * 100 + week
                deals.setdefault(buyer, ([], []))[0].append((player, seller, fee, stamp))
                deals.setdefault(seller, ([], []))[1].append((player, buyer, fee, stamp))
        world._club_transfers = deals
    return world._club_transfers


def _club_page_transfers(world, sections):
    """A section at the start of the file (an earlier week) that brings one club to 16 purchases and
    another to 15, with a free agent signed, a player from a club the game does not know, a player
    released and one bought and sold again. Takes nothing from the random stream."""
    clubs = world.clubs
    if len(clubs) < 4:
        return None, {}
    bought = {}
    for _, _, items in sections:
        for t in items:
            bought[t[2]] = bought.get(t[2], 0) + 1
    candidates = [c for c in clubs[1:-1] if bought.get(c.id, 0) <= 12]
    if len(candidates) < 2:
        return None, {}
    full, short = candidates[0], candidates[1]
    seller = clubs[-1]
    fees = [1500, 0, -103, -99, 40, 2500, 10, 730]
    items = []

    def others(club):
        return [p for p in world.players if p.club is not club]

    pool = others(full)
    for k in range(16 - bought.get(full.id, 0)):
        p = pool[k * 7 % len(pool)]
        origin = -1 if k == 0 else UNKNOWN_CLUB if k == 1 else seller.id
        items.append((p.id, origin, full.id, fees[k % len(fees)], 1 if k == 4 else 2 if k == 5 else 0))
    first = items[0][0]
    items.append((full.players[0].id if full.players else first, full.id, -1, 0, 0))
    items.append((first, full.id, seller.id, 2000, 0))
    pool = others(short)
    for k in range(15 - bought.get(short.id, 0)):
        p = pool[(k * 5 + 3) % len(pool)]
        items.append((p.id, seller.id, short.id, 100 + k, 0))
    week, season = 1, max(1, world.season - 2)
    facts = {'complete_list_club': full.id, 'short_list_club': short.id, 'unknown_club': UNKNOWN_CLUB}
    return (week, season, items), facts


def _stadiums(world, r):
    out = []
    for cup in world.cups:
        key = cup.nation + cup.cup_format if cup.nation == EUROPEAN_NATION else cup.nation
        out.append(('%s Stadium' % cup.name.replace(' Cup', ''), r.randrange(100000), key, 1))
    return out


# A club id no club has: a group row the pages cannot name.
MISSING_CLUB = 9999


def _crafted_groups(world, r):
    """The group rows of earlier seasons of the first European cup of the medium world with edge
    values: two seasons back, three groups whose places hang on each tie-break in turn (equal
    points, goal difference and goals scored, the file order deciding the last) with a thirteenth
    row after them; three seasons back, 27 groups."""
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


def _past_group_rows(world, cup, clubs):
    """The group rows of the season before: groups of four in the order given, each the result of
    its six rounds (every club at home and away against the three others). A stream of its own."""
    r = rng.make(world.seed, 'past-groups-%d' % cup.id)
    rows = []
    for g in range(0, len(clubs), 4):
        group = clubs[g:g + 4]
        table = {c.id: [0, 0, 0, 0, 0] for c in group}
        for home in group:
            for away in group:
                if home is away:
                    continue
                hg, ag = poisson(r, 1.5), poisson(r, 1.1)
                count_result(table[home.id], hg, ag)
                count_result(table[away.id], ag, hg)
        rows += [(c.id,) + tuple(table[c.id]) for c in group]
    return rows


def _dump_transfers(week, season, items):
    return '%d|%d|%d|%s' % (week, season, len(items), ','.join('%d:%d:%d:%d:%d' % t for t in items))


def _dump_cup(season, code, rows, group):
    body = ','.join(('%d:%d:%d:%d:%d:%d' % row) if group else ('%d:%d' % row) for row in rows)
    return '%d|%d|%d|%d|%s' % (int(group), season, code, len(rows), body)


def build(world):
    s = season_of(world)
    f = RecordFile('QVAT.RFC')
    sections, extra, facts, state = _transfer_sections(world)
    r = rng.make(world.seed, 'datafile')
    r.setstate(state)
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
        if n == (1 if extra else 0):
            f.raw(b'\x00')      # a stray tag byte between two sections

    cups = []
    for cup in world.cups:
        if cup.nation != EUROPEAN_NATION or cup.id not in s.cup_groups:
            continue
        code = cup.cup_format
        cups.append((world.season, code, [(c.id, r.randrange(3)) for c in s.cup_entrants[cup.id]], False))
        # An earlier season's rows and an empty section come before this season's rows: last
        # season's groups, of the clubs that entered then (this season's when the season before
        # had no table to enter from).
        entered = (history_of(world).continental_entrants(world.season - 1) or {}).get(cup.id)
        past = list(reversed(s.cup_entrants[cup.id])) if not entered else \
            [c for group in draw_groups(rng.make(world.seed, 'past-group-draw-%d' % cup.id), entered,
                                        european_group_count(world)) for c in group]
        cups.append((world.season - 1, code, _past_group_rows(world, cup, past), True))
        cups.append((world.season, code, [], True))
        rows = []
        for group, table in zip(s.cup_groups[cup.id], s.cup_tables[cup.id]):
            for c in group:
                rows.append((c.id,) + tuple(table[c.id]))
        cups.append((world.season, code, rows, True))
    if world.size == 'medium' and world.edge_values:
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
