"""The game-world generator's season over many seeds, where one seed in hundreds meets a case the
served worlds the season table reads do not.

- Friendlies keep to a club's week: no club plays two friendlies in one week, a friendly in a week
  that holds two league or cup matches of its own, or a friendly against a club it meets in the
  league or a cup that week; every friendly has a match number of its own.
- A cup's all-time top scorers reach back to its past finals: a cup (national or European) a past
  final of which had a goal lists a player with more goals in it than he scored in it this season.
- The market is alive: the transfer list holds the men of one club in ten or more.
- The market's pending actions read as a fan reads them (market_action_faults): auctions whose
  bids outbid another club and end sold to the highest bidder, bids and answers about the clubs'
  own men with a contract for each man who would change club, one fate a man in the own club's
  week, notices that close no listing still open, a cheating report naming a transfer of the
  season, friendly requests in the weeks the friendlies page offers and accepted only where both
  clubs have room, each in a week its club's arrange page offered when it asked and accepted only
  where the answering club's page let it, no dealing of the first club with a club its manager is
  barred from after the notice, a man who retires at the end of the season with no contract past it
  and not for sale, and loans that fit the man's contract, the season they were made in and the loan
  dialog. Small worlds too: their markets have more clubs to draw.
- Scouts find what they were sent for: every club scout's findings are men of other clubs, each
  once, and under an assignment of its region (by the client's nation table), of one of its lines
  and sides and of one of its age bands where it ticks any.
- A club's own pages agree with themselves (tiny and small worlds): a club without a youth academy
  has no youth players, a company stands once in its sponsor list, a club without a shirt sponsor
  has an offer to take, and an add-on fee still to come waits for more league appearances than the
  man has made at the club he joined this season.

Run by ctest (tests/CMakeLists.txt) with the build's Python.
"""

import collections
import os
import re
import sys
import unittest

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools')
sys.path.insert(0, os.path.abspath(TOOLS))

from gameworld.families import competitions, qvactm, ts  # noqa: E402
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
# A small world's market takes a second or two.
SMALL_MARKET_SEEDS = range(1, 11)


def competitive_weeks(s):
    """A season's league and cup weeks: {(club, week): its matches} and {(club, club, week)} of the
    clubs that meet, the lower number first."""
    competitive = collections.Counter()
    meetings = set()
    for f in s.league_fixtures + s.cup_fixtures:
        week = s.week_of.get((f.competition, f.round))
        if week is None or f.home < 0 or f.away < 0:
            continue
        competitive.update(((f.home, week), (f.away, week)))
        meetings.add((min(f.home, f.away), max(f.home, f.away), week))
    return competitive, meetings


def friendly_faults(world):
    """What breaks a club's week in the world's season, a line each."""
    s = season_of(world)
    names = {c.id: '%s (%d)' % (c.name, c.id) for c in world.clubs}
    competitive, meetings = competitive_weeks(s)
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


# ---- The market's pending actions as a fan reads them -------------------------------------------

# The weeks ahead of the current one that the friendlies page's week chooser offers (and never the
# season's last week).
FRIENDLY_WEEKS_AHEAD = (3, 13)
MARKET_KINDS = ('auctions', 'bids and answers', "own club's week", 'notices', 'cheating report',
                'friendly requests', 'friendlies when asked', 'restrictions', 'retiring men', 'loans')
# The player record's potential of a man who "will retire at the end of the season".
RETIRING = -2
# The loan dialog's periods: whole months of four weeks, one to ten, none past the season.
WEEKS_A_MONTH, LONGEST_LOAN = 4, 40
# The transfer list's fee of a loan.
LOAN_FEE = -103


