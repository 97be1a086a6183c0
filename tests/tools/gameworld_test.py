"""The game-world generator's season over many seeds, where one seed in hundreds meets a case the
served worlds the season table reads do not.

- Friendlies keep to a club's week: no club plays two friendlies in one week, a friendly in a week
  that holds two league or cup matches of its own, or a friendly against a club it meets in the
  league or a cup that week; every friendly has a match number of its own.

Run by ctest (tests/CMakeLists.txt) with the build's Python.
"""

import collections
import os
import sys
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools')
sys.path.insert(0, os.path.abspath(TOOLS))

from gameworld.season import season_of  # noqa: E402
from gameworld.world import World  # noqa: E402

# The sizes and seeds swept: a tiny world's season takes a few milliseconds, a small one's some
# tens. Tiny seed 290 once gave a club two friendlies in its first week.
SEEDS = (('tiny', range(1, 601)), ('small', range(1, 41)))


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


if __name__ == '__main__':
    unittest.main()
