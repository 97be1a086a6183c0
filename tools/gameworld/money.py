"""One money scale for a world: players' skills on the scale the game's rating pips show (an
average of 12 is one pip, 48 all twenty), wages in the game's bands of a player's best position
score, the estimated value the client computes from skills, age and potential, scouts' wages from
their wage demand, and the facilities' upkeep as the client counts it.

The helpers that mirror the client's arithmetic (average rating, best position score, estimated
value, wage bands, scout wage demand, facility maintenance) let the other families put fees, add-on
payments and expenses on the same scale as the pages show. fill(world, squads) gives the squads
their skills and wages from streams of their own, so every other draw of the world stays as it was.
"""

from . import rng
from .squads import RETIRING_POTENTIAL

# Slot (0-17, the players file's order) of each skill index 0-27, outfield and keeper layouts.
_OUTFIELD_SLOTS = [16, 1, 0, 13, 7, 2, 14, 4, 5, 6, 3, 10, 12, 15, 8, 9, 17] + [-1] * 11
_KEEPER_SLOTS = [-1, -1, -1, -1, -1, -1, 14, 4, -1, -1, -1, -1, 12, -1, 8, -1, -1, 17, 15, 16, 5, 1, 10, 13,
                 7, 2, 0, 3]
# The skills of the average rating.
_KEEPER_AVERAGE = (6, 7, 12, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27)
_OUTFIELD_AVERAGE = (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16)
# Position-group scores: sum of weight x skill (the weights of each group add up to 24).
_KEEPER_WEIGHTS = ((17, 2), (19, 2), (20, 2), (25, 2), (26, 2), (27, 2), (18, 3), (21, 3), (22, 3), (23, 1),
                   (24, 1), (6, 1))
_DEFENCE_WEIGHTS = ((1, 4), (16, 4), (6, 2), (8, 3), (5, 3), (12, 1), (3, 1), (7, 1), (2, 5))
_MIDFIELD_WEIGHTS = ((12, 2), (0, 2), (13, 2), (15, 2), (8, 2), (11, 2), (7, 2), (10, 2), (2, 2), (3, 3), (4, 1),
                     (5, 1), (6, 1))
_ATTACK_WEIGHTS = ((9, 4), (4, 4), (0, 2), (11, 2), (12, 3), (5, 3), (13, 1), (15, 1), (3, 1), (7, 1), (6, 1),
                   (10, 1))
DETERMINATION = 14

# The rating the last pip stands for; no skill of an ordinary player goes past it by much.
TOP_RATING = 48


def _skill(rec, index):
    slot = (_KEEPER_SLOTS if rec.positions[0] else _OUTFIELD_SLOTS)[index]
    return 0 if slot < 0 else rec.skills[slot]


def average_rating(rec):
    """The average of the rating skills, in thousandths (the client's average rating)."""
    indexes = _KEEPER_AVERAGE if rec.positions[0] else _OUTFIELD_AVERAGE
    return sum(_skill(rec, i) for i in indexes) * 1000 // len(indexes)


def best_position_score(rec):
    """The best of the position groups' weighted sums (24 x a skill level)."""
    if rec.positions[0]:
        return max(50, sum(w * _skill(rec, i) for i, w in _KEEPER_WEIGHTS))
    return max(50, max(sum(w * _skill(rec, i) for i, w in weights)
                       for weights in (_DEFENCE_WEIGHTS, _MIDFIELD_WEIGHTS, _ATTACK_WEIGHTS)))


def estimated_value(rec, age=None):
    """The transfer value the client shows, thousands of euro: from the average rating, the best
    position score and the potential byte, then the age (the player's own, or the age given: his
    value in an earlier season) and an attacker's share."""
    s = int((average_rating(rec) * 0.001 + best_position_score(rec) * 2.0 / 24.0 + rec.potential) * 0.25)
    if s < 10:
        value = 18 // (10 - s)
    elif s < 20:
        value = 175 // (20 - s) + 3
    elif s < 30:
        value = 850 // (30 - s) + 120
    elif s < 40:
        value = 4300 // (40 - s) + 650
    elif s < 50:
        value = 22000 // (50 - s) + 3500
    else:
        value = 1000 * s - 22000
    age = rec.age if age is None else age
    percent = (-70 if age > 35 else -30 if age >= 34 else -15 if age >= 31 else -5 if age >= 28 else
               0 if age >= 23 else 5 if age >= 21 else 15 if age >= 19 else 25)
    value += int(value * percent / 100)
    if rec.positions[3]:
        value += int(value * 15 / 100)
    return max(1, value)


