"""The played matches in detail: who played (line-ups with slots and position codes), who scored
and assisted in which minute, the cards, the substitutions, the players' ratings, the penalty
shoot-out, and the match facts (shots, corners, free kicks, possession, the thirds) every file
that shows the match carries and its replay stream plays.

One plan per fixture (plan_of), made from random streams of its own match number (the line-ups,
the facts and the rest each from one of their own), so the same match gets the same plan in every
file that shows it (the played-match files, the week's goals, the replay stream) and whichever club
asks for it. Nothing here knows a byte layout.

Line-ups are by position: the goalkeeper in goal, every other place a player of its position code
or a neighbouring one (fit), substitutions like for like; who scores, assists and shoots goes by
the line of the place a player fills. A manager picks his better men (by the average rating the
squad list shows), with their form, the day's rotation and now and then a youngster besides, so
the first choices of a position are its better men. A player on loan does not play against the
club that lent him. A reserve side is the club's fringe of that week, then its youth, then as few
of the first team's men as it needs (_reserve_order). The ratings follow the match (_rate).

Minutes: a goal in minute m of normal time is scored while the replay clock shows m:xx, m 1-89,
or in the second (m-1):59, whose time event moves the event minute to m; extra time's goals lie
in 91-119. Cards and substitutions fall in their minute.
"""

from . import careers, rng
from .season import EXTRA_TIME, PENALTIES, RESERVE_COMPETITION_BASE
from .world import LINE_OF

# Position codes of slots 1-11 by formation (defenders, midfielders, attackers), left to right.
LINES = {1: (3, 5, 2), 2: (3, 4, 3), 3: (3, 3, 4), 4: (4, 5, 1), 5: (4, 4, 2), 6: (4, 3, 3), 7: (4, 2, 4),
         8: (5, 4, 1), 9: (5, 3, 2)}
_DEFENCE = {3: (3, 3, 3), 4: (4, 3, 3, 2), 5: (4, 3, 3, 3, 2)}
_MIDFIELD = {2: (13, 13), 3: (13, 13, 13), 4: (14, 13, 13, 12), 5: (14, 13, 13, 13, 12)}
_ATTACK = {1: (23,), 2: (23, 23), 3: (23, 23, 23), 4: (24, 23, 23, 22)}
SIDE_PLAYERS = 16
ON_FIELD = 11
UNUSED_RATING = 255
# The most tackles a side makes in a match (its fouls among them).
MOST_TACKLES = 40


def formation_positions(formation):
    d, m, a = LINES[formation]
    return (1,) + _DEFENCE[d] + _MIDFIELD[m] + _ATTACK[a]


_OUTFIELD_PLACES = {f: formation_positions(f)[1:] for f in LINES}


class Goal:
    def __init__(self, side, minute, scorer, assist, penalty):
        self.side = side
        self.minute = minute
        self.scorer = scorer        # player id
        self.assist = assist        # player id or None
        self.penalty = penalty


class Card:
    def __init__(self, side, minute, player, red):
        self.side = side
        self.minute = minute
        self.player = player
        self.red = red


class Substitution:
    def __init__(self, side, minute, on_slot, off_slot):
        self.side = side
        self.minute = minute
        self.on_slot = on_slot      # 12-16
        self.off_slot = off_slot    # 2-11


class Side:
    """One side's players: slot n (1-16) holds ids[n - 1] (0 for an empty slot) with position
    code positions[n - 1]; names by player id."""

    def __init__(self, club_id):
        self.club_id = club_id
        self.ids = []
        self.positions = []
        self.names = {}
        self.formation = 5
        self.tactics = None

    def count(self):
        return sum(1 for i in self.ids if i != 0)


class Plan:
    def __init__(self, fixture):
        self.fixture = fixture
        self.sides = []
        self.normal = (0, 0)        # goals in normal time
        self.extra = (0, 0)         # goals in extra time
        self.extra_time = False
        self.goals = []             # by minute
        self.cards = []
        self.subs = []
        self.ratings = {}           # player id -> rating of everybody who played
        self.minutes_on = {}        # player id -> minute on (substitutes who came on)
        self.minutes_off = {}       # player id -> minute off
        self.shootout = []          # (side, scored) per kick, in order
        self.highlighted = 0
        self.seed = 0
        self._facts = None          # (facts, Play), drawn when first asked for

    @property
    def facts(self):
        """The match facts, the 26-byte form's fields (families/matches.py)."""
        if self._facts is None:
            self._facts = _facts(self.seed, self)
        return self._facts[0]

    @property
    def play(self):
        """Play: what else the replay plays out."""
        if self._facts is None:
            self._facts = _facts(self.seed, self)
        return self._facts[1]

    def came_on(self, side):
        """The ids of the side's substitutes who came on, in the order they did."""
        ids = self.sides[side].ids
        return [ids[sub.on_slot - 1] for sub in self.subs if sub.side == side]

    def played(self, side):
        """The ids of everybody who played for the side: its eleven, then who came on."""
        return list(self.sides[side].ids[:11]) + self.came_on(side)

    def side_of(self, player):
        return 0 if player in self.sides[0].ids else 1


# Where a player can play. Lines by position code (world.LINE_OF: goalkeeper 0, defence 1,
# midfield 2, attack 3) and sides (0 left, 1 centre, 2 right).
SIDE_OF = {1: 1, 2: 2, 3: 1, 4: 0, 5: 1, 12: 2, 13: 1, 14: 0, 22: 2, 23: 1, 24: 0}
_CODE_OF = {(line, side): code for code, line, side in
            ((1, 0, 1), (2, 1, 2), (3, 1, 1), (4, 1, 0), (12, 2, 2), (13, 2, 1), (14, 2, 0), (22, 3, 2), (23, 3, 1),
             (24, 3, 0))}
