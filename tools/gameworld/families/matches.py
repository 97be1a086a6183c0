"""The played matches' files: "MF" + competition + ".RFC" (every played match of a league or cup;
the friendlies' are in "MF1.RFC"), "LRM" + club + ".RFC" (each club's last reserve match), and
"MM" + n + ".TQV", the replay event streams of the first club's matches of last week (n = the
match's place among the club's fixtures of that week in its fixture list, from 1).

Played match (little-endian): the fixture without its goal bytes (int32 match number; int16 home
and away club; flag byte: two-legged, neutral venue, marker; uint8 result kind; with kind 4 uint8
home and away shoot-out goals; when two-legged uint8 home and away aggregate; int32 attendance);
int8 home and away goals in normal time; two spare bytes; with kind 3 or 4 int8 home and away
goals in extra time; int32 highlighted player; the 26-byte match facts (uint8 home and away shots
on target, home and away shots off target, woodwork, corners, free kicks, penalties, each home
then away; int16 home and away possession percent; int16 home, middle and away third percent;
uint8 home and away sendings-off, bookings); per goal int8 side, int32 scorer, uint8 minute, in
the order of their minutes; per side an int8 count and that many line-up entries of int32 player,
uint8 shirt number (the slot), position code, rating (255 for a substitute who did not come on),
minute on, minute off, booked, sent off.

Every match carries its plan's facts (matchplay._facts); a replay stream plays exactly those
(replaystream asserts its own account against them), so the facts page, the viewer's statistics,
its player table and "LSCM.RFC" agree whether or not the match was replayed.

Facts: "MF<c>.RFC.records"; "LRM<c>.RFC.match"; "replay.week", "replay.matches"; per stream
"MM<n>.TQV." + "match" (number|home|away), "score" (home-away, shoot-out goals not counted),
"shootout", "goals" (minute:side:scorer:assist per goal, assist 0 for none), "facts" (the facts
page's numbers, see _facts_text), "table" (the player table's sums, see _table_text), "seconds",
"events".

Damaged streams (--damaged) are listed in damaged/replays.txt: "MM<n>.TQV <folder> <offset>", the
offset of the event a reader must refuse, -1 where the stream ends cleanly.
"""

import struct

from .. import matchplay, numbered, replaystream
from ..encoding import RecordFile
from ..season import FRIENDLY_COMPETITION, PENALTIES, EXTRA_TIME, season_of
from ..schedule import schedule

_LINEUP = struct.Struct('<iBBBBBBB')


def replay_week(world):
    """The week the replay shows: last week; in the first week of a season none was played yet."""
    return world.week - 1


def own_week_fixtures(world, club, week):
    """The club's fixtures of the week in the order of its fixture list: league and cup fixtures in
    the order the schedule names their rounds, then its friendlies of the week in file order."""
    s = season_of(world)
    league_key = club.league.id
    order = {}
    for index, (wk, comp, rnd, all_clubs, second) in enumerate(schedule(world)):
        if all_clubs or comp == league_key or second == league_key:
            order.setdefault((comp, rnd), index)
    mine = [f for f in s.league_fixtures + s.cup_fixtures
            if club.id in (f.home, f.away) and f.played() and s.played_week.get(f.number) == week]
    mine.sort(key=lambda f: order.get((f.competition, f.round), len(order)))
    friendlies = [f for f in s.friendlies
                  if club.id in (f.home, f.away) and f.played() and f.week == week and f.season == world.season]
    return mine + friendlies


def club_streams(world, club):
    """[(file name, bytes, fixture, Account, events)] of the club's replay streams of last week,
    numbered as its game folder holds them: what a server hands the club with the week's update.
    events are (offset, opcode) of the stream."""
    week = replay_week(world)
    if week < 1:
        return []
    clubs = {c.id: c for c in world.clubs}
    out = []
    for n, fx in enumerate(own_week_fixtures(world, club, week), 1):
        data, acc, events = replaystream.stream_of(world, matchplay.plan_of(world, fx, clubs), clubs)
        out.append((numbered.name('MM', n, 'TQV'), data, fx, acc, events))
    return out


