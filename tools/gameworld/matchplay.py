"""The played matches in detail: who played (line-ups with slots and position codes), who scored
and assisted in which minute, the cards, the substitutions, the players' ratings, the penalty
shoot-out, and the match facts of matches that have no replay stream.

One plan per fixture (plan_of), made from a random stream of its own match number, so the same
match gets the same plan in every file that shows it (the played-match files, the week's goals,
the replay stream) and whichever club asks for it. Nothing here knows a byte layout.

Minutes: a goal in minute m of normal time is scored while the replay clock shows m:xx, m 1-89,
or in the second (m-1):59, whose time event moves the event minute to m; extra time's goals lie
in 91-119. Cards and substitutions fall in their minute.
"""

from . import rng
from .season import EXTRA_TIME, PENALTIES

# Position codes of slots 1-11 by formation (defenders, midfielders, attackers), left to right.
LINES = {1: (3, 5, 2), 2: (3, 4, 3), 3: (3, 3, 4), 4: (4, 5, 1), 5: (4, 4, 2), 6: (4, 3, 3), 7: (4, 2, 4),
         8: (5, 4, 1), 9: (5, 3, 2)}
_DEFENCE = {3: (3, 3, 3), 4: (4, 3, 3, 2), 5: (4, 3, 3, 3, 2)}
_MIDFIELD = {2: (13, 13), 3: (13, 13, 13), 4: (14, 13, 13, 12), 5: (14, 13, 13, 13, 12)}
_ATTACK = {1: (23,), 2: (23, 23), 3: (23, 23, 23), 4: (24, 23, 23, 22)}
SIDE_PLAYERS = 16
ON_FIELD = 11
UNUSED_RATING = 255


def formation_positions(formation):
    d, m, a = LINES[formation]
    return (1,) + _DEFENCE[d] + _MIDFIELD[m] + _ATTACK[a]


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
        self.facts = None           # the 26-byte form's fields, see facts_of

    def side_of(self, player):
        return 0 if player in self.sides[0].ids else 1


def _side(r, club_id, players, youth=()):
    s = Side(club_id)
    s.formation = r.choice((5, 5, 4, 6, 1, 2, 3, 7, 8, 9))
    positions = formation_positions(s.formation)
    keepers = [p for p in players if p.position == 1]
    outfield = [p for p in players if p not in keepers[:1]]
    r.shuffle(outfield)
    chosen = keepers[:1] + outfield
    chosen = chosen[:SIDE_PLAYERS]
    for slot in range(1, SIDE_PLAYERS + 1):
        if slot <= len(chosen):
            p = chosen[slot - 1]
            s.ids.append(p.id)
            s.names[p.id] = p.name
            s.positions.append(positions[slot - 1] if slot <= ON_FIELD else p.position)
        else:
            s.ids.append(0)
            s.positions.append(0)
    # Youth players (negative ids) fill empty bench places of a reserve side.
    for y in youth:
        if 0 in s.ids[ON_FIELD:]:
            k = s.ids.index(0, ON_FIELD)
            s.ids[k] = y.id
            s.names[y.id] = '%s %s' % (y.first, y.last)
            s.positions[k] = 13
    ids = [i for i in s.ids[:ON_FIELD] if i != 0] or [0]
    use_playmaker = r.random() < 0.5
    use_target = r.random() < 0.4
    s.tactics = ([r.randrange(1, 6), r.randrange(1, 6), r.randrange(1, 4), r.randrange(1, 4), r.randrange(1, 4),
                  int(r.random() < 0.3), int(r.random() < 0.3), int(use_playmaker), int(use_target)],
                 r.choice(ids), r.choice(ids) if use_playmaker else 0, r.choice(ids) if use_target else 0,
                 s.formation)
    return s


def _minutes(r, count, low, high, taken):
    """count distinct minutes in low..high, each at least two minutes from every taken one and
    from each other where there is room."""
    out = []
    for _ in range(count):
        near = taken + out
        chosen = None
        for _ in range(40):
            m = r.randrange(low, high + 1)
            if all(abs(m - t) >= 2 for t in near):
                chosen = m
                break
        if chosen is None:
            free = [m for m in range(low, high + 1) if m not in near]
            chosen = r.choice(free) if free else high
        out.append(chosen)
    return sorted(out)


