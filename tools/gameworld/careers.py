"""The players' careers as the seasons played give them: the clubs and moves of each career
(career_path), the figures of each past spell within its club's season (history.py), its goals
split between the league and the national cup, the league's top scorer of each past season the
player whose career holds his goals, this season's current sequences, bans and the club bests of
this season from the matches as played (matchplay's plans), how well a player has settled at his
club, and the career rows as the career page shows them, from which the clubs file takes its
player records.

One source for every player figure: the clubs file, the competitions file and the players file
read what is made here. Nothing here knows a byte layout.
"""

from . import rng
from .world import EUROPEAN_NATION

# Goals a player of each role scores a match he plays, before his club's strength that season: a
# side of two forwards, four midfielders and four defenders scores some 1.4 a match.
_GOAL_RATE = {'keeper': 0.0, 'defender': 0.04, 'midfielder': 0.12, 'forward': 0.4}
_ASSIST_RATE = {'keeper': 0.0, 'defender': 0.06, 'midfielder': 0.2, 'forward': 0.15}
_MEAN_SIDE_GOALS = 1.4
# Cup matches of a past season besides the league's rounds, at most.
_PAST_CUP_MATCHES = 4
# A European cup's matches of a past season: its group's, and a finalist's semi-final legs and final.
_CONTINENTAL_GROUP_MATCHES = 6
_CONTINENTAL_FINALIST_MATCHES = 3
_STARTERS = 11
# Man-of-the-match awards of a past season: about this many a start, and a share of a goal.
_MOTM_PER_START = 0.05
_MOTM_PER_GOAL = 0.3
_SUBSTITUTES = 3
# The share of a goalkeeper's past seasons in which he came on once.
_KEEPER_ON = 0.1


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


# ---- The moves of a career ------------------------------------------------------------------------
#
# A career entry's fee is that of the move that ended its spell: the career page shows an entry's
# fee and markers in the row after it (the club he went to), this season's row the last entry's, and
# the player page's "Signed From", "Fee Paid" and "Season Signed" read the same entries (the club
# before his spell at his club, the fee of the last move and the season of its entry). A move falls
# in the season of the seller's last entry: a move within a season has the buyer's first entry in
# that season too, a move in the close season in the next. A spell of one season begins in the
# close season, so no season holds more than the two clubs of one move (a loan's parent and
# borrower).

LOAN_FEE = -103
NO_TRANSFER_FEE = -99
# Seasons a career shows before this one, at most.
_SHOWN_SEASONS = 5
# Spells before the one at his club: seasons each, at most.
_SPELL_SEASONS = 3
_MOVE_IN_SEASON = 0.3
_FREE_MOVE = 0.2
# Of the moves for a fee: exchanges (the first marker) and auctions (the second).
_EXCHANGE = 0.1
_AUCTION = 0.1
# A fee the money scale replaces with one near the player's value then (transfers.career_fees).
_SOME_FEE = 1


class _Spell:
    def __init__(self, club, first, last):
        self.club = club
        self.first = first
        self.last = last
        self.in_season = False      # he joined it within a season (else in the close season)
        self.loan_out = None        # (season on loan, borrower)


def history_entry(club, season, fee=NO_TRANSFER_FEE, markers=(False, False)):
    from .squads import Stats
    e = Stats(history=True)
    e.fee = fee
    e.season = season
    e.club = club
    e.markers = markers
    return e


def _move(r):
    """The fee and markers of a move: free now and then, else a fee (an exchange or an auction
    now and then)."""
    if r.random() < _FREE_MOVE:
        return 0, (False, False)
    kind = r.random()
    return _SOME_FEE, (kind < _EXCHANGE, _EXCHANGE <= kind < _EXCHANGE + _AUCTION)


