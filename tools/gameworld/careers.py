"""The players' careers as the seasons played give them: the figures of each past spell within its
club's season (history.py), the league's top scorer of each past season the player whose career
holds his goals, this season's current sequences and the club bests of this season from the
matches as played (matchplay's plans), and the career rows as the career page shows them, from
which the clubs file takes its player records.

One source for every player figure: the clubs file, the competitions file and the players file
read what is made here. Nothing here knows a byte layout.
"""

from . import rng

# Goals a player of each role scores a match he plays, before his club's strength that season: a
# side of two forwards, four midfielders and four defenders scores some 1.4 a match.
_GOAL_RATE = {'keeper': 0.0, 'defender': 0.04, 'midfielder': 0.12, 'forward': 0.4}
_ASSIST_RATE = {'keeper': 0.0, 'defender': 0.06, 'midfielder': 0.2, 'forward': 0.15}
_MEAN_SIDE_GOALS = 1.4
# Cup matches of a past season besides the league's rounds, at most.
_PAST_CUP_MATCHES = 4
_STARTERS = 11
_SUBSTITUTES = 3


def role_of(rec):
    flags = rec.positions
    if flags[3]:
        return 'forward'
    if flags[2]:
        return 'midfielder'
    if flags[1]:
        return 'defender'
    return 'keeper' if flags[0] else 'midfielder'


def _rounded(r, value):
    """value as a whole number, rounded up with the chance of its fraction."""
    whole = int(value)
    return whole + (1 if r.random() < value - whole else 0)


# ---- The seasons before this one ----------------------------------------------------------------

def fit_past(world, sq):
    """Each past career entry gets the counters of a spell in its club's season: appearances within
    the club's league rounds and a few cup matches, goals of the club's league goals that season
    (all the players of the file at a club together score no more than it did), and the league's
    top scorer the player with his goals in his own row, no other player of the league that
    season as many. Entries dated this season (a loan out and back this season) hold nothing: the
    career page shows this season's games in the row of his own. Sets sq.top_scorers: (league id,
    season) -> (player record, club id, goals)."""
    from .history import history_of
    h = history_of(world)
    r = rng.make(world.seed, 'careers')
    clubs = {c.id: c for c in world.clubs}
    groups = {}         # (club id, season) -> [(record, entry)]
    spells = {}         # (player id, season) -> number of past entries that season
    for rec in sq.records:
        for e in rec.history:
            if e.season >= world.season or e.club not in clubs:
                _clear(e)
                continue
            groups.setdefault((e.club, e.season), []).append((rec, e))
            spells[(rec.id, e.season)] = spells.get((rec.id, e.season), 0) + 1
    standing = {rec.id: 0.3 + 0.7 * r.random() for rec in sq.records}

    natural = {}        # id(entry) -> (the goals the spell would bring, the matches it spans)
    for key in sorted(groups):
        club, season = clubs[key[0]], key[1]
        row = h.row(club, season)
        played = row.played if row else club.league.league_rounds()
        matches = played + int(r.random() * (_PAST_CUP_MATCHES + 1))
        strength = (row.goals_for / float(played * _MEAN_SIDE_GOALS)) if row and played else 1.0
        shares = []
        for rec, e in groups[key]:
            share = matches // spells[(rec.id, season)]
            _spell(r, e, rec, share, standing[rec.id])
            shares.append(share)
        # No more starts than eleven a match and substitutes than three among the file's players.
        starts, subs = sum(e.apps for _, e in groups[key]), sum(e.subs for _, e in groups[key])
        if starts > _STARTERS * matches or subs > _SUBSTITUTES * matches:
            fit = min(1.0, _STARTERS * matches / float(starts or 1))
            fit_subs = min(1.0, _SUBSTITUTES * matches / float(subs or 1))
            for _, e in groups[key]:
                _set_apps(e, int(e.apps * fit), int(e.subs * fit_subs))
        for (rec, e), share in zip(groups[key], shares):
            natural[id(e)] = (_rounded(r, (e.apps + e.subs * 0.4) * _GOAL_RATE[role_of(rec)] * strength), share)

    sq.top_scorers = {}
    for lg in world.leagues:
        for season in h.seasons:
            top = _top_scorer(h, lg, season, groups, natural)
            if top is not None:
                sq.top_scorers[(lg.id, season)] = top
    for key in sorted(groups):
        club, season = clubs[key[0]], key[1]
        row = h.row(club, season)
        top = sq.top_scorers.get((club.league.id, season))
        _share_goals(groups[key], row.goals_for if row else 0, top, natural, key[0])
    # A player with spells at two clubs of one league in a season scores fewer than its top scorer.
    for lg in world.leagues:
        ids = set(c.id for c in lg.clubs)
        for season in h.seasons:
            top = sq.top_scorers.get((lg.id, season))
            if top is None:
                continue
            totals = {}
            for cid in ids:
                for rec, e in groups.get((cid, season), ()):
                    if rec is not top[0]:
                        totals.setdefault(rec.id, []).append(e)
            for entries in totals.values():
                while sum(e.goals for e in entries) >= top[2] and any(e.goals for e in entries):
                    max(entries, key=lambda e: e.goals).goals -= 1