# Weekly wage bands by best position score (the game's, for the top wage kind): (lowest score of
# the band, base, spread), in tens of euro.
_WAGE_BANDS = ((1151, 3200, 900), (1101, 2200, 900), (1051, 1100, 900), (1001, 950, 90), (951, 800, 90),
               (901, 700, 90), (851, 600, 90), (801, 500, 90), (751, 300, 90), (701, 250, 90), (651, 200, 90),
               (601, 150, 90), (551, 100, 90), (501, 75, 20), (451, 50, 20), (-1 << 31, 40, 25))


def band_wage(score, r):
    """A weekly wage (euro) in the band of the best position score."""
    for lowest, base, spread in _WAGE_BANDS:
        if score >= lowest:
            return (base + int(r.random() * spread)) * 10
    return 0


def scout_wage_demand(rating):
    """What a scout of the rating asks a week (euro), as the hiring pages compute it."""
    r = rating
    if r <= 10:
        return r + 190
    if r <= 25:
        return 10 * r + 100
    if r <= 50:
        return 25 * r - 275
    if r <= 75:
        return 50 * r - 1525
    if r <= 85:
        return 80 * r - 3775
    if r <= 90:
        return 120 * r - 7175
    if r <= 95:
        return 200 * r - 14375
    return 500 * r - 42875


def facility_maintenance(kind, level):
    """Weekly upkeep of a facility (euro): type 1 the stadium's seats, 2-5 by level."""
    return {1: 3 * level, 2: 3000 * level, 3: 4000 * level, 4: 5000 * level, 5: 10000 * level - 10000}.get(kind, 0)


def facility_increase_cost(kind, level):
    """What raising a facility from its level costs (euro), as the client counts it against the
    club's funds: type 1 the stadium, 2-5 by level."""
    l = level
    if kind == 1:
        return 500000
    if kind == 2:
        return 50000 * l + 100000 if l <= 3 else 80000 * l + 10000 if l <= 5 else min(120000 * l - 190000, 2000000)
    if kind == 3:
        return 50000 * l + 120000 if l <= 3 else 90000 * l + 20000 if l <= 5 else min(120000 * l - 150000, 2500000)
    if kind == 4:
        if l == 0:
            return 300000
        return 50000 * l + 150000 if l <= 3 else 90000 * l + 50000 if l <= 5 else min(140000 * l - 220000, 2500000)
    return 100000 if kind == 5 else 0


def weekly_upkeep(capacity, levels):
    """The week's maintenance of the five facilities, thousands of euro (rounded)."""
    euro = facility_maintenance(1, capacity) + sum(facility_maintenance(kind, level)
                                                   for kind, level in zip((2, 3, 4, 5), levels))
    return (euro + 500) // 1000


def fee_near(value, share):
    """A fee (thousands) of share x the value, rounded as clubs quote fees: to 50 000 above a
    million, to 10 000 below; at least 10 000."""
    fee = value * share
    step = 50 if fee >= 1000 else 10
    return max(10, int(fee / step + 0.5) * step)


def add_on_fee(fee, share):
    """An add-on payment (thousands) of share x the fee, within what the purchase dialog allows:
    1 000 000 while the fee is at most 2 000 000, half the fee above it."""
    cap = 1000 if fee <= 2000 else fee // 2
    return min(cap, fee_near(fee, share))


def offered_wage(demand, share):
    """A weekly wage offered in a contract, tens of euro as the actions hold it: share x the
    player's (or scout's) wage demand in euro."""
    return max(1, int(demand * share / 10 + 0.5))


