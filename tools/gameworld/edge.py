"""The edge values: what the readers' and pages' tests need that no season produces, laid over a
world the seasons made (worldgen.py --edge-values), so that every test world is made the way the
run command's game is and only then given its edges:

- the first club keeps a week without a match (its friendly of last week two weeks back instead);
  each side of its first match of last week leaves its last bench place empty;
- in every squad a banned man (sent off in the league when he played in it), a retiring one and
  one lent out earlier this season and back;
- the scouts for hire at the wage bands' edges (ratings 10, 25 and 96), and six youth players in
  the first club's academy at least, on both sides of sixteen;
- a section of transfers at the start of the game data file that brings one club to 16 purchases
  and another to 15, with a free agent signed, a player from a club the game does not know, a
  player released and one bought and sold again;
- the first club's transfer listing puts its man on the list;
- the first six clubs' funds at the signing-fee limit's edges (a debt, none, and both sides of one
  and of ten million thousands; their offers and turn sheets as their means gave them), a club
  without league positions (every eleventh from the fourth) and one without history rows (every
  seventh from the sixth), the first club's last season in a league the game does not know;
- the finance pages' clubs: the first without a shirt sponsor (its offers as the world drew them,
  a sponsor it had among them), the fourth with a sponsor and an offer of another company besides,
  its stadium facilities at level 3 rising (two weeks to go) and its training facilities at level 11;
- the competitions' lists cut to lengths of their own (lists shorter than the pages' panels) and
  a cup or league history that names its latest season twice (the first entry counts);
- a manager without games and one with 29 wins in 100 (29 %, which a division in floating point
  gets wrong), the profile manager's two league titles and lost cup final;
- in the medium world its first league's statistics lists longer than a season gives, its first
  European cup's group rows of earlier seasons (three groups that hang on each tie-break in turn,
  a row of an unknown club, 27 groups three seasons back) and a league of a nation without clubs.

Each stage changes what the world has made before the next one is made from it (the season, the
squads, the data file's transfers, the clubs, the offers and turn sheets, the funds, the
competitions and the managers), from streams of its own; the files are then written from the
changed records. Some edge values shape the season as it is played and so are no overlay: a
test world may stand in its season's first week (world.py), and two results are set before the
season is played (scripted_results).
"""

from . import careers, rng
from .money import estimated_value, fee_near, sponsor_companies, youth_ratings
from .schedule import european_cups
from .squads import retire, squads, youth_player
from .world import EUROPEAN_NATION

# The first six clubs' funds (thousands of euro): the signing-fee limit's edges.
FUNDS = (-5000, 0, 1000000, 1000001, 10000000, 10000001)
# The scouts for hire at the wage bands' edges.
HIRE_RATINGS = (10, 25, 96)
# The youth players of the first club's academy, at least, and the ages of those it is given.
ACADEMY = 6
YOUTH_AGES = (15, 17)
# A club id no club has: a seller, and a group row, the pages cannot name.
UNKNOWN_CLUB = 987654
MISSING_CLUB = 9999
# The league level of a history row of a league the game does not know.
UNKNOWN_LEVEL = 255
# The transfer statuses of a man on the list: for a fee, for loan.
LISTED = (1, 2)
# A position the club record holds for none.
NO_POSITION = 255
# The clubs a competition's form table holds.
FORM_TABLE = 6
# The finance pages' club (its index): its stadium facilities' and training facilities' levels,
# and the weeks the rise of its stadium facilities still takes.
FINANCE_CLUB = 3
FINANCE_LEVELS = [3, 11]
FACILITY_WORK_LEFT = 2


def scripted_results(world):
    """Match number -> ((home goals, away goals), how a drawn knockout match is decided) of the
    results the edge tests read: set before the season is played (a result shapes all that follows
    it), the season's one hook into the overlay. The first European cup's first group match won
    3-1 (both sides score, the winner as often as the facts page has rows of goals at least), and
    the first club's league match of last week 5-3 (a match of many goals)."""
    from .schedule import round_robin, schedule
    out = {}
    european = next(iter(european_cups(world)), None)
    if european is not None:
        out[european.id * 10000 + 101] = ((3, 1), None)
    own = world.clubs[0]
    league = own.league
    rounds = {rnd for week, comp, rnd, _all, second in schedule(world)
              if week == world.week - 1 and league.id in (comp, second)}
    for rnd, pairs in enumerate(round_robin(league.clubs, 2), 1):
        for k, (home, away) in enumerate(pairs, 1):
            if rnd in rounds and own in (home, away):
                out[league.id * 10000 + rnd * 100 + k] = ((5, 3), None)
    return out