# The formations a manager picks, the usual ones most often.
FORMATIONS = (5, 5, 5, 4, 6, 6, 1, 2, 3, 7, 8, 9)
# How often a club plays its usual formation (else its other one).
USUAL_FORMATION = 0.8
# Who scores, assists and shoots, by line: forwards most, then midfielders, defenders rarely,
# goalkeepers never in open play.
SCORING = (0.0, 0.18, 0.6, 1.6)
ASSISTING = (0.0, 0.35, 1.0, 0.8)
# The most shots (his goals among them) a defender takes in a match, and anybody else.
_MOST_SHOTS_OF_A_DEFENDER = 3
_MOST_SHOTS_OF_A_MAN = 8


def most_shots(world, pid, code):
    """The most shots the player takes in a match in the place of the position code: a defender
    (by the place or his own position) three, anybody else eight."""
    natural = getattr(world, '_natural_lines', None)
    if natural is None:
        natural = world._natural_lines = {p.id: LINE_OF.get(p.position, 2) for p in world.players}
    defender = LINE_OF.get(code) == 1 or natural.get(pid) == 1
    return _MOST_SHOTS_OF_A_DEFENDER if defender else _MOST_SHOTS_OF_A_MAN


def fit(player_code, slot_code):
    """How a player of one position code fits a place of another: 0 his own place, 1 another place
    of his line, 2 the neighbouring line on his side of the pitch; None: not a place for him (a
    goalkeeper plays only in goal, and nobody else does)."""
    if player_code == slot_code:
        return 0
    a, b = LINE_OF.get(player_code), LINE_OF.get(slot_code)
    if a is None or b is None or a == 0 or b == 0:
        return None
    if a == b:
        return 1
    if abs(a - b) == 1 and SIDE_OF[player_code] == SIDE_OF[slot_code]:
        return 2
    return None


_FIT = {(a, b): fit(a, b) for a in LINE_OF for b in LINE_OF}


def code_of_flags(flags):
    """A position code for the position flags of a record (goalkeeper, defender, midfielder,
    attacker, left, centre, right): the first line and side flagged."""
    line = next((k for k in range(4) if flags[k]), 2)
    side = next((k - 4 for k in (5, 4, 6) if flags[k]), 1)
    return 1 if line == 0 else _CODE_OF[(line, side)]


# How a manager weighs his men, in points of the average rating (the rating pips' scale): a man
# judged a little above or below what he is, his form over a few weeks, the day's fitness and
# rotation, and now and then a start for a youngster. A goalkeeper's place is the steadiest: the
# first choice plays nearly every match. A man out of his own place plays below himself.
_JUDGED = 1.0
_FORM_WEEKS = 4
_FORM = 2.0
_KEEPER_FORM = 0.5
_ROTATION = 3.0
_KEEPER_ROTATION = 0.6
_YOUNGSTER_AGE = 20
_YOUNGSTER_CHANCE = 0.12
_YOUNGSTER_LIFT = 5.0
_OUT_OF_PLACE = {0: 0.0, 1: 2.5, 2: 4.0}


def regard_of(world):
    """Player id -> what his manager makes of him: his ability (average rating, in pips) as the
    manager judges it."""
    if getattr(world, '_regard', None) is None:
        from .squads import ability_of
        ability = ability_of(world)
        r = rng.make(world.seed, 'standing')
        world._regard = {p.id: ability.get(p.id, 0) / 1000.0 + r.gauss(0, _JUDGED) for p in world.players}
    return world._regard


def standing_of(world):
    """Player id -> how firmly he holds his place (0-1): his place in his manager's order of the
    men of his line at his club, the best 1, the last 0. The first choices play most matches, the
    others make up the reserves and the rotation."""
    if getattr(world, '_standing', None) is None:
        regard = regard_of(world)
        world._standing = {}
        for c in world.clubs:
            lines = {}
            for p in c.players:
                lines.setdefault(LINE_OF[p.position], []).append(p)
            for men in lines.values():
                men.sort(key=lambda p: (regard[p.id], -p.id))
                for k, p in enumerate(men):
                    world._standing[p.id] = k / float(len(men) - 1) if len(men) > 1 else 1.0
    return world._standing


def _form(world, week):
    """Player id -> his form in the weeks around the week, in rating points (a run of weeks at a
    time: a man in form keeps his place for a while)."""
    block = max(0, week or 0) // _FORM_WEEKS
    cache = getattr(world, '_form_blocks', None)
    if cache is None:
        cache = world._form_blocks = {}
    if block not in cache:
        r = rng.make(world.seed, 'form/%d' % block)
        cache[block] = {p.id: r.gauss(0, _FORM) for p in world.players}
    return cache[block]


def _worth_today(r, world, players, week):
    """Player id -> what the manager makes of each man for a match of the week: his regard, his
    form, the day's fitness and rotation, a start for the odd youngster."""
    regard = regard_of(world)
    form = _form(world, week)
    rnd = r.random
    out = {}
    for p in players:
        keeper = p.position == 1
        worth = regard.get(p.id, 0.0) + form.get(p.id, 0.0) * (_KEEPER_FORM if keeper else 1.0) + \
            (rnd() - 0.5) * 2 * (_KEEPER_ROTATION if keeper else _ROTATION)
        if not keeper and p.age <= _YOUNGSTER_AGE and rnd() < _YOUNGSTER_CHANCE:
            worth += _YOUNGSTER_LIFT
        out[p.id] = worth
    return out


def _formations(world, club_id):
    """(usual, other): the formation a club's manager plays, and the one he turns to now and then."""
    if getattr(world, '_formations', None) is None:
        r = rng.make(world.seed, 'formations')
        world._formations = {}
        for c in world.clubs:
            usual = r.choice(FORMATIONS)
            world._formations[c.id] = (usual, r.choice([f for f in FORMATIONS if f != usual]))
    return world._formations.get(club_id, (5, 6))


# What a place costs the side by how its player fits it (a place nobody fits stays empty).
_FIT_COST = {0: 0, 1: 1, 2: 3}
_EMPTY_PLACE = 1000


