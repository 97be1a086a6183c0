"""The seasons before the current one: every league's final table, the finals of the cups, each
league's top scorer and the honours that follow from them.

Made once per world (history_of(world)) from a stream of its own, so that the clubs file (its
season-history rows, honours, league positions, sequence records and record matches) and the
competitions file (the league and cup histories and the season records) tell the same past. Clubs
go up and down their nation's ladder (ladder.py) at the end of every past season: the clubs of this
season's divisions are where the last season's places took them, and so on back (_past_leagues); a
table is the result of a double round robin whose every match is kept, round by round, so its rows
add up (wins, draws and losses make the rounds played, points are three a win and one a draw, the
ranking follows points, goal difference and goals scored) and a club's runs of results are those of
its matches. The league's top scorer is drawn here as a wish (a club high in the table, a player, a
number of goals); the players' careers (careers.py) settle who scored them. A match's goals follow
the two sides' strength and the home side's edge (match_means, match_goals), in the seasons before
as in this one (season.py, with each club's form this season). The continental cups of a season
take their clubs from the final tables of the season before (continental_entrants), and a past
final is played between two of them. Nothing here knows a file layout.
"""

import math

from . import ladder, rng
from .schedule import GROUP_SIZE, european_cups, european_group_count
from .season import Season, count_result
from .world import EUROPEAN_NATION

# The club with a full trophy cabinet (the third club): seven trophies, and one final lost.
TROPHY_CLUB_INDEX = 2
TROPHY_COUNT = 7
# Mean goals of the home side and of the away side in a match between equal clubs, and the part of
# them both sides' play shares (one match is open, another tight, for both): home sides win some 45
# matches in a hundred, away sides 28, the rest are drawn, as in a real league (two sides scoring
# each on their own would draw less often).
HOME_GOALS = 1.5
AWAY_GOALS = 1.12
_SHARED_GOALS = 0.2
# The mean the goals' draws once had (see _league_season).
_OLD_MEAN = 1.35


class Row:
    """One club's past season in its league."""

    __slots__ = ('club', 'position', 'played', 'won', 'drawn', 'goals_for', 'goals_against')

    def __init__(self, played, won, drawn, goals_for, goals_against):
        self.club = None
        self.position = 0
        self.played = played
        self.won = won
        self.drawn = drawn
        self.goals_for = goals_for
        self.goals_against = goals_against

    @property
    def points(self):
        return 3 * self.won + self.drawn


class Final:
    """A cup's final: the winner's and the runner-up's goals, and how it was decided ('normal',
    'extra' after extra time, or 'pens' with the shoot-out's score, winner first)."""

    def __init__(self, winner, runner_up, goals, decided, shootout=(0, 0)):
        self.winner = winner
        self.runner_up = runner_up
        self.goals = goals
        self.decided = decided
        self.shootout = shootout