def signing_on_fee(demand, weeks):
    """A signing-on fee (thousands) of some weeks of the wage demand."""
    return int(demand * weeks / 1000 + 0.5)


# Players: skills --------------------------------------------------------------------------------

# A division's usual average rating, top division first; a club's squad centres on its own.
_DIVISION_RATING = (34, 27, 21, 17)
# Rating points between the middle of a table and its top (or foot); a club's own spread besides.
_TABLE_SPREAD = 3.0
_CLUB_SPREAD = 1.5
_PLAYER_SPREAD = 4.0

# Skills a role is good at (+) or weak in (-), by skill index: defender, midfielder, attacker.
_ROLE_SHAPES = (
    {1: 5, 2: 5, 16: 5, 8: 4, 6: 2, 0: -5, 4: -6, 11: -5, 13: -3, 12: -3},
    {3: 4, 0: 4, 12: 3, 10: 3, 7: 3, 13: 2, 1: -3, 16: -3, 9: -2, 2: -1},
    {4: 5, 9: 5, 11: 4, 5: 4, 0: 2, 1: -6, 2: -6, 16: -6, 8: -1},
)
# A keeper: the goalkeeping skills above his level, stamina and technique well below it.
_KEEPER_SHAPE = {17: 3, 18: 3, 19: 3, 21: 3, 22: 3, 25: 2, 7: -8, 12: -10}


def _age_step(age):
    """What age adds to a player's level: the young still growing, the old past their best."""
    if age <= 19:
        return -5
    if age <= 21:
        return -3
    if age <= 23:
        return -1
    if age <= 29:
        return 1
    if age <= 31:
        return 0
    if age <= 33:
        return -1
    return -3


def _skills_of(rec, level, r):
    """Skills whose average rating is the level (the rating skills), shaped by the player's
    roles; determination near the level; temperament and a keeper's free slots as they were."""
    keeper = rec.positions[0] == 1
    indexes = _KEEPER_AVERAGE if keeper else _OUTFIELD_AVERAGE
    if keeper:
        shape = _KEEPER_SHAPE
    else:
        roles = [k for k in range(3) if rec.positions[k + 1]] or [1]
        shape = {}
        for k in roles:
            for index, step in _ROLE_SHAPES[k].items():
                shape[index] = shape.get(index, 0) + step / float(len(roles))
    raw = {i: level + shape.get(i, 0) + (r.random() - 0.5) * 10 for i in indexes}
    shift = level - sum(raw.values()) / len(raw)
    slots = _KEEPER_SLOTS if keeper else _OUTFIELD_SLOTS
    for i, v in raw.items():
        rec.skills[slots[i]] = max(1, min(99, int(round(v + shift))))
    rec.skills[slots[DETERMINATION]] = max(1, min(99, int(round(level + (r.random() - 0.5) * 16))))


