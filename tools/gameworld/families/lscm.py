"""The goals of the week's matches, "LSCM.RFC": one record per goal of the league, cup and friendly
matches played in the last week that had matches, in the order of their minutes. Scorers and
minutes are the matches' own (matchplay.py), as the played-match files and the replays have them.

Goal: int32 match number; int8 occurrence (the match's running count within its competition among
each club's fixtures of the week, 1 = first); int8 side (0 home, 1 away; plus 10 in a friendly);
int8 minute; scorer's name; int8 home and int8 away goals after the goal; home club's name; away
club's name. Names are an int8 length and that many bytes, without a terminator.

Facts: "records", "friendly" (goals of friendlies), "first" (match|minute|scorer|home|away of the
first goal) and "checksum", a position-weighted sum of match number, occurrence, side byte, minute,
scores and name lengths.
"""

from .. import matchplay
from ..encoding import RecordFile
from ..season import season_of


def _week_matches(world):
    s = season_of(world)
    weeks = {}
    for f in s.league_fixtures + s.cup_fixtures:
        week = s.played_week.get(f.number)
        if week is not None:
            weeks.setdefault(week, []).append(f)
    for f in s.friendlies:
        if f.played():
            weeks.setdefault(f.week, []).append(f)
    if not weeks:
        return []
    return weeks[max(weeks)]


def _goals(world, matches):
    clubs = {c.id: c for c in world.clubs}
    seen = {}
    goals = []
    for f in matches:
        friendly = f.week is not None
        competition = 1 if friendly else f.competition
        key = (f.home, competition)
        seen[key] = seen.get(key, 0) + 1
        occurrence = seen[key]
        home, away = clubs.get(f.home), clubs.get(f.away)
        if home is None or away is None:
            continue
        plan = matchplay.plan_of(world, f, clubs)
        score = [0, 0]
        for g in plan.goals:
            score[g.side] += 1
            scorer = plan.sides[g.side].names.get(g.scorer, 'Own goal')
            goals.append((g.minute, f.number, occurrence, g.side + (10 if friendly else 0), scorer, score[0], score[1],
                          home.name, away.name))
    goals.sort(key=lambda g: g[0])
    return goals


def build(world):
    goals = _goals(world, _week_matches(world))
    f = RecordFile('LSCM.RFC')
    checksum = 0
    for n, (minute, number, occurrence, side, scorer, h, a, home, away) in enumerate(goals, 1):
        f.begin()
        f.i32(number)
        f.i8(occurrence)
        f.i8(side)
        f.i8(minute)
        f.length_string(scorer)
        f.i8(h)
        f.i8(a)
        f.length_string(home)
        f.length_string(away)
        f.end()
        checksum += n * (number + 3 * occurrence + 5 * side + 7 * minute + 11 * h + 13 * a +
                         17 * (len(scorer) + len(home) + len(away)))
    first = goals[0] if goals else None
    facts = {
        'records': len(goals),
        'friendly': sum(1 for g in goals if g[3] >= 10),
        'checksum': checksum,
        'first': '%d|%d|%s|%s|%s' % (first[1], first[0], first[4], first[7], first[8]) if first else '-',
    }
    return [(f, facts)]
