"""The transfers and loans of the weeks the game data file lists (the last weeks of the season
before and this season's weeks so far), and the career moves they are: one source for the transfer
list, the players' careers, the clubs' transfer totals and records, the finances and the news.

A listed move ends the player's spell at the selling club in the season of the move: that spell's
last career entry carries the fee and the deal's marker (a loan's -103), which the career page
shows in the row of the club he moved to and the player page gives as "Fee Paid", "Season Signed"
and "Signed From", as it shows every move of a career (careers.career_path). The spell his career
had at the club he plays for now becomes his spell at the seller, so he was there before; a player
bought this season plays no match for his new club before the week he joined. Every player on loan
is listed as a loan from his parent club; a club's record transfers, its add-on payments and its
manager's transfer totals name moves the careers hold as well (career_deals, future_payments).

Career fees are on the money scale of the estimated values: a fee near what the player was worth
in the season he moved (money.estimated_value at his age then).
"""

from . import careers, rng
from .money import estimated_value, fee_near
from .squads import weeks_left

LOAN_FEE = -103
NO_TRANSFER_FEE = -99
FREE = 0
# The week of the first appearance of a player who has not played this season.
_NEVER = 1 << 30
# The most weeks of its wage bill a club pays for a man it buys.
_AFFORDABLE_WEEKS = 20


def transfer_weeks(world):
    """(week, season) of each transfer section: the last weeks of the previous season, then this
    season's weeks before the current one."""
    weeks = [(w, world.season - 1) for w in range(max(1, world.weeks_per_season - 2), world.weeks_per_season + 1)]
    weeks += [(w, world.season) for w in range(1, world.week)]
    return weeks


# ---- Career fees on the money scale -----------------------------------------------------------

def career_fees(world, sq):
    """Every fee of the careers near the player's estimated value in the season of the move (his
    age then), between 0.7 and 1.3 times it; free transfers, loans and no-fee entries stay."""
    r = rng.make(world.seed, 'career-fees')
    for rec in sq.records:
        if rec.kind not in ('normal', 'free'):
            continue
        for e in rec.history:
            if e.fee > 0:
                age = max(15, rec.age - (world.season - e.season))
                e.fee = fee_near(estimated_value(rec, age), 0.7 + 0.6 * r.random())


# ---- The moves of the listed weeks ---------------------------------------------------------------

def first_appearances(world, s, plans):
    """{player id: the week of his first appearance this season (start or substitute appearance)
    in a league, cup or friendly match of the club he plays for}."""
    first = {}

    def count(f, week, home):
        plan = plans.get(f.number)
        if plan is None:
            return
        for pid in plan.played(0 if home else 1):
            if pid and week < first.get(pid, _NEVER):
                first[pid] = week

    for club in world.clubs:
        for f, _, home, _, _, week in s.club_matches(club):
            count(f, week, home)
    for f in s.friendlies:
        if f.played() and f.season == world.season:
            count(f, f.week, True)
            count(f, f.week, False)
    return first


