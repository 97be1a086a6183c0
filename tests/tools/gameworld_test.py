"""The game-world generator's season over many seeds, where one seed in hundreds meets a case the
served worlds the season table reads do not.

- Friendlies keep to a club's week: no club plays two friendlies in one week, a friendly in a week
  that holds two league or cup matches of its own, or a friendly against a club it meets in the
  league or a cup that week; every friendly has a match number of its own.
- A cup's all-time top scorers reach back to its past finals: a cup (national or European) a past
  final of which had a goal lists a player with more goals in it than he scored in it this season.
- The market is alive: the transfer list holds the men of one club in ten or more.

Run by ctest (tests/CMakeLists.txt) with the build's Python.
"""

import collections
import os
import sys
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools')
sys.path.insert(0, os.path.abspath(TOOLS))

from gameworld.families import competitions, qvactm  # noqa: E402
from gameworld.history import history_of  # noqa: E402
from gameworld.season import season_of  # noqa: E402
from gameworld.squads import player_competition_stats  # noqa: E402
from gameworld.world import World  # noqa: E402

# The sizes and seeds swept: a tiny world's season takes a few milliseconds, a small one's some
# tens. Tiny seed 290 once gave a club two friendlies in its first week.
SEEDS = (('tiny', range(1, 601)), ('small', range(1, 41)))
# The worlds whose pasts and markets are swept: a tiny world's careers and market take a tenth of a
# second, and only a world of few clubs and short lists meets these cases (tiny seeds 155 and 172
# once listed none of their cups' past goals, tiny seed 289 no man on the transfer list).
TINY_SEEDS = range(1, 601)


def friendly_faults(world):
    """What breaks a club's week in the world's season, a line each."""
    s = season_of(world)
    names = {c.id: '%s (%d)' % (c.name, c.id) for c in world.clubs}
    competitive = collections.Counter()   # (club, week) -> league and cup matches
    meetings = set()                      # (club, club, week)
    for f in s.league_fixtures + s.cup_fixtures:
        week = s.week_of.get((f.competition, f.round))
        if week is None or f.home < 0 or f.away < 0:
            continue
        competitive.update(((f.home, week), (f.away, week)))
        meetings.add((min(f.home, f.away), max(f.home, f.away), week))
    faults = []
    friendlies = collections.defaultdict(list)   # (club, week) -> its friendlies' numbers
    for f in s.friendlies:
        for club in (f.home, f.away):
            friendlies[(club, f.week)].append(f.number)
            if competitive[(club, f.week)] > 1:
                faults.append('%s plays friendly %d in week %d beside %d league and cup matches'
                              % (names[club], f.number, f.week, competitive[(club, f.week)]))
        if (min(f.home, f.away), max(f.home, f.away), f.week) in meetings:
            faults.append('friendly %d of week %d: %s and %s meet in the league or a cup that week'
                          % (f.number, f.week, names[f.home], names[f.away]))
    for (club, week), numbers in sorted(friendlies.items()):
        if len(numbers) > 1:
            faults.append('%s plays friendlies %s in week %d' % (names[club], ' and '.join(map(str, numbers)), week))
    numbers = collections.Counter(f.number for f in s.friendlies)
    faults += ['match number %d taken by %d friendlies' % (n, k) for n, k in sorted(numbers.items()) if k > 1]
    return faults


class friendliesKeepToAClubsWeek(unittest.TestCase):
    def test_noClubPlaysTwoFriendliesOrOneInAFullWeek(self):
        for size, seeds in SEEDS:
            offending = []
            for seed in seeds:
                offending += ['%s seed %d: %s' % (size, seed, fault) for fault in friendly_faults(World(seed, size))]
            with self.subTest(size):
                self.assertEqual(offending, [], '\n'.join(offending[:20]))


def cup_past_faults(world):
    """The cups whose all-time top scorers hold none of the goals of their past finals, a line each."""
    h = history_of(world)
    now = player_competition_stats(world)
    lists = {c['id']: c['lists'][5] for c in competitions.records(world)}
    faults = []
    for cup in world.cups:
        finals = [h.finals[(cup.id, season)] for season in h.seasons if (cup.id, season) in h.finals]
        if not any(sum(f.goals) for f in finals):
            continue

        def this_season(pid):
            return getattr(now.get((pid, cup.id)), 'goals', 0)
        if not any(goals > this_season(pid) for pid, goals in lists[cup.id]):
            faults.append('%s: finals %s, yet its all-time top scorers %s scored all their goals this season'
                          % (cup.name, ', '.join('%d-%d' % f.goals for f in finals), lists[cup.id]))
    return faults


def market_faults(world):
    """What leaves the world's market without men on the transfer list, a line."""
    _, _, _, listing = qvactm.actions(world)
    listed = sum(1 for a in listing if a.terms.get('status') in (1, 2))
    return [] if listed * 10 >= len(world.clubs) else \
        ['the transfer list holds %d men of %d clubs' % (listed, len(world.clubs))]


class tinyWorldsPastsAndMarkets(unittest.TestCase):
    def test_cupsAllTimeScorersReachBackAndTheListHoldsMen(self):
        offending = {'cups': [], 'market': []}
        for seed in TINY_SEEDS:
            world = World(seed, 'tiny')
            offending['cups'] += ['tiny seed %d: %s' % (seed, fault) for fault in cup_past_faults(world)]
            offending['market'] += ['tiny seed %d: %s' % (seed, fault) for fault in market_faults(world)]
        for case, lines in offending.items():
            with self.subTest(case):
                self.assertEqual(lines, [], '\n'.join(lines[:20]))


if __name__ == '__main__':
    unittest.main()