def _potential(rec, level, r):
    age = rec.age
    if age <= 20:
        grow = 4 + r.random() * 8
    elif age <= 23:
        grow = 2 + r.random() * 6
    elif age <= 27:
        grow = r.random() * 3
    else:
        grow = 0
    return max(average_rating(rec) // 1000, min(TOP_RATING + 1, int(level + grow)))


def _contract(rec, r):
    """The wage of the player's band, and what he asks at the next contract: a draw of the same
    band when it is above his wage (up to three draws), else his wage."""
    score = best_position_score(rec)
    rec.wage = band_wage(score, r)
    rec.wage_asked = rec.wage
    for _ in range(3):
        asked = band_wage(score, r)
        if asked > rec.wage:
            rec.wage_asked = asked
            break


def _division_rating(level):
    return _DIVISION_RATING[min(level, len(_DIVISION_RATING) - 1)]


def _club_rating(s, club, r):
    """Where a club's squad centres: its division's usual rating, more for a club high in the
    table than for one near its foot."""
    table = s.standings(club.league)
    place = (table.index(club) / float(len(table) - 1)) if len(table) > 1 else 0.5
    return _division_rating(club.league.level) + _TABLE_SPREAD * (1 - 2 * place) + r.gauss(0, _CLUB_SPREAD)


# The weakest a professional plays at: two pips, above the game's lowest wage bands.
_LOWEST_RATING = 14


def _fill_player(rec, level, r):
    level = max(_LOWEST_RATING, min(TOP_RATING + 1.0, level + r.gauss(0, _PLAYER_SPREAD) + _age_step(rec.age)))
    _skills_of(rec, level, r)
    if rec.potential != RETIRING_POTENTIAL:     # a retiring player keeps his marker
        rec.potential = _potential(rec, level, r)
    _contract(rec, r)


def _pick(r, pool, fits):
    """A random member of the pool that fits (None when a few tries find none)."""
    for _ in range(20 if pool else 0):
        x = pool[int(r.random() * len(pool))]
        if fits(x):
            return x
    return None


# Facilities by division: stadium facilities, training facilities, youth academy, public relations
# (lowest and highest level).
_FACILITY_LEVELS = (((6, 14), (6, 14), (4, 12), (2, 8)), ((2, 8), (2, 8), (1, 6), (1, 5)))


def fill(world, sq):
    """Skills, potential, wages and wage demands of the clubs' players and the free agents; youth
    players' ratings and potential; scouts' wages; add-on payments near the players' values, for
    players the club sold or bought; facility levels that fit the division (a world with edge
    values keeps its levels and its payments' players)."""
    from .season import season_of
    s = season_of(world)
    r = rng.make(world.seed, 'player-money')
    by_id = {}
    for club in world.clubs:
        centre = _club_rating(s, club, r)
        for rec in sq.records_of(club):
            _fill_player(rec, centre, r)
    free_level = _division_rating(1)
    for rec in sq.records:
        if rec.kind == 'free':
            _fill_player(rec, free_level, r)
        by_id[rec.id] = rec

    staff = rng.make(world.seed, 'staff-money')
    for club in world.clubs:
        d = sq.details.get(club.id)
        if d is None:
            continue
        for scout in d.scouts:
            # Hired at about his demand, some a little above or below it.
            scout.wage = int(scout_wage_demand(scout.rating) * (0.9 + 0.2 * staff.random()) / 10 + 0.5) * 10

        def on_scale(payments, incoming):
            out = []
            for kind, pid, other, value, amount in payments:
                if not world.edge_values:
                    # Due to the club: for a player it sold, now at his new club; owed by it: for
                    # one of its players, to the club it bought him from (the careers' moves name
                    # them in the end: transfers.future_payments).
                    p = _pick(staff, world.players, lambda p: p.club is not club) if incoming else \
                        _pick(staff, club.players, lambda p: True)
                    seller = None if incoming else _pick(staff, world.clubs, lambda c: c is not club)
                    if p is not None:
                        pid = p.id
                        other = p.club.id if incoming else seller.id if seller else other
                rec = by_id.get(pid)
                if kind == 2 and rec is not None and rec.kind in ('normal', 'free'):
                    # An add-on fee: a share of the player's value.
                    amount = fee_near(estimated_value(rec), 0.1 + 0.2 * staff.random())
                out.append((kind, pid, other, value, amount))
            return out
        d.incoming = on_scale(d.incoming, True)
        d.outgoing = on_scale(d.outgoing, False)
        if not world.edge_values:
            bands = _FACILITY_LEVELS[min(club.league.level, 1)]
            d.levels = [low + int(staff.random() * (high - low + 1)) for low, high in bands]
        for y in d.youth:
            _youth_ratings(y, d.levels[2], r)


def _youth_ratings(y, academy, r):
    """A youth player's current rating and potential on the senior players' scale: a few pips,
    more for an older one and from a better academy; his potential above it, at most the top."""
    rating = 12 + 1.5 * (y.age - 14) + 0.4 * max(0, academy) + 6 * r.random()
    y.rating = int(rating)
    y.potential = max(y.rating, min(TOP_RATING + 1, int(rating + 8 + 16 * r.random())))