def _cheapest(costs):
    """Row -> column of the assignment of least total cost (every row a column of its own; rows
    no more than columns): the Hungarian method."""
    n, m = len(costs), len(costs[0])
    inf = float('inf')
    u, v = [0] * (n + 1), [0] * (m + 1)
    owner, way = [0] * (m + 1), [0] * (m + 1)
    for i in range(1, n + 1):
        owner[0] = i
        j0 = 0
        least = [inf] * (m + 1)
        used = [False] * (m + 1)
        while True:
            used[j0] = True
            i0, delta, j1 = owner[j0], inf, 0
            for j in range(1, m + 1):
                if not used[j]:
                    cur = costs[i0 - 1][j - 1] - u[i0] - v[j]
                    if cur < least[j]:
                        least[j], way[j] = cur, j0
                    if least[j] < delta:
                        delta, j1 = least[j], j
            for j in range(m + 1):
                if used[j]:
                    u[owner[j]] += delta
                    v[j] -= delta
                else:
                    least[j] -= delta
            j0 = j1
            if owner[j0] == 0:
                break
        while j0:
            j1 = way[j0]
            owner[j0] = owner[j1]
            j0 = j1
    return {owner[j] - 1: j - 1 for j in range(1, m + 1) if owner[j]}


# The formations a manager falls back on when his squad cannot field the one he meant to play: the
# usual one, then the others of its lines, then the rest.
_FALLBACKS = {u: sorted(LINES, key=lambda f: (f != u, LINES[f] != LINES[u], f)) for u in LINES}
_PATTERNS = {}


def _pattern(formation, counts):
    """Outfield place (0-9) -> the position code of the player who takes it, for a squad of counts
    ((code, players of that code) pairs): the places filled as closely as the squad allows (each
    player in his own position where it can be, else another of his line, else the neighbouring
    line on his side), places nobody fits missing. The same for every squad of those counts, so
    kept once worked out."""
    key = (formation, counts)
    if key not in _PATTERNS:
        places = _OUTFIELD_PLACES[formation]
        tokens = [code for code, n in counts for _ in range(n)]
        # Spare columns stand for places left empty (none are needed where the squad fills them all).
        columns = tokens + ([] if _fills(formation, counts) else [None] * len(places))
        costs = [[_EMPTY_PLACE if code is None or _FIT[code, place] is None else _FIT_COST[_FIT[code, place]]
                  for code in columns] for place in places]
        given = _cheapest(costs)
        _PATTERNS[key] = {place: columns[c] for place, c in given.items()
                          if columns[c] is not None and costs[place][c] < _EMPTY_PLACE}
    return _PATTERNS[key]


def reserve_squad(players):
    """The club's reserve squad among its players (in squad order): the last eight."""
    return players[-RESERVE_SQUAD:]


RESERVE_SQUAD = 8


_FILLS = {}


def _filled(formation, counts):
    """How many outfield places of the formation a squad of counts can fill, each with a player
    who fits it (a largest matching of places to players; far cheaper than _pattern's costs)."""
    key = (formation, counts)
    if key not in _FILLS:
        tokens = [code for code, n in counts for _ in range(n)]
        owner = [None] * len(tokens)

        def place(k, seen):
            for t, code in enumerate(tokens):
                if t not in seen and _FIT[code, places[k]] is not None:
                    seen.add(t)
                    if owner[t] is None or place(owner[t], seen):
                        owner[t] = k
                        return True
            return False
        places = _OUTFIELD_PLACES[formation]
        _FILLS[key] = sum(1 for k in range(len(places)) if place(k, set()))
    return _FILLS[key]


def _fills(formation, counts):
    """Whether a squad of counts can fill every outfield place of the formation, each with a
    player who fits it."""
    return _filled(formation, counts) == len(_OUTFIELD_PLACES[formation])


def _best_formation(first, usual, counts):
    """The formation a manager puts out with a squad of counts: the one he meant to play (first),
    else the first of his fallbacks that fills every outfield place, else the one that fills
    most."""
    order = [first] + _FALLBACKS[usual]
    for formation in order:
        if _fills(formation, counts):
            return formation
    return max(order, key=lambda formation: (len(_pattern(formation, counts)), -order.index(formation)))


# Formation -> position code -> (outfield place index, what playing there costs a man of that code)
# of every place he fits.
_PLACE_COSTS = {f: {code: [(k, _OUT_OF_PLACE[_FIT[code, place]]) for k, place in enumerate(_OUTFIELD_PLACES[f])
                           if _FIT[code, place] is not None] for code in LINE_OF} for f in LINES}
# A reserve side's order of preference in rating points: far less than any step of fit.
_RESERVE_STEP = 0.01


def _place(formation, outfield, worth, fills):
    """The formation's ten outfield places (None for a place nobody fits) to the men of outfield,
    as a manager fills them: the man he values most in the place he is worth most in, each man's
    worth less what playing out of his own place costs him (_OUT_OF_PLACE), then the next; a place
    left empty that the men can fill (fills) taken by a man moved from another place, whose place
    another takes in turn (_fill_gaps); then a second look, a man left out brought in where the side
    gains by it (_improve)."""
    costs = _PLACE_COSTS[formation]
    value = []      # per man: {place index: his worth there}
    options = []
    for n, p in enumerate(outfield):
        w = worth[p.id]
        where = {k: w - cost for k, cost in costs[p.position]}
        options += [(v, -n, k) for k, v in where.items()]
        value.append(where)
    options.sort(reverse=True)
    man = [None] * (ON_FIELD - 1)   # place -> index of its man in outfield
    at = {}                         # index of a man -> his place
    for _, n, k in options:
        if man[k] is None and -n not in at:
            man[k] = -n
            at[-n] = k
    if fills and None in man:
        _fill_gaps(man, at, value)
    _improve(man, value, [n for n in range(len(outfield)) if n not in at])
    return [outfield[n] if n is not None else None for n in man]


