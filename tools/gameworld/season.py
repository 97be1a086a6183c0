"""The season so far: managers, the matches of every competition with the results of the rounds
already played, the cup groups, the reserve groups and the friendlies, and what follows from
them (club results, league tables).

Built once per world (season_of(world)) from the world and the match schedule, so that the clubs,
managers, competitions, fixtures and game data files agree with each other. A round counts as
played when its week (from the schedule) lies before the current week; a cup's rounds are played
in order, so a cup stops at its first round still to come. Nothing here knows a file layout.
"""

from . import rng
from .schedule import (CUP_FINAL_ROUND, GROUP_ROUNDS, GROUP_SIZE, RESERVE_GROUP_SIZE, european_group_count,
                       national_cup_size, round_robin, schedule)
from .world import EUROPEAN_NATION, RESERVES_LEAGUE_ID

# Placeholder ids of clubs not yet known (the fixture's side names them).
SEMI_FINAL_ONE_WINNER = -10001
SEMI_FINAL_TWO_WINNER = -10002
# Result kinds.
NOT_PLAYED, PLAYED, AWAY_GOALS, EXTRA_TIME, PENALTIES = 0, 1, 2, 3, 4
# Competition ids of the reserve groups (their match numbers); the schedule knows them as one league.
RESERVE_COMPETITION_BASE = 9000
FRIENDLY_COMPETITION = 1
# The draw a side's goals once took (a table of a hundred), kept so the draws after it stay.
_SIDE_GOALS = [0] * 25 + [1] * 34 + [2] * 24 + [3] * 11 + [4] * 4 + [5] * 2

_MANAGER_FIRST = ['Alan', 'Bruno', 'Carl', 'Dario', 'Erik', 'Felix', 'Gustav', 'Hugo', 'Ivan', 'Jonas',
                  'Karl', 'Lars', 'Marco', 'Nils', 'Otto', 'Pavel', 'Rui', 'Sven', 'Tomas', 'Viktor']
_MANAGER_LAST = ['Aberg', 'Bianchi', 'Costa', 'Dahl', 'Evans', 'Fischer', 'Garcia', 'Hansen',
                 'Ivanov', 'Jensen', 'Kowalski', 'Larsen', 'Moreau', 'Novak', 'Olsen', 'Petrov',
                 'Rossi', 'Svensson', 'Tanaka', 'Vidal']


class Manager:
    def __init__(self, mid, name, nation, club):
        self.id = mid
        self.name = name
        self.nation = nation
        self.club = club


class Fixture:
    """One match. home and away are club ids, or negative placeholder ids."""

    def __init__(self, number, home, away):
        self.number = number
        self.home = home
        self.away = away
        self.home_goals = 0
        self.away_goals = 0
        self.two_legged = False
        self.neutral = False
        self.marker = False
        self.kind = NOT_PLAYED
        self.home_penalties = 0
        self.away_penalties = 0
        self.home_aggregate = 0
        self.away_aggregate = 0
        self._attendance = 0
        self.week = None        # friendlies only
        self.season = None      # friendlies only
        self.yellow = (0, 0)
        self.red = (0, 0)

    @property
    def attendance(self):
        """The crowd: a number, or one the stadiums decide once the clubs' means are known."""
        if callable(self._attendance):
            self._attendance = self._attendance()
        return self._attendance

    @attendance.setter
    def attendance(self, value):
        self._attendance = value

    @property
    def competition(self):
        return self.number // 10000

    @property
    def round(self):
        return self.number // 100 % 100

    def played(self):
        return self.kind != NOT_PLAYED

    def winner(self):
        """The winning club id or -1, by the rules of the game: goals (or aggregate) plus
        penalties, then away goals when the tie was decided on them."""
        pens = self.kind == PENALTIES
        hp = self.home_penalties if pens else 0
        ap = self.away_penalties if pens else 0
        if self.two_legged:
            h, a = self.home_aggregate + hp, self.away_aggregate + ap
        else:
            h, a = self.home_goals + hp, self.away_goals + ap
        if h != a:
            return self.home if h > a else self.away
        if not self.two_legged or self.kind != AWAY_GOALS:
            return -1
        home_away_goals = self.home_aggregate - self.home_goals
        if home_away_goals != self.away_goals:
            return self.home if home_away_goals > self.away_goals else self.away
        return -1