class _Draw:
    def __init__(self, world, sq, first):
        self.world = world
        self.sq = sq
        self.first = first
        self.r = rng.make(world.seed, 'transfers')
        self.moved = set()
        self.weeks = transfer_weeks(world)
        self.sections = [(week, season, []) for week, season in self.weeks]
        self.bills = None           # club id -> wage bill (euro a week)
        # (club id, season) -> the goalkeepers the careers hold there (careers.keeper_seasons).
        self.keepers = careers.keeper_seasons(sq.records)

    def affordable(self, rec, fee):
        """Whether the club he plays for could pay the fee (thousands) for him: no more than
        twenty weeks of its wage bill, a quarter of a season's turnover."""
        if self.bills is None:
            self.bills = {c.id: sum(x.wage for x in self.sq.records_of(c)) for c in self.world.clubs}
        return fee * 1000 <= _AFFORDABLE_WEEKS * self.bills.get(rec.club, 0)

    def fits(self, rec, index):
        """Whether the move can fall in that section: a player who moved last season was
        seventeen by then; one who joined this season played for his club from that week on."""
        week, season = self.weeks[index]
        if season < self.world.season:
            return rec.age >= 18
        return self.first.get(rec.id, _NEVER) >= week

    def movable(self, rec):
        """A club's own player who stayed at the club all season so far (none on loan, none back
        from a loan this season, none whose spell there had a season away on loan) and has not
        been listed yet."""
        return (rec.kind == 'normal' and rec.club > 0 and not rec.loan and rec.id not in self.moved and
                all(e.season < self.world.season and e.fee != LOAN_FEE for e in rec.history))

    def pick(self, pool, index=None):
        """A movable player of the pool (that fits the section, when one is given), or None."""
        r = self.r
        for _ in range(40 if pool else 0):
            rec = pool[int(r.random() * len(pool))]
            if self.movable(rec) and (index is None or self.fits(rec, index)):
                return rec
        return None

    def seller_for(self, rec):
        """A club other than his own and other than the one he came to it from (one with room for
        a goalkeeper in the seasons of his spell, for one: keeper_room)."""
        clubs = self.world.clubs
        before = _club_before_spell(rec)
        for _ in range(20):
            c = clubs[int(self.r.random() * len(clubs))]
            if c.id != rec.club and c.id != before and self.keeper_room(rec, c.id):
                return c.id
        return next((c.id for c in clubs if c.id != rec.club and self.keeper_room(rec, c.id)),
                    next((c.id for c in clubs if c.id != rec.club), -1))

    def keeper_room(self, rec, club):
        """Whether the club, selling him, holds no more goalkeepers than a club has in a season
        (careers.MOST_KEEPERS_A_SEASON) in the seasons of his spell at his club, which become
        his spell there (end_spell); any club has room for an outfield player."""
        if not careers.is_career_keeper(rec):
            return True
        seasons = set(e.season for e in rec.history if e.club == rec.club) or {self.world.season - 1, self.world.season}
        return all(self.keepers.get((club, season), 0) < careers.MOST_KEEPERS_A_SEASON for season in seasons)

    def rewrite(self, rec, change):
        """change() rewrites his career; the goalkeepers held by club and season follow it."""
        careers.keeper_seasons([rec], self.keepers, -1)
        change()
        careers.keeper_seasons([rec], self.keepers, 1)

    def list_move(self, index, rec, seller, fee, flags):
        self.moved.add(rec.id)
        self.sections[index][2].append((rec.id, seller, rec.club, fee, flags))


def _club_before_spell(rec):
    """The club of the career entry before his spell at the club he plays for now (or -1)."""
    k = len(rec.history)
    while k > 0 and rec.history[k - 1].club == rec.club:
        k -= 1
    return rec.history[k - 1].club if k > 0 else -1


def end_spell(rec, club, season, fee, flags=0):
    """The career of a player who left club in season for fee (an exchange for flags 1, an
    auction for 2): his spell at the club he plays for now was his spell at club, and its last
    entry, of that season, carries the fee and the marker (marked as the listed move's, see
    career_deals)."""
    h = rec.history
    k = len(h)
    while k > 0 and h[k - 1].club == rec.club:
        k -= 1
    for e in h[k:]:
        e.club = club
    if 0 < k < len(h) and h[k - 1].club == club:
        # He came to the club he plays for from the seller (the fee of a move stands on the entry
        # it ends): that move is this one now, and his spell with the seller runs on.
        h[k - 1].fee, h[k - 1].markers = NO_TRANSFER_FEE, (False, False)
    if h and h[-1].club == club and h[-1].season <= season:
        # The move replaces the one the spell ended with (a loanee's loan from his parent).
        h[-1].fee, h[-1].markers = NO_TRANSFER_FEE, (False, False)
        for later in range(h[-1].season + 1, season + 1):
            h.append(careers.history_entry(club, later))
    else:
        h.append(careers.history_entry(club, season))
    h[-1].fee = fee
    h[-1].markers = (flags == 1 and fee > 0, flags == 2 and fee > 0)
    h[-1].listed_move = True