def _fill_gaps(man, at, value):
    """Gives every empty place a man (the men can fill them all): one left out who fits it, else
    one moved there from a place another then takes (an augmenting path), the men worth most there
    tried first."""
    def take(k, seen):
        for n in sorted((n for n in range(len(value)) if k in value[n] and n not in seen),
                        key=lambda n: -value[n][k]):
            seen.add(n)
            if n not in at or take(at[n], seen):
                man[k] = n
                at[n] = k
                return True
        return False
    for k in range(len(man)):
        if man[k] is None:
            take(k, set())


def _improve(man, value, left_out):
    """Brings men left out into the side while one raises its worth: in the place of a man who
    then leaves the side, or of one who moves to another place, whose man leaves it."""
    better = True
    while better:
        better = False
        for c in left_out:
            for i, in_i in value[c].items():
                a = man[i]
                if a is None:
                    continue
                gain, move = in_i - value[a][i], None
                for j, a_j in value[a].items():
                    b = man[j]
                    if j != i and b is not None and in_i + a_j - value[a][i] - value[b][j] > gain:
                        gain, move = in_i + a_j - value[a][i] - value[b][j], j
                if gain > 1e-9:
                    left_out.remove(c)
                    man[i] = c
                    if move is None:
                        left_out.append(a)
                    else:
                        left_out.append(man[move])
                        man[move] = a
                    better = True
                    break
            if better:
                break


def _side(r, world, club_id, players, week=None, fixture=None):
    """The side a manager puts out: the goalkeeper he rates highest today in goal, the outfield
    places to the men who fit them (a player of that place's position or a neighbouring one) and
    whom he rates highest today, a man out of his own place worth less to him (_place); a
    substitute goalkeeper and cover for each line on the bench. A reserve side (week: the week of
    the reserve match) is the club's fringe of that week (_reserve_order), places filled by fit
    first and then by that order: no player the side can do without who played a first-team match
    that week, and nobody else on its bench."""
    s = Side(club_id)
    rnd = r.random
    usual, other = _formations(world, club_id)
    if week is not None:
        ranked, first = _reserve_order(r, world, fixture, club_id, players, week, usual, other)
        # The order decides only between places filled equally well.
        worth = {p.id: -_RESERVE_STEP * k for k, p in enumerate(ranked)}
    else:
        from .season import season_of
        worth = _worth_today(r, world, players, season_of(world).played_week.get(fixture.number))
        ranked = sorted(players, key=lambda p: (-worth[p.id], p.id))
        first = None
    keepers, by_code = [], {}
    for p in ranked:
        if p.position == 1:
            keepers.append(p)
        else:
            by_code.setdefault(p.position, []).append(p)
    counts = tuple(sorted((code, min(5, len(group))) for code, group in by_code.items()))

    if first is None:
        first = usual if rnd() < USUAL_FORMATION else other
    s.formation = _best_formation(first, usual, counts)
    positions = formation_positions(s.formation)

    chosen = [keepers[0] if keepers else None] + \
        _place(s.formation, [p for p in ranked if p.position != 1], worth, _fills(s.formation, counts))
    picked = set(id(p) for p in chosen if p is not None)
    spare = [p for p in ranked if p.position != 1 and id(p) not in picked]
    spare_keepers = keepers[1:] if keepers else []
    # A squad too small for the formation's lines: an outfield man left fills a gap (in goal when
    # the club has no goalkeeper for the match); a goalkeeper plays only in goal, so an outfield
    # place nobody else can take stays empty.
    for k in range(ON_FIELD):
        if chosen[k] is None and spare:
            chosen[k] = spare.pop(0)

    bench = [None] * (SIDE_PLAYERS - ON_FIELD)
    if spare_keepers:
        bench[0] = spare_keepers.pop(0)
    # Cover for defence, midfield and attack, then the next in line.
    for k, line in ((1, 1), (2, 2), (3, 3)):
        for q in spare:
            if LINE_OF[q.position] == line:
                bench[k] = q
                spare.remove(q)
                break
    leftover = spare + spare_keepers
    for k in range(len(bench)):
        if bench[k] is None and leftover:
            bench[k] = leftover.pop(0)
    ids, codes, names = s.ids, s.positions, s.names
    for k, p in enumerate(chosen + bench):
        if p is None:
            ids.append(0)
            codes.append(0)
        else:
            ids.append(p.id)
            names[p.id] = p.name
            codes.append(positions[k] if k < ON_FIELD else p.position)

    starters = [(pid, code) for pid, code in zip(ids[:ON_FIELD], codes[:ON_FIELD]) if pid != 0] or [(0, 0)]

    def one_of(lines):
        pool = [pid for pid, code in starters if LINE_OF.get(code) in lines]
        return r.choice(pool or [pid for pid, _ in starters])
    use_playmaker = rnd() < 0.5
    use_target = rnd() < 0.4
    s.tactics = ([_upto(r, 1, 5), _upto(r, 1, 5), _upto(r, 1, 3), _upto(r, 1, 3), _upto(r, 1, 3),
                  int(rnd() < 0.3), int(rnd() < 0.3), int(use_playmaker), int(use_target)],
                 one_of((0, 1, 2, 3)), one_of((2,)) if use_playmaker else 0, one_of((3,)) if use_target else 0,
                 s.formation)
    return s


def _first_team_weeks(world):
    """(club id, week) -> the club's played league, cup and friendly matches of this season's week."""
    if getattr(world, '_first_team_weeks', None) is None:
        from .season import season_of
        s = season_of(world)
        out = {}
        for f in s.played_fixtures():
            week = s.played_week.get(f.number)
            for cid in (f.home, f.away):
                out.setdefault((cid, week), []).append(f)
        for f in s.friendlies:
            if f.played() and f.season == world.season:
                for cid in (f.home, f.away):
                    out.setdefault((cid, f.week), []).append(f)
        world._first_team_weeks = out
    return world._first_team_weeks


