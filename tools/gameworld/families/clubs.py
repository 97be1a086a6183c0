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

from .. import careers, rng
from ..encoding import RecordFile
from .competitions import match_goals_record
from .datafile import club_transfers
from ..history import TROPHY_CLUB_INDEX, history_of
from ..money import (estimated_value, facility_floor, facility_increase_weeks, facility_saving, league_match_fee,
                     prize_base, prize_money, ticket_price, weekly_upkeep)
from ..season import season_of
from ..squads import squads
from ..transfers import career_deals, deal_week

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
    # The draws of the figures _derive replaces stay, so every other value comes out as before.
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
    # The draw stays, so every other value comes out as before: the funds are _funds'.
    if index >= 6:
        r.randrange(-100000, 20000000)
    c.balance = None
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
            r.randrange(len(club.league.clubs))
            r.randrange(100)
            r.randrange(100)
    _derive(world, c, club, index)
    return c


# Runs by kind: win, draw, losing, unbeaten, winless, goalscoring, without scoring, clean sheet.
_RUN_TESTS = [
    lambda gf, ga: gf > ga, lambda gf, ga: gf == ga, lambda gf, ga: gf < ga, lambda gf, ga: gf >= ga,
    lambda gf, ga: gf <= ga, lambda gf, ga: gf > 0, lambda gf, ga: gf == 0, lambda gf, ga: ga == 0,
]
# Record matches: biggest home win, heaviest home defeat, biggest away win, heaviest away defeat,
# highest aggregate; (home, sign of the margin) each, None for the aggregate.
_RECORD_KINDS = [(True, 1), (True, -1), (False, 1), (False, -1), None]


def _stamp(season, week):
    return season * 100 + week


def _past_week(world, r, seasons):
    """(season, week) of a past season's match."""
    return r.choice(seasons), 1 + r.randrange(world.weeks_per_season)




def _runs(matches, test):
    """The current run (length, first week) and the longest run of the matches (length, first
    week, last week)."""
    best, current, start = (0, 0, 0), 0, 0
    for _, _, _, gf, ga, week in matches:
        if test(gf, ga):
            if current == 0:
                start = week
            current += 1
            if current > best[0]:
                best = (current, start, week)
        else:
            current = 0
    return current, best


def _matches_played(world, s, h, club):
    """The club's matches of every season so far in the order played: (opponent, at home, on a
    neutral ground, goals for, goals against, stamp) each; the seasons before this one hold their
    league matches (history.py), this one its league and cup matches."""
    out = []
    for season in h.seasons:
        for rnd, at_home, opponent, gf, ga in h.club_results(club, season):
            league = h.league_of(club, season)
            out.append((opponent, at_home, False, gf, ga, _stamp(season, s.week_of.get((league.id, rnd), rnd))))
    for f, _, at_home, gf, ga, week in s.club_matches(club):
        out.append((f.away if at_home else f.home, at_home, f.neutral, gf, ga, _stamp(world.season, week)))
    return out


def _record_runs(played):
    """The longest run of the matches of each kind of _RUN_TESTS, (length, span) as the record
    holds it: span = first season x 1000000 + first week x 10000 + last season x 100 + last week;
    the first of equal runs. (0, 0) without one."""
    best = [(0, 0)] * len(_RUN_TESTS)
    current = [0] * len(_RUN_TESTS)
    first = [0] * len(_RUN_TESTS)
    for *_, gf, ga, stamp in played:
        results = (gf > ga, gf == ga, gf < ga, gf >= ga, gf <= ga, gf > 0, gf == 0, ga == 0)
        for k, continues in enumerate(results):
            if continues:
                if current[k] == 0:
                    first[k] = stamp
                current[k] += 1
                if current[k] > best[k][0]:
                    best[k] = (current[k], first[k] * 10000 + stamp)
            else:
                current[k] = 0
    return best