def is_friendly(fx):
    return fx.week is not None


def match_file_name(fx):
    """The played-match file that holds the fixture's record."""
    return numbered.name('MF', FRIENDLY_COMPETITION if is_friendly(fx) else fx.competition)


def replay_of(world, fx):
    """(stream bytes, file name, record before, record after) of a fixture's replay made after the
    world: the played-match record a file without the replay holds, and the one with the replay's
    own account in its facts, which a server puts in its place. The replay plays the plan's facts,
    so both are the same."""
    clubs = {c.id: c for c in world.clubs}
    plan = matchplay.plan_of(world, fx, clubs)
    data, acc, _events = replaystream.stream_of(world, plan, clubs)
    return data, match_file_name(fx), match_record(plan, plan.facts), match_record(plan, _facts_of_account(acc))


def _facts_of_account(acc):
    return {
        'shots_on': acc.shots_on, 'shots_off': acc.shots_off, 'woodwork': acc.woodwork, 'corners': acc.corners,
        'free_kicks': acc.free_kicks, 'penalties': acc.penalties, 'possession': acc.possession(),
        'territory': acc.territory(), 'sendings_off': acc.sendings_off, 'bookings': acc.bookings,
    }


def _facts_bytes(facts):
    b = lambda v: max(0, min(255, v))
    out = bytes((b(facts['shots_on'][0]), b(facts['shots_on'][1]), b(facts['shots_off'][0]), b(facts['shots_off'][1])))
    for key in ('woodwork', 'corners', 'free_kicks', 'penalties'):
        out += bytes((b(facts[key][0]), b(facts[key][1])))
    out += struct.pack('<hhhhh', *(facts['possession'] + facts['territory']))
    out += bytes((b(facts['sendings_off'][0]), b(facts['sendings_off'][1]), b(facts['bookings'][0]),
                  b(facts['bookings'][1])))
    return out


def _facts_text(facts):
    """shots on h,a / off h,a / woodwork / corners / free kicks / penalties / possession h,a /
    territory home,middle,away / sendings-off / bookings, as the facts page reads them."""
    keys = ('shots_on', 'shots_off', 'woodwork', 'corners', 'free_kicks', 'penalties', 'possession', 'territory',
            'sendings_off', 'bookings')
    return '|'.join(','.join(str(v) for v in facts[k]) for k in keys)


def _table_text(fx, acc, plan):
    """The viewer's player table summed per side: shots, on target, off target, blocked, passes,
    tackles; home|away."""
    sides = []
    for s in plan.sides:
        counts = [acc.players[pid] for pid in s.ids if pid != 0 and pid in acc.players]
        sides.append(','.join(str(sum(v)) for v in zip(*[(c.shots(), c.on, c.off, c.blocked, c.passes, c.tackles)
                                                          for c in counts] or [(0,) * 6])))
    return '|'.join(sides)


def match_record(plan, facts):
    fx = plan.fixture
    out = bytearray(struct.pack('<ihh', fx.number, fx.home, fx.away))
    out.append(int(fx.two_legged) | int(fx.neutral) << 1 | int(fx.marker) << 2)
    out.append(fx.kind)
    if fx.kind == PENALTIES:
        out += bytes((fx.home_penalties, fx.away_penalties))
    if fx.two_legged:
        out += bytes((fx.home_aggregate, fx.away_aggregate))
    out += struct.pack('<i', fx.attendance)
    out += struct.pack('<bb', *plan.normal) + bytes((0, 0))
    if fx.kind in (EXTRA_TIME, PENALTIES):
        out += struct.pack('<bb', *plan.extra)
    out += struct.pack('<i', plan.highlighted)
    out += _facts_bytes(facts)
    for g in plan.goals:
        out += struct.pack('<biB', g.side, g.scorer, g.minute)
    for s in plan.sides:
        entries = [(slot, pid, position) for slot, (pid, position) in enumerate(zip(s.ids, s.positions), 1) if pid != 0]
        out += struct.pack('<b', len(entries))
        for slot, pid, position in entries:
            out += _LINEUP.pack(pid, slot, position, plan.ratings.get(pid, matchplay.UNUSED_RATING),
                                plan.minutes_on.get(pid, 0), plan.minutes_off.get(pid, 0),
                                int(matchplay.booked(plan, pid)), int(matchplay.sent_off(plan, pid)))
    return bytes(out)