def market_action_faults(world):
    """{kind: [lines]} of what a fan would find wrong in the world's pending-actions file, read
    back from its bytes (qvactm.read), against the squads, the season's fixtures and the
    transfers the world's other files hold."""
    (f, _facts), = qvactm.build(world)
    general, auction, listing = qvactm.read(f.bytes())
    every = general + auction + listing
    own = world.clubs[0].id
    club_of = {rec.id: rec.club for rec in squads(world).records}
    loaned_in = {rec.id for rec in squads(world).records if rec.loan}
    faults = {kind: [] for kind in MARKET_KINDS}

    def fault(kind, text, *args):
        faults[kind].append(text % args)

    # 1. Auctions: each bid above the one before (the first at the minimum or above), by a club
    # other than the seller and the highest bidder so far, naming the club it outbids (none for
    # the first); a sale to the highest bidder, and an auction with bids that closes sold.
    for listed in (a for a in auction if a.type == 7):
        key = (listed.stamp, listed.id)
        bids = [a for a in auction if a.type == 8 and (a.terms['auction_stamp'], a.terms['auction_id']) == key]
        ends = [a for a in auction if a.type in (122, 123) and
                (a.terms['auction_stamp'], a.terms['auction_id']) == key]
        last, amount = None, listed.terms['minimum'] - 1
        for bid in bids:
            t = bid.terms
            if t['player'] != listed.terms['player']:
                fault('auctions', 'bid %d in auction %d names player %d', bid.id, listed.id, t['player'])
            if bid.club == listed.club:
                fault('auctions', 'club %d bids %d in its own auction %d', bid.club, bid.id, listed.id)
            if last is not None and bid.club == last.club:
                fault('auctions', 'club %d bids %d over its own highest bid %d in auction %d', bid.club, bid.id,
                      last.id, listed.id)
            if t['other'] != (last.club if last is not None else 0):
                fault('auctions', 'bid %d in auction %d names club %d as outbid, the highest bid being %s',
                      bid.id, listed.id, t['other'], 'club %d\'s' % last.club if last is not None else 'none')
            if t['amount'] <= amount:
                fault('auctions', 'bid %d in auction %d of %d is no more than %d before it', bid.id, listed.id,
                      t['amount'], amount)
            last, amount = bid, t['amount']
        for end in ends:
            if end.type == 122 and last is None:
                fault('auctions', 'auction %d without a bid sold (%d) to club %d', listed.id, end.id, end.club)
            elif end.type == 122 and end.club != last.club:
                fault('auctions', 'auction %d sold (%d) to club %d, its highest bidder club %d', listed.id, end.id,
                      end.club, last.club)
            elif end.type == 123 and last is not None:
                fault('auctions', 'auction %d with bids closed unsold (%d)', listed.id, end.id)
            if end.type == 122 and end.terms['other'] != listed.club:
                fault('auctions', 'sale %d of auction %d names club %d, the seller being %d', end.id, listed.id,
                      end.terms['other'], listed.club)

    # 2. Bids and answers: exchange players fill the slots from the first and are the bidder's own
    # men; the seller's answer holds a contract for each man who would join it and none for
    # another; a man is accepted for one club at most; no approach for a man on loan at his club.
    approaches = {(a.stamp, a.id): a for a in general if a.type in (1, 2)}
    accepted = collections.defaultdict(set)
    for a in general:
        t = a.terms
        if a.type in (1, 2):
            if t['player'] in loaned_in and club_of.get(t['player']) == t['player_club']:
                fault('bids and answers', 'approach %d for player %d, on loan at club %d', a.id, t['player'],
                      t['player_club'])
            if club_of.get(t['player']) != t['player_club']:
                fault('bids and answers', 'approach %d names player %d of club %s at club %d', a.id, t['player'],
                      club_of.get(t['player']), t['player_club'])
        for terms, bidder in ((t, a.club) if a.type == 1 else (None, None),
                              (t.get('counter'), t.get('other')) if a.type == 10 and t['kind'] == 3 else (None, None)):
            if terms is None:
                continue
            slots = list(terms['exchange']) + [0] * (3 - len(terms['exchange']))
            if any(not first and later for first, later in zip(slots, slots[1:])):
                fault('bids and answers', '%s %d: exchange slots %s', 'approach' if a.type == 1 else 'counter-offer',
                      a.id, slots)
            for pid in filter(None, slots):
                if club_of.get(pid) != bidder or pid in loaned_in:
                    fault('bids and answers', '%d %d: exchange player %d %s, the bidder club %d', a.type, a.id, pid,
                          'on loan at his club' if pid in loaned_in else 'of club %s' % club_of.get(pid), bidder)
        if a.type == 10:
            approach = approaches.get((t['approach_stamp'], t['approach_id']))
            if approach is None or a.club != approach.terms['player_club']:
                continue
            joining = [] if t['kind'] == 2 else list(filter(None, approach.terms['exchange'] if t['kind'] == 1
                                                                  else t['counter']['exchange']))
            contracts = sorted(pid for pid, _, _, _ in t['contracts'])
            if contracts != sorted(joining):
                fault('bids and answers', 'answer %d (kind %d) has contracts for %s, the men joining its club %s',
                      a.id, t['kind'], contracts, sorted(joining))
            if t['kind'] == 1:
                accepted[t['player']].add(approach.club)
    for pid, clubs in sorted(accepted.items()):
        if len(clubs) > 1:
            fault('bids and answers', 'player %d accepted for clubs %s', pid, sorted(clubs))

    # 3. The own club's week: one fate a man (released, offered a new contract, listed, put up for
    # auction, or bid for), each the club's own man, not one on loan there.
    fates = collections.defaultdict(list)
    for a in every:
        t = a.terms
        if a.type == 4 and a.club == own:
            fates[t['value']].append('released (%d)' % a.id)
        elif a.type == 5 and a.club == own:
            fates[t['player']].append('offered a contract (%d)' % a.id)
        elif a.type in (3, 7) and a.club == own:
            fates[t['player']].append('%s (%d)' % ('listed' if a.type == 3 else 'auctioned', a.id))
        elif a.type in (1, 2) and t['player_club'] == own:
            fates[t['player']].append('approached (%d)' % a.id)
    for pid, what in sorted(fates.items()):
        # Two clubs may bid for one man: that is one fate.
        if len({w.split(' (')[0] for w in what}) > 1:
            fault("own club's week", 'player %d: %s', pid, ', '.join(what))
        if club_of.get(pid) != own or pid in loaned_in:
            fault("own club's week", 'player %d %s: %s', pid,
                  'on loan at the club' if pid in loaned_in else 'of club %s' % club_of.get(pid), ', '.join(what))

    # 4. Notices: one that closes a club's or a man's listings stands beside none still open (a
    # transfer listing or an auction of that club or man).
    listed_clubs = {a.club for a in every if a.type in (3, 7)}
    listed_men = {a.terms['player'] for a in every if a.type in (3, 7)}
    for a in every:
        if a.type == 119 and a.terms['value'] in listed_clubs:
            fault('notices', 'notice 119 (%d) closes club %d\'s listings, which stand', a.id, a.terms['value'])
        if a.type in (121, 126) and a.terms['value'] in listed_men:
            fault('notices', 'notice %d (%d) closes player %d\'s listings, which stand', a.type, a.id,
                  a.terms['value'])

    # 5. The cheating report names a transfer of this season between two other clubs, as the
    # transfers file lists it (the selling club first).
    moves = {(pid, seller, buyer) for _week, season, items in squads(world).transfers if season == world.season
             for pid, seller, buyer, _fee, _flags in items}
    for a in every:
        if a.type == 111:
            t = a.terms
            if (t['player'], t['first'], t['second']) not in moves:
                fault('cheating report', 'report %d: no transfer of player %d from club %d to club %d this season',
                      a.id, t['player'], t['first'], t['second'])
            if own in (t['first'], t['second']) or t['first'] == t['second']:
                fault('cheating report', 'report %d names clubs %d and %d', a.id, t['first'], t['second'])

    # 6. Friendly requests in the weeks the page offers; an accepted one where both clubs have room
    # (one league or cup match that week at most), do not meet, play no other friendly and ask for
    # none.
    s = season_of(world)
    competitive, meetings = competitive_weeks(s)
    friendlies = collections.defaultdict(set)   # (club, week) -> opponents
    for fx in s.friendlies:
        friendlies[(fx.home, fx.week)].add(fx.away)
        friendlies[(fx.away, fx.week)].add(fx.home)
    answers = {(a.terms['approach_stamp'], a.terms['approach_id']): a for a in general if a.type == 12}
    # A club's own request still unanswered holds its week (the friendlies page offers it no more).
    asking = collections.Counter((a.club, a.terms['week']) for a in general
                                 if a.type == 100 and (a.stamp, a.id) not in answers)
    agreed = collections.defaultdict(set)
    lo, hi = FRIENDLY_WEEKS_AHEAD
    for a in general:
        if a.type != 100:
            continue
        t = a.terms
        week, pair = t['week'], (a.club, t['opponent'])
        if not (world.week + lo <= week <= world.week + hi and week < world.weeks_per_season) or \
                t['season'] != world.season:
            last = min(world.week + hi, world.weeks_per_season - 1)
            fault('friendly requests', 'request %d for week %d of season %d, the page offering %s', a.id, week,
                  t['season'], 'weeks %d-%d' % (world.week + lo, last) if last >= world.week + lo else 'none')
        answer = answers.get((a.stamp, a.id))
        if answer is None or answer.terms['kind'] != 1:
            continue
        for club, other in (pair, pair[::-1]):
            agreed[(club, week)].add(other)
            if competitive[(club, week)] > 1:
                fault('friendly requests', 'request %d accepted: club %d plays %d league and cup matches in week %d',
                      a.id, club, competitive[(club, week)], week)
            if asking[(club, week)]:
                fault('friendly requests', 'request %d accepted: club %d asks for another friendly in week %d',
                      a.id, club, week)
            if friendlies[(club, week)] - {other}:
                fault('friendly requests', 'request %d accepted: club %d plays friendlies against %s in week %d',
                      a.id, club, sorted(friendlies[(club, week)] - {other}), week)
        if (min(pair), max(pair), week) in meetings:
            fault('friendly requests', 'request %d accepted: clubs %d and %d meet in week %d', a.id, pair[0],
                  pair[1], week)
    for (club, week), opponents in sorted(agreed.items()):
        if len(opponents) > 1:
            fault('friendly requests', 'club %d agreed friendlies with %s in week %d', club, sorted(opponents), week)

    # 7. A man who retires at the end of the season has no contract past it and asks for none of two
    # years or more; no club lists him, puts him up for auction, bids for him, offers him in
    # exchange, releases him or offers him a contract beyond the season, in the market or in its
    # turn sheet.
    records = {rec.id: rec for rec in squads(world).records if rec.kind == 'normal'}
    left = max(1, world.weeks_per_season - world.week)
    retiring = {pid for pid, rec in records.items() if rec.potential == RETIRING}
    for pid in sorted(retiring):
        rec = records[pid]
        if rec.contract_weeks > left or rec.years_asked > 1:
            fault('retiring men', 'player %d retires in %d weeks: contract of %d weeks, asks for %d years', pid, left,
                  rec.contract_weeks, rec.years_asked)
    sheets = [a for sheet in ts.sheets(world) for a in sheet.actions]
    for a in every + sheets:
        t = a.terms
        where = '%d %d of club %d' % (a.type, a.id, a.club)
        if (a.type in (1, 7, 8) or a.type == 3 and t['status'] in (1, 2)) and t['player'] in retiring:
            fault('retiring men', '%s offers or seeks player %d', where, t['player'])
        if a.type == 4 and t['value'] in retiring:
            fault('retiring men', '%s releases player %d', where, t['value'])
        for terms in (t if a.type == 1 else None, t.get('counter') if a.type == 10 and t['kind'] == 3 else None):
            for pid in (terms or {}).get('exchange', ()):
                if pid in retiring:
                    fault('retiring men', '%s gives player %d in exchange', where, pid)
        contracts = [(t['player'], t['end'])] if a.type == 5 else \
            [(pid, end) for pid, _, _, end in t['contracts']] if a.type == 10 else []
        for pid, end in contracts:
            if pid in retiring and end > world.season:
                fault('retiring men', '%s offers player %d a contract to season %d', where, pid, end)

    # 8. A loan runs no longer than the man's contract, nor past the season it was made in (the
    # transfer list's week of his loan from his parent club): the period the loan dialog offered
    # then, from a month (the season's weeks left then, when fewer) to those weeks left, less the
    # weeks since, but where his contract ends first; a loan period of the market (an approach's, a
    # counter-offer's, another than the approach's) is one the loan dialog offers.
    made = {}
    for week, season, moves in squads(world).transfers or ():
        for pid, seller, buyer, fee, _ in moves:
            rec = records.get(pid)
            if fee == LOAN_FEE and rec is not None and rec.loan and (seller, buyer) == (rec.loan[0], rec.club):
                made[pid] = max(made.get(pid, (0, 0)), (season, week))
    for pid, rec in sorted(records.items()):
        if not rec.loan:
            continue
        weeks = rec.loan[1]
        if weeks > rec.contract_weeks:
            fault('loans', 'player %d on loan for %d weeks, his contract %d', pid, weeks, rec.contract_weeks)
        if weeks > left:
            fault('loans', 'player %d on loan for %d weeks, %d weeks of the season left', pid, weeks, left)
        if pid not in made:
            continue    # the season table's loans' lists row names a loan the transfer list lacks
        season, week = made[pid]
        least = min(WEEKS_A_MONTH, max(1, world.weeks_per_season - week)) - (world.week - week)
        if season != world.season:
            fault('loans', 'player %d on loan for %d weeks from season %d week %d', pid, weeks, season, week)
        elif weeks < least and weeks != rec.contract_weeks:
            fault('loans', 'player %d on loan since week %d for %d weeks, the least period then %d weeks', pid, week,
                  weeks + world.week - week, least + world.week - week)
    longest = min(LONGEST_LOAN, left)
    for a in general:
        t = a.terms
        if a.type == 2 or a.type == 11 and t['kind'] == 3:
            weeks = t['weeks'] if a.type == 2 else t['counter']['weeks']
            rec = records.get(t['player'])
            if weeks % WEEKS_A_MONTH or not WEEKS_A_MONTH <= weeks <= longest or \
                    rec is not None and weeks > rec.contract_weeks:
                fault('loans', '%d %d: a loan of %d weeks for player %d (contract %s), %d weeks of the season left',
                      a.type, a.id, weeks, t['player'], rec.contract_weeks if rec else '-', left)
            approach = approaches.get((t['approach_stamp'], t['approach_id'])) if a.type == 11 else None
            if approach is not None and approach.terms['weeks'] == weeks:
                fault('loans', 'counter-offer %d asks the %d weeks of approach %d', a.id, weeks, approach.id)

    # 9. Each club asked for its friendlies in weeks its arrange page offered then, and accepted one
    # only where its answer page let it: a week free for it at the time, with no friendly of its own
    # (one of the fixtures an accepted request of the two clubs stands for counts from that request
    # on) and no request of its own still unanswered, as the client holds a week free.
    requests = [a for a in general if a.type == 100]
    answer_to = {a.terms['approach_id']: a for a in general if a.type == 12}

    def pair_of(q):
        answer = answer_to.get(q.id)
        return frozenset((q.club, q.terms['opponent'] or (answer.club if answer is not None else 0)))

    stood_for = {(pair_of(q), q.terms['week']) for q in requests
                 if q.id in answer_to and answer_to[q.id].terms['kind'] == 1}

    def busy(club, week, at, request):
        why = ['friendly %s' % sorted(pair) for pair, w in (((frozenset((fx.home, fx.away)), fx.week))
                                                               for fx in s.friendlies)
               if w == week and club in pair and (pair, w) not in stood_for]
        for q in requests:
            if q is request or q.time >= at or q.terms['week'] != week or q.terms['season'] != request.terms['season']:
                continue
            answer = answer_to.get(q.id)
            if answer is not None and answer.time < at:
                if answer.terms['kind'] == 1 and club in (q.club, answer.club):
                    why.append('request %d accepted (%d)' % (q.id, answer.id))
            elif q.club == club:
                why.append('its own request %d unanswered' % q.id)
        return why

    for q in requests:
        why = busy(q.club, q.terms['week'], q.time, q)
        if why:
            fault('friendlies when asked', 'club %d asks (%d) for week %d, not free for it then: %s', q.club, q.id,
                  q.terms['week'], ', '.join(why))
        answer = answer_to.get(q.id)
        why = busy(answer.club, q.terms['week'], answer.time, q) if answer and answer.terms['kind'] == 1 else []
        if why:
            fault('friendlies when asked', 'club %d accepts (%d) request %d for week %d, not free for it then: %s',
                  answer.club, answer.id, q.id, q.terms['week'], ', '.join(why))

    # 10. Restrictions: a club the first club's manager is barred from dealing with (notice 120)
    # deals with it no more after the notice (the client refuses him every dialog with that club):
    # no approach or answer either way, no withdrawal of his, no bid in the other's auction, no sale
    # between them.
    seller = {(a.stamp, a.id): a.club for a in auction if a.type == 7}
    for notice in (a for a in general if a.type == 120):
        barred = notice.terms['value'] if notice.club == own else notice.club
        for a in every:
            t = a.terms
            if a.time <= notice.time:
                continue
            if a.type in (1, 2):
                pair = (a.club, t['player_club'])
            elif a.type in (10, 11, 122) or (a.type == 16 and a.club == own):
                pair = (a.club, t['other'])
            elif a.type == 8:
                pair = (a.club, seller.get((t['auction_stamp'], t['auction_id'])))
            else:
                continue
            if set(pair) == {own, barred}:
                fault('restrictions', 'notice %d bars club %d; then %d %d between it and the first club', notice.id,
                      barred, a.type, a.id)
    return faults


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
                    if kind is SIDES and flags & 1 and rec.positions[0]:
                        continue    # a goalkeeper, on no side, answers "Goalkeeper" whatever sides are asked
                    if asked and not any(rec.positions[k] for k in asked):
                        faults.append('%s asked for positions %#x: player %d plays %s'
                                      % (who, flags, pid, rec.positions))
                if ages and not ages >> age_band(rec.age) & 1:
                    faults.append('%s asked for ages %#x: player %d is %d' % (who, ages, pid, rec.age))
    return faults