def minutes_played(plan, side):
    """Player id -> the minutes he was on the field for the side (to his sending-off or
    substitution, from his coming on)."""
    s = plan.sides[side]
    end = 120 if plan.extra_time else 90
    out = {}
    for k, pid in enumerate(s.ids):
        if pid == 0:
            continue
        if k < ON_FIELD:
            start = 0
        elif pid in plan.minutes_on:
            start = plan.minutes_on[pid]
        else:
            continue
        stop = plan.minutes_off.get(pid, end)
        for c in plan.cards:
            if c.red and c.player == pid:
                stop = min(stop, c.minute)
        out[pid] = max(0, stop - start)
    return out


def _first_team_minutes(world, club_id, week):
    """Player id -> his minutes for the club's first team in that week."""
    out = {}
    for f in _first_team_weeks(world).get((club_id, week), ()):
        plan = getattr(world, '_plans', {}).get(f.number) or plan_of(world, f, {c.id: c for c in world.clubs})
        for pid, m in minutes_played(plan, 0 if f.home == club_id else 1).items():
            out[pid] = out.get(pid, 0) + m
    return out


# A player who played this long for the first team in a week is one of its men that week: the
# reserves go without him while they can.
_FIRST_TEAM_MINUTES = 45


class _Youngster:
    """A youth player of the club's academy in a reserve side."""

    def __init__(self, y):
        self.id = y.id
        self.name = '%s %s' % (y.first, y.last)
        self.position = code_of_flags(y.positions)


class _Reserves:
    """What the reserve sides are picked from: each club's youth players, the week each player
    joined his club this season, and each club's last reserve match."""

    def __init__(self, world):
        from .season import season_of
        from .squads import squads
        sq = squads(world)
        self.youth = {cid: [_Youngster(y) for y in d.youth] for cid, d in sq.details.items()}
        self.joined = {}
        club_of = {rec.id: rec.club for rec in sq.records}
        for week, season, deals in sq.transfers or ():
            if season == world.season:
                for pid, _seller, buyer, _fee, _flags in deals:
                    if club_of.get(pid) == buyer:
                        self.joined[pid] = max(week, self.joined.get(pid, 0))
        s = season_of(world)
        self.last = {}
        self.matches = {}           # club id -> [(week, fixture)] of its played reserve matches
        for f in s.reserve_fixtures:
            if f.played():
                key = (s.played_week.get(f.number), f.number)
                for cid in (f.home, f.away):
                    if cid not in self.last or key > self.last[cid][0]:
                        self.last[cid] = (key, f.number)
                    self.matches.setdefault(cid, []).append(key + (f,))
        self.matches = {cid: [(week, f) for week, _, f in sorted(ms, key=lambda m: m[:2])]
                        for cid, ms in self.matches.items()}
        self.fill_ins = {}          # (club id, week) -> _fill_ins_before


def _reserves(world):
    if getattr(world, '_reserve_pool', None) is None:
        world._reserve_pool = _Reserves(world)
    return world._reserve_pool


def _fill_ins_before(world, club_id, week):
    """Player id -> the reserve matches before that week in which he played for the club's
    reserves in a week he played for its first team."""
    pool = _reserves(world)
    key = (club_id, week)
    if key not in pool.fill_ins:
        clubs = {c.id: c for c in world.clubs}
        earlier = [(w, f) for w, f in pool.matches.get(club_id, ()) if w < week]
        out = {}
        if earlier:
            w, f = earlier[-1]
            out = dict(_fill_ins_before(world, club_id, w))
            minutes = _first_team_minutes(world, club_id, w)
            plan = plan_of(world, f, clubs)
            for pid in minutes_played(plan, 0 if f.home == club_id else 1):
                if minutes.get(pid, 0) >= _FIRST_TEAM_MINUTES:
                    out[pid] = out.get(pid, 0) + 1
        pool.fill_ins[key] = out
    return pool.fill_ins[key]


def reserve_youth_plays(world, fixture, club_id):
    """Whether the club's youth players may play in the reserve match: in any but the other
    club's last reserve match. That match is the one the other club's facts page shows in full,
    and a youth player is named only on his own club's pages (its details file)."""
    pool = _reserves(world)
    other = fixture.away if fixture.home == club_id else fixture.home
    return pool.last.get(other, (None, None))[1] != fixture.number


def _reserve_order(r, world, fixture, club_id, players, week, usual, other):
    """([players], formation) of a reserve side: its players in the reserve manager's order of
    preference and the formation he means to play. The fringe first: the squad's players who did
    not play for the first team that week (the unused substitutes among them) or came on late,
    those who hold their first-team place least firmly first; then the club's youth players; then,
    only as many as the side needs for a goalkeeper and a full eleven, the first team's men: those
    who have helped the reserves out least this season, then who played least that week. A player
    who joined the club after that week is not its player yet."""
    pool = _reserves(world)
    standing = standing_of(world).get
    minutes = _first_team_minutes(world, club_id, week)
    helped = _fill_ins_before(world, club_id, week)
    rnd = r.random
    fringe, first_team = [], []
    for p in players:
        if pool.joined.get(p.id, 0) > week:
            continue
        played = minutes.get(p.id, 0)
        if played >= _FIRST_TEAM_MINUTES:
            # Those who have helped the reserves out least this season, then who hold their place
            # least firmly.
            first_team.append((helped.get(p.id, 0), standing(p.id, 0.5) + 0.6 * rnd(), played, p.id, p))
        else:
            fringe.append((standing(p.id, 0.5) + 0.3 * rnd(), p.id, p))
    fringe.sort(key=_FIRST_TWO)
    first_team.sort(key=lambda k: k[:4])
    youth = pool.youth.get(club_id, []) if reserve_youth_plays(world, fixture, club_id) else []
    helpers = [k[-1] for k in first_team]
    ordered = [k[-1] for k in fringe] + list(youth)
    if not any(p.position == 1 for p in ordered):
        # Without a goalkeeper of its own the side takes the first team's who is needed least.
        keeper = next((p for p in helpers if p.position == 1), None)
        if keeper is not None:
            helpers.remove(keeper)
            ordered.append(keeper)
    first = usual if rnd() < USUAL_FORMATION else other
    keeper = any(p.position == 1 for p in ordered)
    counts = {}
    for p in ordered:
        if p.position != 1:
            counts[p.position] = counts.get(p.position, 0) + 1
    formations = [first] + _FALLBACKS[usual]

    def key():
        return tuple(sorted((code, min(5, n)) for code, n in counts.items() if n))

    def gains(code, now):
        """Whether a man of the position code lets a formation fill more places than now."""
        counts[code] = counts.get(code, 0) + 1
        more = any(_filled(f, key()) > now for f in formations)
        counts[code] -= 1
        return more
    # Of the first team's men, each in turn the first in that order who fills a place the side
    # could not fill without him; the others stay out of the side and off its bench.
    spare = [p for p in helpers if p.position != 1]
    while spare and not (keeper and any(_fills(f, key()) for f in formations)):
        now = max(_filled(f, key()) for f in formations)
        tried = {}
        chosen = spare[0]
        for p in spare:
            if p.position not in tried:
                tried[p.position] = gains(p.position, now)
            if tried[p.position]:
                chosen = p
                break
        spare.remove(chosen)
        ordered.append(chosen)
        counts[chosen.position] = counts.get(chosen.position, 0) + 1
    return ordered, first