def _stream_variants(data, events):
    """Damaged forms of a stream: (name, bytes, offset of the event to refuse or -1)."""
    header_end = events[1][0]

    def first(op, after=0):
        return next(((o, c) for o, c in events if c == op and o >= after), None)

    out = []
    for name, op, value in (('bad-slot', 3, 17), ('slot-zero', 17, 0), ('negative-slot', 4, 0xF6)):
        found = first(op, header_end)
        if found:
            body = bytearray(data)
            body[found[0] + 1] = value
            out.append((name, bytes(body), found[0]))
    item = first(44)
    if item:
        body = bytearray(data)
        struct.pack_into('<h', body, item[0] + 2, -1)
        out.append(('negative-text', bytes(body), item[0]))
        body = bytearray(data[:item[0] + 4 + 100])
        struct.pack_into('<h', body, item[0] + 2, 32767)
        out.append(('text-past-end', bytes(body), item[0]))
    run = [o for o, c in events if c == 4]
    if run:
        out.append(('cut-operands', data[:run[-1] + 2], run[-1]))
    out.append(('no-header', data[header_end:], 0))
    out.append(('second-header', data[:header_end] + data[:header_end] + data[header_end:], header_end))
    out.append(('only-end', b'\xff', -1))
    out.append(('no-end', data[:-1], -1))
    return out


def build(world):
    s = season_of(world)
    clubs = {c.id: c for c in world.clubs}
    own = world.clubs[0] if world.clubs else None
    week = replay_week(world)

    streams = []
    for name, data, fx, acc, events in club_streams(world, own) if own else []:
        rf = RecordFile(name)
        rf.raw(data)
        rf.replay_variants = _stream_variants(data, events)
        goals = ','.join('%d:%d:%d:%d' % (m, side, scorer, assist) for m, side, scorer, assist in acc.goal_lines)
        streams.append((rf, {
            'match': '%d|%d|%d' % (fx.number, fx.home, fx.away),
            'score': '%d-%d' % (acc.goals[0] - acc.shootout[0], acc.goals[1] - acc.shootout[1]),
            'shootout': '%d-%d' % tuple(acc.shootout),
            'goals': goals or '-',
            'facts': _facts_text(_facts_of_account(acc)),
            'table': _table_text(fx, acc, matchplay.plan_of(world, fx, clubs)),
            'seconds': acc.seconds,
            'events': len(events),
        }))

    out = []
    by_competition = {}
    for fx in s.played_fixtures():
        by_competition.setdefault(fx.competition, []).append(fx)
    for fx in s.friendlies:
        if fx.played():
            by_competition.setdefault(FRIENDLY_COMPETITION, []).append(fx)
    for competition in sorted(by_competition):
        f = RecordFile(numbered.name('MF', competition))
        for fx in by_competition[competition]:
            plan = matchplay.plan_of(world, fx, clubs)
            f.raw(match_record(plan, plan.facts))
        out.append((f, {'records': len(by_competition[competition])}))

    last_reserve = {}
    for fx in s.reserve_fixtures:
        if fx.played():
            for cid in (fx.home, fx.away):
                last_reserve[cid] = fx
    for cid in sorted(last_reserve):
        fx = last_reserve[cid]
        plan = matchplay.plan_of(world, fx, clubs)
        f = RecordFile(numbered.name('LRM', cid))
        f.raw(match_record(plan, plan.facts))
        out.append((f, {'match': fx.number}))

    marker = RecordFile('replay')
    marker.facts_only = True
    out.append((marker, {'week': week, 'matches': len(streams), 'club': own.id if own else -1}))
    return out + streams