def career_deals(world, sq):
    """{club id: (purchases, sales)} of the moves for a fee the careers hold besides the listed
    ones: an entry with a fee ends the player's spell at its club, the seller, and the next entry's
    club (or the club he plays for, after the last) bought him; (player, other club, fee, season)
    each, the season the entry's."""
    cache = getattr(sq, '_career_deals', None)
    if cache is None:
        cache = {}
        for rec in sq.records:
            if rec.kind not in ('normal', 'free'):
                continue
            for e, seller, buyer in careers.moves(rec):
                if e.fee <= 0 or getattr(e, 'listed_move', False) or seller <= 0 or buyer <= 0:
                    continue
                cache.setdefault(buyer, ([], []))[0].append((rec.id, seller, e.fee, e.season))
                cache.setdefault(seller, ([], []))[1].append((rec.id, buyer, e.fee, e.season))
        sq._career_deals = cache
    return cache


def deal_week(world, player, season):
    """The week of a move of the careers in a season the game data file does not list it: the same
    for the club that bought him and the club that sold him, and last season one before the weeks
    the file lists."""
    weeks = world.weeks_per_season - 3 if season == world.season - 1 else world.weeks_per_season
    return 1 + rng.make(world.seed, 'deal-week-%d-%d' % (player, season)).randrange(max(1, weeks))