def _player_records(world, c, club, r):
    """The club's player records from the careers the players file holds (the spells of every
    player at the club, those who left too, and this season's games) and this season's matches as
    played: the record is the holder's own figure, and no player's career at the club holds
    more. The runs of matches and the goals in one match of a past season, which no career row
    counts, lie within the holder's figures of the seasons before this one."""
    s = season_of(world)
    h = history_of(world)
    sq = squads(world)
    at_club = careers.club_careers(world, sq).get(club.id, {})
    bests = sq.bests.get(club.id) or careers.ClubBests()
    records = [(-1, 0)] * 6
    c.goals_season = world.season

    overall = max(((v.goals, -pid) for pid, v in at_club.items() if v.goals), default=None)
    if overall:
        records[0] = (-overall[1], overall[0])
    season_best = max(((goals, -pid, -season) for pid, v in at_club.items() for season, goals in v.seasons.items()
                       if goals), default=None)
    if season_best:
        records[1] = (-season_best[1], season_best[0])
        c.goals_season = -season_best[2]
    appearances = max(((v.apps, -pid) for pid, v in at_club.items() if v.apps), default=None)
    if appearances:
        records[3] = (-appearances[1], appearances[0])

    # Most goals in a match: the league's record when it is the club's; else a past season's by a
    # player who scored at least as many that season here, in a match the club scored them in, or
    # this season's in the league, whichever is more; never above the league's.
    league_record = match_goals_record(world, club.league, club.league.clubs)
    c.goals_match_opponent, c.goals_match_stamp = -1, _stamp(world.season, max(1, world.week - 1))
    if league_record[0] >= 0 and league_record[1] == club.id:
        records[2] = (league_record[0], league_record[3])
        c.goals_match_opponent, c.goals_match_stamp = league_record[2], league_record[4]
    else:
        limit = league_record[3] if league_record[0] >= 0 else 5
        spells = [(rec, e) for rec, e in careers.past_spells(world, sq).get(club.id, []) if e.goals >= 2]
        if spells:
            rec, e = spells[int(r.random() * len(spells))]
            match = careers.match_in_season(h, club, e.season, min(2 + int(r.random() * 2), e.goals, limit), r)
            if match:
                opponent, rnd, scored = match
                goals = min(2 + int(r.random() * 2), e.goals, limit, scored)
                records[2] = (rec.id, goals)
                c.goals_match_opponent = opponent
                c.goals_match_stamp = _stamp(e.season, s.week_of.get((h.league_of(club, e.season).id, rnd), rnd))
        this = bests.match_goals.get(club.league.id)
        if this and this[1] > records[2][1]:
            records[2] = (this[0], this[1])
            c.goals_match_opponent, c.goals_match_stamp = this[2], this[3]

    # Most consecutive appearances and matches scoring: this season's longest runs, or a past
    # one (within a season of his) of the record holder of appearances (of goals in a season) when
    # longer.
    rounds = club.league.league_rounds()
    records[4] = bests.consecutive_apps
    if appearances:
        holder = -appearances[1]
        run = min(at_club[holder].most_past_season_apps(), int(rounds * (0.5 + r.random())))
        if run > records[4][1]:
            records[4] = (holder, run)
    records[5] = bests.consecutive_scoring
    if season_best and -season_best[2] < world.season:
        run = min(season_best[0], 2 + int(r.random() * 4))
        if run > records[5][1]:
            records[5] = (-season_best[1], run)
    c.player_records = records


# The first club's funds at the start of the season: this many times a typical player's value of the
# other clubs at least (what its season's deals may take out of them besides), within this many weeks
# of its wage bill.
_FIRST_CLUB_TYPICAL_FEES = 3
_FIRST_CLUB_MOST_WEEKS = 110