def career_path(r, world, rec, home, clubs, with_loan=False, one_club=False):
    """The career entries before this season, oldest first (the counters follow: fit_past): one
    entry a season at each club, every season from the one he turned seventeen, at most five
    back; the last spell at home, the club that holds him now (a loanee's parent club, the club
    that released a free agent), from at least last season, and spells at other clubs before it,
    the last of which sold him to home (one_club: none). with_loan: a season of his spell at home
    spent on loan at another club."""
    last = world.season - 1
    first = max(1, world.season - max(0, rec.age - 17))
    if first > last or not clubs:
        return []
    # Every season from the one he turned seventeen, as far back as the world's seasons go (the
    # draw that once cut a career short stays, so the rest of the stream comes out alike).
    r.random()
    shown = min(last - first + 1, _SHOWN_SEASONS)
    start = last - shown + 1
    stay = shown if one_club else 1 + int(r.random() * shown)
    if with_loan and shown >= 2:
        stay = max(stay, 2)
    spells = [_Spell(home, last - stay + 1, last)]
    while not one_club:
        later = spells[0]
        # Within a season only into a spell of two seasons or more.
        later.in_season = later.last > later.first and r.random() < _MOVE_IN_SEASON
        end = later.first if later.in_season else later.first - 1
        if end < start:
            later.in_season = False
            break
        begin = max(start, end - int(r.random() * _SPELL_SEASONS))
        club = clubs[int(r.random() * len(clubs))].id
        while club == later.club:
            club = clubs[int(r.random() * len(clubs))].id
        spells.insert(0, _Spell(club, begin, end))
    own = spells[-1]
    if with_loan:
        # A whole season away: the part of the spell before it begins as every spell does.
        earliest = own.first + (2 if own.in_season else 1)
        if earliest <= own.last:
            season = earliest + int(r.random() * (own.last - earliest + 1))
            borrower = clubs[int(r.random() * len(clubs))].id
            while borrower == own.club:
                borrower = clubs[int(r.random() * len(clubs))].id
            own.loan_out = (season, borrower)
    history = []
    for k, spell in enumerate(spells):
        for season in range(spell.first, spell.last + 1):
            if spell.loan_out and season == spell.loan_out[0]:
                history[-1].fee, history[-1].markers = LOAN_FEE, (False, False)
                history.append(history_entry(spell.loan_out[1], season))
            else:
                history.append(history_entry(spell.club, season))
        if k + 1 < len(spells):
            fee, markers = _move(r)
            history[-1].fee, history[-1].markers = fee, markers
    return history


# The goalkeepers a club has in a season at most: its two or three, one lent out, and one that
# came or went within it.
MOST_KEEPERS_A_SEASON = 5


def is_career_keeper(rec):
    return rec.kind in ('normal', 'free') and rec.history and role_of(rec) == 'keeper'


def keeper_seasons(records, held=None, step=1):
    """(club id, season) -> the goalkeepers of records whose careers hold a spell there that
    season; with held, those of records added to it (step 1) or taken from it (step -1)."""
    held = {} if held is None else held
    for rec in records:
        if is_career_keeper(rec):
            for key in set((e.club, e.season) for e in rec.history):
                held[key] = held.get(key, 0) + step
    return held