# What a club's own pages (its details file) tell of its academy, its sponsors and its future
# payments, as a fan reads them.
DETAILS_KINDS = ('academy', 'sponsors', 'sponsor offers', 'add-on fees')
ADD_ON_FEE = 2


def club_details_faults(world):
    """{kind: [lines]} of what contradicts itself in the clubs' details: youth players in a club
    without a youth academy (its level 0), a company twice in a club's sponsor list, a club without a
    shirt sponsor with no offer to take (or one of a deal ended in a season gone), an add-on fee
    still to come for a man who has made the league appearances it waits for this season alone at
    the club he joined."""
    sq = squads(world)
    men = {rec.id: rec for rec in sq.records if rec.kind == 'normal'}
    faults = {kind: [] for kind in DETAILS_KINDS}
    for club in world.clubs:
        d = sq.details[club.id]
        who = '%s (%d)' % (club.name, club.id)
        academy = d.levels[2]
        if academy <= 0 and d.youth:
            faults['academy'].append('%s: academy level %d, %d youth players' % (who, academy, len(d.youth)))
        companies = collections.Counter(sponsor[0] for sponsor in d.sponsors)
        faults['sponsors'] += ['%s: sponsor %d %d times' % (who, sid, n)
                               for sid, n in sorted(companies.items()) if n > 1]
        if not d.has_sponsor and not d.sponsors:
            faults['sponsor offers'].append('%s: no shirt sponsor and no offer' % who)
        faults['sponsor offers'] += ['%s: an offer of sponsor %d to the end of season %d, in season %d'
                                     % (who, sponsor[0], sponsor[5], world.season)
                                     for sponsor in d.sponsors if not d.has_sponsor and sponsor[5] < world.season]
        # He joined the club that owes a payment due to this one, or this club for one it owes.
        for payments, incoming in ((d.incoming, True), (d.outgoing, False)):
            for kind, pid, other, appearances, amount in payments:
                rec = men.get(pid)
                joined = other if incoming else club.id
                if kind != ADD_ON_FEE or rec is None or rec.club != joined:
                    continue
                made = rec.seasons[0].apps + rec.seasons[0].subs
                if made >= appearances:
                    faults['add-on fees'].append('%s: an add-on of %d for player %d after %d league appearances; '
                                                 'he has made %d at club %d' % (who, amount, pid, appearances, made,
                                                                                 joined))
    return faults


