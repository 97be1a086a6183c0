"""One money scale for a world: players' skills on the scale the game's rating pips show (an
average of 12 is one pip, 48 all twenty), wages in the game's bands of a player's best position
score, the estimated value the client computes from skills, age and potential, scouts' wages from
their wage demand, and the facilities' upkeep as the client counts it. A club's means follow its
wage bill: its ground (and so its gate and its seats' upkeep), its facilities and its sponsor, so
that it pays its players about three fifths of its income; a European cup's entrant is one of the
big clubs its cup's fixed prizes are made for, its wage bill (and so its means) on the scale of what
its campaign brings it; a national cup's prizes follow its nation's wage bills, and every
competition's prize money sits below the European cups' fixed prizes.

The helpers that mirror the client's arithmetic (average rating, best position score, estimated
value, wage bands, scout wage demand, facility maintenance, prize money) let the other families
put fees, add-on payments, expenses and prizes on the same scale as the pages show. fill(world,
squads) gives the squads their skills and wages from streams of their own, so every other draw of
the world stays as it was.
"""

import math

from . import rng
from .schedule import CUP_FINAL_ROUND, GROUP_ROUNDS
from .squads import RETIRING_POTENTIAL, SPONSOR_IDS
from .world import EUROPEAN_NATION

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


def skill_slot(keeper, index):
    """The players file's slot of a skill (index 0-27 of the skill list) in the outfield or the
    goalkeeper's layout; -1 for a skill the layout has not (a keeper's tackling)."""
    return (_KEEPER_SLOTS if keeper else _OUTFIELD_SLOTS)[index]


def skill(rec, index):
    """A skill (index 0-27 of the skill list) as the client reads it: 0 for one of the other
    layout's."""
    slot = skill_slot(rec.positions[0], index)
    return 0 if slot < 0 else rec.skills[slot]


def average_rating(rec):
    """The average of the rating skills, in thousandths (the client's average rating)."""
    indexes = _KEEPER_AVERAGE if rec.positions[0] else _OUTFIELD_AVERAGE
    return sum(skill(rec, i) for i in indexes) * 1000 // len(indexes)


