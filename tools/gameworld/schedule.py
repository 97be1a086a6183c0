"""The week of every round of every competition, and the order of a round robin's matches.

The leagues play a round a week around the cup weeks (every fifth week: the national cups' rounds);
the European cups play their group rounds in the first half of the season and their knockout ties
in the second, midweek, beside the league; the reserve league plays its rounds over the season.
Every round of a competition has a week of its own, so no club plays two matches of one
competition in a week (a league match and a cup match may share one, as in a real season). A cup
is listed with the rounds it plays only (a cup of few clubs starts late; the European cups' ties
start at the round their number of clubs needs). The match schedule file and the season's results
are both made from it, so they agree.
"""

from .world import EUROPEAN_NATION, RESERVES_LEAGUE_ID

# Final round per cup format (the round numbers of the match numbers).
CUP_FINAL_ROUND = {1: 6, 2: 8, 3: 5, 4: 13, 5: 15}
# The rounds of each kind of league play-off (see World.playoff); they follow the league's last
# round in the schedule.
PLAYOFF_ROUNDS = {'promotion': (91, 92, 93), 'relegation': (91, 92)}
# The European cups' group stage: rounds 1 to 6, a double round robin of four clubs.
GROUP_ROUNDS = 6
GROUP_SIZE = 4
RESERVE_GROUP_SIZE = 18
# The most clubs a national cup takes (its first round the one that many clubs need).
NATIONAL_CUP_CLUBS = 64


