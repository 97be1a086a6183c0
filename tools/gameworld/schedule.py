"""The week of every round of every competition: the leagues' rounds and play-offs around the
cup weeks, the cups' rounds over those weeks, and the reserve league's rounds. The match schedule
file and the season's results are both made from it, so they agree.
"""

from . import rng
from .world import RESERVES_LEAGUE_ID

# Final round per cup format (the round numbers of the match numbers).
CUP_FINAL_ROUND = {1: 6, 2: 8, 3: 5, 4: 13, 5: 15}
# The rounds of each kind of league play-off (see World.playoff); they follow the league's last
# round in the schedule.
PLAYOFF_ROUNDS = {'promotion': (91, 92, 93), 'relegation': (91, 92)}


def schedule(world):
    """Entries (week, competition, round, all clubs, second competition or None) in file order."""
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