class History:
    def __init__(self, world):
        self.world = world
        self.seasons = list(range(1, world.season))
        self.tables = {}        # (league id, season) -> rows, champion first
        self.finals = {}        # (cup id, season) -> Final
        self.results = {}       # (league id, season) -> [(round, home id, away id, home goals, away goals)]
        # (league id, season) -> (club, player, goals): the top scorer as drawn; careers.py gives
        # the one the players' careers hold (top_scorers).
        self.scorer_draws = {}
        self.honours = {}       # club id -> [(season, competition id, won)]
        self._rows = {}         # (club id, season) -> Row
        r = rng.make(world.seed, 'history')
        self._strength = {c.id: 0.6 + 0.8 * r.random() for c in world.clubs}
        self._goals_r = rng.make(world.seed, 'history-goals')
        # This season's form of each club (its strength, better or worse this year): a stream of
        # its own, so the seasons before stay as they were.
        now = rng.make(world.seed, 'season-form')
        self.form = {c.id: self._strength[c.id] * (0.75 + 0.5 * now.random()) for c in world.clubs}
        trophy = world.clubs[TROPHY_CLUB_INDEX] if len(world.clubs) > TROPHY_CLUB_INDEX else None
        self._trophy = trophy
        self._plan = _trophy_plan(world, trophy, self.seasons)
        self._past_leagues()
        for season in self.seasons:
            form = {cid: s * (0.75 + 0.5 * r.random()) for cid, s in self._strength.items()}
            for lg in world.leagues:
                self._league_season(r, lg, season, form)
            self._cup_finals(r, season, form)
        for season in self.seasons:
            for lg in world.leagues:
                rows = self.tables[(lg.id, season)]
                self._honour(rows[0].club.id, season, lg.id, 1)
            for cup in world.cups:
                final = self.finals.get((cup.id, season))
                if final:
                    self._honour(final.winner.id, season, cup.id, 1)
                    self._honour(final.runner_up.id, season, cup.id, 0)

    # Leagues ----------------------------------------------------------------------------------
    def _past_leagues(self):
        """Each past season's clubs of every league, back from this season's: between two divisions
        of a nation, the clubs of the upper one that came up at the end of the season before (those
        of its direct promotion places, the winner of its promotion play-off, the lower sides that
        won the ties of the relegation play-off) and as many of the lower one that went down,
        the weaker clubs of the upper division more likely to have come up and the stronger of the
        lower more likely to have come down. Each of them takes its place in that season's table
        (_league_season). The trophy club (a top division's) stays where it is, so its titles stand.
        From a stream of its own, so the rest of the past stays as it was."""
        world = self.world
        r = rng.make(world.seed, 'history-moves')
        self._clubs = {}        # (league id, season) -> its clubs that season, by id
        self._league_of = {}    # (club id, season) -> the league it played in that season
        # (league id, season) -> [(rows of the final table, 0 the first, the clubs that take them)]
        self._placed = {}
        after = {lg.id: list(lg.clubs) for lg in world.leagues}
        for season in reversed(self.seasons):
            clubs = {key: list(value) for key, value in after.items()}
            for divisions in ladder.ladders(world).values():
                taken = set([self._trophy.id] if self._trophy else [])
                for upper, lower in zip(divisions, divisions[1:]):
                    self._moves(r, season, upper, lower, after, clubs, taken)
            for lg in world.leagues:
                clubs[lg.id].sort(key=lambda c: c.id)
                self._clubs[(lg.id, season)] = clubs[lg.id]
                for c in clubs[lg.id]:
                    self._league_of[(c.id, season)] = lg
            after = clubs

    def _moves(self, r, season, upper, lower, after, clubs, taken):
        """The moves between the two divisions at the end of the season: who of their next season's
        clubs came up and went down, and the rows of the season's tables they took (see
        _past_leagues)."""
        promoted, playoff = lower.places[ladder.PROMOTION], lower.places[ladder.PROMOTION_PLAYOFF]
        relegated, ties = upper.places[ladder.RELEGATION], upper.places[ladder.RELEGATION_PLAYOFF]
        up_rows = [list(range(promoted))]
        down_rows = [list(range(len(upper.clubs) - relegated, len(upper.clubs)))]
        if ties:
            # Each tie of the relegation play-off pairs an upper place with a lower one; the lower
            # side wins half of them.
            for k in range(ties):
                if r.random() < 0.5:
                    up_rows.append([promoted + k])
                    down_rows.append([len(upper.clubs) - relegated - ties + k])
        elif playoff:
            # The winner of the lower division's play-off, from any of its places.
            up_rows.append([promoted + int(r.random() * playoff)])
        ups, downs = sum(len(rows) for rows in up_rows), sum(len(rows) for rows in down_rows)
        if ups != downs:
            raise ValueError('%s and %s: %d go up, %d down' % (upper.name, lower.name, ups, downs))

        def chosen(pool, count, weakest):
            ranked = sorted((c for c in pool if c.id not in taken),
                            key=lambda c: self._strength[c.id] * (0.5 + r.random()) * (1 if weakest else -1))
            for c in ranked[:count]:
                taken.add(c.id)
            return ranked[:count]
        came_up = chosen(after[upper.id], ups, True)
        went_down = chosen(after[lower.id], downs, False)
        clubs[upper.id] = [c for c in clubs[upper.id] if c not in came_up] + went_down
        clubs[lower.id] = [c for c in clubs[lower.id] if c not in went_down] + came_up
        for lg, blocks, movers in ((lower, up_rows, came_up), (upper, down_rows, went_down)):
            placed = self._placed.setdefault((lg.id, season), [])
            for rows in blocks:
                placed.append((rows, movers[:len(rows)]))
                movers = movers[len(rows):]

    def league_of(self, club, season):
        """The league the club played in that season (a past one, or this one)."""
        return self._league_of.get((club.id, season), club.league)

    def clubs_of(self, lg, season):
        """The league's clubs that season (a past one, or this one), by id."""
        return self._clubs.get((lg.id, season), lg.clubs)

    def _league_season(self, r, lg, season, form):
        clubs = list(self.clubs_of(lg, season))
        n = len(clubs)
        if n < 2:
            return
        # The rows of a double round robin between anonymous sides, ranked; the clubs take them
        # in the order of their form that season (any assignment keeps the table whole).
        sides = [0.6 + 0.8 * r.random() for _ in range(n)]
        tally = [[0, 0, 0, 0, 0] for _ in range(n)]
        results = {}
        for i in range(n):
            for j in range(n):
                if i == j:
                    continue
                # The goals from a stream of their own; the draws they were once made of stay, so
                # every season's form, table order and honours come out as before.
                poisson(r, _OLD_MEAN * 1.1 * math.sqrt(sides[i] / sides[j]))
                poisson(r, _OLD_MEAN * 0.9 * math.sqrt(sides[j] / sides[i]))
                gi, gj = match_goals(self._goals_r.random, *match_means(sides[i], sides[j]))
                results[(i, j)] = (gi, gj)
                count_result(tally[i], gi, gj)
                count_result(tally[j], gj, gi)
        by_side = [Row(*t) for t in tally]
        ranked = sorted(range(n), key=lambda i: (-by_side[i].points,
                                                 -(by_side[i].goals_for - by_side[i].goals_against),
                                                 -by_side[i].goals_for))
        rows = [by_side[i] for i in ranked]
        # The clubs that went up or down take the rows of their places, each block's in the order
        # of their form; the rest the rows left, in the order of their form.
        fixed = {}
        for block, movers in self._placed.get((lg.id, season), ()):
            for k, club in zip(block, sorted(movers, key=lambda c: -form[c.id])):
                fixed[k] = club
        rest = sorted((c for c in clubs if c not in fixed.values()), key=lambda c: -form[c.id])
        champion = self._plan.get((lg.id, season))
        if 0 not in fixed and champion in rest:
            rest.remove(champion)
            rest.insert(0, champion)
        elif 0 not in fixed and len(rest) > 1 and rest[0] is self._trophy:
            # The trophy club wins what its plan gives it, and nothing more.
            rest[0], rest[1] = rest[1], rest[0]
        order = [fixed[k] if k in fixed else rest.pop(0) for k in range(n)]
        for position, (row, club) in enumerate(zip(rows, order), 1):
            row.club = club
            row.position = position
            self._rows[(club.id, season)] = row
        self.tables[(lg.id, season)] = rows
        # The matches in the rounds of the circle method: side i at home to side j is the match
        # drawn above.
        side = {club.id: ranked[position] for position, club in enumerate(order)}
        matches = []
        for rnd, pairs in enumerate(Season._round_robin(clubs), 1):
            for home, away in pairs:
                goals = results[(side[home.id], side[away.id])]
                matches.append((rnd, home.id, away.id, goals[0], goals[1]))
        self.results[(lg.id, season)] = matches
        # The league's top scorer: a forward-minded player of one of the clubs that scored most
        # (the first three of ten; of a league of four, the one that scored most).
        scoring = sorted(rows, key=lambda row: -row.goals_for)
        club = scoring[min(len(rows) - 1, int(r.random() * min(4, max(1, len(rows) // 3))))].club
        if club.players:
            player = club.players[int(r.random() * len(club.players))]
            rounds = lg.league_rounds()
            goals = max(1, min(self._rows[(club.id, season)].goals_for * 2 // 5,
                               rounds // 2 + int(r.random() * (rounds // 2 + 1))))
            self.scorer_draws[(lg.id, season)] = (club, player, goals)

    def row(self, club, season):
        """The club's row of that season's table, or None."""
        return self._rows.get((club.id, season))

    def club_results(self, club, season):
        """The club's league matches of that season in round order: (round, at home, opponent id,
        goals for, goals against) each."""
        out = []
        for rnd, home, away, hg, ag in self.results.get((self.league_of(club, season).id, season), ()):
            if home == club.id:
                out.append((rnd, True, away, hg, ag))
            elif away == club.id:
                out.append((rnd, False, home, ag, hg))
        return out

    # Cups -------------------------------------------------------------------------------------
    def _cup_finals(self, r, season, form):
        world = self.world
        entrants = self.continental_entrants(season)
        top = sorted((c for lg in world.leagues if lg.level == 0 for c in self.clubs_of(lg, season)),
                     key=lambda c: -form[c.id])
        european = european_cups(world)
        taken = set()
        # A club plays in one continental cup a season: the finalists of one are no finalists of
        # the next (the trophy club, whose plan gives it the first cup, among them).
        finalists = set()
        for k, cup in enumerate(european):
            if entrants is not None:
                # The final between two of the cup's eight strongest entrants that season.
                pool = sorted(entrants.get(cup.id, []), key=lambda c: -form[c.id])[:8]
            else:
                # The first season has no table before it: the first cup takes the strongest
                # clubs of the season, the next the ones after.
                pool = [c for c in top if c.id not in taken][:8]
                for c in pool:
                    taken.add(c.id)
            self._final(r, cup, season, [c for c in pool if c not in finalists])
            final = self.finals.get((cup.id, season))
            if final:
                finalists.update((final.winner, final.runner_up))
        for cup in world.cups:
            if cup.nation == EUROPEAN_NATION:
                continue
            pool = sorted((c for c in world.clubs if c.league.nation == cup.nation),
                          key=lambda c: (self.league_of(c, season).level, -form[c.id]))[:8]
            self._final(r, cup, season, pool)

    def continental_entrants(self, season):
        """{cup id: clubs} of the European cups in a season, from the final tables of the season
        before (None for the first season, which has none): every nation's champions, then its
        runners-up, and so on place by place (the nations in the order of their top divisions),
        fill the Champions Cup and then the Shield (a world of four-club leagues plays the Shield
        only: schedule.european_cups). The holders of a cup defend it: a holder that
        qualified for neither (or for the Shield only, when it holds the Champions Cup) takes the
        place of the last club to qualify, who moves down to the next cup. Each cup's clubs in
        the order they qualified; a cup without places for all its groups' clubs is not played."""
        world = self.world
        if season - 1 not in self.seasons:
            return None
        size = european_group_count(world) * GROUP_SIZE
        tables = []
        for lg in world.leagues:
            if lg.level == 0:
                rows = self.tables.get((lg.id, season - 1))
                tables.append([row.club for row in rows] if rows else list(lg.clubs))
        order = [t[place] for place in range(max((len(t) for t in tables), default=0))
                 for t in tables if place < len(t)]
        out = {}
        for cup in european_cups(world):
            chosen = order[:size]
            if len(chosen) < size:
                continue
            final = self.finals.get((cup.id, season - 1))
            holder = final.winner if final else None
            if holder is not None and holder in order and holder not in chosen:
                chosen[-1] = holder
            order = [c for c in order if c not in chosen]
            out[cup.id] = chosen
        return out

    def _final(self, r, cup, season, pool):
        if len(pool) < 2:
            return
        first = int(r.random() * len(pool))
        second = (first + 1 + int(r.random() * (len(pool) - 1))) % len(pool)
        winner, runner_up = pool[first], pool[second]
        planned = self._plan.get((cup.id, season))
        if planned is not None:
            if runner_up is planned:
                runner_up = winner
            winner = planned
        elif winner is self._trophy:
            winner, runner_up = runner_up, winner
        lost = self._plan.get(('lost', cup.id, season))
        if lost is not None and lost is not winner:
            runner_up = lost
        kind = r.random()
        if self.world.size == 'medium':
            # Every way a final ends, season after season: extra time, a shoot-out (4-3), normal
            # time, a shoot-out (5-4).
            kind = [0.2, 0.0, 0.5, 0.1][(season - 1) % 4]
        if kind < 0.15:
            level = int(r.random() * 3)
            shoot = 3 + int(r.random() * 3)
            shootout = (shoot, shoot - 1 - int(r.random() * 2))
            if self.world.size == 'medium':
                shootout = (4, 3) if kind == 0.0 else (5, 4)
            self.finals[(cup.id, season)] = Final(winner, runner_up, (level, level), 'pens', shootout)
        else:
            loser = int(r.random() * 2)
            won = loser + 1 + int(r.random() * 2)
            self.finals[(cup.id, season)] = Final(winner, runner_up, (won, loser),
                                                  'extra' if kind < 0.25 else 'normal')

    # Honours ----------------------------------------------------------------------------------
    def _honour(self, club_id, season, comp_id, won):
        self.honours.setdefault(club_id, []).append((season, comp_id, won))

    def honours_of(self, club):
        return list(self.honours.get(club.id, []))

    # Season records of a league ---------------------------------------------------------------
    def season_records(self, lg):
        """Most points, fewest points, most goals scored, most goals conceded and fewest goals
        conceded of any past season of the league: (club id, value, season) each."""
        rows = [row for season in self.seasons for row in self.tables.get((lg.id, season), [])]
        if not rows:
            return [(-1, 0, 0)] * 5
        season_of_row = {id(row): season for season in self.seasons
                         for row in self.tables.get((lg.id, season), [])}

        def best(value, largest):
            row = (max if largest else min)(rows, key=value)
            return (row.club.id, value(row), season_of_row[id(row)])
        return [best(lambda x: x.points, True), best(lambda x: x.points, False),
                best(lambda x: x.goals_for, True), best(lambda x: x.goals_against, True),
                best(lambda x: x.goals_against, False)]


def poisson(r, mean):
    limit, k, p = math.exp(-mean), 0, r.random()
    while p > limit and k < 9:
        k += 1
        p *= r.random()
    return k


def goals_of(u, mean):
    """A side's goals with that mean (Poisson, at most 9) from one uniform draw u in [0, 1)."""
    k, p = 0, math.exp(-mean)
    total = p
    while u >= total and k < 9:
        k += 1
        p *= mean / k
        total += p
    return k


def match_goals(draw, home_mean, away_mean):
    """The home and the away side's goals with those means, from three uniform draws (draw())."""
    shared = goals_of(draw(), _SHARED_GOALS)
    home = goals_of(draw(), max(0.05, home_mean - _SHARED_GOALS))
    return home + shared, goals_of(draw(), max(0.05, away_mean - _SHARED_GOALS)) + shared


def match_means(home_form, away_form, neutral=False):
    """The mean goals of the home side and the away side: the stronger side scores more, the
    home side more than it would away (on a neutral ground neither has the edge)."""
    ratio = math.sqrt(home_form / away_form)
    if neutral:
        mean = (HOME_GOALS + AWAY_GOALS) / 2
        return mean * ratio, mean / ratio
    return HOME_GOALS * ratio, AWAY_GOALS / ratio


def _trophy_plan(world, club, seasons):
    """What the trophy club wins: season after season its league, its national cup and a European
    cup when it plays in a top division, until it holds seven trophies; and one national cup final
    lost, in a season it did not win that cup. {(competition id, season): club} and
    {('lost', cup id, season): club}."""
    plan = {}
    if club is None or not seasons:
        return plan
    national = next((c for c in world.cups if c.nation == club.league.nation), None)
    european = next(iter(european_cups(world)), None)
    comps = [club.league] + ([national] if national else []) + \
        ([european] if european and club.league.level == 0 else [])
    count = 0
    for season in seasons:
        for comp in comps:
            if count == TROPHY_COUNT:
                break
            plan[(comp.id, season)] = club
            count += 1
    if national:
        free = [s for s in seasons if (national.id, s) not in plan]
        if free:
            plan[('lost', national.id, free[0])] = club
    return plan


def history_of(world):
    if getattr(world, '_history', None) is None:
        world._history = History(world)
    return world._history