def overlay(world):
    """Turns the world the seasons made into one with the edge values (see the module's
    docstring), before any file is written."""
    from .families import qvactm, ts
    _season(world)
    _squads(world)
    _benches(world)
    _lead_transfers(world)
    _clubs(world)
    # The clubs' offers and turn sheets as their means gave them, before the funds' edges.
    _own_listing(world, qvactm.actions(world))
    ts.sheets(world)
    _funds(world)
    _competitions(world)
    _cup_groups(world)
    _managers(world)


def _season(world):
    """The first club's friendly of last week, when it played no league or cup match then, is two
    weeks back, against the first club from the second on that it does not meet then (none in the
    season's second week): the welcome page and the viewer meet a week without a match."""
    from .season import season_of
    s = season_of(world)
    clubs, last = world.clubs, world.week - 1
    for f in list(s.friendlies):
        if f.home != clubs[0].id or f.week != last or not f.played():
            continue
        opponent = s.free_opponent(clubs[0], last - 1, clubs[1:]) if last > 1 else None
        if opponent:
            f.week, f.away = last - 1, opponent.id
            s.played_week[f.number] = f.week
        else:
            s.friendlies.remove(f)
            del s.played_week[f.number]


def _benches(world):
    """Each side of the first club's first match of last week leaves its last bench place empty
    when the man there did not come on (a squad short of men): the viewer's empty rows."""
    from .families.matches import own_week_fixtures
    from .matchplay import plan_of
    played = own_week_fixtures(world, world.clubs[0], world.week - 1)
    if not played:
        return
    plan = plan_of(world, played[0], {c.id: c for c in world.clubs})
    for side in plan.sides:
        if side.ids and side.ids[-1] not in plan.minutes_on:
            side.ids[-1] = 0


def _squads(world):
    """In every squad of twelve or more, counted from its last man: the third banned (for one, three
    or two matches, club by club in turn; sent off in the league if he played in it), the fourth
    retiring, the sixth lent out earlier this season and back (this season's games count for his
    club's spell); the scouts for hire at the wage bands' edges."""
    sq = squads(world)
    records = {rec.id: rec for rec in sq.records}
    clubs = world.clubs
    for index, club in enumerate(clubs):
        men = [records[p.id] for p in club.players if p.id in records]
        if len(men) < 12:
            continue
        banned, retiring, back = men[-3], men[-4], men[-6]
        banned.ban = 1 + index * 2 % 3
        league, total = banned.seasons[0], banned.seasons[3]
        if league.apps + league.subs and not league.sendoffs:
            league.sendoffs += 1
            total.sendoffs += 1
        retire(retiring, world)
        if len(clubs) > 1:
            borrower = clubs[(index + 2) % len(clubs)]
            if borrower is club:
                borrower = clubs[(index + 1) % len(clubs)]
            careers.lent_out_and_back(back, borrower.id, world.season)
    for scout, rating in zip(sq.hire, HIRE_RATINGS):
        scout.rating = rating
    # The finance pages' clubs: the first without a shirt sponsor, with the offers the world drew
    # (a club between sponsors holds one at least); the fourth with a sponsor and an offer besides,
    # its stadium facilities at level 3 and its training facilities at 11.
    first = sq.details.get(clubs[0].id)
    if first is not None:
        first.has_sponsor = False
    finance = sq.details.get(clubs[FINANCE_CLUB].id) if len(clubs) > FINANCE_CLUB else None
    if finance is not None and finance.sponsors:
        # The offer besides, on the sponsor's terms when it has none, from another company.
        sponsors = (finance.sponsors * 2)[:2]
        companies = sponsor_companies(world, clubs[FINANCE_CLUB], [entry[0] for entry in sponsors])
        finance.sponsors = [(sid,) + entry[1:] for sid, entry in zip(companies, sponsors)]
        finance.has_sponsor = True
        finance.levels[:2] = FINANCE_LEVELS
    # The first club's academy: youth players enough on both sides of sixteen, besides the two
    # whose moves its turn sheet holds.
    first = sq.details.get(clubs[0].id)
    r = rng.make(world.seed, 'edge-youth')
    while first is not None and len(first.youth) < ACADEMY:
        y = youth_player(r, world, -(clubs[0].id * 10 + len(first.youth) + 1), clubs[0].league.nation)
        y.age = YOUTH_AGES[len(first.youth) % 2]
        youth_ratings(y, first.levels[2], r)
        first.youth.append(y)