def _FIRST_TWO(item):
    return item[0], item[1]


def _upto(r, low, high):
    """A draw low..high (randrange is slow for the large world's tens of thousands of matches)."""
    return low + int(r.random() * (high - low + 1))


def _minutes(r, count, low, high, taken):
    """count distinct minutes in low..high, each at least two minutes from every taken one and
    from each other where there is room."""
    out = []
    for _ in range(count):
        near = taken + out
        chosen = None
        for _ in range(40):
            m = _upto(r, low, high)
            if all(abs(m - t) >= 2 for t in near):
                chosen = m
                break
        if chosen is None:
            free = [m for m in range(low, high + 1) if m not in near]
            chosen = r.choice(free) if free else high
        out.append(chosen)
    return sorted(out)


def plan_of(world, fixture, clubs):
    """The plan of a played fixture. clubs: club id -> Club."""
    cache = getattr(world, '_plans', None)
    if cache is None:
        cache = world._plans = {}
    if fixture.number in cache:
        return cache[fixture.number]
    r = rng.make(world.seed, 'match/%d' % fixture.number)
    plan = Plan(fixture)
    # The line-ups from a stream of their own.
    picks = rng.make(world.seed, 'lineup/%d' % fixture.number)
    reserve = fixture.competition >= RESERVE_COMPETITION_BASE and fixture.week is None
    week = None
    if reserve:
        from .season import season_of
        week = season_of(world).played_week.get(fixture.number)
    # A player on loan does not play against the club that lent him.
    from .squads import loan_parents
    parents = loan_parents(world)
    for cid, other in ((fixture.home, fixture.away), (fixture.away, fixture.home)):
        club = clubs.get(cid)
        # A player serving a ban for a sending-off is not picked, nor one on loan against the club
        # that lent him.
        banned = careers.suspended(world, fixture, cid, lambda f: plan_of(world, f, clubs))
        players = [p for p in club.players
                   if p.id not in banned and parents.get(p.id) != other] if club else []
        plan.sides.append(_side(picks, world, cid, players, week, fixture))

    hg, ag = fixture.home_goals, fixture.away_goals
    plan.extra_time = fixture.kind in (EXTRA_TIME, PENALTIES)
    if fixture.kind == EXTRA_TIME:
        base = min(hg, ag)
        plan.normal, plan.extra = (base, base), (hg - base, ag - base)
    else:
        plan.normal = (hg, ag)

    # Minutes first, goals kept apart from substitutions and cards so that each has the play
    # around it to itself; then the players, substitutions first, since a goal or a card names a
    # player on the field at its minute.
    kinds = [(side, False) for side in (0, 1) for _ in range(plan.normal[side])] + \
            [(side, True) for side in (0, 1) for _ in range(plan.extra[side])]
    r.shuffle(kinds)
    normal_minutes = _minutes(r, sum(plan.normal), 1, 89, [])
    extra_minutes = _minutes(r, sum(plan.extra), 91, 119, [])
    taken = list(normal_minutes)
    sub_counts = []
    for side, s in enumerate(plan.sides):
        bench = [k for k in range(ON_FIELD + 2, SIDE_PLAYERS + 1) if s.ids[k - 1] != 0]
        sub_counts.append(r.sample(bench, min(len(bench), _upto(r, 0, 3))))
    sub_minutes = _minutes(r, sum(len(u) for u in sub_counts), 46, 85, taken)
    taken += sub_minutes
    yellow, red = fixture.yellow, fixture.red
    card_minutes = _minutes(r, sum(yellow) + sum(red), 5, 88, taken)

    # Like for like: a substitute replaces a player whose place is his position or a neighbouring
    # one, the closest fit first.
    k = 0
    for side, s in enumerate(plan.sides):
        replaced = set()
        for on_slot in sub_counts[side]:
            minute = sub_minutes[k]
            k += 1
            code = s.positions[on_slot - 1]
            options = [(_FIT.get((code, s.positions[n - 1])), n) for n in range(2, ON_FIELD + 1)
                       if n not in replaced and s.ids[n - 1] != 0]
            options = [(f, n) for f, n in options if f is not None]
            if not options:
                continue
            closest = min(f for f, _ in options)
            off_slot = r.choice([n for f, n in options if f == closest])
            replaced.add(off_slot)
            plan.subs.append(Substitution(side, minute, on_slot, off_slot))
            plan.minutes_on[s.ids[on_slot - 1]] = minute
            plan.minutes_off[s.ids[off_slot - 1]] = minute
    plan.subs.sort(key=lambda sub: sub.minute)

    def on_field_at(side, minute):
        """(id, position code of his place) of the side's outfield players on the field at the
        minute, not sent off."""
        s = plan.sides[side]
        ids = s.ids[:ON_FIELD]
        for sub in plan.subs:
            if sub.side == side and sub.minute <= minute:
                ids[sub.off_slot - 1] = s.ids[sub.on_slot - 1]
        gone = [c.player for c in plan.cards if c.red and c.side == side and c.minute <= minute]
        return [(pid, code) for pid, code in zip(ids[1:], s.positions[1:ON_FIELD]) if pid != 0 and pid not in gone]

    def on_field(side, minute):
        return [pid for pid, _ in on_field_at(side, minute)]

    card_sides = [0] * (yellow[0] + red[0]) + [1] * (yellow[1] + red[1])
    r.shuffle(card_sides)
    given = [0, 0]
    booked_players = set()
    for side, minute in zip(card_sides, card_minutes):
        is_red = given[side] >= yellow[side]
        given[side] += 1
        # A player sent off is not the one substituted later.
        candidates = [p for p in on_field(side, minute)
                      if p not in booked_players and not (is_red and p in plan.minutes_off)]
        if not candidates:
            continue
        player = r.choice(candidates)
        booked_players.add(player)
        plan.cards.append(Card(side, minute, player, is_red))
    plan.cards.sort(key=lambda c: c.minute)

    sides_normal = [side for side, extra in kinds if not extra]
    sides_extra = [side for side, extra in kinds if extra]
    scored = {}
    for side, minute in list(zip(sides_normal, normal_minutes)) + list(zip(sides_extra, extra_minutes)):
        s = plan.sides[side]
        players = on_field_at(side, minute) or \
            [(pid, code) for pid, code in zip(s.ids[1:ON_FIELD], s.positions[1:ON_FIELD]) if pid != 0]
        # A goal is a shot: nobody scores past the shots a man of his place takes in a match.
        players = [(pid, code) for pid, code in players
                   if scored.get(pid, 0) < most_shots(world, pid, code)] or players
        scorer = weighted(r, players, SCORING)
        scored[scorer] = scored.get(scorer, 0) + 1
        mates = [(pid, code) for pid, code in players if pid != scorer]
        penalty = r.random() < 0.1
        assist = weighted(r, mates, ASSISTING) if mates and not penalty and r.random() < 0.7 else None
        plan.goals.append(Goal(side, minute, scorer, assist, penalty))
    plan.goals.sort(key=lambda g: g.minute)

    if fixture.kind == PENALTIES:
        hp, ap = fixture.home_penalties, fixture.away_penalties
        kicks = max(5, hp, ap)
        for side, scored in ((0, hp), (1, ap)):
            hits = set(r.sample(range(kicks), scored))
            plan.shootout.append([k in hits for k in range(kicks)])
        plan.shootout = [(side, plan.shootout[side][k]) for k in range(kicks) for side in (0, 1)]

    plan.seed = world.seed
    _rate(r, plan)
    best = max(plan.ratings.items(), key=lambda item: (item[1], -abs(item[0])), default=(0, 0))
    plan.highlighted = best[0]
    cache[fixture.number] = plan
    return plan