def spread_keepers(world, records):
    """No club-season of the careers holds more goalkeepers than a club has in a season: a keeper's
    spell at a club that has its goalkeepers in a season of the spell goes to a club with room for
    him in all its seasons, none of the clubs of the spells next to it (a stream of its own;
    careers chose their clubs blind to who else played there). Spells at the clubs that hold him
    now stay (his club, the club that lent him), and so does the seller's of a move the transfer
    list names (transfers.end_spell); a free agent's club that released him is any club."""
    r = rng.make(world.seed, 'career-keepers')
    keepers = [rec for rec in records if is_career_keeper(rec)]
    held = keeper_seasons(keepers)
    for rec in keepers:
        h = rec.history
        fixed = {rec.club} | ({rec.loan[0]} if rec.loan else set())
        if h[-1].season >= world.season or getattr(h[-1], 'listed_move', False):
            fixed.add(h[-1].club)
        runs = []       # [first index, last index] of each run of entries at one club
        for k, e in enumerate(h):
            if runs and h[runs[-1][1]].club == e.club:
                runs[-1][1] = k
            else:
                runs.append([k, k])
        for n, (first, last) in enumerate(runs):
            club = h[first].club
            seasons = set(e.season for e in h[first:last + 1])
            if club in fixed or all(held[(club, season)] <= MOST_KEEPERS_A_SEASON for season in seasons):
                continue
            near = {h[runs[m][0]].club for m in (n - 1, n + 1) if 0 <= m < len(runs)} | {club} | fixed
            for _ in range(50):
                other = world.clubs[int(r.random() * len(world.clubs))].id
                if other not in near and all(held.get((other, season), 0) < MOST_KEEPERS_A_SEASON
                                             for season in seasons):
                    break
            else:
                continue
            for e in h[first:last + 1]:
                e.club = other
            for season in seasons:
                held[(club, season)] -= 1
                held[(other, season)] = held.get((other, season), 0) + 1


def lent_out_and_back(rec, borrower, season):
    """The entries of a loan out this season from which he is back at his club: his club's entry of
    the season carries the loan, the borrower's none (back for nothing), and the one of his return
    holds this season's games (the career page's latest entry at his club)."""
    rec.history.append(history_entry(rec.club, season, LOAN_FEE))
    rec.history.append(history_entry(borrower, season))
    rec.history.append(history_entry(rec.club, season))


def moves(rec):
    """The moves his career holds, oldest first: (entry that carries it, club he left, club he
    joined) each, the club he joined the next entry's, or the club he plays for now after the last
    entry; loans and returns from them among them (a return carries no fee)."""
    h = rec.history
    out = []
    for k, e in enumerate(h):
        joined = h[k + 1].club if k + 1 < len(h) else rec.club
        if joined != e.club:
            out.append((e, e.club, joined))
    return out


# ---- The seasons before this one ----------------------------------------------------------------