def _typical_value(world, club):
    """The middle estimated value (thousands) of the players of the clubs but this one."""
    sq = squads(world)
    values = sorted(estimated_value(rec) for other in world.clubs if other is not club
                    for rec in sq.records_of(other))
    return values[len(values) // 2] if values else 0


def _funds(world, r, index, club):
    """A club's funds at the start of the season (thousands of euro; see _finances), on the scale
    of its means: from eight weeks of its wage bill in debt to a hundred weeks' worth in the bank,
    some thirty weeks' for most (a typical player's value); the first club, the demo club of the run
    command's game, has forty to a hundred weeks' worth, enough to bid several times a typical
    player's value and pay its way: in a world whose big clubs' players are worth more than its own,
    three times a typical player's value at least, while that is within a hundred and ten weeks'."""
    bill = sum(rec.wage for rec in squads(world).records_of(club))
    weeks = 40 + 60 * r.random() if index == 0 else -8 + 108 * r.random() ** 1.5
    funds = int(bill * weeks / 1000)
    if index == 0:
        funds = max(funds, min(int(_FIRST_CLUB_TYPICAL_FEES * _typical_value(world, club)),
                               bill * _FIRST_CLUB_MOST_WEEKS // 1000))
    return funds


def _derive(world, c, club, index):
    """The figures that follow from the season played and the seasons before it: the stadium and
    its attendance, the sequences, the record matches and record holders, the season counters,
    the highest and lowest league position, the honours and the season-history rows. Streams of
    their own, so the rest of the file stays as it was."""
    s = season_of(world)
    h = history_of(world)
    r = rng.make(world.seed, 'club-records-%d' % club.id)
    past = [x for x in h.seasons if x >= world.season - 6]
    matches = s.club_matches(club)
    league_matches = [m for m in matches if m[1]]

    c.capacity = s.capacity[club.id]
    home = [m[0].attendance for m in league_matches if m[2] and not m[0].neutral]
    c.attendance = sum(home) // len(home) if home else c.capacity * 7 // 10
    c.balance = _funds(world, rng.make(world.seed, 'club-funds-%d' % club.id), index, club)

    # Sequences: all matches, home matches, away matches.
    blocks = [matches, [m for m in matches if m[2]], [m for m in matches if not m[2]]]
    c.runs = [_runs(block, test)[0] * 10000 for block in blocks for test in _RUN_TESTS]
    # Sequence records and record matches: the league matches of the seasons before, round by
    # round in the weeks the league plays its rounds, then this season's matches. A match on
    # neutral ground is neither side's home or away match, yet its goals count for the highest
    # aggregate.
    played = _matches_played(world, s, h, club)
    c.run_records = _record_runs(played)
    c.record_matches = []
    for kind in _RECORD_KINDS:
        best = None
        for opponent, at_home, neutral, gf, ga, stamp in played:
            if neutral and kind is not None:
                continue
            if kind is None:
                key = (gf + ga, gf - ga)
            elif at_home != kind[0] or (gf - ga) * kind[1] <= 0:
                continue
            else:
                key = ((gf - ga) * kind[1], max(gf, ga))
            if best is None or key > best[0]:
                best = (key, (opponent, gf, ga, stamp))
        c.record_matches.append(best[1] if best else (-1, 255, 255, -1))

    # Record purchase and sale: the biggest fee of the transfers the game data file lists for the
    # club, or of an earlier deal when that was bigger: one the careers hold; this season's totals
    # are the fees of this season's listed transfers.
    listed = club_transfers(world).get(club.id, ([], []))
    earlier = career_deals(world, squads(world)).get(club.id, ([], []))
    for k, (name, deals, total) in enumerate((('purchase', listed[0], 'spending'), ('sale', listed[1], 'income'))):
        _, _, fee, _ = getattr(c, name)
        if past:
            _past_week(world, r, past)      # the draw stays, so the records after come out as before
        best = max(earlier[k], key=lambda d: (d[2], d[3], d[0]), default=None)
        record = (-1, -1, 0, 0) if best is None else \
            (best[0], best[1], best[2], _stamp(best[3], deal_week(world, best[0], best[3])))
        biggest = max(deals, key=lambda d: d[2], default=None)
        if biggest is not None and biggest[2] >= record[2]:
            record = biggest
        setattr(c, name, record)
        if record not in deals:
            r.randrange((fee + 1) // 2 + 1)     # the draw stays, so the records after come out as before
        setattr(c, total, sum(d[2] for d in deals if d[3] // 100 == world.season))

    # This season's league counters: clean sheets, matches without scoring, and which side scored
    # first (the side with more goals; a drawn match with goals by the match number).
    first = sum(1 for m in league_matches if m[3] > 0 and (m[3] > m[4] or (m[3] == m[4] and m[0].number % 2)))
    opponent_first = sum(1 for m in league_matches if m[3] + m[4] > 0) - first
    c.counters = [sum(1 for m in league_matches if m[4] == 0), sum(1 for m in league_matches if m[3] == 0),
                  first, opponent_first]

    # Highest and lowest league position this season: the table week by week from the club's
    # first league match on.
    sq = squads(world)
    positions = sq.positions.get(club.id, [])
    if not positions:
        c.highest = c.lowest = 255
    else:
        c.highest, c.lowest = min(positions), max(positions)

    _player_records(world, c, club, r)

    c.honours = h.honours_of(club)
    c.history = []
    for season in past:
        row = h.row(club, season)
        if row is None:
            continue
        c.history.append((season, h.league_of(club, season).level, row.position, row.played, row.won, row.drawn,
                          row.goals_for, row.goals_against))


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


# What each seat brings in merchandise a week, euro.
_MERCHANDISE_PER_SEAT = 3


def televised(world):
    """The fixture numbers of the league matches shown live on television: about a third of a top
    division's matches of a round, a sixth of another's, the broadcaster taking the matches of the
    clubs it has shown least for their following (every club shown in turn, a big one more often:
    a small club's few supporters bring the broadcaster few viewers, and its live fees, the same
    a match for every club of the league, would dwarf its wage bill). A stream of its own; both
    clubs of a match count it."""
    if getattr(world, '_televised', None) is None:
        r = rng.make(world.seed, 'live-tv')
        s = season_of(world)
        shown = set()
        for lg in world.leagues:
            share = 0.35 if lg.level == 0 else 0.15
            rounds = {}
            for f in s.fixtures_of(lg.id):
                rounds.setdefault(f.round, []).append(f)
            appearances = {}
            # A play-off place's club, not yet known, counts as the league's average club.
            following = _following(world, lg)
            for rnd in sorted(rounds):
                matches = sorted(rounds[rnd], key=lambda f: (sum(appearances.get(c, 0) / following.get(c, 1.0)
                                                                 for c in (f.home, f.away)), r.random()))
                for f in matches[:int(share * len(matches) + r.random())]:
                    shown.add(f.number)
                    for cid in (f.home, f.away):
                        appearances[cid] = appearances.get(cid, 0) + 1
        world._televised = shown
    return world._televised


def _following(world, league):
    """{club id: its stadium's capacity against the league's average club's}, the audience a
    broadcaster reckons a club brings."""
    capacity = season_of(world).capacity
    mean = sum(capacity[c.id] for c in league.clubs) / float(len(league.clubs) or 1)
    return {c.id: max(capacity[c.id] / mean, 0.1) for c in league.clubs}


def match_fee(world, club):
    """The league's fee for a live match on television, thousands of euro (the client's league
    match fee, which it shows in whole euro)."""
    return league_match_fee(prize_base(world, club.league), club.league.league_rounds())


def _gate(club, played, friendlies):
    """Gate receipts (thousands): the home crowds, a friendly's as any other's, at the division's
    ticket price; a final at a neutral ground shares its gate between the two clubs."""
    price = ticket_price(club.league.level)
    home = [m[0] for m in played if m[2] or m[0].neutral] + friendlies
    return sum(f.attendance * price // (2 if f.neutral else 1) for f in home) // 1000


def _home_friendlies(world):
    """{(club id, week): the friendlies played at its ground that week}."""
    if getattr(world, '_home_friendlies', None) is None:
        out = {}
        for f in season_of(world).friendlies:
            if f.played():
                out.setdefault((f.home, f.week), []).append(f)
        world._home_friendlies = out
    return world._home_friendlies


def _week_money(world, club, details, r, matches, week, wages, upkeep):
    """The nine amounts of one week (thousands of euro): gate receipts of its home matches
    (friendlies too), the league's match fee for each league match shown live on television, the
    sponsor's payment and league bonuses, merchandise, the cups' prize money of the week (the
    league's comes when the season ends), the squad's wages, the facilities' upkeep, and the
    transfers the game data file dates in that week."""
    played = [m for m in matches if m[5] == week]
    shown = televised(world)
    broadcast = match_fee(world, club) * sum(1 for m in played if m[1] and m[0].number in shown)
    sponsorship = 0
    if details.has_sponsor and details.sponsors:
        _sid, _signing, weekly, win, goal, _end = details.sponsors[0]
        # Its bonuses are for league wins and goals.
        sponsorship = weekly + sum(win * (m[3] > m[4]) + goal * m[3] for m in played if m[1])
    commercial = season_of(world).capacity[club.id] * _MERCHANDISE_PER_SEAT // 1000 + r.randrange(12)
    prizes = prize_money(world).get((club.id, week), 0)
    deals = club_transfers(world).get(club.id, ([], []))
    stamp = _stamp(world.season, week)
    out = sum(d[2] for d in deals[0] if d[3] == stamp)
    into = sum(d[2] for d in deals[1] if d[3] == stamp)
    gate = _gate(club, played, _home_friendlies(world).get((club.id, week), []))
    return [gate, broadcast, sponsorship, commercial, prizes, wages, upkeep, out, into]


def _profit(amounts):
    return sum(amounts[:5]) + amounts[8] - amounts[5] - amounts[6] - amounts[7]


# Facility work (thousands of euro): a club with at least this balance that pays its way builds; a
# club in debt, or losing money without this much behind it, cuts.
_BUILDING_FUNDS = 1000
_SAVING_FUNDS = 5000


def _facility_work(world, club, c, details, operating):
    """What the club does with its facilities, by its means: a club that pays its way and has
    funds raises one now and then, a club in debt or losing money lets one fall, any other leaves
    them (the plan the turn sheet follows too: details.facility_plan 1, -1 or 0); the change under
    way, if any, in the work weeks."""
    if c.balance >= _BUILDING_FUNDS and operating >= 0:
        plan = 1
    elif c.balance < 0 or (operating < 0 and c.balance < _SAVING_FUNDS):
        plan = -1
    else:
        plan = 0
    details.facility_plan = plan
    r = rng.make(world.seed, 'facility-work-%d' % club.id)
    details.work_weeks = [0] * 5
    kind = facility_change(details, c.capacity, plan, r)
    if kind and r.random() < 0.5:
        level = c.capacity if kind == 1 else details.levels[kind - 2]
        details.work_weeks[kind - 1] = 1 + int(r.random() * facility_increase_weeks(kind, level)) if plan > 0 else -1


def facility_change(details, capacity, plan, r):
    """The facility type a club raises (plan 1: its lowest facility) or lets fall (plan -1: the
    one whose fall saves most, the stadium's seats among them, none below the level a club keeps:
    it cuts, it does not close its youth academy), none under way; None for plan 0 or when none
    can."""
    if not plan:
        return None
    levels = {1: capacity}
    levels.update((kind, level) for kind, level in zip((2, 3, 4, 5), details.levels))
    free = [k for k in levels if not (details.work_weeks and details.work_weeks[k - 1])]
    if plan > 0:
        rising = [k for k in free if k != 1 and levels[k] < 20]
        if not rising:
            return None
        return min(rising, key=lambda k: (levels[k], r.random()))
    falling = [k for k in free if facility_saving(k, levels[k]) > 0 and levels[k] > facility_floor(k)]
    return max(falling, key=lambda k: facility_saving(k, levels[k])) if falling else None


def _finances(world, club, c):
    """The team details' money that the season played gives (thousands of euro): each played
    week's income and expenses, this week's the last of them and this season's their sum (the
    transfers in it the club's transfer totals); the live television appearances the broadcast
    revenue counts; the wage bill the wage increase is measured against; and the balance at the
    start of each week of the season, the current week's the club's balance, each step the profit
    of the week between."""
    details = squads(world).details.get(club.id)
    if details is None:
        return
    r = rng.make(world.seed, 'finances-%d' % club.id)
    matches = season_of(world).club_matches(club)
    bill = sum(rec.wage for rec in squads(world).records_of(club))
    upkeep = weekly_upkeep(c.capacity, details.levels)
    weeks = [_week_money(world, club, details, r, matches, week, (bill + 500) // 1000, upkeep)
             for week in range(1, world.week)]
    details.this_week = weeks[-1] if weeks else [0] * 9
    details.this_season = [sum(w[i] for w in weeks) for i in range(9)]
    shown = televised(world)
    details.live_tv = sum(1 for m in matches if m[1] and m[5] < world.week and m[0].number in shown)
    details.kept = bill * (90 + r.randrange(20)) // 100
    # The funds drawn are the club's at the start of the season; the season's profit since (a cup
    # run's prize money, a sale) is in its balance now.
    c.balance += sum(_profit(amounts) for amounts in weeks)
    operating = sum(_profit(amounts[:7] + [0, 0]) for amounts in weeks)
    _facility_work(world, club, c, details, operating)
    balance = c.balance
    walk = [balance]
    for amounts in reversed(weeks):
        balance -= _profit(amounts)
        walk.append(balance)
    walk.reverse()
    details.balances = list(enumerate(walk, 1))


def club_records(world):
    """The clubs' records as the clubs file holds them, in club order: made once per world, so
    that other files (the turn sheets' and pending actions' bids within a club's funds) read the
    same figures."""
    if getattr(world, '_club_records', None) is None:
        r = rng.make(world.seed, 'clubs')
        out = []
        for index, club in enumerate(world.clubs):
            c = _make(world, r, index, club)
            _finances(world, club, c)
            out.append(c)
        world._club_records = out
    return world._club_records


def balances(world):
    """{club id: balance in thousands of euro} as the clubs file gives them."""
    return {c.id: c.balance for c in club_records(world)}


def build(world):
    f = RecordFile('TQVF.RFC')
    facts = {}
    for index, c in enumerate(club_records(world)):
        _write(f, c)
        facts['club.%d' % index] = dump(c)
    facts['records'] = len(world.clubs)
    facts['trophy_club'] = world.clubs[TROPHY_CLUB_INDEX].id if len(world.clubs) > TROPHY_CLUB_INDEX else -1
    return [(f, facts)]