def _lead_transfers(world):
    """The club pages' edge cases, a section at the start of the game data file (an earlier week):
    one club brought to 16 purchases and another to 15, with a free agent signed, a player from a
    club the game does not know, a player released and one bought and sold again."""
    from .families import datafile
    clubs = world.clubs
    if len(clubs) < 4:
        return
    bought = {}
    for _, _, items in datafile.season_transfer_sections(world):
        for t in items:
            bought[t[2]] = bought.get(t[2], 0) + 1
    candidates = [c for c in clubs[1:-1] if bought.get(c.id, 0) <= 12]
    if len(candidates) < 2:
        return
    full, short = candidates[0], candidates[1]
    seller = clubs[-1]
    fees = [1500, 0, -103, -99, 40, 2500, 10, 730]
    items = []

    def others(club):
        return [p for p in world.players if p.club is not club]

    pool = others(full)
    for k in range(16 - bought.get(full.id, 0)):
        p = pool[k * 7 % len(pool)]
        origin = -1 if k == 0 else UNKNOWN_CLUB if k == 1 else seller.id
        items.append((p.id, origin, full.id, fees[k % len(fees)], 1 if k == 4 else 2 if k == 5 else 0))
    first = items[0][0]
    items.append((full.players[0].id if full.players else first, full.id, -1, 0, 0))
    items.append((first, full.id, seller.id, 2000, 0))
    pool = others(short)
    for k in range(15 - bought.get(short.id, 0)):
        p = pool[(k * 5 + 3) % len(pool)]
        items.append((p.id, seller.id, short.id, 100 + k, 0))
    datafile.lead_section(world, (1, max(1, world.season - 2), items),
                          {'complete_list_club': full.id, 'short_list_club': short.id, 'unknown_club': UNKNOWN_CLUB})


def _clubs(world):
    """Every eleventh club from the fourth without league positions, every seventh from the sixth
    without history rows, the first club's last season in a league the game does not know, and the
    fourth club's stadium facilities rising, two weeks to go, its youth academy not."""
    from .families.clubs import club_records
    details = squads(world).details
    for index, (club, c) in enumerate(zip(world.clubs, club_records(world))):
        if index == FINANCE_CLUB and club.id in details:
            details[club.id].work_weeks = [0, FACILITY_WORK_LEFT, 0, 0, 0]
        if index % 11 == 3:
            c.highest = c.lowest = NO_POSITION
        if index % 7 == 5:
            c.history = []
        if index == 0:
            c.history = [(row[0], UNKNOWN_LEVEL) + row[2:] if row[0] == world.season - 1 else row
                         for row in c.history]


def _own_listing(world, actions):
    """The first club's transfer listing puts its man on the list (the squad's transfer status
    column), at his value and a fifth."""
    own, _general, _auction, listing = actions
    records = {rec.id: rec for rec in squads(world).records}
    for a in listing:
        rec = records.get(a.terms.get('player'))
        if a.club == own.id and a.terms.get('status') not in LISTED and rec is not None:
            a.terms['status'] = LISTED[0]
            a.terms['price'] = fee_near(estimated_value(rec), 1.2)


def _funds(world):
    """The first six clubs' funds at the signing-fee limit's edges, their weeks' balances moved with
    them (their offers and turn sheets stay as their means gave them)."""
    from .families.clubs import club_records
    details = squads(world).details
    for index, (club, c) in enumerate(zip(world.clubs, club_records(world))):
        if index >= len(FUNDS):
            break
        d = details.get(club.id)
        if d is not None:
            d.balances = [(period, value + FUNDS[index] - c.balance) for period, value in d.balances]
        c.balance = FUNDS[index]


