"""The reserves files: the reserve squad of every club, "R" + club id + ".RFC", and the reserve
league tables, "RL" + league id + ".RFC" for every league id (the nation of a club's league).

Reserve squad: int16 entry count, then per entry int32 player id (negative: a youth player of the
club) and one statistics record in the players file's layout (season form, history flag clear).
The count and its entries stand or fall together, so each file is one record; so is each league file.
Every squad holds the club's reserve squad (matchplay.reserve_squad), every other player who played
for the reserve side, and the club's youth players who played (at least the first two of its
academy, when it has any); the first club's squad also names a player of another club, who has
left (the client drops him). Their figures are those of the club's reserve matches as played (the
plans the last reserve match's file shows), so the list's goals are the reserve side's goals. The
reserve side is the club's fringe of the week and its youth, made up from the first team's men who
played least (matchplay._reserve_order).

Reserve league: int32 first field (the league id), uint8 table count, int32 second field (the
season), then per table 18 rows of int32 club id and a table row: uint8 position, then home and
away blocks of uint8 played, won, drawn and int16 goals for and against. A file holds the groups
with clubs of its league id, each group's rows in group order with its ranking as positions; a
group of fewer than 18 clubs is filled with rows of club -1 placed after them.

Facts of "R": "entries", "ids" (sum), "youth", "left" (entries of another club's players),
"checksum" (position-weighted goals, appearances and rating totals).
Facts of "RL": "tables", "clubs" (sum of the club ids), "first_group" (the clubs of the first
table in row order), "rows" (position|home won|away goals against of every row of the first table).
"""

from .. import matchplay, numbered
from ..encoding import RecordFile
from ..season import RESERVE_GROUP_SIZE, season_of
from ..squads import _competition_stats, squads
from .pqvf import write_stats


def _reserve_matches(world):
    """Club id -> [(fixture, None, home, goals for, goals against, None)] of its played reserve
    matches, and fixture number -> plan of each."""
    if getattr(world, '_reserve_matches', None) is None:
        clubs = {c.id: c for c in world.clubs}
        by_club, plans = {}, {}
        for f in season_of(world).reserve_fixtures:
            if not f.played() or f.home not in clubs or f.away not in clubs:
                continue
            plans[f.number] = matchplay.plan_of(world, f, clubs)
            by_club.setdefault(f.home, []).append((f, None, True, f.home_goals, f.away_goals, None))
            by_club.setdefault(f.away, []).append((f, None, False, f.away_goals, f.home_goals, None))
        world._reserve_matches = (by_club, plans)
    return world._reserve_matches


class _Entry:
    def __init__(self, pid):
        self.id = pid


def _squad_file(world, club, index, players, youth, others):
    # The reserve squad and everybody who played for the reserve side (in squad order), then the
    # youth players: the first two of the academy and any other who played.
    by_club, plans = _reserve_matches(world)
    played = set()
    for f, _, home, _, _, _ in by_club.get(club.id, []):
        plan = plans[f.number]
        side = 0 if home else 1
        played.update(matchplay.minutes_played(plan, side))
    squad = {p.id for p in matchplay.reserve_squad(players)}
    entries = [p.id for p in players if p.id in squad or p.id in played]
    entries += [y.id for k, y in enumerate(youth) if k < 2 or y.id in played]
    left = 0
    if index == 0 and others:
        entries.insert(1, others[0].id)
        left = 1
    f = RecordFile(numbered.name('R', club.id))
    f.begin()
    f.count(2, len(entries))
    checksum = 0
    # The figures of the club's reserve matches as played (the line-ups, goals and cards of their
    # plans); the player who has left played none of them for this club.
    figures = _competition_stats([_Entry(pid) for pid in entries], by_club.get(club.id, []), plans)
    for n, (pid, s) in enumerate(zip(entries, figures), 1):
        f.i32(pid)
        write_stats(f, s)
        checksum += n * (s.goals + 3 * s.apps + 5 * s.rating_total)
    f.end()
    facts = {'entries': len(entries), 'ids': sum(entries), 'youth': sum(1 for pid in entries if pid < 0), 'left': left,
             'checksum': checksum}
    return f, facts


def _group_tables(world):
    """Per reserve group: rows (club id, position, home block, away block) in group order."""
    s = season_of(world)
    tables = []
    for gi, group in enumerate(s.reserve_groups):
        comp = 9000 + gi
        blocks = {c.id: [[0] * 5, [0] * 5] for c in group}   # played, won, drawn, for, against
        for f in s.reserve_fixtures:
            if f.competition != comp or not f.played():
                continue
            for cid, side, gf, ga in ((f.home, 0, f.home_goals, f.away_goals), (f.away, 1, f.away_goals, f.home_goals)):
                b = blocks[cid][side]
                b[0] += 1
                b[1] += gf > ga
                b[2] += gf == ga
                b[3] += gf
                b[4] += ga

        def key(item):
            i, c = item
            h, a = blocks[c.id]
            won, drawn = h[1] + a[1], h[2] + a[2]
            return (-(3 * won + drawn), -(h[3] + a[3] - h[4] - a[4]), -(h[3] + a[3]), i)
        ranked = [c.id for _, c in sorted(enumerate(group), key=key)]
        rows = [(c.id, ranked.index(c.id) + 1, blocks[c.id][0], blocks[c.id][1]) for c in group]
        for k in range(len(group), RESERVE_GROUP_SIZE):
            rows.append((-1, k + 1, [0] * 5, [0] * 5))
        tables.append(rows)
    return tables


def _league_file(world, league_id, tables):
    f = RecordFile(numbered.name('RL', league_id))
    f.begin()
    f.i32(league_id)
    f.count(1, len(tables), unsigned=True)
    f.i32(world.season)
    for rows in tables:
        for cid, position, home, away in rows:
            f.i32(cid)
            f.u8(position)
            for b in (home, away):
                f.u8(b[0])
                f.u8(b[1])
                f.u8(b[2])
                f.i16(b[3])
                f.i16(b[4])
    f.end()
    first = tables[0] if tables else []
    facts = {
        'tables': len(tables),
        'clubs': sum(row[0] for rows in tables for row in rows),
        'first_group': ' '.join(str(row[0]) for row in first),
        'rows': ' '.join('%d|%d|%d' % (row[1], row[2][1], row[3][4]) for row in first),
    }
    return f, facts


def build(world):
    sq = squads(world)
    by_club = {}
    for rec in sq.records:
        if rec.kind == 'normal':
            by_club.setdefault(rec.club, []).append(rec)
    out = []
    for index, club in enumerate(world.clubs):
        others = by_club.get(world.clubs[(index + 1) % len(world.clubs)].id, []) if len(world.clubs) > 1 else []
        out.append(_squad_file(world, club, index, by_club.get(club.id, []), sq.details[club.id].youth, others))

    tables = _group_tables(world)
    nation_of = {c.id: c.league.nation for c in world.clubs}
    league_ids = []
    for club in world.clubs:
        if club.league.nation not in league_ids:
            league_ids.append(club.league.nation)
    for league_id in league_ids:
        mine = [rows for rows in tables if any(nation_of.get(row[0]) == league_id for row in rows)]
        out.append(_league_file(world, league_id, mine))
    return out
