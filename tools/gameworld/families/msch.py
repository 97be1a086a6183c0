"""The match schedule "MSCH.RFC": the week of every round of every competition.

Entry: int8 week, int32 competition, int8 round, uint8 all clubs, uint8 has second competition,
then int32 second competition only when that byte is non-zero: the host league, whose pages show
the competition's matches of that round as well (a promotion/relegation play-off).
"""

from .. import rng
from ..encoding import RecordFile
from ..season import CUP_FINAL_ROUND, PLAYOFF_ROUNDS
from ..world import RESERVES_LEAGUE_ID


def _schedule(world):
    r = rng.make(world.seed, 'msch')
    entries = []  # (week, competition, round, all clubs, second competition or None)
    cup_weeks = set(range(4, world.weeks_per_season + 1, 5))
    # The leagues of a world with play-offs (see World.playoff) name each entry's own league only.
    sharing = not any(lg.playoff for lg in world.leagues)
    for lg in world.leagues:
        week = 1
        for rnd in range(1, lg.league_rounds() + 1):
            while week in cup_weeks:
                week += 1
            second = None
            # Lower divisions sometimes share an entry with the division above.
            if sharing and lg.level > 0 and r.random() < 0.3:
                second, comp = lg.id, lg.id - 1
            else:
                comp = lg.id
            entries.append((week, comp, rnd, 0, second))
            if second is not None:
                entries.append((week, lg.id, rnd, 0, None))
            week += 1
        # Play-off rounds (91 on) follow the league's last round; the lower division of a
        # promotion/relegation play-off hosts its rounds as well.
        for rnd in PLAYOFF_ROUNDS.get(lg.playoff, ()):
            while week in cup_weeks:
                week += 1
            host = lg.lower.id if lg.playoff == 'relegation' and lg.lower else None
            entries.append((week, lg.id, rnd, 0, host))
            week += 1
    for cup in world.cups:
        rounds = CUP_FINAL_ROUND[cup.cup_format]
        weeks = sorted(cup_weeks)
        for rnd in range(1, rounds + 1):
            # Rounds in order over the cup weeks (several rounds may share one), so a cup is
            # played round after round.
            week = weeks[(rnd - 1) * len(weeks) // rounds] if weeks else rnd
            entries.append((week, cup.id, rnd, 1, None))
    for rnd in range(1, 2 * 9 + 1):
        entries.append((rnd * 2 if rnd * 2 <= world.weeks_per_season else rnd, RESERVES_LEAGUE_ID, rnd, 0, None))
    return entries


def build(world):
    f = RecordFile('MSCH.RFC')
    entries = _schedule(world)
    # Position-weighted sum of the fields (second competition -1 when absent), for the readers' tests.
    checksum = 0
    for i, (week, comp, rnd, all_clubs, second) in enumerate(entries):
        f.begin()
        f.i8(week)
        f.i32(comp)
        f.i8(rnd)
        f.u8(all_clubs)
        f.u8(0 if second is None else 1)
        if second is not None:
            f.i32(second)
        f.end()
        checksum += (i + 1) * (week + 3 * comp + 5 * rnd + 7 * all_clubs +
                               11 * (second if second is not None else -1))
    first = entries[0]
    facts = {
        'records': len(entries),
        'checksum': checksum,
        'with_second': sum(1 for e in entries if e[4] is not None),
        'first_week': first[0],
        'first_competition': first[1],
        'first_round': first[2],
    }
    return [(f, facts)]