def _competitions(world):
    """Each competition's lists cut to lengths drawn for it (up to five clubs, ten players; the form
    table to six clubs), a history of three seasons or more naming its latest season twice (the first
    entry counts: the one after the first takes its season); in the medium world its first league's
    lists longer than a season gives and a league of a nation without clubs, recorded without
    details."""
    from .families import competitions
    from .squads import squads as squads_of
    r = rng.make(world.seed, 'edge-competitions')
    records = competitions.records(world)
    longest = (5, 5, None, 10, 5, 10)
    for c in records:
        c['lists'] = [entries[:FORM_TABLE] if most is None else entries[:int(r.random() * (most + 1))]
                      for entries, most in zip(c['lists'], longest)]
        history = c['history']
        if len(history) > 2:
            history.insert(1, (history[-1][0],) + history[1][1:])
    if world.size != 'medium':
        return
    first = world.leagues[0]
    players = [p for club in first.clubs for p in club.players]
    records_of = squads_of(world).records

    def ranked(pool, n, top):
        return [(x.id, top - 7 * k) for k, x in enumerate(r.sample(pool, n))]
    scorers = [p.id for p in r.sample(players, 28)]
    scorers.insert(4, next(p.id for p in records_of if p.kind == 'free'))
    scorers.insert(9, next(p.id for p in records_of if p.kind == 'retired'))
    league = next(c for c in records if c['id'] == first.id)
    league['lists'] = [
        ranked(first.clubs, 12, 2900),      # highest goal average (x 1000)
        ranked(first.clubs, 12, 90),        # most clean sheets
        ranked(first.clubs, 20, 150),       # form table
        [(pid, 35 - k) for k, pid in enumerate(scorers)],   # leading scorers
        ranked(players, 12, 9000),          # highest average rating (x 1000)
        ranked(players, 12, 300),           # all-time top scorers
    ]
    records.append(competitions.make(world, r, competitions.Undetailed(230, 'Bare League 1', 10), 'group'))


def _cup_groups(world):
    """The medium world's first European cup's group rows of earlier seasons: two seasons back,
    three groups whose places hang on each tie-break in turn (equal points, goal difference and
    goals scored, the file order deciding the last) with a thirteenth row after them and a row of
    a club the game does not know; three seasons back, 27 groups."""
    if world.size != 'medium':
        return
    from .families import datafile
    r = rng.make(world.seed, 'edge-cup-groups')
    code = next(c.cup_format for c in world.cups if c.nation == EUROPEAN_NATION)
    ids = [c.id for c in world.clubs]
    tied = [
        # group A: the second and third rows are equal in everything; the fourth club is unknown
        (ids[0], 6, 2, 1, 6, 5), (ids[1], 6, 3, 1, 8, 4), (ids[2], 6, 3, 1, 8, 4), (MISSING_CLUB, 6, 1, 1, 3, 8),
        # group B: equal points, goal difference decides
        (ids[3], 6, 3, 0, 7, 6), (ids[4], 6, 3, 0, 8, 5), (ids[5], 6, 1, 0, 2, 9), (ids[6], 6, 4, 0, 9, 3),
        # group C: equal points and goal difference, goals scored decide
        (ids[7], 6, 2, 2, 5, 3), (ids[8], 6, 2, 2, 7, 5), (ids[9], 6, 0, 1, 2, 9), (ids[10], 6, 3, 2, 9, 4),
        (ids[11], 6, 0, 0, 0, 0),
    ]
    many = []
    for i in range(27 * 4):
        won = r.randrange(5)
        drawn = r.randrange(7 - won)
        many.append((ids[i % len(ids)], 6, won, drawn, r.randrange(15), r.randrange(15)))
    datafile.cup_sections(world).extend([(world.season - 2, code, tied, True), (world.season - 3, code, many, True)])


def _managers(world):
    """The first manager of the file without games, the second with 29 wins in 100 games, and the
    profile manager (the first club's) with two titles of his league and a lost final of the first
    cup."""
    from .families import managers
    records = managers.records(world)
    if records:
        records[0]['career'] = (0, 0, 0, 0, 0)
    if len(records) > 1:
        records[1]['career'] = (100, 29, 31, 150, 120)
    profile = managers.profile_manager(world)
    for m in records:
        if m['id'] == profile:
            club = next(c for c in world.clubs if c.id == m['club'])
            league = club.league.id
            cup = world.cups[0].id if world.cups else league
            m['honours'] = [(1, league, 1), (1, cup, 0), (max(1, world.season - 1), league, 1)]