def _rate(r, plan):
    """Every player's rating of the match (1-10, 6 an ordinary game): the result and the margin
    for all, a clean sheet or the goals let in for the goalkeeper (with his saves) and the
    defenders, nothing scored for a forward, then his own goals, assists and cards. A substitute's
    share of the side's match goes by his minutes. A goal lifts a player to 6 at least (two to 7,
    three to 8), a goalkeeper who kept a clean sheet with saves is rated 6 at least and one who let
    in four or more in a defeat 5 at most, whatever his saves."""
    goals = [0, 0]
    for g in plan.goals:
        goals[g.side] += 1
    facts = plan.facts
    scored, assists = {}, {}
    for g in plan.goals:
        scored[g.scorer] = scored.get(g.scorer, 0) + 1
        if g.assist:
            assists[g.assist] = assists.get(g.assist, 0) + 1
    booked_ids = {c.player for c in plan.cards if not c.red}
    sent_off_ids = {c.player for c in plan.cards if c.red}
    end = 120 if plan.extra_time else 90
    for side, s in enumerate(plan.sides):
        gf, ga = goals[side], goals[1 - side]
        # The shots on target the side's goalkeeper kept out (a shot off the woodwork he did not).
        saves = max(0, facts['shots_on'][1 - side] - ga - facts['woodwork'][1 - side])
        margin = max(-3, min(3, gf - ga))
        result = 0.5 * ((gf > ga) - (gf < ga)) + 0.12 * margin
        minutes = minutes_played(plan, side)
        for slot, pid in enumerate(s.ids, 1):
            if pid == 0 or pid not in minutes:
                continue
            line = LINE_OF.get(s.positions[slot - 1], 2)
            team = result
            if line == 0:
                team += (0.7 if ga == 0 else -0.45 * min(ga, 5)) + min(1.0, 0.2 * saves)
            elif line == 1:
                team += 0.6 if ga == 0 else -0.25 * min(max(0, ga - 1), 4)
            elif line == 3 and pid not in scored:
                team -= 0.25
            share = 1.0 if slot <= ON_FIELD else max(0.3, minutes[pid] / float(end))
            own = r.gauss(0, 0.55) + 1.0 * scored.get(pid, 0) + 0.5 * assists.get(pid, 0)
            own -= 0.3 * (pid in booked_ids) + 1.5 * (pid in sent_off_ids)
            rating = int(round(6 + share * team + own))
            if pid in scored:
                rating = max(rating, 5 + min(3, scored[pid]))
            if line == 0 and ga == 0 and saves > 0:
                rating = max(rating, 6)
            if line == 0 and ga >= 4 and gf < ga:
                rating = min(rating, 5)
            plan.ratings[pid] = max(3, min(10, rating))