def best_position_score(rec):
    """The best of the position groups' weighted sums (24 x a skill level)."""
    if rec.positions[0]:
        return max(50, sum(w * skill(rec, i) for i, w in _KEEPER_WEIGHTS))
    return max(50, max(sum(w * skill(rec, i) for i, w in weights)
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


def facility_increase_weeks(kind, level):
    """The weeks a rise of a facility from its level takes, as the client counts them."""
    if kind == 1:
        return 4
    if kind in (2, 3):
        return 2 if level < 3 else 3
    if kind == 4:
        return 2 if level == 0 else 3
    return 1 if kind == 5 else 0


def facility_at_minimum(kind, level):
    """Whether the facility cannot fall (type 1 by its seats)."""
    return level <= 2000 if kind == 1 else level <= 0 if kind == 4 else level < 2


def facility_saving(kind, level):
    """What a fall of the facility saves a week (euro); 0 at its minimum."""
    if facility_at_minimum(kind, level):
        return 0
    step = 500 if kind == 1 else 1
    return facility_maintenance(kind, level) - facility_maintenance(kind, level - step)


def facility_floor(kind):
    """The lowest level a club lets a facility of types 2-5 fall to (its youth academy it keeps:
    every club runs one); 0 for the stadium's seats, whose least the client sets."""
    return _FACILITY_FLOOR[kind - 2] if 2 <= kind <= 5 else 0


def weekly_upkeep(capacity, levels):
    """The week's maintenance of the five facilities, thousands of euro (rounded)."""
    euro = facility_maintenance(1, capacity) + sum(facility_maintenance(kind, level)
                                                   for kind, level in zip((2, 3, 4, 5), levels))
    return (euro + 500) // 1000


def fee_near(value, share):
    """A fee (thousands) of share x the value, rounded as clubs quote fees: to 50 000 above a
    million, to 10 000 above 100 000, to 1 000 below (a step of a twentieth of the fee at most
    from 100 000 on, so a share of a small man's value stays that share); at least 1 000."""
    fee = value * share
    step = 50 if fee >= 1000 else 10 if fee >= 100 else 1
    return max(1, int(fee / step + 0.5) * step)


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
    band when it is above his wage (up to three draws), else his wage. The band is that of his
    best position score taken halfway to his average rating's (24 x it): a club pays for the
    ability the player shows, not for one strong group of skills alone."""
    score = (best_position_score(rec) + 24 * average_rating(rec) // 1000) // 2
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


# A club's means, euro a week, in shares of its wage bill: its crowds' money (what its home
# matches bring, spread over the weeks), and the facilities' upkeep besides the stadium's seats
# (top division, then the others). A club pays its players about three fifths of what it takes
# in and runs its ground and facilities on about half its wage bill (the seats cost 3 euro each a
# week, so a ground holds about a tenth as many seats as the wage bill's euro).
_GATE_SHARE = 0.9
_FACILITIES_SHARE = (0.2, 0.15)
# What a home crowd pays a head (euro), top division first; the share of the seats filled is
# drawn between the two.
TICKET_PRICE = (30, 22, 18, 15)
_FILL = (0.55, 0.95)
# Home matches a week, on average over a season with its cup weeks, before any week is played.
_HOME_MATCHES_A_WEEK = 0.4
# The smallest ground a professional club plays at (the facility's minimum is 2 000 seats).
_SMALLEST_GROUND = 2500
# Facility types 2-5 (stadium facilities, training, youth academy, public relations): the share of
# the facilities' upkeep each takes, and the lowest level a club keeps. Every professional club runs
# a youth academy, whose boys play in its reserve side (squads.py): level 1 at least, as a club
# without one (level 0) has no youth players.
_FACILITY_WEIGHTS = (0.3, 0.35, 0.2, 0.15)
_FACILITY_FLOOR = (1, 1, 1, 1)
# A club's wages are its largest cost: its players earn a quarter more at least than the smallest
# ground and the least facilities cost a week (euro), however weak the squad its table place and
# its draws give it.
_LEAST_UPKEEP = facility_maintenance(1, _SMALLEST_GROUND) + sum(
    facility_maintenance(kind, floor) for kind, floor in zip((2, 3, 4, 5), _FACILITY_FLOOR))
LEAST_WAGE_BILL = 1.25 * _LEAST_UPKEEP


def ticket_price(level):
    return TICKET_PRICE[min(level, len(TICKET_PRICE) - 1)]


def crowd(capacity, share):
    """A league or cup crowd: share (0-1) of the way from the least to the most of the ground
    filled."""
    return int(capacity * (_FILL[0] + (_FILL[1] - _FILL[0]) * share))


def friendly_crowd(capacity, share):
    """A friendly draws an eighth to two fifths of the ground: below any league crowd there."""
    return int(capacity * (0.12 + 0.28 * share))


def reserve_crowd(capacity, share):
    """A reserve match draws three to twelve in a hundred of the ground."""
    return int(capacity * (0.03 + 0.09 * share))


def _home_matches_a_week(season):
    """{club id: the home matches it plays a week}, on average over the weeks played: the league's
    and the national cups' of the world's clubs (a world of short leagues and many cup weeks, the
    tiny one, plays about twice as many as one of long leagues), and for a European cup's entrant
    its cup's besides, as many as its entrants play on average."""
    world = season.world
    weeks = world.week - 1
    if weeks < 1:
        return {club.id: _HOME_MATCHES_A_WEEK for club in world.clubs}
    home = {}
    for f in season.played_fixtures():
        if not f.neutral:
            home[f.competition] = home.get(f.competition, 0) + 1
    european = {cup.id for cup in world.cups if cup.nation == EUROPEAN_NATION}
    domestic = sum(n for comp, n in home.items() if comp not in european)
    out = {club.id: max(0.2, domestic / float(weeks * len(world.clubs))) for club in world.clubs}
    for cup_id, entrants in season.cup_entrants.items():
        if cup_id in european:
            for club in entrants:
                out[club.id] += home.get(cup_id, 0) / float(weeks * len(entrants))
    return out


def stadiums(world):
    """{club id: seats}: a ground whose crowds, at the division's ticket price over the home
    matches the club plays a week, bring in the gate's share of the club's means (_means), give or
    take a fifth."""
    from .season import season_of
    sq = _squads_of(world)
    r = rng.make(world.seed, 'stadium-size')
    a_week = _home_matches_a_week(season_of(world))
    out = {}
    for club in world.clubs:
        bill = _means(world, club, sum(rec.wage for rec in sq.records_of(club)))
        filled = a_week[club.id] * (_FILL[0] + _FILL[1]) / 2 * ticket_price(club.league.level)
        seats = bill * _GATE_SHARE / filled * (0.8 + 0.45 * r.random())
        out[club.id] = max(_SMALLEST_GROUND, int(seats / 10) * 10)
    return out


def _squads_of(world):
    from .squads import squads
    return squads(world)


def _facility_levels(club, bill, draws):
    """Facility levels (types 2-5) whose upkeep is about the club's share of its wage bill, the
    draws (0-1, one a facility) deciding which way each level rounds."""
    upkeep = bill * _FACILITIES_SHARE[min(club.league.level, 1)]
    levels = []
    for kind, weight, floor, u in zip((2, 3, 4, 5), _FACILITY_WEIGHTS, _FACILITY_FLOOR, draws):
        per_level = facility_maintenance(kind, 2) - facility_maintenance(kind, 1)
        free = facility_maintenance(kind, 1) - per_level    # PR's first level costs nothing
        levels.append(max(floor, int((upkeep * weight - free) / per_level + u)))
    # Rounded up too often, they would cost more than the club spends on them: the dearest
    # level above its floor goes first.
    def cost():
        return sum(facility_maintenance(kind, level) for kind, level in zip((2, 3, 4, 5), levels))
    while cost() > upkeep * 1.25:
        above = [k for k in range(4) if levels[k] > _FACILITY_FLOOR[k]]
        if not above:
            break
        k = max(above, key=lambda k: facility_saving(k + 2, levels[k]))
        levels[k] -= 1
    return levels


# Scouts: where a club's scouts' ratings centre, top division first, and their spread; the scouts
# out of work (the hiring list) centre lower.
_SCOUT_RATING = (62, 50, 42, 36)
_SCOUT_SPREAD = 10
_HIRE_RATING = (46, 14)
_SCOUT_RANGE = (15, 92)


def _scout_rating(r, centre, spread):
    return max(_SCOUT_RANGE[0], min(_SCOUT_RANGE[1], int(round(r.gauss(centre, spread)))))


def rate_scouts(world, sq):
    """The clubs' scouts rated about their division's level, the first (the chief scout) not far
    below it (a stream of its own)."""
    r = rng.make(world.seed, 'scout-ratings')
    for club in world.clubs:
        d = sq.details.get(club.id)
        centre = _SCOUT_RATING[min(club.league.level, len(_SCOUT_RATING) - 1)]
        for k, scout in enumerate(d.scouts if d else ()):
            scout.rating = _scout_rating(r, centre, _SCOUT_SPREAD)
            if k == 0:
                # The chief scout: no worse than the division's ordinary one by much.
                scout.rating = max(scout.rating, centre - _SCOUT_SPREAD)


# A scout out of work is rated this much above the best a top-division club employs at most: a
# better one would be in work there.
_HIRE_ABOVE_THE_TOP = 5


def rate_hire(world, sq):
    """The scouts for hire rated about an ordinary scout, few of them better than the clubs' best
    and none by much (a stream of its own; after the clubs' scouts are rated)."""
    r = rng.make(world.seed, 'hire-ratings')
    top = [scout.rating for club in world.clubs if club.league.level == 0
           for scout in (sq.details[club.id].scouts if club.id in sq.details else ())]
    most = max(top) + _HIRE_ABOVE_THE_TOP if top else _SCOUT_RANGE[1]
    for scout in sq.hire:
        scout.rating = min(most, _scout_rating(r, *_HIRE_RATING))


def _sponsors_on_scale(world, club, d, bill, big=False):
    """The shirt sponsor's and the offers' money (thousands) on the club's scale (_sponsor_terms).
    A big club (a European cup's entrant) is never between shirt sponsors: without one, its first
    offer's, or one of its own, is its sponsor. Any other club without one holds an offer at least
    (_fresh_offer): its home page tells its manager of new sponsor offers, and its sponsor offers
    page is where he takes one."""
    r = rng.make(world.seed, 'sponsors-%d' % club.id)
    if big and not d.has_sponsor:
        if not d.sponsors:
            own = rng.make(world.seed, 'big-club-sponsor-%d' % club.id)
            d.sponsors = [(own.randrange(*SPONSOR_IDS), 0, 0, 0, 0, world.season + own.randrange(3))]
        d.has_sponsor = True
    out = []
    companies = sponsor_companies(world, club, [entry[0] for entry in d.sponsors])
    for sid, (_, _fee, _weekly, _win, _goal, expiry) in zip(companies, d.sponsors):
        out.append((sid,) + _sponsor_terms(r, bill) + (expiry,))
    if not d.has_sponsor and not out:
        out.append(_fresh_offer(world, club, bill))
    d.sponsors = out


def _sponsor_terms(r, bill):
    """(signing fee, weekly payment, win bonus, goal bonus) in thousands on the scale of a weekly
    bill (euro): a weekly payment of about a third of it, a win bonus of a third to a half of the
    payment, a goal bonus of a tenth, a signing fee of five to fifteen weeks."""
    weekly = max(1, int(bill * (0.25 + 0.15 * r.random()) / 1000))
    return (weekly * (5 + int(r.random() * 11)), weekly, max(1, int(weekly * (0.3 + 0.2 * r.random()))),
            max(1, int(weekly * (0.07 + 0.06 * r.random()))))


# The seasons ahead a fresh sponsor offer's deal runs to the end of: the next, or the one after.
_FRESH_OFFER_SEASONS = (1, 2)


def _fresh_offer(world, club, bill):
    """An offer for a club between shirt sponsors that has none (a stream of its own, so a club
    with offers keeps the bytes it had): a company of the sponsor table on the club's terms, for a
    deal that ends with a season to come."""
    r = rng.make(world.seed, 'sponsor-offer-%d' % club.id)
    company = r.randrange(*SPONSOR_IDS)
    ahead = _FRESH_OFFER_SEASONS[int(r.random() * len(_FRESH_OFFER_SEASONS))]
    return (company,) + _sponsor_terms(r, bill) + (world.season + ahead,)


def sponsor_companies(world, club, drawn):
    """The companies of a club's sponsor list, each once: a company deals with a club on one set of
    terms (its sponsor is not an offer besides), so one drawn again is a company none of the list
    names (a stream of its own: the other draws stay as they were)."""
    out = []
    r = None
    for sid in drawn:
        if sid in out:
            r = r or rng.make(world.seed, 'sponsor-companies-%d' % club.id)
            others = [c for c in range(*SPONSOR_IDS) if c not in out and c not in drawn]
            sid = others[int(r.random() * len(others))]
        out.append(sid)
    return out


# Competition money ------------------------------------------------------------------------------

# The prize-money base, by kind: a league's by its level (the top division's pays its champion
# about 2.8 million and 100 000 a live match), a national cup's by its nation's clubs' wages;
# the European cups' prizes are the game's fixed tables, their base a tenth of their winner's
# prize. A league's base is its money over a season of _SEASON_WEEKS weeks: a club's wages are
# paid by the week, so a league of a shorter season (fewer rounds, each shown live for a larger
# fee) pays less in all, as much a week.
_LEAGUE_BASE = (370, 135, 60, 30)
_SEASON_WEEKS = 26
# A national cup's winner takes a week and a half of the wage bill of its nation's middle
# top-division club outside the European cups over a season of _SEASON_WEEKS weeks (football's cups
# pay their winner from one to five weeks of such a club's wages in a year of 52), so that a cup
# run is a windfall on the clubs' own scale; its base is a tenth of that prize (thousands), in fives.
_CUP_WINNER_WEEKS = 1.5
_LEAST_CUP_BASE = 5
_EUROPEAN_BASE = {4: 700, 5: 350}
# The game's European prizes (thousands) by stage code: 1 winner, 2 runner-up, 4 semi-finals,
# 5 quarter-finals, 6 second knockout round, 7 first knockout round, 8 group stage.
_EUROPEAN_STAGE = {4: {1: 7000, 2: 3000, 4: 2500, 5: 2000, 6: 0, 7: 500, 8: 1500},
                   5: {1: 3500, 2: 1800, 4: 1800, 5: 1500, 6: 500, 7: 500, 8: 750}}
_EUROPEAN_TV = {4: 250, 5: 100}
_EUROPEAN_WIN_DRAW = {4: (500, 200), 5: (250, 50)}
# The share of a national cup's ties shown live, by the rounds before the final (the final always).
_CUP_TV_SHARE = {1: 0.6}
_CUP_TV_EARLY = 0.25


# A European cup's entrant is one of the big clubs its cup's prizes are made for, its squad fitted
# to its season as every club's is: over a season it pays its players a tenth more than its
# campaign has brought it so far, and never less than an ordinary group stage brings. Its crowds
# and sponsor bring it a tenth less a week than an ordinary club's of its wage bill (its shirt
# sponsor is never missing, where an ordinary club is between sponsors now and then), so that its
# campaign brings it about a third of a season's revenue however far it went, and its players
# take some two fifths of that revenue. Paid more, a tiny world's big clubs, half its clubs, would
# hold more men past the last pip than football's few.
_EUROPEAN_WAGES_TIMES_CAMPAIGN = 1.1
_BIG_CLUB_MEANS = 0.9
# A group match's chances, football's: a club wins three in eight and draws one in four.
_GROUP_WIN, _GROUP_DRAW = 0.375, 0.25
# The least rating step of a big club's squad above its centre (see _lift_big_club).
_BIG_CLUB_STEP = 0.25


def _means(world, club, bill):
    """What a club's ground and sponsor follow (euro a week): its wage bill, a big club's a tenth
    less."""
    return bill * _BIG_CLUB_MEANS if club.id in european_bills(world) else bill


def group_campaign(cup):
    """What a European cup's group stage brings an ordinary entrant (thousands): its prize, the
    television bonus of six matches and the bonuses of an ordinary club's wins and draws."""
    fmt = cup.cup_format
    win, draw = _EUROPEAN_WIN_DRAW[fmt]
    return _EUROPEAN_STAGE[fmt][8] + GROUP_ROUNDS * (_EUROPEAN_TV[fmt] + _GROUP_WIN * win + _GROUP_DRAW * draw)


def european_bills(world):
    """{club id: the least weekly wage bill (euro)} of the clubs in a European cup this season."""
    if getattr(world, '_european_bills', None) is None:
        from .season import season_of
        s = season_of(world)
        won = {}
        for cup in world.cups:
            if cup.nation == EUROPEAN_NATION:
                for (cid, _week), amount in _european_prizes(s, cup).items():
                    won[cid] = won.get(cid, 0) + amount
        out = {}
        for cup in world.cups:
            if cup.nation == EUROPEAN_NATION:
                for club in s.cup_entrants.get(cup.id, ()):
                    campaign = max(group_campaign(cup), won.get(club.id, 0))
                    out[club.id] = _EUROPEAN_WAGES_TIMES_CAMPAIGN * campaign * 1000 / world.weeks_per_season
        world._european_bills = out
    return world._european_bills


def _middle_top_bill(world, nation):
    """The weekly wage bill (euro) of the middle club of the nation's top division outside the
    European cups, whose big clubs are paid on the scale of those cups' prizes."""
    sq = _squads_of(world)
    big = european_bills(world)
    bills = sorted(sum(rec.wage for rec in sq.records_of(club)) for lg in world.leagues
                   if lg.nation == nation and lg.level == 0 for club in lg.clubs if club.id not in big)
    return bills[len(bills) // 2] if bills else 0


def prize_base(world, comp):
    """The competition's prize-money base (the competitions record's int16)."""
    bases = world.__dict__.setdefault('_prize_bases', {})
    if comp.id not in bases:
        spread = 0.85 + 0.3 * rng.make(world.seed, 'prize-base-%d' % comp.id).random()
        weeks = world.weeks_per_season / float(_SEASON_WEEKS)
        if not comp.is_cup:
            bases[comp.id] = int(_LEAGUE_BASE[min(comp.level, len(_LEAGUE_BASE) - 1)] * weeks * spread)
        elif comp.cup_format in _EUROPEAN_BASE:
            bases[comp.id] = _EUROPEAN_BASE[comp.cup_format]
        else:
            winner = _CUP_WINNER_WEEKS * _middle_top_bill(world, comp.nation) * weeks * spread / 1000
            bases[comp.id] = max(_LEAST_CUP_BASE, int(winner / 10 / 5 + 0.5) * 5)
    return bases[comp.id]


def league_match_fee(base, rounds):
    """The league's fee for a live match (thousands), as the client computes it."""
    return base * 10 // (2 * rounds) if rounds > 0 else 0


def cup_round_prize(base, cup_format, rnd, runner_up=False):
    """A national cup's prize for a round (thousands), as the client computes it."""
    final = CUP_FINAL_ROUND.get(cup_format, 0)
    if final == 0 or rnd < 1 or rnd > final:
        return 0
    if rnd == final:
        return (base // 2 if runner_up else base) * 10
    c = base // 2
    c = c * 90 // 100
    for i in range(final - 2, rnd - 1, -1):
        c = c * 75 // 100
        if i < 3 or (i == 3 and cup_format == 2):
            c = c * 80 // 100
    return c * 10


def cup_tv_fee(base):
    """A national cup's fee for a televised tie, euro."""
    return base * 7 * 100


def european_stage(cup_format, rnd):
    """The European prize stage of a knockout round: its first leg's round opens it (the final
    is its own); None for a group round or a second leg."""
    final = CUP_FINAL_ROUND[cup_format]
    if rnd <= GROUP_ROUNDS:
        return None
    if rnd == final:
        return 1
    if (rnd - GROUP_ROUNDS) % 2 == 0:
        return None
    if rnd >= final - 2:
        return 4
    if rnd >= final - 4:
        return 5
    return 7 if (rnd - 5) // 2 == 1 else 6


def _european_prizes(s, cup):
    """{(club id, week): thousands} a European cup paid its clubs in the weeks played: its
    group-stage prize in the week of the club's first group match, its win and draw bonuses for
    each group match, its television bonus for every match and each knockout stage's prize in the
    week of the stage's first match (the winner's or the runner-up's in the final's week)."""
    fmt = cup.cup_format
    win, draw = _EUROPEAN_WIN_DRAW[fmt]
    out = {}
    seen = set()

    def pay(cid, week, amount):
        if cid >= 0 and amount:
            out[(cid, week)] = out.get((cid, week), 0) + amount
    for f in s.fixtures_of(cup.id):
        if not f.played():
            continue
        week = s.played_week[f.number]
        stage = european_stage(fmt, f.round)
        for cid, gf, ga in ((f.home, f.home_goals, f.away_goals), (f.away, f.away_goals, f.home_goals)):
            pay(cid, week, _EUROPEAN_TV[fmt])
            if stage is None and f.round <= GROUP_ROUNDS:
                if cid not in seen:
                    seen.add(cid)
                    pay(cid, week, _EUROPEAN_STAGE[fmt][8])
                pay(cid, week, win if gf > ga else draw if gf == ga else 0)
            elif stage == 1:
                pay(cid, week, _EUROPEAN_STAGE[fmt][1 if cid == f.winner() else 2])
            elif stage is not None:
                pay(cid, week, _EUROPEAN_STAGE[fmt][stage])
    return out


def prize_money(world):
    """{(club id, week): thousands of euro} the cups paid the club in the weeks of the season
    played, by the prize tables the competition pages show: a national cup's prize for each round
    the club played in (the winner's or the runner-up's for the final) and its fee for each of the
    club's ties shown live; a European cup's as _european_prizes has them. The league's place
    prizes come at the season's end."""
    if getattr(world, '_prize_money', None) is not None:
        return world._prize_money
    from .season import season_of
    s = season_of(world)
    r = rng.make(world.seed, 'cup-tv')
    out = {}

    def pay(cid, week, amount):
        if cid >= 0 and amount:
            out[(cid, week)] = out.get((cid, week), 0) + amount
    for cup in world.cups:
        if cup.nation == EUROPEAN_NATION:
            for (cid, week), amount in _european_prizes(s, cup).items():
                pay(cid, week, amount)
            continue
        fmt = cup.cup_format
        base = prize_base(world, cup)
        final = CUP_FINAL_ROUND[fmt]
        for f in s.fixtures_of(cup.id):
            if not f.played():
                continue
            week = s.played_week[f.number]
            winner = f.winner()
            shown = r.random() < (1.0 if f.round == final else _CUP_TV_SHARE.get(final - f.round, _CUP_TV_EARLY))
            for cid in (f.home, f.away):
                pay(cid, week, cup_round_prize(base, fmt, f.round, f.round == final and cid != winner))
                if shown:
                    pay(cid, week, cup_tv_fee(base) // 1000)
    world._prize_money = out
    return out


# A squad's wage bill rises by about an eighth a rating point of its centre (the wage bands).
_BILL_RISE_A_POINT = 1.125


def _lift_big_club(world, sq, club, centre, bill):
    """A European cup's entrant is one of the big clubs: its squad (one draw of a stream of its own)
    the fewest quarters of a rating point better than its centre that pay it the bill, the best
    centring on the last pip. Whole points from about the rise the bill needs (down while that
    pays, up while it does not), then quarters above the last whole point that does not."""
    def paid_at(level):
        again = rng.make(world.seed, 'big-club-squad/%d' % club.id)
        for rec in sq.records_of(club):
            _fill_player(rec, level, again)
        return sum(rec.wage for rec in sq.records_of(club)) >= bill
    most = max(0, int(TOP_RATING - centre))
    now = max(1, sum(rec.wage for rec in sq.records_of(club)))
    points = min(most, max(0, int(math.log(bill / float(now)) / math.log(_BILL_RISE_A_POINT)) - 1))
    while points > 0 and paid_at(centre + points):
        points -= 1
    while points < most and not paid_at(centre + points + 1):
        points += 1
    for quarter in range(1, int(round(1 / _BIG_CLUB_STEP))):
        level = centre + points + quarter * _BIG_CLUB_STEP
        if level < TOP_RATING and paid_at(level):
            return
    paid_at(min(TOP_RATING, centre + points + 1))


def fill(world, sq):
    """Skills, potential, wages and wage demands of the clubs' players and the free agents; youth
    players' ratings and potential; scouts' ratings and wages; add-on payments near the players'
    values, for players the club sold or bought; facility levels and sponsors' money that fit the
    club's wage bill."""
    from .season import season_of
    s = season_of(world)
    r = rng.make(world.seed, 'player-money')
    by_id = {}
    big = european_bills(world)
    for club in world.clubs:
        centre = _club_rating(s, club, r)
        for rec in sq.records_of(club):
            _fill_player(rec, centre, r)
        # A squad too weak to be paid more than its ground costs is no professional club's: drawn
        # again a rating point better (from streams of their own) until it is.
        lift = 0
        while sum(rec.wage for rec in sq.records_of(club)) < LEAST_WAGE_BILL and lift < 20:
            lift += 1
            again = rng.make(world.seed, 'player-money/%d/%d' % (club.id, lift))
            for rec in sq.records_of(club):
                _fill_player(rec, centre + lift, again)
        if sum(rec.wage for rec in sq.records_of(club)) < big.get(club.id, 0):
            _lift_big_club(world, sq, club, centre, big[club.id])
    free_level = _division_rating(1)
    for rec in sq.records:
        if rec.kind == 'free':
            _fill_player(rec, free_level, r)
        by_id[rec.id] = rec

    rate_scouts(world, sq)
    staff = rng.make(world.seed, 'staff-money')
    for club in world.clubs:
        d = sq.details.get(club.id)
        if d is None:
            continue
        for scout in d.scouts:
            # Hired at about his demand, within a few per cent above or below it: a better scout
            # earns more.
            scout.wage = int(scout_wage_demand(scout.rating) * (0.97 + 0.06 * staff.random()) / 10 + 0.5) * 10

        def on_scale(payments, incoming):
            out = []
            for kind, pid, other, value, amount in payments:
                # Due to the club: for a player it sold, now at his new club; owed by it: for one
                # of its players, to the club it bought him from (the careers' moves name them in
                # the end: transfers.future_payments).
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
        draws = [staff.random() for _ in range(4)]
        bill = sum(rec.wage for rec in sq.records_of(club))
        d.levels = _facility_levels(club, bill, draws)
        _sponsors_on_scale(world, club, d, _means(world, club, bill), club.id in big)
        for y in d.youth:
            youth_ratings(y, d.levels[2], r)


def youth_ratings(y, academy, r):
    """A youth player's current rating and potential on the senior players' scale: a few pips,
    more for an older one and from a better academy; his potential above it, at most the top."""
    rating = 12 + 1.5 * (y.age - 14) + 0.4 * max(0, academy) + 6 * r.random()
    y.rating = int(rating)
    y.potential = max(y.rating, min(TOP_RATING + 1, int(rating + 8 + 16 * r.random())))