def _clear(e):
    for name in ('apps', 'subs', 'goals', 'assists', 'motm', 'bookings', 'sendoffs', 'rating_total', 'rated'):
        setattr(e, name, 0)


def _set_apps(e, apps, subs):
    """The spell's appearances, its rated matches with them and its average rating as it was."""
    average = e.rating_total * 1000 // e.rated if e.rated else 6000
    e.apps, e.subs = apps, subs
    e.rated = apps + subs // 2
    e.rating_total = e.rated * average // 1000
    e.motm = min(e.motm, apps)


def _spell(r, e, rec, matches, standing):
    """The counters of a spell of at most matches matches, the player starting about the standing's
    share of them; goals come later (_share_goals)."""
    role = role_of(rec)
    e.apps = min(matches, int(matches * standing * (0.75 + 0.5 * r.random())))
    e.subs = int((matches - e.apps) * 0.4 * r.random())
    e.rated = e.apps + e.subs // 2
    e.rating_total = e.rated * (5500 + int(r.random() * 1500)) // 1000
    e.goals = 0
    e.assists = _rounded(r, (e.apps + e.subs * 0.4) * _ASSIST_RATE[role] * r.random() * 2)
    e.motm = min(e.apps, int(e.apps * 0.12 * r.random()))
    e.bookings = int((e.apps + e.subs) * (0.3 if role == 'defender' else 0.15) * r.random())
    e.sendoffs = 1 if e.apps and r.random() < 0.08 else 0