def weighted(r, players, weights):
    """One of (id, position code) pairs, by the weight of his line; any of them when no line
    weighs."""
    w = [weights[LINE_OF.get(code, 2)] for _, code in players]
    if sum(w) <= 0:
        return r.choice(players)[0]
    return r.choices(players, w)[0][0]


class Play:
    """What the match facts do not show but the replay plays out, per side (home, away): the shots
    that were blocked, the fouls committed, the offsides, the tackles (each foul and penalty
    given away is one of them, lost, as the viewer counts them; a goal won by a tackle is one
    won) and those won."""

    def __init__(self):
        self.blocked = [0, 0]
        self.fouls = [0, 0]
        self.offsides = [0, 0]
        self.tackles = [0, 0]
        self.won = [0, 0]           # of the tackles, those that won the ball


# The most shots a side takes in a match (blocked ones too).
_MOST_SHOTS = 28
# The spread of a side's shots in a match below its usual number and above it.
_SHOTS_SPREAD = (3.0, 4.6)
# The fewest tackles a side loses in a match, its fouls among them.
_FEWEST_TACKLES_LOST = 7


def _clamp(v, low, high):
    return max(low, min(high, v))


def _facts(seed, plan):
    """The match facts in the ranges of real football, from a stream of the match's own: some 12
    shots a side (3-28; on target a third to a half, at least the goals), about 5 corners (0-14),
    about 12 free kicks (6-22), possession about even (28-72 %), the side that scored more mostly on
    the ball and in the other's third more; cards and penalties as the plan has them. The replay
    plays exactly these (replaystream.py)."""
    r = rng.make(seed, 'facts/%d' % plan.fixture.number)
    goals = [sum(1 for g in plan.goals if g.side == s) for s in (0, 1)]
    penalties = [sum(1 for g in plan.goals if g.side == s and g.penalty) for s in (0, 1)]
    won_by_tackle = [sum(1 for g in plan.goals if g.side == s and not g.penalty and g.assist is None) for s in (0, 1)]
    lead = _clamp(0.2 * (goals[0] - goals[1]) + 0.08 + r.uniform(-0.55, 0.55), -1.0, 1.0)
    possession = _clamp(int(round(50 + 13 * lead + r.uniform(-6, 6))), 28, 72)
    play = Play()
    on, off, woodwork, corners, free_kicks = [0, 0], [0, 0], [0, 0], [0, 0], [0, 0]
    for s, edge in ((0, lead), (1, -lead)):
        # Spread wider above than below: a side on top of a match may shoot twenty times and more.
        spread = r.gauss(0, 1)
        spread *= _SHOTS_SPREAD[spread > 0]
        total = _clamp(int(round(12.5 + 5 * edge + spread)), 3, _MOST_SHOTS)
        blocked = min(r.choice((0, 1, 1, 2, 2, 3)), total // 4)
        shots = max(total - blocked, min(_MOST_SHOTS, 2 * goals[s]), goals[s])
        blocked = max(0, min(blocked, _MOST_SHOTS - shots))
        on[s] = min(shots, max(goals[s], -(-shots // 3), int(shots * r.uniform(0.34, 0.5))))
        off[s] = shots - on[s]
        woodwork[s] = int(on[s] > goals[s] and r.random() < 0.18)
        play.blocked[s] = blocked
        corners[s] = _clamp(int(round(5 + 2.2 * edge + r.gauss(0, 2.2))), 0, 14)
    for s in (0, 1):
        # The free kicks a side is given: the other side's fouls and offsides. A side's fouls and
        # the penalties it gives away are tackles it lost, half of its most at most: it wins half
        # its tackles at least.
        free_kicks[s] = _clamp(int(round(12 + r.gauss(0, 3))), 6, 22)
        play.offsides[1 - s] = min(r.choice((0, 1, 1, 2, 2, 3, 4)), free_kicks[s] - 5)
        play.fouls[1 - s] = min(free_kicks[s] - play.offsides[1 - s], MOST_TACKLES // 2 - penalties[s])
        free_kicks[s] = play.fouls[1 - s] + play.offsides[1 - s]
    for s in (0, 1):
        # The tackles a side loses are its fouls, the penalties it gives away and a few duels (a
        # side that fouls seldom loses more of them: seven at least in all); it wins some 53-67 %
        # of all it makes (a foul heavy side fewer), at most 40 in all.
        lost = play.fouls[s] + penalties[1 - s]
        lost += _upto(r, 0, 3) if lost < 17 else 0
        lost = max(lost, _FEWEST_TACKLES_LOST)
        share = r.uniform(0.53, 0.67)
        won = max(won_by_tackle[s], min(MOST_TACKLES - lost, int(round(lost * share / (1 - share)))))
        play.tackles[s] = lost + won
        play.won[s] = won
    # The thirds each side attacks in (the replay credits the third a side attacks to it).
    lean = (possession - 50) / 15.0
    home_end = _clamp(int(round(25 + 9 * lean + r.uniform(-4, 4))), 14, 40)
    away_end = _clamp(int(round(25 - 9 * lean + r.uniform(-4, 4))), 14, 40)
    facts = {
        'shots_on': on, 'shots_off': off, 'woodwork': woodwork, 'corners': corners, 'free_kicks': free_kicks,
        'penalties': penalties,
        'possession': [possession, 100 - possession],
        'territory': [home_end, 100 - home_end - away_end, away_end],
        'sendings_off': [sum(1 for c in plan.cards if c.side == s and c.red) for s in (0, 1)],
        'bookings': [sum(1 for c in plan.cards if c.side == s and not c.red) for s in (0, 1)],
    }
    return facts, play


def booked(plan, player):
    return any(c.player == player and not c.red for c in plan.cards)


def sent_off(plan, player):
    return any(c.player == player and c.red for c in plan.cards)