def draw(world, sq, first):
    """The listed transfer sections [(week, season, [(player, seller, buyer, fee, flags)])], with
    the careers of the players they move: every player on loan from his parent club, random
    players bought by the club they play for from another (some from no club, on a free transfer),
    and the first club's one purchase and one sale."""
    d = _Draw(world, sq, first)
    r = d.r
    world_clubs = world.clubs
    records = [rec for rec in sq.records if rec.kind == 'normal']
    by_club = {}
    for rec in records:
        by_club.setdefault(rec.club, []).append(rec)
    count = len(d.weeks)

    # Loans: each in a week of this season he could have joined (the loan dialog offers no period
    # past the season it is made in, so a loan of an earlier season has ended), where it has the
    # weeks left to run that a period offered then leaves now (loan_run), his career's last entry
    # the loan from his parent. Only a world in its season's first week lists none this season:
    # its loans keep a week of the last one (or none), and run no further than this season's end.
    this_season = [i for i in range(count) if d.weeks[i][1] == world.season]
    for rec in records:
        if not rec.loan:
            continue
        parent = rec.loan[0]
        fitting = [i for i in this_season if d.fits(rec, i)]
        options = ([i for i in fitting if loan_run(world, d.weeks[i][0], rec.contract_weeks)] or fitting or
                   [i for i in range(count) if d.fits(rec, i)])
        week, season = None, world.season
        if options:
            index = options[int(r.random() * len(options))]
            d.moved.add(rec.id)
            d.sections[index][2].append((rec.id, parent, rec.club, LOAN_FEE, 0))
            week, season = d.weeks[index]
        if week is not None and season == world.season:
            left = _loan_weeks_left(world, rec, week)
        else:
            left = min(rec.loan[1], weeks_left(world))
        rec.loan = (parent, left, rec.loan[2])
        d.rewrite(rec, lambda: _loan_from(rec, parent, season))

    # The first club's deals in this season's first week (else the first section listed), so
    # that its season's totals hold them: a player bought from the last club and one sold to it.
    probe_index = next((i for i, (_, season) in enumerate(d.weeks) if season == world.season), 0)
    probe, other = world_clubs[0], world_clubs[-1]
    probe_deals = []
    if count:
        for buyer, seller, share in ((probe, other, 1.1), (other, probe, 0.9)):
            pool = [rec for rec in by_club.get(buyer.id, []) if d.affordable(rec, fee_near(estimated_value(rec), share))]
            rec = d.pick(pool, probe_index) if buyer is not seller else None
            if rec is not None:
                d.moved.add(rec.id)     # listed after the other deals
                probe_deals.append((rec, seller.id, fee_near(estimated_value(rec), share)))

    # Transfers between clubs, a few for each week listed: a player drawn, then a week he could
    # have joined his club in (most played from the season's first weeks, so most moves fall in
    # the weeks around its start).
    moves = sum(r.randrange(1, 4 + len(world_clubs) // 20) for _ in range(count))
    for _ in range(moves if count else 0):
        rec = d.pick(records)
        if rec is None:
            continue
        options = [i for i in range(count) if d.fits(rec, i)]
        if not options:
            continue
        index = options[int(r.random() * len(options))]
        if r.random() < 0.1:
            seller, fee = -1, FREE
        else:
            seller = d.seller_for(rec)
            fee = FREE if r.random() < 0.2 else fee_near(estimated_value(rec), 0.7 + 0.6 * r.random())
            if not d.affordable(rec, fee):
                continue
        # Some deals are auctions (2); none of these is an exchange (1), as no player of the buyer
        # goes the other way (the draw stays, so the moves after come out as before).
        flags = r.choice((0, 0, 1, 2)) if fee > 0 else 0
        if flags == 1:
            flags = 0
        d.list_move(index, rec, seller, fee, flags)
        _bought(rec, seller, fee, d.weeks[index][1], d, flags)
    for rec, seller, fee in probe_deals:
        # The first club's two deals with the last: one exchange, a man going each way in the
        # same week.
        flags = 1
        d.list_move(probe_index, rec, seller, fee, flags)
        _bought(rec, seller, fee, d.weeks[probe_index][1], d, flags)
    _last_week_moves(world, d, records)
    return d.sections


def _last_week_moves(world, d, records):
    """A few moves in the week before the current one (the latest transfers the market shows), as
    many as the world's other weeks of the season hold at least: players who have not played for
    their club this season, bought from another club. A stream of its own, so the moves drawn
    before stay as they were."""
    if not d.weeks or d.weeks[-1][1] != world.season:
        return
    r = rng.make(world.seed, 'latest-transfers')
    index = len(d.weeks) - 1
    wanted = 2 + len(world.clubs) // 30 - len(d.sections[index][2])
    pool = [rec for rec in records if d.movable(rec) and d.fits(rec, index)]
    clubs = world.clubs
    while wanted > 0 and pool:
        rec = pool.pop(int(r.random() * len(pool)))
        before = _club_before_spell(rec)
        sellers = [c.id for c in clubs if c.id not in (rec.club, before) and d.keeper_room(rec, c.id)]
        if not sellers:
            continue
        seller = sellers[int(r.random() * len(sellers))]
        fee = fee_near(estimated_value(rec), 0.7 + 0.6 * r.random())
        if not d.affordable(rec, fee):
            continue
        d.list_move(index, rec, seller, fee, 0)
        _bought(rec, seller, fee, world.season, d, 0)
        wanted -= 1


def _bought(rec, seller, fee, season, d, flags):
    """The career of a player bought from seller (-1: signed without a club, released by the club
    he was at before, or by a club drawn for him)."""
    club = seller
    if seller < 0:
        # The club his career ends at, unless that is the club he plays for now (or he has none).
        last = rec.history[-1].club if rec.history else -1
        club = last if last > 0 and last != rec.club and d.keeper_room(rec, last) else d.seller_for(rec)
    d.rewrite(rec, lambda: end_spell(rec, club, season, fee, flags))


def _loan_from(rec, parent, season):
    """The career of a player on loan from parent since the season given."""
    end_spell(rec, parent, season, LOAN_FEE)


# The loan dialog's least period: a month, or the rest of the season when less is left.
_LEAST_LOAN = 4


def loan_run(world, made, contract_weeks):
    """(least, most) weeks a loan made in week `made` of this season can have left to run now, or
    None when it cannot run still: a period the loan dialog offered then (from a month, or the
    season's weeks left then when fewer, to those weeks left) less the weeks since, and no more
    than his contract's weeks. A loan for the rest of the season has the season's weeks left
    (weeks_left: one in its last week)."""
    season_left = weeks_left(world)
    then = max(1, world.weeks_per_season - made)
    least = max(1, min(_LEAST_LOAN, then) - (world.week - made))
    most = min(season_left, contract_weeks)
    return (least, most) if least <= most else None


def _loan_weeks_left(world, rec, made):
    """The weeks his loan, made in week `made` of this season, has left: those drawn with the
    squads where they fit (loan_run), else drawn again within it (a stream of its own); where his
    contract ends before any period the dialog offered would, the loan ends with it."""
    run = loan_run(world, made, rec.contract_weeks)
    drawn = rec.loan[1]
    if run is None:
        return min(weeks_left(world), rec.contract_weeks)
    least, most = run
    if least <= drawn <= most:
        return drawn
    return least + int(rng.make(world.seed, 'loan-run/%d' % rec.id).random() * (most - least + 1))


# ---- Add-on payments and next-sale clauses --------------------------------------------------------

def signed_from(rec):
    """The club he joined his club from and the fee of that move, as the player page reads them
    from the career: the club of the last entry at another club that does not directly follow a
    loan entry, and the fee of the last entry with one (-1 each when none)."""
    club, fee, before = -1, -1, None
    for e in rec.history:
        if e.club != rec.club and not (before is not None and before.fee == LOAN_FEE):
            club = e.club
        if e.fee >= 0:
            fee = e.fee
        before = e
    return club, fee


def future_payments(world, sq):
    """The clubs' add-on payments and next-sale clauses for moves the careers hold: due to a club
    for a player it sold, who plays for the club he joined from it, and owed by a club for one of
    its players, to the club he joined it from; an add-on fee of a tenth to three tenths of the
    fee paid, waiting for league appearances he has yet to make. The payments' kinds and counts
    stay as drawn; one without a move to name goes."""
    r = rng.make(world.seed, 'future-payments')
    sold, bought = {}, {}
    for rec in sq.records:
        if rec.kind != 'normal' or rec.loan:
            continue
        seller, fee = signed_from(rec)
        if seller > 0 and fee > 0:
            sold.setdefault(seller, []).append((rec, fee))
            bought.setdefault(rec.club, []).append((rec, fee))
    for club in world.clubs:
        d = sq.details.get(club.id)
        if d is None:
            continue
        for name, moves, incoming in (('incoming', sold, True), ('outgoing', bought, False)):
            pool = list(moves.get(club.id, []))
            out = []
            for kind, _, _, value, amount in getattr(d, name):
                if not pool:
                    break
                rec, fee = pool.pop(int(r.random() * len(pool)))
                other = rec.club if incoming else signed_from(rec)[0]
                if kind == 2:
                    amount = min(estimated_value(rec), fee_near(fee, 0.1 + 0.2 * r.random()))
                    value = _add_on_appearances(world, rec, value)
                out.append((kind, rec.id, other, value, amount))
            setattr(d, name, out)


# The league appearances an add-on fee still waits for, at most, beyond those he has made.
_APPEARANCES_TO_COME = 20


def _add_on_appearances(world, rec, drawn):
    """The league appearances an add-on fee for him waits for (drawn, when he has not made them
    yet): more than he has made for his club this season, as one he has made would have been paid
    and gone from the clubs' future payments (a stream of its own when drawn again)."""
    league = rec.seasons[0]
    made = league.apps + league.subs
    if drawn > made:
        return drawn
    r = rng.make(world.seed, 'add-on-appearances-%d' % rec.id)
    return made + 1 + int(r.random() * _APPEARANCES_TO_COME)