def fit_past(world, sq):
    """Each past career entry gets the counters of a spell in its club's season: appearances within
    the club's league rounds and a few cup matches, the starts of all of them about eleven a match
    of which one goalkeeper's (_fit_squad), goals of the club's league goals that season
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
    # The club-season's starts as a squad makes them, from draws of their own; a keeper's place in
    # the pecking order that of this season's line-ups.
    from .matchplay import standing_of
    fits = rng.make(world.seed, 'career-squads')
    first_choice = standing_of(world)

    natural = {}        # id(entry) -> (the goals the spell would bring, the matches it spans)
    cup_share = {}      # (club id, season) -> the share of its matches that season in the cups
    continental = _continental_matches(h)   # (club id, season) -> (cup id, its matches there)
    continental_share = {}  # (club id, season) -> the share of its cup matches in a European cup
    for key in sorted(groups):
        club, season = clubs[key[0]], key[1]
        row = h.row(club, season)
        played = row.played if row else h.league_of(club, season).league_rounds()
        matches = played + int(r.random() * (_PAST_CUP_MATCHES + 1)) + continental.get(key, (-1, 0))[1]
        cup_share[key] = (matches - played) / float(matches or 1)
        continental_share[key] = continental.get(key, (-1, 0))[1] / float(matches - played or 1)
        strength = (row.goals_for / float(played * _MEAN_SIDE_GOALS)) if row and played else 1.0
        shares = []
        for rec, e in groups[key]:
            share = matches // spells[(rec.id, season)]
            _spell(r, e, rec, share, standing[rec.id])
            shares.append(share)
        _fit_squad(fits, groups[key], shares, matches, season - world.season, first_choice)
        for (rec, e), share in zip(groups[key], shares):
            natural[id(e)] = (_rounded(r, (e.apps + e.subs * 0.4) * _GOAL_RATE[role_of(rec)] * strength), share)
    # A goalkeeper comes on once in a season at most, however many clubs he played for in it.
    for rec in sq.records:
        if role_of(rec) == 'keeper':
            came_on = set()
            for e in rec.history:
                if e.subs and e.season in came_on:
                    _set_apps(e, e.apps, 0)
                elif e.subs:
                    came_on.add(e.season)

    sq.top_scorers = {}
    for lg in world.leagues:
        for season in h.seasons:
            top = _top_scorer(h, lg, season, groups, natural)
            if top is not None:
                sq.top_scorers[(lg.id, season)] = top
    for key in sorted(groups):
        club, season = clubs[key[0]], key[1]
        row = h.row(club, season)
        top = sq.top_scorers.get((h.league_of(club, season).id, season))
        _share_goals(groups[key], row.goals_for if row else 0, top, natural, key[0])
    # A player with spells at two clubs of one league in a season scores fewer than its top scorer.
    for lg in world.leagues:
        for season in h.seasons:
            top = sq.top_scorers.get((lg.id, season))
            if top is None:
                continue
            totals = {}
            for cid in (c.id for c in h.clubs_of(lg, season)):
                for rec, e in groups.get((cid, season), ()):
                    if rec is not top[0]:
                        totals.setdefault(rec.id, []).append(e)
            for entries in totals.values():
                while sum(e.goals for e in entries) >= top[2] and any(e.goals for e in entries):
                    max(entries, key=lambda e: e.goals).goals -= 1
    # Each spell's goals in the league and in the national cup: a goal of his matches there in the
    # cup as often as the cup's share of the club's matches; the league's top scorer scored his in
    # the league, as its history says. The all-time lists read the same split.
    split = rng.make(world.seed, 'career-cup-goals')
    tops = set((top[0].id, top[1], season) for (_, season), top in sq.top_scorers.items())
    for key in sorted(groups):
        for rec, e in groups[key]:
            if (rec.id,) + key in tops:
                e.cup_goals = 0
            else:
                e.cup_goals = sum(1 for _ in range(e.goals) if split.random() < cup_share[key])
    # Man of the match now and then for a regular, more often for a season of goals; never more
    # often than he started.
    awards = rng.make(world.seed, 'career-motm')
    for key in sorted(groups):
        for rec, e in groups[key]:
            e.motm = min(e.apps, _rounded(awards, e.apps * _MOTM_PER_START * 2 * awards.random() +
                                          e.goals * _MOTM_PER_GOAL))
    # Of a cup goal of a club in a European cup that season, one in that cup as often as its
    # matches there are among the club's cup matches; the rest in the national cup.
    split = rng.make(world.seed, 'career-continental-goals')
    for key in sorted(groups):
        cup, count = continental.get(key, (-1, 0))
        if not count:
            continue
        for rec, e in groups[key]:
            e.continental_cup = cup
            e.continental_goals = sum(1 for _ in range(e.cup_goals) if split.random() < continental_share[key])
    _continental_top_scorers(world, h, groups, tops)
    _final_scorers(world, h, groups, tops)


# A past European cup's top scorer: goals of his on the scale of a finalist's nine matches there.
_CONTINENTAL_HAUL = (4, 7)


def _continental_top_scorers(world, h, groups, tops):
    """Each past season of a European cup has a top scorer as football's have: of the finalists'
    forwards and midfielders that season, the one with most goals (not a league's top scorer,
    whose goals were the league's) scored four to seven of them in it, as many as he has (a stream
    of its own). The split of cup goals leaves each man a few at most, so the cup's all-time list
    would hold none of a past season's above this season's scorers."""
    r = rng.make(world.seed, 'career-continental-top-scorers')
    for cup in world.cups:
        if cup.nation != EUROPEAN_NATION:
            continue
        for season in h.seasons:
            final = h.finals.get((cup.id, season))
            if final is None:
                continue
            haul = _CONTINENTAL_HAUL[0] + int(r.random() * (_CONTINENTAL_HAUL[1] - _CONTINENTAL_HAUL[0] + 1))
            spells = [(rec, e) for club in (final.winner, final.runner_up)
                      for rec, e in groups.get((club.id, season), ())
                      if e.continental_cup == cup.id and role_of(rec) in ('forward', 'midfielder') and
                      (rec.id, club.id, season) not in tops]
            if not spells:
                continue
            rec, e = max(spells, key=lambda item: (item[1].goals, -item[0].id))
            e.continental_goals = max(e.continental_goals, min(e.goals, haul))
            e.cup_goals = max(e.cup_goals, e.continental_goals)


# The roles that score a final's goals, likeliest first (a goalkeeper scores none).
_FINAL_SCORERS = ('forward', 'midfielder', 'defender')


def _last_of_season(rec, season):
    """His last career entry of the season: the club he was at when it ended."""
    return next((e for e in reversed(rec.history) if e.season == season), None)


def _final_scorers(world, h, groups, tops):
    """A past final's goals are its finalists' players': of the club's players at the season's end
    (the final closed it), those of a finalist hold at least the goals it scored in the final as
    goals in that cup. The split of cup goals is blind to the finals, and a club's cup run is drawn
    apart from the final it played, so a cup winner's goals could all have gone to the European
    cup it played too (tiny seed 172: the Isros Cup won 1-0 and 2-2, and none of its goals in the
    cup's all-time list). A goal missing is one of a player's league goals that he scored in the
    final instead, so his season's goals stay as they were: a forward's first, then a midfielder's
    and a defender's, each time the man's with most league goals left (not a league's top scorer's,
    whose goals were the league's). Nothing is drawn, so a final whose goals are held leaves the
    world as it was."""
    for cup in world.cups:
        european = cup.nation == EUROPEAN_NATION
        for season in h.seasons:
            final = h.finals.get((cup.id, season))
            if final is None:
                continue
            for club, scored in ((final.winner, final.goals[0]), (final.runner_up, final.goals[1])):
                there = [(rec, e) for rec, e in groups.get((club.id, season), ())
                         if _last_of_season(rec, season) is e and role_of(rec) in _FINAL_SCORERS and
                         (rec.id, club.id, season) not in tops and (not european or e.continental_cup == cup.id)]
                held = sum(e.continental_goals if european else e.cup_goals - e.continental_goals for _, e in there)
                for _ in range(scored - held):
                    free = [(rec, e) for rec, e in there if e.goals > e.cup_goals]
                    if not free:
                        break
                    rec, e = min(free, key=lambda item: (_FINAL_SCORERS.index(role_of(item[0])),
                                                         item[1].cup_goals - item[1].goals, item[0].id))
                    e.cup_goals += 1
                    if european:
                        e.continental_goals += 1


def _fit_squad(r, spells, shares, matches, back, first_choice):
    """The starts of a club-season's spells (shares: the matches each spell spans) as a squad makes
    them: one goalkeeper in goal a match, the first choice in most of them and the others in what
    he leaves, and the outfield players' starts about ten a match (those drawn scaled to it, no
    spell past its matches); substitutes no more than three a match. back: seasons before this
    one (negative); a keeper under twenty then stands behind the older ones."""
    keepers, outfield = [], []
    for k, (rec, _) in enumerate(spells):
        (keepers if role_of(rec) == 'keeper' else outfield).append(k)
    keepers.sort(key=lambda k: (spells[k][0].age + back < 20, -first_choice.get(spells[k][0].id, 0.5),
                                spells[k][0].id))
    apps = [e.apps for _, e in spells]
    left = matches
    for n, k in enumerate(keepers):
        most = min(shares[k], left)
        apps[k] = int(most * ((0.8 + 0.2 * r.random()) if n == 0 else (0.3 + 0.6 * r.random())))
        left -= apps[k]
    # Outfield starts scaled to ten a match: down at once, up in passes past the spells that reach
    # their matches (each pass meets the budget or fills one spell more, so they end); then whole
    # starts, the largest fractions rounded up.
    budget = (_STARTERS - 1) * matches
    want = {k: float(apps[k]) for k in outfield}
    room = [k for k in outfield if apps[k]]
    for _ in range(len(outfield) + 1):
        total, free = sum(want.values()), sum(want[k] for k in room)
        if abs(total - budget) < 0.5 or not free:
            break
        fit = max(0.0, 1.0 + (budget - total) / free)
        for k in room:
            want[k] = min(shares[k], want[k] * fit)
        room = [k for k in room if want[k] < shares[k]]
        if fit <= 1.0:
            break
    for k in outfield:
        apps[k] = int(want[k])
    short = min(budget, int(round(sum(want.values())))) - sum(apps[k] for k in outfield)
    for k in sorted(outfield, key=lambda k: (apps[k] - want[k], k))[:max(0, short)]:
        if apps[k] < want[k]:
            apps[k] += 1
    subs = sum(e.subs for _, e in spells)
    fit_subs = min(1.0, _SUBSTITUTES * matches / float(subs or 1))
    for k, (_, e) in enumerate(spells):
        _set_apps(e, apps[k], max(0, min(int(e.subs * fit_subs), shares[k] - apps[k])))
        e.bookings = min(e.bookings, e.apps + e.subs)
        if not e.apps:
            e.sendoffs = 0


def _continental_matches(h):
    """(club id, season) -> (European cup id, the club's matches in it) of the past seasons: the
    group's matches of every entrant, and the semi-finals and final of the two finalists."""
    out = {}
    european = [cup.id for cup in h.world.cups if cup.nation == EUROPEAN_NATION]
    for season in h.seasons:
        entered = h.continental_entrants(season)
        for cup_id in european:
            final = h.finals.get((cup_id, season))
            finalists = (final.winner.id, final.runner_up.id) if final else ()
            # The first season had no table to enter from: its finalists are the entrants known.
            entrants = entered.get(cup_id, []) if entered is not None else [final.winner, final.runner_up] if final else []
            for c in entrants:
                out[(c.id, season)] = (cup_id, _CONTINENTAL_GROUP_MATCHES +
                                       (_CONTINENTAL_FINALIST_MATCHES if c.id in finalists else 0))
    return out


def _clear(e):
    for name in ('apps', 'subs', 'goals', 'cup_goals', 'assists', 'motm', 'bookings', 'sendoffs', 'rating_total',
                 'rated'):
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
    if role == 'keeper':
        # A goalkeeper comes on only for the one in goal hurt or sent off: now and then once.
        e.subs = 1 if matches > e.apps and r.random() < _KEEPER_ON else 0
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
                _give_starts(spells, e, apps - e.apps)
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
        # Scaled to the club's goals, the largest remainders taking the goals left, so that a
        # squad of one-goal scorers does not round down to none.
        exact = [(e.goals * budget / float(total), k) for k, e in enumerate(others)]
        for (x, _), e in zip(exact, others):
            e.goals = int(x)
        left = budget - sum(e.goals for e in others)
        for x, k in sorted(exact, key=lambda item: (int(item[0]) - item[0], item[1]))[:left]:
            others[k].goals += 1


def _give_starts(spells, taker, count):
    """count starts of the club-season's outfield players for the taker's: one each from those who
    started most (none down to no start, his goals stay his), so the squad still starts eleven a
    match."""
    others = sorted((e for rec, e in spells if e is not taker and role_of(rec) != 'keeper' and e.apps > 1),
                    key=lambda e: -e.apps)
    for e in others[:max(0, count)]:
        _set_apps(e, e.apps - 1, e.subs)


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
        on = [(pid, True) for pid in lineup[:11]] + [(pid, False) for pid in plan.came_on(side)]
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


# ---- Bans ---------------------------------------------------------------------------------------

# A player sent off misses his club's next league and cup matches, this many.
BAN_FOR_RED = 3


def _club_fixtures(world):
    """(club id, fixture number) -> (the club's league and cup fixtures in the order played, the
    index of that fixture among them)."""
    index = getattr(world, '_club_fixtures', None)
    if index is None:
        from .season import season_of
        s = season_of(world)
        index = {}
        for club in world.clubs:
            fixtures = [m[0] for m in s.club_matches(club)]
            for k, f in enumerate(fixtures):
                index[(club.id, f.number)] = (fixtures, k)
        world._club_fixtures = index
    return index


def suspended(world, fixture, club_id, plan_of):
    """The ids of the club's players who serve a ban in the fixture: sent off in one of its last
    BAN_FOR_RED league and cup matches before it (plan_of: fixture -> its plan). None in a
    friendly or a reserve match."""
    found = _club_fixtures(world).get((club_id, fixture.number))
    if found is None:
        return frozenset()
    fixtures, k = found
    out = set()
    for f in fixtures[max(0, k - BAN_FOR_RED):k]:
        side = 0 if f.home == club_id else 1
        out.update(c.player for c in plan_of(f).cards if c.red and c.side == side)
    return out


def bans(world, squad, club, matches, plans):
    """The bans the squad's players still serve after the club's matches played so far: a player
    sent off in one of its last BAN_FOR_RED matches misses as many of its next ones as the matches
    since have not used up. Sets each banned record's ban and sent_off (week, opponent id,
    competition id of the match)."""
    ids = {rec.id: rec for rec in squad}
    for k, (f, _, home, _, _, week) in enumerate(matches):
        left = BAN_FOR_RED - (len(matches) - 1 - k)
        plan = plans.get(f.number)
        if left <= 0 or plan is None:
            continue
        side = 0 if home else 1
        for card in plan.cards:
            rec = ids.get(card.player)
            if card.red and card.side == side and rec is not None:
                rec.ban = left
                rec.sent_off = (week, f.away if home else f.home, f.competition)


# ---- Adaptation ---------------------------------------------------------------------------------

# The part of a season at a club after which a player is at home there: one of the club's nation
# sooner than one from abroad; his adaptation (per cent) when he arrives.
_SETTLED_SEASONS = {True: 0.5, False: 1.0}
_ARRIVING = {True: 55, False: 25}


def weeks_at_club(world, rec, listed):
    """The weeks since the player joined the club he plays for (the weeks of the season before this
    one and of this one so far), or None when he has been there since a season before last, came
    through its academy or is back from a loan this season. listed: player id -> (week, season) of
    his listed move to it."""
    if rec.id in listed:
        week, season = listed[rec.id]
        return (world.season - season) * world.weeks_per_season + world.week - week
    h = rec.history
    if not h or h[-1].club != rec.club:
        return None
    k = len(h)
    while k > 1 and h[k - 2].club == rec.club:
        k -= 1
    if h[k - 1].season < world.season - 1:
        return None
    # Joined last season: within it (the week its middle) or before it began.
    within = k > 1 and h[k - 2].season == h[k - 1].season
    return (world.weeks_per_season // 2 if within else world.weeks_per_season) + world.week


def adaptation(world, rec, club, listed, r):
    """How well the player has settled at his club, per cent: 100 once he has been there half a
    season (a player of the club's nation) or a season (one from abroad), rising to it from where
    he started."""
    weeks = weeks_at_club(world, rec, listed)
    home = rec.nation == club.league.nation
    settled = max(1, int(world.weeks_per_season * _SETTLED_SEASONS[home]))
    if weeks is None or weeks >= settled:
        return 100
    start = _ARRIVING[home] + int(r.random() * 10)
    return min(99, start + (100 - start) * weeks // settled)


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
