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
"last_week_players", the transfers of the week before the current one; the facts of a lead
section (see edge.py: "complete_list_club" and "short_list_club", clubs with 16 and 15 purchases
in all, and "unknown_club", a seller id that no club has).

The transfers are the moves the players' careers hold (transfers.py): every player on loan, a few
players bought by the club they play for, and the first club's one purchase and one sale; fees
follow the players' estimated values (as the client computes them) and a player who comes from no
club comes free. A world with edge values has the club pages' edge cases in a section in front
of them (edge.py).
"""

from .. import rng
from ..encoding import RecordFile
from ..history import history_of, poisson
from ..schedule import european_group_count
from ..season import count_result, draw_groups, season_of
from ..squads import squads
from ..world import EUROPEAN_NATION


def _transfer_sections(world):
    """The file's transfer sections (the moves the careers hold, transfers.py), whether a lead
    section stands before them (lead_section) and its facts: made once per world, so that the file,
    the clubs' transfer totals and the news tell the same moves. The sections are the caller's
    copy."""
    if getattr(world, '_transfer_draw', None) is None:
        sections = [(week, season, list(items)) for week, season, items in squads(world).transfers]
        world._transfer_draw = (sections, False, {})
    sections, extra, facts = world._transfer_draw
    return [(week, season, list(items)) for week, season, items in sections], extra, dict(facts)


def lead_section(world, section, facts):
    """Puts a transfer section (week, season, items) before the others, an earlier week's, with
    facts of its own: the edge values' overlay's (edge.py), before any club's transfer totals are
    read."""
    if getattr(world, '_club_transfers', None) is not None:
        raise RuntimeError('the clubs\' transfer totals are read already')
    sections, extra, old = _transfer_sections(world)
    world._transfer_draw = ([section] + sections, True, dict(old, **facts))


def season_transfer_sections(world):
    """The transfer sections of the season's moves (without a lead section), for stories of the
    same moves."""
    sections, extra, _ = _transfer_sections(world)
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


def _stadiums(world, r):
    out = []
    for cup in world.cups:
        key = cup.nation + cup.cup_format if cup.nation == EUROPEAN_NATION else cup.nation
        out.append(('%s Stadium' % cup.name.replace(' Cup', ''), r.randrange(100000), key, 1))
    return out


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


def cup_sections(world):
    """The file's European cup sections [(season, cup format, rows, whether group rows)] in file
    order: made once per world, so that the edge values' overlay (edge.py) can add its own."""
    if getattr(world, '_cup_sections', None) is None:
        s = season_of(world)
        r = rng.make(world.seed, 'datafile')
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
        world._cup_sections = cups
    return world._cup_sections


def build(world):
    f = RecordFile('QVAT.RFC')
    sections, extra, facts = _transfer_sections(world)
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

    cups = cup_sections(world)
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

    stadiums = _stadiums(world, rng.make(world.seed, 'datafile-stadiums'))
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
