"""The managers file "MQVF.RFC": one manager record after another.

Manager record (little-endian): int32 id; int32 name length n; n bytes of name (no terminator);
int16 nation (0 unknown); int32 club id (-1 out of work); uint8 week appointed; int32 season
appointed; int32 transfer spending, transfer income (thousands); int32 kept; int32 games, wins,
draws, goals for, goals against; uint8 honours count, then (uint8 season, uint8 competition,
uint8 won) each.

A game server records the people it hands clubs to with appoint() (below).

A manager's figures follow from the seasons played (see _record); a world made with edge values
has its own among them (edge.py).

Facts: "manager.<n>" is the n-th manager (0-based) as one line; see dump(); "profile_manager",
the manager of the first club that has one (with edge values he won his league twice and lost a
cup final).
"""

import struct

from .. import rng
from ..encoding import RecordFile
from ..history import history_of
from ..season import season_of
from ..squads import squads
from ..transfers import career_deals, deal_week


def dump(m):
    games, wins, draws, gf, ga = m['career']
    per = (lambda v, scale: v * scale // games) if games else (lambda v, scale: 0)
    parts = [m['id'], m['name'], m['nation'], m['club'], m['week'], m['season'], m['spending'], m['income'],
             games, wins, draws, gf, ga, games - wins - draws, per(gf, 1000), per(ga, 1000), per(wins, 100),
             per(draws, 100), ';'.join('%d:%d:%d' % h for h in m['honours'])]
    return '|'.join(str(p) for p in parts)


def _earlier_career(r, seasons, rounds):
    """Games, wins, draws, goals for and against at other clubs over the given number of seasons
    (none for a manager new to the game)."""
    if seasons <= 0 or r.random() < 0.3:
        return [0, 0, 0, 0, 0]
    games = int(seasons * rounds * (0.3 + 0.7 * r.random()))
    wins = int(games * (0.25 + 0.2 * r.random()))
    draws = int((games - wins) * (0.25 + 0.2 * r.random()))
    return [games, wins, draws, int(games * (1.0 + 0.6 * r.random())), int(games * (1.0 + 0.6 * r.random()))]


def _record(world, r, manager, s, h):
    """A manager's record that the seasons agree with: appointed no later than last week; his games
    at his club are its league seasons since then (the season he came in the part after his week)
    and this season's matches so far, before them an earlier career over the seasons before; his
    honours are his club's since he came; his transfer spending and income his club's deals since
then (thousands of euro)."""
    season = 1 + r.randrange(world.season)
    if season < world.season:
        week = 1 + r.randrange(world.weeks_per_season)
    else:
        week = 1 + r.randrange(max(1, world.week - 1))
    club = manager.club
    rounds = max(1, club.league.league_rounds()) if club else 18
    career = _earlier_career(r, season - 1, rounds)
    honours = []
    if club is not None:
        for past in range(season, world.season):
            # His club's league matches of that season from the week he came in.
            for rnd, _home, _opponent, gf, ga in h.club_results(club, past):
                if past == season and s.week_of.get((h.league_of(club, past).id, rnd), rnd) < week:
                    continue
                career[0] += 1
                career[1] += gf > ga
                career[2] += gf == ga
                career[3] += gf
                career[4] += ga
        if season < world.season:
            matches = s.club_matches(club)
        else:
            matches = [m for m in s.club_matches(club) if m[5] >= week]
        for _f, _league, _home, gf, ga in (m[:5] for m in matches):
            career[0] += 1
            career[1] += gf > ga
            career[2] += gf == ga
            career[3] += gf
            career[4] += ga
        honours = [hon for hon in h.honours_of(club) if hon[0] >= season]
    managed = world.season - season + 1
    # The draws stay, so the figures after them come out as before.
    r.randrange(1 + 6000 * managed)
    r.randrange(1 + 5000 * managed)
    spending, income = _deals_since(world, club, season * 100 + week)
    return {
        'week': week,
        'season': season,
        'spending': spending,
        'income': income,
        'kept': r.randrange(1000),
        'career': tuple(career),
        'honours': honours,
    }


def _deals_since(world, club, stamp):
    """The club's transfer spending and income (thousands) from the week given on: the fees of the
    transfers the game data file lists and of the moves the careers hold (transfers.career_deals,
    each in its week), loans and free transfers for nothing."""
    if club is None:
        return 0, 0
    sq = squads(world)
    spending = income = 0
    for week, season, moves in sq.transfers or ():
        if season * 100 + week < stamp:
            continue
        for _, seller, buyer, fee, _ in moves:
            if fee > 0:
                spending += fee if buyer == club.id else 0
                income += fee if seller == club.id else 0
    bought, sold = career_deals(world, sq).get(club.id, ([], []))
    for deals, mine in ((bought, True), (sold, False)):
        for player, _, fee, season in deals:
            if season * 100 + deal_week(world, player, season) >= stamp:
                if mine:
                    spending += fee
                else:
                    income += fee
    return spending, income


def records(world):
    """The managers file's records (dicts) in file order: made once per world, so that the edge
    values' overlay (edge.py) can change them before they are written."""
    if getattr(world, '_manager_records', None) is None:
        r = rng.make(world.seed, 'managers-file')
        s = season_of(world)
        h = history_of(world)
        out = []
        for manager in s.managers:
            m = {
                'id': manager.id,
                'name': manager.name,
                'nation': manager.nation,
                'club': manager.club.id if manager.club else -1,
            }
            m.update(_record(world, r, manager, s, h))
            out.append(m)
        world._manager_records = out
    return world._manager_records


def build(world):
    f = RecordFile('MQVF.RFC')
    facts = {}
    for index, m in enumerate(records(world)):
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
        for hon in m['honours']:
            for v in hon:
                f.u8(v)
        f.end()
        facts['manager.%d' % index] = dump(m)
    facts['records'] = len(records(world))
    facts['profile_manager'] = profile_manager(world)
    return [(f, facts)]


def profile_manager(world):
    """The manager of the first club that has one (the profile page's tests read him), -1 when none."""
    for club in world.clubs:
        if club.manager is not None:
            return club.manager.id
    return -1


# Managers a game server appoints after the world was made ----------------------------------------
#
# A server that hands clubs to people records each of them on his club in the two files the client
# reads managers from: the managers file gets his record and the clubs file his id and name in the
# club's manager fields. The files are rewritten from the generated ones, so that the same list of
# appointments always gives the same bytes.

_I32 = struct.Struct('<i')
# From the club's colour index to its settings block, all fixed widths: colour, kit slot, league,
# division, position (6); balance, spending, income (12); runs (96); run records (48); record
# matches (40); record purchase and sale (28); highest and lowest position (2); season counters
# (8); the six player records (10 + 7 + 12 + 3 x 10); the settings block (50).
_CLUB_FIXED_AFTER_MANAGER = 6 + 12 + 96 + 48 + 40 + 28 + 2 + 8 + 10 + 7 + 12 + 30 + 50
_KIT = 25
_FULL_STATS = 44
_HISTORY_ROW = 10


class Malformed(ValueError):
    pass


class Appointment:
    """One club handed to a person: his name and nation, and the week and season he took over.
    takeover: he is the club's own manager under his name (the club's career stays his), rather
    than a newcomer replacing the one there."""

    def __init__(self, club, name, nation, week, season, takeover=False):
        self.club = club
        self.name = name
        self.nation = nation
        self.week = week
        self.season = season
        self.takeover = takeover


def _take(data, at, n):
    if at + n > len(data):
        raise Malformed('a record runs past the end of the file')
    return at + n


def _short_text_end(data, at):
    at = _take(data, at, 1)
    return _take(data, at, data[at - 1])


def _stats_end(data, at):
    at = _take(data, at, 1)
    return _take(data, at, _HISTORY_ROW if data[at - 1] else _FULL_STATS)


def club_manager_fields(data):
    """[(club id, start of the stored manager name, end of the manager id, end of the record)] of a
    clubs file, walked by its record layout."""
    out = []
    at = 0
    while at < len(data):
        start = at
        at = _take(data, at, 4)
        cid = _I32.unpack_from(data, start)[0]
        for _ in range(3):
            at = _short_text_end(data, at)
        at = _take(data, at, 2)
        at = _short_text_end(data, at)
        at = _take(data, at, 8)
        name_at = at
        at = _take(data, _short_text_end(data, at), 4)
        fields_end = at
        at = _take(data, at, _CLUB_FIXED_AFTER_MANAGER)
        for _ in range(2):      # cups, honours: a count, three bytes each
            at = _take(data, at, 1)
            at = _take(data, at, 3 * data[at - 1])
        at = _stats_end(data, _take(data, at, _KIT))
        at = _take(data, at, 1)
        for _ in range(data[at - 1]):
            at = _stats_end(data, at)
        out.append((cid, name_at, fields_end, at))
    return out


def _manager_records(data):
    """[(id, club id, start, end)] of a managers file."""
    out = []
    at = 0
    while at < len(data):
        start = at
        at = _take(data, at, 8)
        mid, n = struct.unpack_from('<ii', data, start)
        if n < 0:
            raise Malformed('a name of %d bytes' % n)
        at = _take(data, at, n + 2)
        club = _I32.unpack_from(data, _take(data, at, 4) - 4)[0]
        at = _take(data, at, 4 + 1 + 4 + 3 * 4 + 5 * 4 + 1)
        at = _take(data, at, 3 * data[at - 1])
        out.append((mid, club, start, at))
    return out


def _name_bytes(name, limit):
    return name.encode('latin-1', 'replace')[:limit]


def _newcomer(mid, a):
    name = _name_bytes(a.name, 255)
    return (struct.pack('<ii', mid, len(name)) + name + struct.pack('<hiBi', a.nation, a.club, a.week, a.season) +
            bytes(4 * 3 + 4 * 5) + b'\0')


def appoint(managers_data, clubs_data, appointments):
    """(managers file, clubs file) with the appointments recorded, in their order: a newcomer gets a
    new record (the next free id, appointed in his week and season, no games, no honours) and the
    manager he replaces is out of work; a takeover renames the club's manager record (a club without
    one gets a newcomer's). The club's manager id and stored name become his."""
    records = [[mid, club, bytearray(managers_data[start:end])]
               for mid, club, start, end in _manager_records(managers_data)]
    next_id = max([r[0] for r in records] + [4999]) + 1
    chosen = {}
    for a in appointments:
        current = next((r for r in records if r[1] == a.club), None)
        if a.takeover and current is not None:
            old = current[2]
            n = _I32.unpack_from(old, 4)[0]
            name = _name_bytes(a.name, 255)
            current[2] = (old[:4] + _I32.pack(len(name)) + name + struct.pack('<h', a.nation) + old[8 + n + 2:])
            chosen[a.club] = (current[0], a.name)
            continue
        if current is not None:
            current[1] = -1
            _I32.pack_into(current[2], _I32.unpack_from(current[2], 4)[0] + 10, -1)
        records.append([next_id, a.club, bytearray(_newcomer(next_id, a))])
        chosen[a.club] = (next_id, a.name)
        next_id += 1
    managers_out = b''.join(bytes(r[2]) for r in records)

    clubs_out = bytearray()
    at = 0
    for cid, name_at, fields_end, end in club_manager_fields(clubs_data):
        if cid not in chosen:
            continue
        mid, name = chosen[cid]
        text = _name_bytes(name, 126)
        clubs_out += clubs_data[at:name_at] + bytes([len(text) + 1]) + text + b'\0' + _I32.pack(mid)
        at = fields_end
    clubs_out += clubs_data[at:]
    return managers_out, bytes(clubs_out)