def plan_of(world, fixture, clubs, youth_of=None):
    """The plan of a played fixture. clubs: club id -> Club; youth_of: club id -> youth players
    (reserve matches)."""
    cache = getattr(world, '_plans', None)
    if cache is None:
        cache = world._plans = {}
    if fixture.number in cache:
        return cache[fixture.number]
    r = rng.make(world.seed, 'match/%d' % fixture.number)
    plan = Plan(fixture)
    for cid in (fixture.home, fixture.away):
        club = clubs.get(cid)
        plan.sides.append(_side(r, cid, club.players if club else [], youth_of(cid) if youth_of else ()))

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
        sub_counts.append(r.sample(bench, min(len(bench), r.randrange(0, 4))))
    sub_minutes = _minutes(r, sum(len(u) for u in sub_counts), 46, 85, taken)
    taken += sub_minutes
    yellow, red = fixture.yellow, fixture.red
    card_minutes = _minutes(r, sum(yellow) + sum(red), 5, 88, taken)

    k = 0
    for side, s in enumerate(plan.sides):
        used = sub_counts[side]
        outs = r.sample(range(2, ON_FIELD + 1), len(used))
        for on_slot, off_slot in zip(used, outs):
            minute = sub_minutes[k]
            k += 1
            plan.subs.append(Substitution(side, minute, on_slot, off_slot))
            plan.minutes_on[s.ids[on_slot - 1]] = minute
            plan.minutes_off[s.ids[off_slot - 1]] = minute
    plan.subs.sort(key=lambda sub: sub.minute)

    def on_field(side, minute):
        """Ids of the side's outfield players on the field at the minute, not sent off."""
        s = plan.sides[side]
        slots = {k: s.ids[k - 1] for k in range(1, ON_FIELD + 1)}
        for sub in plan.subs:
            if sub.side == side and sub.minute <= minute:
                slots[sub.off_slot] = s.ids[sub.on_slot - 1]
        gone = {c.player for c in plan.cards if c.red and c.side == side and c.minute <= minute}
        return [pid for k, pid in sorted(slots.items()) if k != 1 and pid != 0 and pid not in gone]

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
    for side, minute in list(zip(sides_normal, normal_minutes)) + list(zip(sides_extra, extra_minutes)):
        players = on_field(side, minute) or [pid for pid in plan.sides[side].ids[1:ON_FIELD] if pid != 0]
        scorer = r.choice(players)
        mates = [p for p in players if p != scorer]
        penalty = r.random() < 0.1
        assist = r.choice(mates) if mates and not penalty and r.random() < 0.7 else None
        plan.goals.append(Goal(side, minute, scorer, assist, penalty))
    plan.goals.sort(key=lambda g: g.minute)

    if fixture.kind == PENALTIES:
        hp, ap = fixture.home_penalties, fixture.away_penalties
        kicks = max(5, hp, ap)
        for side, scored in ((0, hp), (1, ap)):
            hits = set(r.sample(range(kicks), scored))
            plan.shootout.append([k in hits for k in range(kicks)])
        plan.shootout = [(side, plan.shootout[side][k]) for k in range(kicks) for side in (0, 1)]

    for side, s in enumerate(plan.sides):
        for slot, pid in enumerate(s.ids, 1):
            if pid != 0 and (slot <= ON_FIELD or pid in plan.minutes_on):
                plan.ratings[pid] = r.randrange(4, 9)
    for g in plan.goals:
        plan.ratings[g.scorer] = min(10, plan.ratings.get(g.scorer, 6) + 1)
    best = max(plan.ratings.items(), key=lambda item: (item[1], -abs(item[0])), default=(0, 0))
    plan.highlighted = best[0]
    plan.facts = _random_facts(r, plan)
    cache[fixture.number] = plan
    return plan


def _random_facts(r, plan):
    """Facts of a match without a replay: shots at least the goals, cards as the plan has them."""
    goals = [sum(1 for g in plan.goals if g.side == s) for s in (0, 1)]
    on = [g + r.randrange(0, 7) for g in goals]
    possession = r.randrange(30, 71)
    ends = [r.randrange(15, 40), r.randrange(15, 40)]
    return {
        'shots_on': on, 'shots_off': [r.randrange(0, 9), r.randrange(0, 9)],
        'woodwork': [min(on[0], r.randrange(0, 2)), min(on[1], r.randrange(0, 2))],
        'corners': [r.randrange(0, 11), r.randrange(0, 11)], 'free_kicks': [r.randrange(3, 20), r.randrange(3, 20)],
        'penalties': [sum(1 for g in plan.goals if g.side == s and g.penalty) for s in (0, 1)],
        'possession': [possession, 100 - possession],
        'territory': [ends[0], 100 - ends[0] - ends[1], ends[1]],
        'sendings_off': [sum(1 for c in plan.cards if c.side == s and c.red) for s in (0, 1)],
        'bookings': [sum(1 for c in plan.cards if c.side == s and not c.red) for s in (0, 1)],
    }


def booked(plan, player):
    return any(c.player == player and not c.red for c in plan.cards)


def sent_off(plan, player):
    return any(c.player == player and c.red for c in plan.cards)