# Round robins ---------------------------------------------------------------------------------
def round_robin(clubs, legs=2):
    """Rounds of (home, away) pairs in which every club alternates home and away as a real fixture
    list does: after any round a club's home and away matches differ by two at most (by one in a
    single round robin), no club plays more than two in a row at one venue, and no club meets one
    opponent in two rounds running (but in a group of four, whose double round robin cannot keep
    the venues so without it).

    The rounds are the Berger table's: in round r (0-based, of m = n - 1) the last club meets club
    r, at home in the odd rounds, and clubs r + k and r - k (mod m) meet, the first at home when k
    is odd; each club has at most one pair of matches at one venue in them. A double round robin
    plays them from the third on (the first two last), so that no club's pair stands at the turn,
    and then again with the venues swapped in the same order. A group of four plays its second
    half's rounds with the last of the first half first, as the European groups do. An odd number
    of clubs gives each round one club without a match."""
    teams = list(clubs)
    if len(teams) % 2:
        teams.append(None)
    n = len(teams)
    m = n - 1
    table = []
    for r in range(m):
        pairs = [(teams[r], teams[m]) if r % 2 == 0 else (teams[m], teams[r])]
        for k in range(1, n // 2):
            a, b = teams[(r + k) % m], teams[(r - k) % m]
            pairs.append((a, b) if k % 2 == 1 else (b, a))
        table.append([(a, b) for a, b in pairs if a is not None and b is not None])
    if legs != 2 or not table:
        return table
    if n <= GROUP_SIZE:
        first, second = table, table[-1:] + table[:-1]
    else:
        first = second = table[2:] + table[:2]
    return first + [[(b, a) for a, b in pairs] for pairs in second]


# What each cup plays ----------------------------------------------------------------------------
# The Champions Cup's groups take the best clubs of nations whose top divisions hold ten clubs at
# least (football's smallest leagues whose champions go straight into its groups); a world of
# smaller leagues (the tiny one) sends its best clubs to the Shield, whose prizes a short season of
# four-club leagues can bear as a windfall, and leaves the rest of each top division at home.
CHAMPIONS_CUP_LEAGUE = 10
CHAMPIONS_CUP_FORMAT = 4


def european_cups(world):
    """The European cups a world's seasons may play, in the order they take their clubs (cup_rounds
    plays those with top-division clubs enough)."""
    cups = [c for c in world.cups if c.nation == EUROPEAN_NATION]
    if max((len(lg.clubs) for lg in world.leagues if lg.level == 0), default=0) < CHAMPIONS_CUP_LEAGUE:
        cups = [c for c in cups if c.cup_format != CHAMPIONS_CUP_FORMAT]
    return cups


def european_group_count(world):
    """Groups of four per European cup: a power of two, up to eight, with every cup's groups taken
    from the top divisions' clubs."""
    top = sum(len(lg.clubs) for lg in world.leagues if lg.level == 0)
    groups = 1
    while groups * 2 <= min(8, top // 8):
        groups *= 2
    return groups


def national_cup_size(world, cup):
    """The clubs a national cup takes: the largest power of two up to its nation's clubs (and
    NATIONAL_CUP_CLUBS); below two it is not played."""
    count = sum(1 for c in world.clubs if c.league.nation == cup.nation)
    size = 1
    while size * 2 <= min(count, NATIONAL_CUP_CLUBS):
        size *= 2
    return size


def cup_rounds(world, cup):
    """The rounds the cup plays this season, in order (none when it has too few clubs)."""
    final = CUP_FINAL_ROUND[cup.cup_format]
    if cup.nation != EUROPEAN_NATION:
        size = national_cup_size(world, cup)
        if size < 2:
            return []
        return list(range(final - (size.bit_length() - 1) + 1, final + 1))
    groups = european_group_count(world)
    top = sum(len(lg.clubs) for lg in world.leagues if lg.level == 0)
    played = [c.id for c in european_cups(world)]
    if cup.id not in played or (played.index(cup.id) + 1) * groups * GROUP_SIZE > top:
        return []
    rounds = list(range(1, GROUP_ROUNDS + 1))
    # Two-legged ties until the final: group winners and runners-up, halved each stage.
    stages = (2 * groups).bit_length() - 1
    for stage in range(stages, 1, -1):
        rounds += [final - 2 * (stage - 1), final - 2 * (stage - 1) + 1]
    return rounds + [final]


def knockout_stages(rounds):
    """The cup's rounds after the group stage as stages: (first leg, second leg) or (final,)."""
    rest = [r for r in rounds if r > GROUP_ROUNDS]
    stages = [tuple(rest[i:i + 2]) for i in range(0, len(rest) - 1, 2)]
    return stages + [tuple(rest[-1:])] if rest else stages


def _spread(first, last, count):
    """count distinct weeks from first to last, evenly apart, the first and the last included."""
    if count <= 0:
        return []
    if count == 1:
        return [last]
    if last - first < count - 1:
        raise ValueError('%d rounds do not fit in weeks %d-%d' % (count, first, last))
    return [first + i * (last - first) // (count - 1) for i in range(count)]


def _cup_weeks(world):
    """The weeks without a league round: every fifth week from the fourth."""
    return list(range(4, world.weeks_per_season + 1, 5))


def _national_cup_weeks(world, count):
    """The weeks of a national cup's rounds: on the cup weeks, the final on the last of them and
    the rounds before it spread back over the earlier ones; more rounds than cup weeks spread over
    the season."""
    weeks = _cup_weeks(world)
    if count > len(weeks):
        return _spread(2, world.weeks_per_season, count)
    if count <= 1:
        return weeks[-count:] if count else []
    last = len(weeks) - 1
    # Evenly back from the final; where the cup weeks do not divide evenly, the first gap is the
    # widest (small: weeks 4, 14, 19, 24).
    return [weeks[last - (count - 1 - i) * last // (count - 1)] for i in range(count)]


def _european_weeks(world, rounds):
    """{round: week} of a European cup: the group rounds over the first half of the season, the
    knockout ties over the second with a tie's legs two weeks apart where there is room, and the
    final in the season's last week."""
    weeks = world.weeks_per_season
    group = [r for r in rounds if r <= GROUP_ROUNDS]
    stages = knockout_stages(rounds)
    group_end = max(2 + len(group) - 1, weeks // 2 + 1)
    out = dict(zip(group, _spread(2, group_end, len(group))))
    if not stages:
        return out
    starts = _spread(group_end + 2, weeks, len(stages))
    for j, stage in enumerate(stages):
        out[stage[0]] = starts[j]
        if len(stage) == 2:
            room = starts[j + 1] - starts[j]
            if room < 2:
                raise ValueError('no room for the second leg of round %d' % stage[0])
            out[stage[1]] = starts[j] + (2 if room > 2 else 1)
    return out


def _reserve_rounds(world):
    """Rounds of the reserve league: a single round robin of the largest reserve group."""
    clubs = len(world.clubs)
    largest = min(clubs, RESERVE_GROUP_SIZE)
    return largest - 1 + largest % 2


def schedule(world):
    """Entries (week, competition, round, all clubs, second competition or None) in file order,
    by week. Made once per world."""
    cached = getattr(world, '_schedule', None)
    if cached is None:
        cached = world._schedule = _make(world)
    return cached


def _make(world):
    entries = []  # (week, competition, round, all clubs, second competition or None)
    cup_weeks = set(_cup_weeks(world))
    for lg in world.leagues:
        # A league round names no second competition: a league's pages list the matches of every
        # round an entry names it in, so a division named beside the one above would list the
        # other's matches as its own. Play-off rounds (91 on) follow the league's last round; the
        # lower division of a promotion/relegation play-off, whose promotion place plays in every
        # round of it, hosts its rounds as well.
        host = lg.lower.id if lg.playoff == 'relegation' and lg.lower else None
        rounds = [(rnd, None) for rnd in range(1, lg.league_rounds() + 1)]
        rounds += [(rnd, host) for rnd in PLAYOFF_ROUNDS.get(lg.playoff, ())]
        week = 1
        for rnd, second in rounds:
            while week in cup_weeks:
                week += 1
            entries.append((week, lg.id, rnd, 0, second))
            week += 1
    for cup in world.cups:
        rounds = cup_rounds(world, cup)
        if cup.nation == EUROPEAN_NATION:
            weeks = _european_weeks(world, rounds)
        else:
            weeks = dict(zip(rounds, _national_cup_weeks(world, len(rounds))))
        for rnd in rounds:
            entries.append((weeks[rnd], cup.id, rnd, 1, None))
    reserve_rounds = _reserve_rounds(world)
    for rnd, week in enumerate(_spread(2, world.weeks_per_season, reserve_rounds), 1):
        entries.append((week, RESERVES_LEAGUE_ID, rnd, 0, None))
    # In calendar order: a club's fixture list takes the schedule's order (within a week the
    # leagues, then the cups, then the reserves).
    entries.sort(key=lambda e: e[0])
    return entries