class tinyWorldsPastsAndMarkets(unittest.TestCase):
    def test_cupsAllTimeScorersReachBackAndTheListHoldsMen(self):
        offending = {'cups': [], 'market': []}
        offending.update((kind, []) for kind in MARKET_KINDS)
        offending['scouts'] = []
        offending.update((kind, []) for kind in DETAILS_KINDS)
        regions = client_regions()
        for seed in TINY_SEEDS:
            world = World(seed, 'tiny')
            offending['cups'] += ['tiny seed %d: %s' % (seed, fault) for fault in cup_past_faults(world)]
            offending['market'] += ['tiny seed %d: %s' % (seed, fault) for fault in market_faults(world)]
            for kind, lines in market_action_faults(world).items():
                offending[kind] += ['tiny seed %d: %s' % (seed, line) for line in lines]
            # The market's squads are made already: the scouts' findings cost nothing more.
            offending['scouts'] += ['tiny seed %d: %s' % (seed, fault) for fault in scout_faults(world, regions)]
            for kind, lines in club_details_faults(world).items():
                offending[kind] += ['tiny seed %d: %s' % (seed, line) for line in lines]
        for case, lines in offending.items():
            with self.subTest(case):
                self.assertEqual(lines, [], '\n'.join(lines[:20]))


class smallWorldsMarkets(unittest.TestCase):
    def test_pendingActionsReadAsAFanReadsThem(self):
        offending = {kind: [] for kind in MARKET_KINDS + DETAILS_KINDS}
        for seed in SMALL_MARKET_SEEDS:
            world = World(seed, 'small')
            for kind, lines in list(market_action_faults(world).items()) + list(club_details_faults(world).items()):
                offending[kind] += ['small seed %d: %s' % (seed, line) for line in lines]
        for kind, lines in offending.items():
            with self.subTest(kind):
                self.assertEqual(lines, [], '\n'.join(lines[:20]))


class scoutsSentByTheClientsRegions(unittest.TestCase):
    def test_theGeneratorsRegionsAreTheClientsNationTable(self):
        regions = client_regions()
        self.assertEqual(sorted(regions), list(range(1, 199)))
        self.assertEqual({n: r for r, nations in REGION_NATIONS.items() for n in nations}, regions)


if __name__ == '__main__':
    unittest.main()
