"""The game-world generator's season over many seeds, where one seed in hundreds meets a case the
served worlds the season table reads do not.

- Friendlies keep to a club's week: no club plays two friendlies in one week, a friendly in a week
  that holds two league or cup matches of its own, or a friendly against a club it meets in the
  league or a cup that week; every friendly has a match number of its own.
- A cup's all-time top scorers reach back to its past finals: a cup (national or European) a past
  final of which had a goal lists a player with more goals in it than he scored in it this season.
- The market is alive: the transfer list holds the men of one club in ten or more.
- Scouts find what they were sent for: every club scout's findings are men of other clubs, each
  once, and under an assignment of its region (by the client's nation table), of one of its lines
  and sides and of one of its age bands where it ticks any.

Run by ctest (tests/CMakeLists.txt) with the build's Python.
"""

import collections
import os
import re
import sys
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools')
sys.path.insert(0, os.path.abspath(TOOLS))

from gameworld.families import competitions, qvactm  # noqa: E402
from gameworld.history import history_of  # noqa: E402
from gameworld.season import season_of  # noqa: E402
from gameworld.squads import player_competition_stats, squads  # noqa: E402
from gameworld.world import REGION_NATIONS, World  # noqa: E402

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


def client_regions():
    """Nation -> region as the client's nation table (model/nationTable.cpp) gives it: its rows, by
    nation number from 1, hold name, code, adjective, region, flag sheet and cell."""
    path = os.path.join(TOOLS, '..', 'model', 'nationTable.cpp')
    with open(path, encoding='latin-1') as f:
        rows = re.findall(r'^\s*\{"[^"]*", "[A-Z]{3}", "[^"]*", (\d+), \d+, \d+\}, // (\d+)', f.read(), re.M)
    return {int(nation): int(region) for region, nation in rows}


# An assignment's position flags (bit 0 goalkeeper .. bit 3 attacker, bit 4 right, 5 centre, 6 left)
# and the players file's position flags that answer them (goalkeeper .. attacker, left, centre, right).
LINES = {0: 0, 1: 1, 2: 2, 3: 3}
SIDES = {4: 6, 5: 5, 6: 4}


def age_band(age):
    """The assignment's age band (0 under 20, 1 20-22 .. 5 32-34, 6 over 34) of a man's age."""
    return 0 if age < 20 else 6 if age > 34 else (age - 20) // 3 + 1


def scout_faults(world, regions):
    """What a club's scouts recommend that they were not sent for, a line each."""
    sq = squads(world)
    men = {rec.id: rec for rec in sq.records if rec.kind == 'normal'}
    faults = []
    for club in world.clubs:
        for s in sq.details[club.id].scouts:
            who = 'scout %d of %s (%d)' % (s.id, club.name, club.id)
            seen = set()
            for pid, _ in s.results:
                rec = men.get(pid)
                if pid in seen:
                    faults.append('%s: player %d twice' % (who, pid))
                seen.add(pid)
                if rec is None:
                    faults.append('%s: player %d, no club\'s man' % (who, pid))
                    continue
                if rec.club == club.id or (rec.loan and rec.loan[0] == club.id):
                    faults.append('%s: player %d, the club\'s own' % (who, pid))
                if s.assignment is None:
                    continue
                region, flags, ages = s.assignment[0], s.assignment[1], s.assignment[2]
                if (rec.nation != club.league.nation) if region == 0 else regions.get(rec.nation) != region:
                    faults.append('%s sent to region %d: player %d of nation %d' % (who, region, pid, rec.nation))
                for kind in (LINES, SIDES):
                    asked = [mine for bit, mine in kind.items() if flags >> bit & 1]
                    if asked and not any(rec.positions[k] for k in asked):
                        faults.append('%s asked for positions %#x: player %d plays %s'
                                      % (who, flags, pid, rec.positions))
                if ages and not ages >> age_band(rec.age) & 1:
                    faults.append('%s asked for ages %#x: player %d is %d' % (who, ages, pid, rec.age))
    return faults


class tinyWorldsPastsAndMarkets(unittest.TestCase):
    def test_cupsAllTimeScorersReachBackAndTheListHoldsMen(self):
        offending = {'cups': [], 'market': [], 'scouts': []}
        regions = client_regions()
        for seed in TINY_SEEDS:
            world = World(seed, 'tiny')
            offending['cups'] += ['tiny seed %d: %s' % (seed, fault) for fault in cup_past_faults(world)]
            offending['market'] += ['tiny seed %d: %s' % (seed, fault) for fault in market_faults(world)]
            # The market's squads are made already: the scouts' findings cost nothing more.
            offending['scouts'] += ['tiny seed %d: %s' % (seed, fault) for fault in scout_faults(world, regions)]
        for case, lines in offending.items():
            with self.subTest(case):
                self.assertEqual(lines, [], '\n'.join(lines[:20]))


class scoutsSentByTheClientsRegions(unittest.TestCase):
    def test_theGeneratorsRegionsAreTheClientsNationTable(self):
        regions = client_regions()
        self.assertEqual(sorted(regions), list(range(1, 199)))
        self.assertEqual({n: r for r, nations in REGION_NATIONS.items() for n in nations}, regions)


if __name__ == '__main__':
    unittest.main()