def _top_scorer(h, lg, season, groups, natural):
    """The league's top scorer of the season: the player history drew when he plays forward or in
    midfield and his career has him at that club for most of that season, else the likeliest
    scorer of such a spell there, else at the league's clubs from the top of the table down (a
    defender or keeper only when no forward or midfielder spent a season there); with the goals
    drawn, no more than two in five of his club's league goals. (record, club id, goals), or None
    when no career spent most of the season at a club of the league."""
    draw = h.scorer_draws.get((lg.id, season))
    rows = h.tables.get((lg.id, season), [])
    order = ([draw[0]] if draw else []) + [row.club for row in rows]
    for roles in (('forward', 'midfielder'), ('forward', 'midfielder', 'defender', 'keeper')):
        for club in order:
            row = h.row(club, season)
            spells = groups.get((club.id, season), [])
            if row is None or row.goals_for < 3:
                continue
            # A player who spent most of the season there.
            regulars = [item for item in spells if role_of(item[0]) in roles and
                        4 * natural[id(item[1])][1] >= 3 * row.played]
            if not regulars:
                continue
            chosen = None
            if draw and club is draw[0]:
                chosen = next(((rec, e) for rec, e in regulars if rec.id == draw[1].id), None)
            if chosen is None:
                chosen = max(regulars, key=lambda item: (natural[id(item[1])][0], item[1].apps, -item[0].id))
            wish = draw[2] if draw else row.played // 2
            return (chosen[0], club.id, max(1, min(row.goals_for * 2 // 5, wish)))
    return None


def _share_goals(spells, club_goals, top, natural, club_id):
    """The goals of a club's season among the spells of the file's players there: the top scorer
    his (in his row at the club he scored them for), every other player fewer than he, and all of
    them together no more than the club scored."""
    budget = club_goals
    others = []
    for rec, e in spells:
        if top is not None and rec is top[0]:
            e.goals = top[2] if top[1] == club_id else 0
            # He played in most of the matches his goals came in.
            share = natural[id(e)][1]
            if e.apps + e.subs < e.goals:
                apps = min(share, e.goals)
                _set_apps(e, apps, min(e.subs, share - apps))
            budget -= e.goals
        else:
            e.goals = natural[id(e)][0]
            if top is not None:
                e.goals = min(e.goals, top[2] - 1)
            others.append(e)
    budget = max(0, budget)
    total = sum(e.goals for e in others)
    if total > budget:
        for e in others:
            e.goals = e.goals * budget // total


# ---- This season's sequences ----------------------------------------------------------------------

class ClubBests:
    """A club's bests of this season among its players, from its matches as played:
    (player id, count) each, and by competition the most goals in a match, (player id, goals,
    opponent id, stamp)."""

    def __init__(self):
        self.consecutive_apps = (-1, 0)
        self.consecutive_scoring = (-1, 0)
        self.match_goals = {}


def sequences(world, squad, club, matches, plans):
    """The squad's current sequences from the club's league and cup matches in the order played
    (club_matches): a scorer's run of appearances with a goal, or his run without one (a keeper's
    run of appearances without a goal against, or with one), back from his latest appearance; and
    his run of starts back from the club's latest match. Sets each record's runs and returns the
    club's ClubBests."""
    bests = ClubBests()
    if not squad:
        return bests
    ids = set(rec.id for rec in squad)
    # Per player the matches he played, by their index among the club's: (index, started, goals,
    # goals against).
    played = {}
    count = 0
    for f, _, home, _, ga, week in matches:
        plan = plans.get(f.number)
        if plan is None:
            continue
        side = 0 if home else 1
        lineup = plan.sides[side].ids
        scored = {}
        for g in plan.goals:
            if g.side == side:
                scored[g.scorer] = scored.get(g.scorer, 0) + 1
        came_on = [lineup[sub.on_slot - 1] for sub in plan.subs if sub.side == side]
        on = [(pid, True) for pid in lineup[:11]] + [(pid, False) for pid in came_on]
        for pid, started in on:
            if pid not in ids:
                continue
            goals = scored.get(pid, 0)
            played.setdefault(pid, []).append((count, started, goals, ga))
            if goals > bests.match_goals.get(f.competition, (-1, 0))[1]:
                opponent = f.away if home else f.home
                bests.match_goals[f.competition] = (pid, goals, opponent, world.season * 100 + week)
        count += 1
    for rec in squad:
        mine = played.get(rec.id, [])
        # Runs of club matches in a row he played, and of his appearances with a goal.
        run = scoring = 0
        for k, (index, _, goals, _) in enumerate(mine):
            run = run + 1 if k and mine[k - 1][0] == index - 1 else 1
            scoring = scoring + 1 if goals else 0
            if run > bests.consecutive_apps[1]:
                bests.consecutive_apps = (rec.id, run)
            if scoring > bests.consecutive_scoring[1]:
                bests.consecutive_scoring = (rec.id, scoring)
        starts = 0
        for index, started, _, _ in reversed(mine):
            if not started or index != count - 1 - starts:
                break
            starts += 1
        runs = [0, 0]
        if mine:
            # Scored (a keeper: kept a clean sheet) in the latest appearance: the first run counts.
            keeper = rec.positions[0] == 1
            marks = [(a[3] == 0) if keeper else (a[2] > 0) for a in mine]
            which = 0 if marks[-1] else 1
            for mark in reversed(marks):
                if mark != marks[-1]:
                    break
                runs[which] += 1
        rec.runs = (runs[0], runs[1], starts)
    return bests


# ---- Careers as the career page shows them ------------------------------------------------------

def was_loaned_in_season(rec, season):
    """A loan entry of that season with no move for a fee after it (the career page's test)."""
    loaned = False
    for e in rec.history:
        if e.fee == -103 and e.season == season:
            loaned = True
        elif loaned and e.fee >= 0:
            loaned = False
    return loaned


def career_rows(world, rec):
    """The career page's rows of the player, oldest first: (season, club id, appearances,
    substitute appearances, goals) each. This season's league and cup games stand in a row of
    their own, or, for a player back from a loan this season, in the latest spell at his club."""
    league, cup = rec.seasons[0], rec.seasons[1]
    now = (league.apps + cup.apps, league.subs + cup.subs, league.goals + cup.goals)
    rows = [[e.season, e.club, e.apps, e.subs, e.goals] for e in rec.history]
    if rec.club > 0 and not rec.loan and was_loaned_in_season(rec, world.season):
        for row in reversed(rows):
            if row[1] == rec.club:
                row[2:] = list(now)
                break
    elif rec.club > 0:
        rows.append([world.season, rec.club] + list(now))
    return [tuple(row) for row in rows]


class ClubCareer:
    """One player's figures at one club over his career: appearances (starts and substitute
    appearances), goals, goals by season, and the most appearances of one season before this."""

    def __init__(self):
        self.apps = 0
        self.goals = 0
        self.seasons = {}
        self.past_season_apps = {}

    def most_past_season_apps(self):
        return max(self.past_season_apps.values(), default=0)


def club_careers(world, sq):
    """{club id: {player id: ClubCareer}} over every career the players file holds."""
    cache = getattr(sq, '_club_careers', None)
    if cache is not None:
        return cache
    out = {}
    for rec in sq.records:
        if rec.kind not in ('normal', 'free'):
            continue
        for season, club, apps, subs, goals in career_rows(world, rec):
            if club <= 0:
                continue
            c = out.setdefault(club, {}).setdefault(rec.id, ClubCareer())
            c.apps += apps + subs
            if season < world.season:
                c.past_season_apps[season] = c.past_season_apps.get(season, 0) + apps + subs
            c.goals += goals
            c.seasons[season] = c.seasons.get(season, 0) + goals
    sq._club_careers = out
    return out


def past_spells(world, sq):
    """{club id: [(record, entry)]} of the career entries of past seasons, in file order."""
    cache = getattr(sq, '_past_spells', None)
    if cache is None:
        cache = {}
        for rec in sq.records:
            for e in rec.history:
                if e.season < world.season:
                    cache.setdefault(e.club, []).append((rec, e))
        sq._past_spells = cache
    return cache


def match_in_season(h, club, season, goals, r):
    """A league match of the club's past season in which it scored at least goals (the most it
    scored that season when none): (opponent id, week's round, goals scored) of one drawn."""
    results = h.club_results(club, season)
    if not results:
        return None
    enough = [m for m in results if m[3] >= goals]
    if not enough:
        most = max(m[3] for m in results)
        enough = [m for m in results if m[3] == most]
    rnd, _, opponent, gf, _ = enough[int(r.random() * len(enough))]
    return opponent, rnd, gf