class Season:
    def __init__(self, world):
        self.world = world
        self.r = rng.make(world.seed, 'season')
        self.goals_r = rng.make(world.seed, 'goals')
        self.managers = []
        self.league_fixtures = []
        self.cup_fixtures = []
        self.reserve_fixtures = []
        self.friendlies = []
        self.groups = []            # pseudo-leagues naming the European cup groups (levels 1..G)
        self.cup_groups = {}        # cup id -> list of groups, each a list of four clubs
        self.cup_entrants = {}      # cup id -> clubs
        self.cup_tables = {}        # cup id -> per group {club id: [played, won, drawn, for, against]}
        self.reserve_groups = []
        self.week_of = {}           # (competition id, round) -> week
        self.played_week = {}       # match number -> week in which it was played
        self._clubs = {c.id: c for c in world.clubs}
        self._standings = {}
        self._blocks = None
        self._by_competition = None
        self._meetings = None       # (club id, club id, week) of the league and cup matches
        self._competitive = None    # (club id, week) -> the club's league and cup matches that week
        self.scripted = _scripted_results(world)
        if world.edge_values:
            from .edge import scripted_results
            self.scripted.update(scripted_results(world))
        self._capacity = None       # club id -> seats of its stadium (see capacity)
        self._make_managers()
        self._read_schedule()
        self._play_leagues()
        self._play_playoffs()
        self._play_national_cups()
        self._play_european_cups()
        self._play_reserves()
        self._play_friendlies()
        self._arrange_own_friendlies()

    # Managers ---------------------------------------------------------------------------------
    def _make_managers(self):
        r = rng.make(self.world.seed, 'managers')
        # Every manager of a game has a nationality (the manager list's column and his profile),
        # drawn anew from a stream of its own where the draw gave none, so the rest stays as it was.
        nations = rng.make(self.world.seed, 'manager-nations')

        def known(nation):
            return nation or 1 + int(nations.random() * 198)
        next_id = 5000
        for club in self.world.clubs:
            club.manager = None
            if r.random() < 0.85:
                m = Manager(next_id, '%s %s' % (r.choice(_MANAGER_FIRST), r.choice(_MANAGER_LAST)),
                            known(club.league.nation if r.random() < 0.7 else r.choice([0, r.randrange(1, 199)])),
                            club)
                club.manager = m
                self.managers.append(m)
                next_id += 1
        # Managers out of work; the first's name comes from a stream of its own, so the others stay
        # as they were.
        for i in range(max(2, len(self.world.clubs) // 10)):
            if i == 0:
                named = rng.make(self.world.seed, 'managers-first-out-of-work')
                name = '%s %s' % (named.choice(_MANAGER_FIRST), named.choice(_MANAGER_LAST))
            else:
                name = '%s %s' % (r.choice(_MANAGER_FIRST), r.choice(_MANAGER_LAST))
            self.managers.append(Manager(next_id, name, known(r.randrange(0, 199)), None))
            next_id += 1
        r.shuffle(self.managers)

    # Schedule ---------------------------------------------------------------------------------
    def _read_schedule(self):
        for week, comp, rnd, _all, second in schedule(self.world):
            for c in (comp, second):
                if c is not None:
                    self.week_of.setdefault((c, rnd), week)

    def _round_played(self, comp, rnd):
        week = self.week_of.get((comp, rnd))
        return week is not None and week < self.world.week

    # Results ----------------------------------------------------------------------------------
    def _goals(self, f):
        """The home and the away side's goals. A season of the game reads like a real one: the
        stronger club scores more (its form this season, see history.py), the home side more than
        it would away, some 2.6 goals a match, as often drawn as real matches are; the goals come
        from a stream of their own, and the season's stream makes the draw it always made for each
        side, so the rest of it stays in step."""
        self.r.choice(_SIDE_GOALS)
        self.r.choice(_SIDE_GOALS)
        from .history import history_of, match_goals, match_means
        form = history_of(self.world).form
        return match_goals(self.goals_r.random, *match_means(form.get(f.home, 1.0), form.get(f.away, 1.0), f.neutral))

    @property
    def capacity(self):
        """{club id: seats}. A club's ground fits its wage bill (money.py), so it is known once the
        squads are, and the squads once the season is played: the crowds,
        made from the draws of the matches, wait for it, and nothing the season plays may read
        them."""
        if self._capacity is None:
            if getattr(self.world, '_season', None) is not self:
                raise RuntimeError('the grounds follow the squads, which follow the season played: '
                                   'no crowd or ground is known while the season is played')
            from .money import stadiums
            self._capacity = stadiums(self.world)
        return self._capacity

    def _attendance(self, home, neutral=False, kind=None):
        if neutral:
            # A national stadium's crowd for a final.
            drawn = self.r.randrange(40000)
            return 12000 + drawn // 2
        if home < 0:
            return 0
        # The draw as it always was: a league or cup crowd fills 55 to 95 per cent of the home
        # club's ground, a friendly (kind 'friendly') draws a fraction of that and a reserve match
        # ('reserves') a few in a hundred.
        share = self.r.randrange(30000)
        from . import money
        fill = {'friendly': money.friendly_crowd, 'reserves': money.reserve_crowd}.get(kind, money.crowd)
        return lambda: fill(self.capacity.get(home, 0), share / 30000.0)

    def _play(self, f, week, knockout=False, first_leg=None):
        r = self.r
        f.home_goals, f.away_goals = self._goals(f)
        script = self.scripted.get(f.number)
        if script:
            f.home_goals, f.away_goals = script[0]
        f.kind = PLAYED
        kind = 'friendly' if f.week is not None else 'reserves' if f.competition >= RESERVE_COMPETITION_BASE else None
        f.attendance = self._attendance(f.home, f.neutral, kind)
        f.marker = r.random() < 0.05
        f.yellow = (r.randrange(4), r.randrange(4))
        f.red = (int(r.random() < 0.1), int(r.random() < 0.1))
        self.played_week[f.number] = week
        if first_leg is not None:
            # The second leg: this home club was the first leg's away side.
            f.two_legged = True
            f.home_aggregate = f.home_goals + first_leg.away_goals
            f.away_aggregate = f.away_goals + first_leg.home_goals
            if f.home_aggregate == f.away_aggregate:
                if first_leg.away_goals != f.away_goals:
                    f.kind = AWAY_GOALS
                else:
                    self._shoot_out(f)
        elif knockout and f.home_goals == f.away_goals:
            decide = script[1] if script else None
            if decide == 'extra-home' or (decide is None and r.random() < 0.5):
                f.kind = EXTRA_TIME
                if decide == 'extra-home' or r.random() < 0.5:
                    f.home_goals += 1
                else:
                    f.away_goals += 1
            else:
                self._shoot_out(f)

    def _shoot_out(self, f):
        f.kind = PENALTIES
        a = 3 + self.r.randrange(3)
        b = a - 1 - self.r.randrange(2)
        f.home_penalties, f.away_penalties = (a, b) if self.r.random() < 0.5 else (b, a)

    # Leagues ----------------------------------------------------------------------------------
    @staticmethod
    def _round_robin(clubs, legs=2):
        return round_robin(clubs, legs)

    def _play_leagues(self):
        for lg in self.world.leagues:
            for rnd, pairs in enumerate(self._round_robin(lg.clubs), 1):
                played = self._round_played(lg.id, rnd)
                for k, (home, away) in enumerate(pairs, 1):
                    f = Fixture(lg.id * 10000 + rnd * 100 + k, home.id, away.id)
                    if played:
                        self._play(f, self.week_of[(lg.id, rnd)])
                    self.league_fixtures.append(f)

    def _play_playoffs(self):
        for lg in self.world.leagues:
            if lg.playoff == 'promotion':
                self._promotion_playoff(lg)
            elif lg.playoff == 'relegation' and lg.lower is not None:
                self._relegation_playoff(lg, lg.lower)

    def _finished(self, lg):
        return self._round_played(lg.id, lg.league_rounds())

    def _place_id(self, lg, place):
        """The club in that place of the final table, or the placeholder that names the place
        while the league is still running."""
        if self._finished(lg):
            return self.standings(lg)[place - 1].id
        return -(lg.level * 100 + place)

    def _two_legs(self, comp_id, rnd, k, home, away):
        """A tie over rounds rnd and rnd + 1, the first leg at home's ground."""
        one = Fixture(comp_id * 10000 + rnd * 100 + k, home, away)
        two = Fixture(comp_id * 10000 + (rnd + 1) * 100 + k, away, home)
        two.two_legged = True
        if home >= 0 and away >= 0 and self._round_played(comp_id, rnd):
            self._play(one, self.week_of[(comp_id, rnd)])
            two.home_aggregate, two.away_aggregate = one.away_goals, one.home_goals
            if self._round_played(comp_id, rnd + 1):
                self._play(two, self.week_of[(comp_id, rnd + 1)], first_leg=one)
        self.league_fixtures += [one, two]
        return two

    def _promotion_playoff(self, lg):
        """Semi-finals over two legs (the lower place at home first), then a final."""
        first = lg.places[0] + 1
        last = lg.places[0] + lg.places[1]
        ties = []
        for k in range((last - first + 1) // 2):
            ties.append(self._two_legs(lg.id, 91, k + 1, self._place_id(lg, last - k), self._place_id(lg, first + k)))
        winners = [t.winner() if t.played() else None for t in ties]
        if len(winners) != 2:
            return
        known = None not in winners
        final = Fixture(lg.id * 10000 + 93 * 100 + 1, winners[0] if known else SEMI_FINAL_ONE_WINNER,
                        winners[1] if known else SEMI_FINAL_TWO_WINNER)
        final.neutral = True
        if known and self._round_played(lg.id, 93):
            self._play(final, self.week_of[(lg.id, 93)], knockout=True)
        self.league_fixtures.append(final)

    def _relegation_playoff(self, lg, lower):
        """The upper league's relegation play-off place against the lower league's promotion
        play-off place, stored under the upper league's id."""
        places = lg.places
        upper_place = len(lg.clubs) - places[2] - places[3] + 1
        lower_place = lower.places[0] + 1 if lower.places else 2
        self._two_legs(lg.id, 91, 1, self._place_id(lower, lower_place), self._place_id(lg, upper_place))

    # Cups -------------------------------------------------------------------------------------
    def _cup_round_played(self, cup, rnd, first):
        # The rounds the cup plays (the schedule lists no others), in order.
        return (cup.id, rnd) in self.week_of and all(
            self._round_played(cup.id, x) for x in range(first, rnd + 1) if (cup.id, x) in self.week_of)

    def _play_national_cups(self):
        for cup in self.world.cups:
            if cup.nation == EUROPEAN_NATION:
                continue
            clubs = sorted((c for c in self.world.clubs if c.league.nation == cup.nation),
                           key=lambda c: (c.league.level, c.id))
            size = national_cup_size(self.world, cup)
            if size < 2:
                continue
            entrants = clubs[:size]
            self.r.shuffle(entrants)
            self.cup_entrants[cup.id] = entrants
            final = CUP_FINAL_ROUND[cup.cup_format]
            first = final - (size.bit_length() - 1) + 1
            teams = [c.id for c in entrants]
            for rnd in range(first, final + 1):
                played = self._cup_round_played(cup, rnd, first)
                fixtures = []
                for k in range(len(teams) // 2):
                    f = Fixture(cup.id * 10000 + rnd * 100 + k + 1, teams[2 * k], teams[2 * k + 1])
                    f.neutral = rnd == final
                    if played:
                        self._play(f, self.week_of[(cup.id, rnd)], knockout=True)
                    fixtures.append(f)
                self.cup_fixtures += fixtures
                if not played:
                    if rnd == final - 1:
                        f = Fixture(cup.id * 10000 + final * 100 + 1, SEMI_FINAL_ONE_WINNER,
                                    SEMI_FINAL_TWO_WINNER)
                        f.neutral = True
                        self.cup_fixtures.append(f)
                    break
                teams = [f.winner() for f in fixtures]

    def _play_european_cups(self):
        from .history import history_of
        groups = european_group_count(self.world)
        letters = 'ABCDEFGH'
        for g in range(groups):
            self.groups.append(_Group(g + 1, 'Group %s' % letters[g]))
        # The entrants from last season's final tables (history.py); the group draw from a stream
        # of its own, so the results stay as they were.
        entrants = history_of(self.world).continental_entrants(self.world.season) or {}
        r = rng.make(self.world.seed, 'group-draw')
        for cup in self.world.cups:
            if cup.id in entrants:
                self.cup_entrants[cup.id] = entrants[cup.id]
                self._play_european_cup(cup, draw_groups(r, entrants[cup.id], groups))

    def _play_european_cup(self, cup, groups):
        self.cup_groups[cup.id] = groups
        group_done = self._cup_round_played(cup, GROUP_ROUNDS, 1)
        tables = []
        for g, clubs in enumerate(groups):
            table = {c.id: [0, 0, 0, 0, 0] for c in clubs}    # played, won, drawn, for, against
            for rnd, pairs in enumerate(self._round_robin(clubs), 1):
                played = self._cup_round_played(cup, rnd, 1)
                for k, (home, away) in enumerate(pairs):
                    f = Fixture(cup.id * 10000 + rnd * 100 + 2 * g + k + 1, home.id, away.id)
                    if played:
                        self._play(f, self.week_of[(cup.id, rnd)])
                        _count(table, f)
                    self.cup_fixtures.append(f)
            tables.append(table)
        self.cup_tables[cup.id] = tables
        # Knockout ties: winner of group g against the runner-up of the next group.
        count = len(groups)
        if group_done:
            ranked = [_rank(groups[g], tables[g]) for g in range(count)]
            teams = []
            for g in range(count):
                teams += [ranked[g][0].id, ranked[(g + 1) % count][1].id]
        else:
            teams = []
            for g in range(count):
                teams += [-((g + 1) * 100 + 1), -(((g + 1) % count + 1) * 100 + 2)]
        final = CUP_FINAL_ROUND[cup.cup_format]
        stages = (len(teams)).bit_length() - 1          # ties until the final
        for stage in range(stages, 0, -1):
            if stage == 1:
                f = Fixture(cup.id * 10000 + final * 100 + 1, teams[0], teams[1])
                f.neutral = True
                played = group_done and self._cup_round_played(cup, final, 1)
                if played:
                    self._play(f, self.week_of[(cup.id, final)], knockout=True)
                self.cup_fixtures.append(f)
                break
            first_round = final - 2 * (stage - 1)
            known = all(t >= 0 for t in teams)
            legs = []
            winners = []
            for k in range(len(teams) // 2):
                a, b = teams[2 * k], teams[2 * k + 1]
                one = Fixture(cup.id * 10000 + first_round * 100 + k + 1, a, b)
                two = Fixture(cup.id * 10000 + (first_round + 1) * 100 + k + 1, b, a)
                two.two_legged = True
                if known and self._cup_round_played(cup, first_round, 1):
                    self._play(one, self.week_of[(cup.id, first_round)])
                    two.home_aggregate, two.away_aggregate = one.away_goals, one.home_goals
                    if self._cup_round_played(cup, first_round + 1, 1):
                        self._play(two, self.week_of[(cup.id, first_round + 1)], first_leg=one)
                legs += [one, two]
                winners.append(two.winner() if two.played() else None)
            self.cup_fixtures += legs
            if not known or None in winners:
                break
            teams = winners

    # Reserves and friendlies ------------------------------------------------------------------
    def _play_reserves(self):
        clubs = self.world.clubs
        self.reserve_groups = [clubs[i:i + RESERVE_GROUP_SIZE] for i in range(0, len(clubs), RESERVE_GROUP_SIZE)]
        for gi, group in enumerate(self.reserve_groups):
            comp = RESERVE_COMPETITION_BASE + gi
            for rnd, pairs in enumerate(self._round_robin(group, legs=1), 1):
                played = self._round_played(RESERVES_LEAGUE_ID, rnd)
                for k, (home, away) in enumerate(pairs, 1):
                    f = Fixture(comp * 10000 + rnd * 100 + k, home.id, away.id)
                    if played:
                        self._play(f, self.week_of[(RESERVES_LEAGUE_ID, rnd)])
                    self.reserve_fixtures.append(f)

    def _play_friendlies(self):
        r = rng.make(self.world.seed, 'friendlies')
        clubs = self.world.clubs
        weeks = self.world.weeks_per_season
        # A club plays one friendly a week, none against a club it meets in the league or a cup
        # that week, and none in a week of two league and cup matches of its own: a week either
        # club already has a friendly in (its own friendlies, see _arrange_own_friendlies, among
        # them), or has no room for one, or in which they meet is drawn again, and when the draws
        # find none, the first week that is free. A pair with no such week plays no friendly; the
        # friendlies are numbered in the order they stand, so a pair left out leaves no gap.
        taken = set(self._own_friendly_weeks())
        for _ in range(max(3, len(clubs) // 4)):
            home, away = r.sample(clubs, 2)

            def free(week):
                return ((home.id, week) not in taken and (away.id, week) not in taken and
                        self.has_room(home.id, week) and self.has_room(away.id, week) and
                        not self.meet(home.id, away.id, week))
            week = 1 + r.randrange(weeks)
            for _ in range(weeks):
                if free(week):
                    break
                week = 1 + r.randrange(weeks)
            else:
                week = next((week for week in range(1, weeks + 1) if free(week)), None)
                if week is None:
                    continue
            f = Fixture(FRIENDLY_COMPETITION * 10000 + len(self.friendlies) + 1, home.id, away.id)
            f.week, f.season = week, self.world.season
            taken.update(((home.id, week), (away.id, week)))
            if week < self.world.week:
                self._play(f, week)
            self.friendlies.append(f)
        self._fill_first_club_week()

    def _fill_first_club_week(self):
        """Friendlies of the first club in the current week, against clubs it does not meet there
        yet, until it plays the world's week_matches matches (home and away in turn)."""
        world = self.world
        if not world.week_matches or not world.clubs:
            return
        first = world.clubs[0]
        met = set()
        for f in self.league_fixtures + self.cup_fixtures:
            if self.week_of.get((f.competition, f.round)) == world.week and first.id in (f.home, f.away):
                met.add(f.away if f.home == first.id else f.home)
        playing = len(met)
        for f in self.friendlies:
            if f.week == world.week and f.season == world.season and first.id in (f.home, f.away):
                met.add(f.away if f.home == first.id else f.home)
                playing += 1
        r = rng.make(world.seed, 'week-matches')
        others = [c for c in world.clubs if c is not first and c.id not in met]
        r.shuffle(others)
        number = FRIENDLY_COMPETITION * 10000 + len(self.friendlies) + 1
        for opponent in others[:max(0, world.week_matches - playing)]:
            home, away = (first, opponent) if number % 2 else (opponent, first)
            f = Fixture(number, home.id, away.id)
            f.week = world.week
            f.season = world.season
            self.friendlies.append(f)
            number += 1

    def _own_friendly_weeks(self):
        """(club id, week) of the first club's own friendlies (see _arrange_own_friendlies)."""
        clubs = self.world.clubs
        if len(clubs) < 3:
            return []
        out = []
        played = self._own_played_friendly()
        if played:
            out += [(clubs[0].id, played[0]), (played[1].id, played[0])]
        agreed = self.agreed_friendly()
        if agreed:
            out += [(clubs[0].id, agreed[0]), (agreed[1].id, agreed[0])]
        return out

    def _own_played_friendly(self):
        """(week, opponent) of the first club's friendly played: last week when it played no league
        or cup match then, so that its manager always has last week's match to replay (against a
        club free that week), else two weeks ago against the first club from the second on that
        it does not meet then and that has room for it (free_opponent); None in the season's second
        week when it played last week, and when two weeks ago holds two of its own matches."""
        clubs, week = self.world.clubs, self.world.week
        busy = {}
        for f in self.league_fixtures + self.cup_fixtures:
            if f.played() and self.played_week.get(f.number) == week - 1:
                busy[f.home] = busy[f.away] = True
        if week > 1 and clubs[0].id not in busy:
            free = [c for c in clubs[1:] if c.id not in busy]
            return (week - 1, free[0]) if free else None
        opponent = self.free_opponent(clubs[0], week - 2, clubs[1:]) if week > 2 else None
        return (week - 2, opponent) if opponent else None

    def agreed_friendly(self):
        """(week, opponent) of the first club's friendly agreed three weeks ahead, when the season
        has that week and the first club room for it: against the first club from the third on (the
        second last) that it does not meet then and that has room for it (free_opponent)."""
        clubs, week = self.world.clubs, self.world.week + 3
        if len(clubs) < 3 or week >= self.world.weeks_per_season:
            return None
        opponent = self.free_opponent(clubs[0], week, clubs[2:] + clubs[1:2])
        return (week, opponent) if opponent else None

    def _index_weeks(self):
        """The league and cup matches by week, once: who meets whom, and how many each club plays."""
        if self._meetings is not None:
            return
        self._meetings, self._competitive = set(), {}
        for f in self.league_fixtures + self.cup_fixtures:
            played = self.week_of.get((f.competition, f.round))
            if played is None:
                continue
            self._meetings.add((min(f.home, f.away), max(f.home, f.away), played))
            for side in (f.home, f.away):
                self._competitive[(side, played)] = self._competitive.get((side, played), 0) + 1

    def meet(self, one, other, week):
        """Whether the two clubs (ids) play each other in the league or a cup in that week."""
        self._index_weeks()
        return (min(one, other), max(one, other), week) in self._meetings

    def has_room(self, club, week):
        """Whether the club (id) has room for a friendly in that week: one league or cup match of
        its own then at most, as a club's midweek and weekend hold."""
        self._index_weeks()
        return self._competitive.get((club, week), 0) <= 1

    def free_opponent(self, club, week, candidates):
        """The first of the candidate clubs that the club does not meet in that week and that has
        room for a friendly then, or None; None as well when the club has no room itself."""
        if not self.has_room(club.id, week):
            return None
        return next((c for c in candidates if not self.meet(club.id, c.id, week) and self.has_room(c.id, week)), None)

    def _arrange_own_friendlies(self):
        """The first club's own friendlies: one played (last week or two weeks ago, see
        _own_played_friendly) and one agreed three weeks ahead (the week of an accepted proposal,
        see qvactm), when the season has those weeks. A stream of their own, so the other matches
        stay as they were."""
        r = rng.make(self.world.seed, 'own-friendlies')
        clubs = self.world.clubs
        if len(clubs) < 3:
            return
        own = clubs[0]
        number = FRIENDLY_COMPETITION * 10000 + len(self.friendlies) + 1
        played = self._own_played_friendly()
        if played:
            f = Fixture(number, own.id, played[1].id)
            f.week, f.season = played[0], self.world.season
            f.home_goals, f.away_goals = r.randrange(5), r.randrange(5)
            f.kind = PLAYED
            share = r.randrange(30000)
            from .money import friendly_crowd
            f.attendance = lambda: friendly_crowd(self.capacity[own.id], share / 30000.0)
            self.played_week[f.number] = f.week
            self.friendlies.append(f)
            number += 1
        agreed = self.agreed_friendly()
        if agreed:
            f = Fixture(number, agreed[1].id, own.id)
            f.week, f.season = agreed[0], self.world.season
            self.friendlies.append(f)

    # What follows from the results ------------------------------------------------------------
    def club(self, cid):
        return self._clubs.get(cid)

    def played_fixtures(self):
        return [f for f in self.league_fixtures + self.cup_fixtures if f.played()]

    def club_blocks(self, club):
        """The four result blocks of the club's season: league home, other home, league away,
        other away; each [played, won, drawn, for, against, yellow, red]."""
        if self._blocks is None:
            self._blocks = {}
            for league, fixtures in ((True, self.league_fixtures), (False, self.cup_fixtures)):
                for f in fixtures:
                    if f.played():
                        for cid in (f.home, f.away):
                            self._blocks.setdefault(cid, []).append((league, f))
        blocks = [[0] * 7 for _ in range(4)]
        for league, f in self._blocks.get(club.id, []):
            home = f.home == club.id
            b = blocks[(0 if league else 1) + (0 if home else 2)]
            gf, ga = (f.home_goals, f.away_goals) if home else (f.away_goals, f.home_goals)
            b[0] += 1
            b[1] += gf > ga
            b[2] += gf == ga
            b[3] += gf
            b[4] += ga
            b[5] += f.yellow[0 if home else 1]
            b[6] += f.red[0 if home else 1]
        return blocks

    def club_matches(self, club):
        """The club's played league and cup matches in the order they were played: (fixture,
        league, home, goals for, goals against, week) each."""
        if getattr(self, '_club_matches', None) is None:
            self._club_matches = {}
            for league, fixtures in ((True, self.league_fixtures), (False, self.cup_fixtures)):
                for f in fixtures:
                    if not f.played():
                        continue
                    week = self.played_week[f.number]
                    for cid, home in ((f.home, True), (f.away, False)):
                        gf, ga = (f.home_goals, f.away_goals) if home else (f.away_goals, f.home_goals)
                        self._club_matches.setdefault(cid, []).append((f, league, home, gf, ga, week))
            for matches in self._club_matches.values():
                matches.sort(key=lambda m: (m[5], m[0].number))
        return self._club_matches.get(club.id, [])

    def fixtures_of(self, competition_id):
        """The league and cup fixtures of one competition, in file order."""
        if self._by_competition is None:
            self._by_competition = {}
            for f in self.league_fixtures + self.cup_fixtures:
                self._by_competition.setdefault(f.competition, []).append(f)
        return self._by_competition.get(competition_id, [])

    def standings(self, league):
        if league.id not in self._standings:
            table = {c.id: [0, 0, 0, 0, 0] for c in league.clubs}
            for f in self.fixtures_of(league.id):
                if f.played() and f.round <= 90:
                    _count(table, f)
            self._standings[league.id] = _rank(league.clubs, table)
        return self._standings[league.id]


class _Group:
    """A cup group as the competitions file names it: a league of the European nation code whose
    level is the group's number."""

    def __init__(self, level, name):
        self.id = 220 + level
        self.level = level
        self.name = name
        self.nation = EUROPEAN_NATION


def draw_groups(r, clubs, count, attempts=40):
    """The group draw: groups of GROUP_SIZE from the clubs in the order they qualified, one club of
    each pot (the first count clubs, the next count, ...) in every group, and clubs of one league
    kept apart as far as the pool allows: of some draws, the first with the fewest pairs of clubs
    of one league in a group (a draw that spreads every league evenly ends the search)."""
    pots = [clubs[k:k + count] for k in range(0, len(clubs), count)]
    leagues = {}
    for c in clubs:
        leagues[c.league.id] = leagues.get(c.league.id, 0) + 1
    fewest = 0
    for n in leagues.values():
        q, rest = divmod(n, count)
        fewest += rest * (q + 1) * q // 2 + (count - rest) * q * (q - 1) // 2

    def pairs(groups):
        return sum(1 for g in groups for i, a in enumerate(g) for b in g[i + 1:] if a.league is b.league)
    best = None
    for _ in range(attempts):
        groups = [[] for _ in range(count)]
        for pot in pots:
            pot = list(pot)
            r.shuffle(pot)
            free = list(range(count))
            for c in pot:
                g = min(free, key=lambda g: (sum(1 for x in groups[g] if x.league is c.league), r.random()))
                groups[g].append(c)
                free.remove(g)
        if best is None or pairs(groups) < pairs(best):
            best = groups
        if pairs(best) == fewest:
            break
    return best


def count_result(row, goals_for, goals_against):
    """One match into a table row [played, won, drawn, goals for, goals against], from the side of
    the row's club."""
    row[0] += 1
    row[1] += goals_for > goals_against
    row[2] += goals_for == goals_against
    row[3] += goals_for
    row[4] += goals_against


def _count(table, f):
    count_result(table[f.home], f.home_goals, f.away_goals)
    count_result(table[f.away], f.away_goals, f.home_goals)


def _rank(clubs, table):
    """Clubs by points, goal difference, goals for, then their order in the list."""
    def key(item):
        i, c = item
        p, w, d, gf, ga = table[c.id]
        return (-(3 * w + d), -(gf - ga), -gf, i)
    return [c for _, c in sorted(enumerate(clubs), key=key)]


def _scripted_results(world):
    """The medium world's scripted results (match number -> (home goals, away goals), and how a
    drawn knockout match is decided), so that its pages show every way a tie ends: the first
    European cup's first quarter-final tie goes through on away goals, its second on penalties and
    its third on aggregate; two quarter-finals of the national cup of format 2 go to extra time and
    to penalties."""
    if world.size != 'medium':
        return {}
    european = next(c.id for c in world.cups if c.cup_format == 4)
    national = next(c.id for c in world.cups if c.cup_format == 2)
    return {
        european * 10000 + 9 * 100 + 1: ((2, 1), None),
        european * 10000 + 10 * 100 + 1: ((1, 0), None),
        european * 10000 + 9 * 100 + 2: ((1, 1), None),
        european * 10000 + 10 * 100 + 2: ((1, 1), None),
        european * 10000 + 9 * 100 + 3: ((2, 0), None),
        european * 10000 + 10 * 100 + 3: ((1, 1), None),
        national * 10000 + 6 * 100 + 1: ((1, 1), 'extra-home'),
        national * 10000 + 6 * 100 + 2: ((2, 2), 'pens'),
    }


def season_of(world):
    if getattr(world, '_season', None) is None:
        world._season = Season(world)
    return world._season
