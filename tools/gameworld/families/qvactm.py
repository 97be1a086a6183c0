"""The pending-actions file "QVACTM.RFC": the server's actions the client keeps between sessions, as
the first club's manager would have them.

 Three blocks in this order: general actions, auction actions, transfer listings. Each block:
   int32 marker 1, int32 count, then count actions in the extended binary form:
     uint8 type, uint16 turn stamp, int32 id, club id, time, uint8 read flag, then the terms:
       1  int32 player, player's club, fee, uint8 next-sale percentage, uint8 exchange count and int32
          ids, uint8 add-on appearances, int32 add-on fee, int32 wage, int32 signing-on fee, int16 end
          season, message
       2  int32 player, player's club, uint8 weeks, message
       3  int32 player, uint8 status, int32 asking price, message
       4, 119, 120, 121, 124, 126  int32 value
       5, 6  int32 player, wage, signing-on fee, int16 end season
       7  int32 player, minimum bid, uint8 days, message
       8  int32 player, int16 auction stamp, int32 auction id, other club, first amount, bid amount,
          uint8 late-fee percentage, uint8 bid flag
       122, 123  int32 player, int16 auction stamp, int32 auction id, other club
       10 int16 approach stamp, int32 approach id, other club, uint8 kind, uint8 round, uint8 contract
          count and per contract int32 player, wage, signing-on fee, int16 end season; message; int32
          player, player's club; with kind 3 the counter-offer: the terms of type 1 without wage,
          signing-on fee and end season
       11 int16 approach stamp, int32 approach id, other club, uint8 kind, uint8 round, message, int32
          player, player's club; with kind 3 the terms of type 2
       12 int16 approach stamp, int32 approach id, other club, uint8 kind, message
       16, 125  int16 approach stamp, int32 approach id, other club, player
       100 uint8 week, season, venue, int32 opponent
       111 int32 player, first club, second club, message
 A message is an unsigned 1-byte length and the bytes.

The actions happened before the game's clock (qvgi.clock_of, where the local server's start
stands; the server moves them with it): the current week's in the day before it, the week
before's in the week before that. An auction without a closing record is open until its end (its
time + its days), half a day after the clock or later; one with a closing record ended in the last
day. Every bid was made a day or more before its auction's end, so none pays a late-bid fee. The
first club's own contract offers, releases and reports are of the current week: the client keeps
such an action only in the week it was made.

The market reads as one: an auction's bids each outbid another club and name it, and a closing
record is a sale to the highest bidder (an auction without a bid closes unsold); exchange players
fill an approach's slots from the first, are the bidder's own men, and the seller's answer holds a
contract for each of them and for no other man; a man is accepted for one club at most, and no
club deals in a man it only has on loan; the first club's week gives each of its men one fate
(bid for, offered a new contract, released, put up for auction or listed); a notice closes no
listing still open; a club the first club's manager is barred from dealing with (notice 120) deals
with the first club no more after the notice; the cheating report names a transfer of the season
between two other clubs; friendly requests fall in the weeks the friendlies page offers, each in a
week its club's arrange page offered when it asked, accepted only where both clubs have room and do
not meet and the answering club's page let it accept (see _Dealings).

A man who will retire at the end of the season is not bid for, offered in exchange, put up for
auction or listed, offered a new contract or released; a loan's periods are whole months that the
season and the man's contract have room for, as the loan dialog offers them.

Facts: "own" the club id; per block ("general", "auction", "listing") the actions as "type:stamp:id"
joined by commas; "terms" a weighted sum over every action's terms; "unread" the actions without
the read flag.
"""

import struct

from .. import rng
from ..actions import Action, read_action, write_action
from ..encoding import RecordFile
from ..money import add_on_fee, estimated_value, fee_near, offered_wage, signing_on_fee
from ..season import season_of
from ..squads import retiring, squads, weeks_left
from .clubs import balances
from .qvgi import clock_of

_MESSAGES = ['Interested?', '', 'Final offer', 'We would like to discuss terms with you']
_MINUTE, _HOUR, _DAY = 60, 3600, 86400
# The current week's turn opened a day before the clock; the week before's ran the week before that.
_CURRENT_TURN = (-_DAY + 30 * _MINUTE, -10 * _MINUTE)
_PREVIOUS_TURN = (-8 * _DAY + _HOUR, -_DAY - 30 * _MINUTE)
# An open auction still runs this long after the clock at least.
_OPEN_AFTER_CLOCK = 12 * _HOUR
# The loan dialog's periods: whole months of four weeks, one month to ten.
_WEEKS_A_MONTH, _LONGEST_LOAN = 4, 40
# A late bid pays a share of its amount on top: (seconds left below, per cent), as the client
# charges it.
_LATE_FEES = ((900, 75), (3600, 50), (7200, 40), (10800, 25), (18000, 10), (36000, 5), (64800, 2), (86400, 1))


def late_fee(seconds_left):
    """The late-bid fee (per cent) of a bid made that many seconds before its auction's end."""
    return next((percent for below, percent in _LATE_FEES if seconds_left < below), 0)


def _term(a):
    """The weighted sum of the terms the reader must give back."""
    t = a.terms
    if a.type == 1:
        return t['player'] + t['player_club'] + t['fee'] + sum(t['exchange']) + t['wage'] + t['signing']
    if a.type == 2:
        return t['player'] + t['player_club'] + t['weeks']
    if a.type == 3:
        return t['player'] + t['status'] + t['price'] + len(t['message'])
    if a.type in (4, 119, 120, 121, 124, 126):
        return t['value']
    if a.type in (5, 6):
        return t['player'] + t['wage'] + t['signing'] + t['end']
    if a.type == 7:
        return t['player'] + t['minimum'] + t['days']
    if a.type in (8, 122, 123):
        return t['player'] + t['auction_id'] + (t['amount'] + t['late_fee'] if a.type == 8 else 0)
    if a.type in (10, 11, 12):
        s = t['approach_id'] + t['kind'] + len(t['message'])
        if a.type == 10:
            s += sum(pid + signing for pid, _, signing, _ in t['contracts'])
            if t['kind'] == 3:
                s += t['counter']['fee']
        return s
    if a.type in (16, 125):
        return t['approach_id'] + t['player']
    if a.type == 100:
        return t['week'] + t['opponent']
    if a.type == 111:
        return t['player'] + t['first'] + t['second']
    return 0


def _own_proposals(world, general, ident, stamp):
    """Friendly proposals in every state the friendlies page shows, in weeks ahead of the current
    one that the season still has: the first club's own proposals accepted (one of them the week of
    its agreed friendly), rejected and unanswered, one to any available opponent, and one received
    and unanswered. A stream of their own, so the other actions stay as they were."""
    r = rng.make(world.seed, 'friendly-proposals')
    own, others = world.clubs[0], world.clubs[1:]
    if len(others) < 3:
        return

    def add(code, club, read, **terms):
        ident[0] += 1 + r.randrange(2)
        a = Action(code, ident[0], club, stamp=stamp, read=read, **terms)
        general.append(a)
        return a

    def propose(ahead, club, opponent, answer_kind):
        week = world.week + ahead
        if week >= world.weeks_per_season:
            return
        p = add(100, club.id, club is own, week=week, season=world.season, venue=1 + ahead % 2,
                opponent=opponent)
        if answer_kind:
            other = opponent if club is own else club.id
            add(12, other, False, approach_stamp=p.stamp, approach_id=p.id, other=club.id, kind=answer_kind,
                message=r.choice(_MESSAGES))

    # Accepted: the agreed friendly of the fixture list (see Season.agreed_friendly).
    agreed = season_of(world).agreed_friendly()
    propose(3, own, (agreed[1] if agreed else world.clubs[2]).id, 1)
    propose(4, own, others[2].id, 1)
    propose(5, own, others[1].id, 2)
    propose(6, own, others[2].id, 0)
    propose(7, own, 0, 0)
    propose(8, others[1], own.id, 0)


class _Money:
    """The offers' money on the scale of the world, from a stream of its own so that every other
    draw of the file stays as it was: fees about the players' estimated values, wages about their
    wage demands, and every club's offers within half its funds (the other half is for its own
    turn sheet's, see ts.py); a bid a club cannot afford goes to one that can."""

    def __init__(self, world):
        self.world = world
        self.m = rng.make(world.seed, 'pending-actions-money')
        sq = squads(world)
        self.records = {rec.id: rec for rec in sq.records}
        self.free = [rec for rec in sq.records if rec.kind == 'free']
        self.means = {cid: max(0, funds) // 2 for cid, funds in balances(world).items()}

    def value(self, pid):
        rec = self.records.get(pid)
        return estimated_value(rec) if rec is not None else 10

    def demand(self, pid):
        rec = self.records.get(pid)
        return rec.wage_asked if rec is not None and rec.wage_asked > 0 else 1000

    def able(self, clubs, cost, current):
        """current when it can pay cost, else a club of clubs that can (None when none can)."""
        if self.means.get(current.id, 0) >= cost:
            return current
        able = [c for c in clubs if self.means.get(c.id, 0) >= cost]
        return able[int(self.m.random() * len(able))] if able else None

    def spend(self, cid, cost):
        self.means[cid] = self.means.get(cid, 0) - cost

    def approach(self, approach, answer, others):
        """Another club's bid for one of the own club's players and the own club's answer: a fee
        of 0.9 to 1.3 times his value with his wage demand and a signing-on fee of a few weeks of
        it; the counter-offer a fifth to two fifths above the bid. False when no club can pay it:
        nobody bids for him."""
        m, t = self.m, approach.terms
        pid = t['player']
        share = 0.9 + 0.4 * m.random()
        t['fee'] = fee_near(self.value(pid), share)
        t['wage'] = offered_wage(self.demand(pid), 1.0 + 0.15 * m.random())
        t['signing'] = signing_on_fee(self.demand(pid), 2 + int(m.random() * 9))
        t['add_on'] = add_on_fee(t['fee'], 0.1 + 0.15 * m.random()) if t['appearances'] else 0
        bidder = next(c for c in self.world.clubs if c.id == approach.club)
        able = self.able(others, t['fee'] + t['signing'], bidder)
        if able is None:
            return False
        if able is not None and able is not bidder:
            approach.club = able.id
            answer.terms['other'] = able.id
            # The players offered in exchange are the bidder's.
            t['exchange'] = [(able.players[int(m.random() * len(able.players))].id if pid_ and able.players else 0)
                             for pid_ in t['exchange']]
        self.spend(able.id, t['fee'] + t['signing'])
        answer.terms['counter']['fee'] = fee_near(self.value(pid), share + 0.2 + 0.2 * m.random())
        answer.terms['contracts'] = [(p, offered_wage(self.demand(p), 1.0 + 0.1 * m.random()),
                                      signing_on_fee(self.demand(p), int(m.random() * 5)), end)
                                     for p, _, _, end in answer.terms['contracts']]
        return True

    def contract(self, offer, pid):
        """A contract offer to a player (the own club's, or one without a club): about his wage
        demand, a signing-on fee of a few weeks of it within the own club's means."""
        m, t = self.m, offer.terms
        if pid is not None:
            t['player'] = pid
        t['wage'] = offered_wage(self.demand(t['player']), 1.0 + 0.1 * m.random())
        t['signing'] = min(max(0, self.means.get(offer.club, 0)),
                           signing_on_fee(self.demand(t['player']), int(m.random() * 5)))
        self.spend(offer.club, t['signing'])

    def free_agent(self):
        """A player without a club (None: the drawn one stays)."""
        return self.free[int(self.m.random() * len(self.free))].id if self.free else None

    def auction(self, listed, bids, bidders):
        """A player at auction: a minimum bid of over half to four fifths of his value (rounded as
        fees are, never below half), each bid a few per cent above the one before, by a club that
        can pay it and its late-bid fee. Returns the bids made: one that no club can pay is not."""
        m, pid = self.m, listed.terms['player']
        value = self.value(pid)
        amount = listed.terms['minimum'] = fee_near(value, 0.55 + 0.25 * m.random())
        made = []
        for bid in bids:
            step = fee_near(value, 0.03 + 0.07 * m.random())
            cost = (amount + step) * (100 + bid.terms['late_fee']) // 100
            bidder = next((c for c in bidders if c.id == bid.club), None)
            able = self.able(bidders, cost, bidder) if bidder is not None else None
            if able is not None:
                amount += step
                bid.terms['amount'] = amount
                bid.club = able.id
                self.spend(able.id, cost)
                made.append(bid)
        return made

    def asking_price(self, status):
        """A club's asking price for a player it lists: his value or up to half as much again."""
        status.terms['price'] = fee_near(self.value(status.terms['player']), 1.0 + 0.5 * self.m.random())


def bought_this_season(world, money, player):
    """Whether his club signed him within this season (his career's last entry is this season's,
    at the club he left): a club does not offer a man it has just bought."""
    rec = money.records.get(player.id)
    h = rec.history if rec is not None else ()
    return bool(h) and h[-1].season == world.season and h[-1].club != rec.club


def _market(world, money, ident, stamp, older, auction, listing, auctions, offered):
    """The rest of the market as the game's other clubs make it: about three in ten list a player
    (most for a fee about his value, some for loan) and a few put one up for auction, with one to
    three bids by clubs other than the first (when one can pay). No player on loan is offered, none twice; a stream
    of its own, drawn after the rest of the file, so that the other actions stay as they were.
    A market is never without men on the list: where the draws leave fewer than one club in ten
    with a man on it (a world of eight clubs now and then: tiny seed 289 listed none), more clubs
    list one until one in ten do, from a stream of their own drawn only then, so that every
    other world's market stays as it was."""
    t = rng.make(world.seed, 'market')
    others = world.clubs[1:]
    # A man who will retire at the end of the season is not for sale: where the draw finds one,
    # another is drawn from a stream of its own.
    veterans = rng.make(world.seed, 'market-listed-veterans')

    def next_id(draw=t):
        ident[0] += draw.randrange(1, 4)
        return ident[0]

    def offer(club, most=None, draw=t):
        """A man the club offers; for an auction (most: what the richest bidder can pay) one whose
        minimum bid and a step above it some club can pay."""
        free = [p for p in club.players if p.id not in offered and
                not getattr(money.records.get(p.id), 'loan', None) and not bought_this_season(world, money, p) and
                (most is None or money.value(p.id) * 0.9 <= most)]
        if not free:
            return None
        chosen = free[int(draw.random() * len(free))]
        if retiring(money.records.get(chosen.id)):
            free = [p for p in free if not retiring(money.records.get(p.id))]
            if not free:
                return None
            chosen = free[int(veterans.random() * len(free))]
        offered.add(chosen.id)
        return chosen

    def list_one(club, draw=t):
        """Whether the club put a man on the transfer list (none when it has none to offer)."""
        p = offer(club, draw=draw)
        if p is None:
            return False
        status = 1 if draw.random() < 0.8 else 2
        a = Action(3, next_id(draw), club.id, stamp=draw.choice((stamp, older)), read=True, player=p.id,
                   status=status, price=0, message=draw.choice(_MESSAGES))
        if status == 1:
            money.asking_price(a)
        listing.append(a)
        return True

    for club in others:
        if t.random() < 0.3:
            list_one(club)
    # The first clubs of a draw that have a man some other club can pay for (a big club's men may be
    # beyond every other club's means).
    left = max(1, len(others) // 20)
    for seller in t.sample(others, len(others)):
        if left == 0:
            break
        bidders = [c for c in others if c is not seller]
        p = offer(seller, max([money.means.get(c.id, 0) for c in bidders] or [0]))
        if p is None:
            continue
        left -= 1
        listed = Action(7, next_id(), seller.id, stamp=t.choice((stamp, older)), read=True, player=p.id, minimum=0,
                        days=t.randrange(2, 8), message=t.choice(_MESSAGES))
        bids = [Action(8, next_id(), t.choice(bidders).id, stamp=listed.stamp, read=True, player=p.id,
                       auction_stamp=listed.stamp, auction_id=listed.id, other=0, amount=0, late_fee=0)
                for _ in range(t.randrange(1, 4) if bidders else 0)]
        bids = _outbid(money.auction(listed, bids, bidders))
        auction.extend([listed] + bids)
        auctions.append((listed, bids, None))
    listing_clubs = set(a.club for a in listing if a.terms['status'] in (1, 2))
    if len(listing_clubs) * 10 < len(world.clubs):
        more = rng.make(world.seed, 'market-more-listed')
        for club in more.sample(others, len(others)):
            if len(listing_clubs) * 10 >= len(world.clubs):
                break
            if club.id not in listing_clubs and list_one(club, more):
                listing_clubs.add(club.id)


def _starts(money, player):
    """The league and cup matches the man started this season."""
    rec = money.records.get(player.id)
    return sum(st.apps for st in rec.seasons[:2]) if rec else 0


def _least_needed(money, men):
    """Those of the men, in their order, who started no more matches this season than the middle
    man of them: the men a club needs least."""
    if not men:
        return []
    middle = _starts(money, sorted(men, key=lambda p: _starts(money, p))[len(men) // 2])
    return [p for p in men if _starts(money, p) <= middle]


def _outbid(bids):
    """An auction's bids as made, in order: none by the highest bidder so far (a club does not
    outbid itself: such a bid is not made; the means it took stay taken, so that every other
    offer stays as it was), each naming the club it outbids (the first none)."""
    made = []
    for bid in bids:
        if made and bid.club == made[-1].club:
            continue
        bid.terms['other'] = made[-1].club if made else 0
        made.append(bid)
    return made


class _Dealings:
    """What makes the drawn dealings a market a fan can read, from a stream of its own: a club
    deals in its own men only (never one it has on loan), a man it offers in exchange is its own
    and the seller's answer holds a contract for each such man, an auction's bids outbid another
    club, a notice names no club or man whose listings stand, a club barred from dealing with the
    first club deals with it no more, the cheating report names a transfer of the season between two
    other clubs, and a friendly request falls in a week the friendlies page offers, one its club's
    arrange page offered when it asked, accepted only where both clubs have room for it."""

    def __init__(self, world, money, draw, on_loan):
        self.world, self.money, self.draw, self.on_loan = world, money, draw, on_loan
        self.clubs = {c.id: c for c in world.clubs}
        # The loans' periods and men, where the drawn ones do not fit, and another man for one who
        # will retire at the end of the season, from streams of their own.
        self.loans = rng.make(world.seed, 'market-loans')
        self.veterans = rng.make(world.seed, 'market-veterans')

    def pick(self, items):
        return items[int(self.draw.random() * len(items))] if items else None

    def retiring(self, player):
        """Whether the man will retire at the end of the season: no club buys him, offers him in
        exchange or offers him a contract beyond it."""
        return retiring(self.money.records.get(player.id))

    def lasting(self, men):
        """One of the men who will not retire at the end of the season (None when none)."""
        men = [p for p in men if not self.retiring(p)]
        return men[int(self.veterans.random() * len(men))] if men else None

    def lasting_man_of(self, club, taken):
        """One of the club's own men outside taken, none on loan there, who will not retire at the
        end of the season (None when it has none)."""
        return self.lasting([p for p in club.players if p.id not in taken and not self.on_loan(p)])

    def man_of(self, club, taken, spare=False, lasting=False):
        """A man of the club's own outside taken, none on loan there; with spare one who started no
        more league and cup matches this season than the middle man of the rest (a club lets go
        the men it needs least); with lasting none who will retire at the end of the season (drawn
        again only where the first draw finds one). None when it has none."""
        men = [p for p in club.players if p.id not in taken and not self.on_loan(p)]
        pool = _least_needed(self.money, men) if spare else men
        chosen = self.pick(pool)
        if lasting and chosen is not None and self.retiring(chosen):
            chosen = self.lasting(pool)
        return chosen

    def loan(self, chain):
        """Fits a loan negotiation (approach, counter-offer, withdrawal and the game's update of it,
        all naming its man) to the loan dialog and the man: every period whole months of four
        weeks, one to ten, none past the season (the weeks the dialog offers) nor past the end of
        his contract, the counter-offer another period than the approach's. A man with room for
        fewer than two periods gives way to another of his club who has it. Where none has, one
        with room for a month is asked for it and refused: no counter-offer, nothing to withdraw.
        Returns the records that go (once the file's times are drawn): none, the withdrawal and the
        update after a refusal, or the whole negotiation where no man has room for a month (the
        season has less than a month left). Periods and men drawn again only where the drawn ones
        do not fit."""
        approach, answer = chain[0], chain[1]
        club = self.clubs[approach.terms['player_club']]
        left = weeks_left(self.world)
        r = self.loans

        def months(p):
            rec = self.money.records.get(p.id)
            return min(_LONGEST_LOAN, left, rec.contract_weeks if rec is not None else 0) // _WEEKS_A_MONTH

        man = next((p for p in club.players if p.id == approach.terms['player']), None)
        countered = True
        if man is None or months(man) < 2:
            men = [p for p in club.players if not self.on_loan(p) and months(p) >= 2]
            if not men:
                countered = False
                men = [p for p in club.players if not self.on_loan(p) and months(p) >= 1]
            if not men:
                return chain
            man = men[int(r.random() * len(men))]
            for a in chain:
                a.terms['player'] = man.id
        periods = [_WEEKS_A_MONTH * m for m in range(1, months(man) + 1)]
        weeks = approach.terms['weeks']
        if weeks not in periods:
            weeks = approach.terms['weeks'] = periods[int(r.random() * len(periods))]
        if not countered:
            answer.terms['kind'] = 2
            return chain[2:]
        counter = answer.terms['counter']
        if counter['weeks'] not in periods or counter['weeks'] == weeks:
            others = [w for w in periods if w != weeks]
            counter['weeks'] = others[int(r.random() * len(others))]
        return []

    def exchange(self, approach, answer):
        """The men a bid offers in exchange: the bidder's own (another of them for one on loan
        there or of another club), from the first slot on; the seller's answer holds a contract for
        each of them, about his wage demand, and none for another man (none at all in a rejection);
        a counter-offer asks for the same men at its higher fee."""
        t, a = approach.terms, answer.terms
        bidder = self.clubs[approach.club]
        own = {p.id: p for p in bidder.players}
        men = []
        for pid in t['exchange']:
            if not pid:
                continue
            if pid not in own or self.on_loan(own[pid]) or pid in men:
                p = self.man_of(bidder, set(men), lasting=True)
                pid = p.id if p is not None else 0
            elif self.retiring(own[pid]):
                p = self.lasting_man_of(bidder, men)
                pid = p.id if p is not None else 0
            if pid:
                men.append(pid)
        t['exchange'] = men + [0] * (3 - len(men))
        if a['kind'] == 3:
            a['counter']['exchange'] = list(t['exchange'])
        demand = self.money.demand
        a['contracts'] = [] if a['kind'] == 2 else \
            [(pid, offered_wage(demand(pid), 1.0 + 0.1 * self.draw.random()),
              signing_on_fee(demand(pid), int(self.draw.random() * 5)), self.world.season + 2) for pid in men]

    @staticmethod
    def dealt(general):
        """The men the general actions deal in: approached, or offered in exchange."""
        men = set()
        for a in general:
            t = a.terms
            if a.type in (1, 2):
                men.add(t['player'])
            for terms in (t if a.type == 1 else None, t.get('counter') if a.type == 10 else None):
                if terms:
                    men.update(pid for pid in terms['exchange'] if pid)
        return men

    def reported(self, report):
        """Gives the cheating report a transfer between two other clubs to name, as the transfers
        file lists it: one for a fee of last week (the latest transfers page's, where a manager
        reports one), else of the season, else any of the season's moves but a loan. False when
        the season has none."""
        own, season = self.world.clubs[0].id, self.world.season
        moves = [(week, pid, seller, buyer, fee) for week, s, items in squads(self.world).transfers if s == season
                 for pid, seller, buyer, fee, _ in items
                 if seller > 0 and buyer > 0 and seller != buyer and own not in (seller, buyer)]
        for pool in ([m for m in moves if m[4] > 0 and m[0] == self.world.week - 1], [m for m in moves if m[4] > 0],
                     [m for m in moves if m[4] >= 0]):
            if pool:
                _, pid, seller, buyer, _ = self.pick(pool)
                report.terms.update(player=pid, first=seller, second=buyer)
                return True
        return False

    def notices(self, general, listings, dealt):
        """A notice that closes a club's listings (119) names a club with none open, one that
        closes a man's (121, 126) a man with none open and none of the week's dealings: another is
        drawn, and the notice goes when there is none."""
        clubs = {a.club for a in listings if a.type in (3, 7)}
        men = {a.terms['player'] for a in listings if a.type in (3, 7)} | dealt
        for a in list(general):
            if a.type == 119 and a.terms['value'] in clubs:
                other = self.pick([c.id for c in self.world.clubs[1:] if c.id not in clubs])
            elif a.type in (121, 126) and a.terms['value'] in men:
                other = self.pick([p.id for p in self.world.players if p.id not in men])
            else:
                continue
            if other is None:
                general.remove(a)
            else:
                a.terms['value'] = other

    def friendly_weeks(self, general):
        """Every friendly request for a week ahead that the friendlies page offers (three to thirteen
        weeks ahead, never the season's last): one for another week is moved to the first such
        week, an accepted one to the first where it fits, and goes when the season has none left.
        An accepted request fits where both clubs have room for it (one league or cup match that
        week at most), do not meet, and play no other friendly then, of the fixtures or agreed
        before it, nor ask for one; one that fits nowhere is rejected."""
        world = self.world
        s = season_of(world)
        weeks = [w for w in range(world.week + 3, world.week + 14) if w < world.weeks_per_season]
        answers = {a.terms['approach_id']: a for a in general if a.type == 12}
        played = {}
        for f in s.friendlies:
            played.setdefault((f.home, f.week), set()).add(f.away)
            played.setdefault((f.away, f.week), set()).add(f.home)
        agreed = {}
        requests = [a for a in general if a.type == 100]
        # A club's own request still unanswered holds its week for it, as the page holds it.
        asking = {(a.club, a.terms['week']) for a in requests if a.id not in answers}

        def fits(one, other, week):
            return (s.has_room(one, week) and s.has_room(other, week) and not s.meet(one, other, week) and
                    all(not (played.get((c, week), set()) - {o}) and agreed.get((c, week), o) == o and
                        (c, week) not in asking for c, o in ((one, other), (other, one))))

        for a in sorted(requests, key=lambda a: a.terms['week'] not in weeks):
            t, answer = a.terms, answers.get(a.id)
            accepted = answer is not None and answer.terms['kind'] == 1
            if t['week'] not in weeks:
                if not weeks:
                    general[:] = [b for b in general if b is not a and b is not answer]
                    continue
                t['week'] = next((w for w in weeks if fits(a.club, t['opponent'], w)), weeks[0]) \
                    if accepted else weeks[0]
            if accepted and not fits(a.club, t['opponent'], t['week']):
                answer.terms['kind'], accepted = 2, False
            if accepted:
                agreed[(a.club, t['week'])], agreed[(t['opponent'], t['week'])] = t['opponent'], a.club

    def restrictions(self, general, auction):
        """A club the first club's manager is barred from dealing with (notice 120, which names it)
        deals with the first club no more after the notice: no approach or answer either way, no
        withdrawal of the first club's, no bid in the other's auction and no sale between them, for
        the client refuses the manager every dialog with that club. A notice that stands before
        such a dealing bars another club, one with none after it, and goes when every club has."""
        own = self.world.clubs[0].id
        sellers = {(a.stamp, a.id): a.club for a in auction if a.type == 7}

        def partner(a):
            """The club the first club deals with in the action, or None."""
            t = a.terms
            if a.type in (1, 2):
                pair = (a.club, t['player_club'])
            elif a.type in (10, 11, 122) or (a.type == 16 and a.club == own):
                pair = (a.club, t['other'])
            elif a.type == 8:
                pair = (a.club, sellers.get((t['auction_stamp'], t['auction_id'])))
            else:
                return None
            return pair[1] if pair[0] == own else pair[0] if pair[1] == own else None

        for notice in [a for a in general if a.type == 120]:
            later = {partner(a) for a in general + auction if a.time > notice.time}
            if notice.terms['value'] not in later:
                continue
            barred = self.pick([c.id for c in self.world.clubs[1:] if c.id not in later])
            if barred is None:
                general.remove(notice)
            else:
                notice.club = notice.terms['value'] = barred

    def requests_when_made(self, general):
        """A club asks for a friendly only in a week its arrange page offered when it asked: three to
        thirteen weeks ahead of that week, before the season's last, and free for it then (no
        friendly of its own that week, neither of the fixtures nor agreed by then, and no request of
        its own for it still unanswered then); and it accepts one only where its answer page let it,
        in a week free for it when it answered. A request for a week its page did not offer moves to
        one it did, drawn: one in which neither club plays a friendly of the fixtures and they do not
        meet, one its acceptance fits when it was accepted (else it is rejected), and one no other
        request of the two clubs names where there is such a week; it goes, with its answer, when the
        page offered none. An acceptance the page did not let be made is a rejection."""
        world = self.world
        s = season_of(world)
        requests = [a for a in general if a.type == 100]
        answers = {a.terms['approach_id']: a for a in general if a.type == 12}

        def agreed(q):
            answer = answers.get(q.id)
            return answer is not None and answer.terms['kind'] == 1

        def clubs_of(q):
            answer = answers.get(q.id)
            return {q.club, q.terms['opponent'] or (answer.club if answer is not None else 0)}

        # A friendly of the fixtures that an accepted request stands for (the first of the two
        # clubs for that week) was agreed when it was accepted: until then its week was free.
        fixtures = {(frozenset((f.home, f.away)), f.week) for f in s.friendlies if f.season == world.season}
        kept = {}
        for q in sorted(requests, key=lambda q: (q.time, q.id)):
            key = (frozenset(clubs_of(q)), q.terms['week'])
            if agreed(q) and key in fixtures:
                kept.setdefault(key, q)

        def free(club, week, at, skip):
            if any(w == week and club in pair and (pair, w) not in kept for pair, w in fixtures):
                return False
            for q in requests:
                if q is skip or q.time >= at or q.terms['week'] != week or q.terms['season'] != world.season:
                    continue
                answer = answers.get(q.id)
                if answer is not None and answer.time < at:
                    if answer.terms['kind'] == 1 and club in (q.club, answer.club):
                        return False
                elif q.club == club:
                    return False
            return True

        def quiet(clubs, week, skip):
            """Whether no other request of the week concerns the clubs: one moved there leaves every
            later one as it was."""
            return not any(q is not skip and q.terms['week'] == week and clubs & clubs_of(q) for q in requests)

        for a in sorted((a for a in general if a.type in (100, 12)), key=lambda a: (a.time, a.id)):
            if a not in general:
                continue
            if a.type == 12:
                request = next((q for q in requests if q.id == a.terms['approach_id']), None)
                if request is not None and a.terms['kind'] == 1 and \
                        not free(a.club, request.terms['week'], a.time, request):
                    a.terms['kind'] = 2
                continue
            t, answer = a.terms, answers.get(a.id)
            made, season = a.stamp % 100, a.stamp // 100
            # Still three weeks ahead or more now, as every request is (see friendly_weeks).
            offered = [w for w in range(max(made, world.week) + 3, made + 14) if w < world.weeks_per_season and
                       season == t['season'] == world.season and free(a.club, w, a.time, a)]
            if t['week'] in offered or kept.get((frozenset(clubs_of(a)), t['week'])) is a:
                continue
            if not offered:
                general[:] = [b for b in general if b is not a and b is not answer]
                requests.remove(a)
                continue
            # Never the week of a friendly of the fixtures of either club (the one agreed through a
            # request among them), nor one in which they meet in the league or a cup.
            clubs = clubs_of(a) - {0}
            weeks = [w for w in offered if not any(w == week and clubs & pair for pair, week in fixtures) and
                     not (len(clubs) == 2 and s.meet(*clubs, w))]
            if agreed(a):
                one, other = a.club, t['opponent'] or answer.club
                fit = [w for w in weeks if s.has_room(one, w) and s.has_room(other, w) and
                       free(answer.club, w, answer.time, a)]
                if not fit:
                    answer.terms['kind'] = 2
                weeks = fit or weeks
            weeks = weeks or offered
            t['week'] = self.pick([w for w in weeks if quiet(clubs, w, a)] or weeks)


def _set_times(world, every, chains, auctions, stamp, older):
    """Gives every action its time on the game's clock (see the file's docstring), from a stream
    of its own: a negotiation's steps in order, each auction open or ended as its records say."""
    now = clock_of(world.seed)
    t = rng.make(world.seed, 'pending-actions-times')

    def turn(s):
        lo, hi = _CURRENT_TURN if s == stamp else _PREVIOUS_TURN
        return now + lo, now + hi

    for chain in chains:
        for before, step in zip(chain, chain[1:]):
            step.stamp = max(step.stamp, before.stamp)
    timed = set()
    for listed, bids, closing in auctions:
        days = listed.terms['days']
        if closing is not None:
            # Ended in the last day: listed the week before, closed in this week's turn.
            end = now - t.randint(2 * _HOUR, 23 * _HOUR)
            start = end - days * _DAY
            listed.stamp = older
            closing.stamp = stamp
            bid_times = sorted(t.randint(start + 10 * _MINUTE, end - _DAY) for _ in bids)
            closing.time = end + t.randint(_MINUTE, _HOUR)
            if 'auction_stamp' in closing.terms:
                closing.terms['auction_stamp'] = older
        else:
            lo, hi = turn(listed.stamp)
            start = t.randint(max(lo, now + _OPEN_AFTER_CLOCK - days * _DAY), hi - 2 * _HOUR)
            end = start + days * _DAY
            bid_times = sorted(t.randint(start + 10 * _MINUTE, hi) for _ in bids)
        listed.time = start
        for bid, when in zip(bids, bid_times):
            bid.stamp = bid.terms['auction_stamp'] = listed.stamp
            bid.time = when
            bid.terms['late_fee'] = late_fee(end - when)
        timed.update(id(a) for a in [listed] + bids + [closing] if a is not None)
    # The rest in their week's turn, in the order of their ids.
    rest = sorted((a for a in every if id(a) not in timed), key=lambda a: a.id)
    for s in sorted({a.stamp for a in rest}):
        week = [a for a in rest if a.stamp == s]
        lo, hi = turn(s)
        for a, when in zip(week, sorted(t.randint(lo, hi) for _ in week)):
            a.time = when


def _actions(world):
    r = rng.make(world.seed, 'pending-actions')
    own = world.clubs[0]
    others = [c for c in world.clubs if c is not own]
    stamp = world.season * 100 + world.week
    older = stamp - 1 if world.week > 1 else (world.season - 1) * 100 + world.weeks_per_season
    general, auction, listing = [], [], []
    ident = [100]
    # The money of the offers on the world's scale.
    money = _Money(world)
    # Each negotiation's steps in order (a step comes in the week of the one before or later), and
    # each auction's listing, bids and closing record.
    chains, auctions = [], []

    def add(block, code, club, read=False, at=None, **terms):
        ident[0] += r.randrange(1, 4)
        a = Action(code, ident[0], club, stamp=at if at is not None else r.choice((stamp, older)), read=read,
                   **terms)
        block.append(a)
        return a

    def own_of_this_week(code, **terms):
        """An action of the first club's own that lives only in the week it was made (a contract
        offer, a release, a report): the client drops it at the first submit of a later week. The
        draw of its week stays, so the other actions stay as they were."""
        a = add(general, code, own.id, read=True, **terms)
        a.stamp = stamp
        return a

    def player_of(club):
        return r.choice(club.players) if club.players else None

    # A club sells the men it needs least: it puts up for auction and lists a player who started
    # no more league and cup matches this season than the middle man of its squad (drawn from a
    # stream of its own, the draw above kept so the other actions stay as they were); none when
    # every such man is spoken for.
    fringe = rng.make(world.seed, 'market-fringe')

    def spare(club, drawn):
        if drawn is None:
            return drawn
        squad = sorted((p for p in club.players if not on_loan(p)), key=lambda p: _starts(money, p))
        men = [p for p in _least_needed(money, squad) if p.id not in offered and p.id not in approached and
               not bought_this_season(world, money, p)]
        chosen = men[int(fringe.random() * len(men))] if men else None
        if chosen is not None and chosen.id in fated:
            # The man offered a new contract this week stays: another is drawn.
            chosen = deal.pick([p for p in men if p.id not in fated])
        if chosen is not None and deal.retiring(chosen):
            # A man who will retire at the end of the season is not for sale: another is drawn.
            chosen = deal.lasting([p for p in men if p.id not in fated])
        return chosen

    def on_loan(player):
        """Whether the player is on loan at his club (not the club's to sell)."""
        return bool(getattr(money.records.get(player.id), 'loan', None))

    # The repairs that make the drawn dealings a market (see _Dealings): a stream of their own, so
    # that every draw above stays as it was.
    deal = _Dealings(world, money, rng.make(world.seed, 'market-dealings'), on_loan)

    # The own club's men other clubs bid for: none of them is also put up for auction or listed,
    # none a man the club only has on loan.
    approached = set()
    accepted = set()
    for _ in range(3):
        other = r.choice(others)
        target = player_of(own)
        if target is not None and on_loan(target):
            target = deal.man_of(own, approached, lasting=True)
        elif target is not None and deal.retiring(target):
            # Nobody bids for a man who will retire at the end of the season.
            target = deal.lasting_man_of(own, approached)
        if target is None:
            break
        approached.add(target.id)
        exchange = [0, 0, 0]
        if other.players:
            exchange[r.randrange(3)] = r.choice(other.players).id
        approach = add(general, 1, other.id, player=target.id, player_club=own.id, fee=r.randrange(100, 9000),
                       next_sale=r.randrange(0, 30), exchange=exchange, appearances=r.randrange(0, 20),
                       add_on=r.randrange(0, 400), wage=r.randrange(100, 3000), signing=r.randrange(0, 200),
                       end=world.season + r.randrange(1, 4), message=r.choice(_MESSAGES))
        kind = r.choice((1, 2, 3))
        counter = dict(player=target.id, player_club=own.id, fee=r.randrange(100, 9000), next_sale=0,
                       exchange=[0, 0, 0], appearances=0, add_on=0, message=r.choice(_MESSAGES))
        answer = add(general, 10, own.id, read=True, approach_stamp=approach.stamp, approach_id=approach.id,
                     other=other.id, kind=kind, round=1,
                     contracts=[(target.id, r.randrange(100, 3000), r.randrange(0, 100), world.season + 2)]
                     if kind != 2 else [],
                     message=r.choice(_MESSAGES), player=target.id, player_club=own.id, counter=counter)
        chains.append([approach, answer])
        if not money.approach(approach, answer, others):
            chains.pop()
            general[:] = [a for a in general if a is not approach and a is not answer]
            continue
        # A man is promised to one club: a second bid the club would accept is rejected.
        if answer.terms['kind'] == 1 and target.id in accepted:
            answer.terms['kind'] = 2
        if answer.terms['kind'] == 1:
            accepted.add(target.id)
        deal.exchange(approach, answer)
    # The records of a loan negotiation that no loan fits (see _Dealings.loan).
    unfit = ()
    other = r.choice(others)
    target = player_of(other)
    if target is not None and on_loan(target):
        # A club lends out its own men only.
        target = deal.man_of(other, ())
    if target is not None:
        loan = add(general, 2, own.id, read=True, player=target.id, player_club=other.id, weeks=r.randrange(4, 30),
                   message=r.choice(_MESSAGES))
        chains.append([loan, add(general, 11, other.id, approach_stamp=loan.stamp, approach_id=loan.id, other=own.id,
                                 kind=3, round=1, message='', player=target.id, player_club=other.id,
                                 counter=dict(weeks=r.randrange(4, 30), message=r.choice(_MESSAGES))),
                       add(general, 16, own.id, approach_stamp=loan.stamp, approach_id=loan.id, other=other.id,
                           player=target.id),
                       add(general, 125, 0, read=True, approach_stamp=loan.stamp, approach_id=loan.id,
                           other=other.id, player=target.id)])
        # What no loan fits goes once the file's times are drawn, so that every other action stays
        # as it was.
        unfit = deal.loan(chains[-1])
    friendly = add(general, 100, r.choice(others).id, week=min(world.weeks_per_season, world.week + 2),
                   season=world.season, venue=r.choice((1, 2)), opponent=own.id)
    chains.append([friendly, add(general, 12, own.id, read=True, approach_stamp=friendly.stamp,
                                 approach_id=friendly.id, other=friendly.club, kind=r.choice((1, 2)),
                                 message=r.choice(_MESSAGES))])
    for kind in (119, 120, 121, 126):
        notice = add(general, kind, 0, read=r.random() < 0.5,
                     value=r.choice(others).id if kind in (119, 120) else r.choice(world.players).id)
        if kind == 120:
            # The club the notice bars from negotiations is the notice's own (the manager's transfer
            # restrictions name it).
            notice.club = notice.terms['value']
    # The own club's week: one man offered a new contract and another released, neither of them
    # bid for nor on loan at the club, and neither put up for auction or listed (the man released
    # is drawn once those are, one no other action names, so that they stay as they were); neither
    # one who will retire at the end of the season: he sees his last season out.
    mine, release = player_of(own), None
    fated = set(approached)
    if mine is not None and (mine.id in fated or on_loan(mine)):
        mine = deal.man_of(own, fated, lasting=True)
    elif mine is not None and deal.retiring(mine):
        mine = deal.lasting_man_of(own, fated)
    if mine is not None:
        fated.add(mine.id)
        offer = own_of_this_week(5, player=mine.id, wage=r.randrange(100, 5000), signing=r.randrange(0, 90),
                                 end=world.season + 3)
        release = own_of_this_week(4, value=mine.id)
        money.contract(offer, mine.id)
    offer = own_of_this_week(6, player=world.players[-1].id, wage=r.randrange(100, 2000),
                             signing=r.randrange(0, 50), end=world.season + 1)
    money.contract(offer, money.free_agent())
    report = own_of_this_week(111, player=r.choice(world.players).id, first=r.choice(others).id,
                              second=r.choice(others).id, message=r.choice(_MESSAGES))
    if not deal.reported(report):
        general.remove(report)

    # A player is listed once: in an auction or on the transfer list.
    offered = set()
    for seller in [own] + r.sample(others, min(2, len(others))):
        sold = player_of(seller)
        # A player on loan cannot be put up for auction: another of the club is drawn.
        for _ in range(40):
            if sold is None or not on_loan(sold):
                break
            sold = player_of(seller)
        sold = spare(seller, sold)
        if sold is None:
            continue
        offered.add(sold.id)
        listed = add(auction, 7, seller.id, player=sold.id, minimum=r.randrange(50, 900), days=r.randrange(2, 8),
                     message=r.choice(_MESSAGES))
        bidders = [c for c in world.clubs if c is not seller]
        amount = listed.terms['minimum']
        bids = []
        for _ in range(r.randrange(1, 4)):
            amount += r.randrange(10, 200)
            bids.append(add(auction, 8, r.choice(bidders).id, at=listed.stamp, player=sold.id,
                            auction_stamp=listed.stamp, auction_id=listed.id, other=0, amount=amount,
                            late_fee=r.randrange(0, 20)))
        made = _outbid(money.auction(listed, bids, bidders))
        auction[:] = [a for a in auction if a not in bids or a in made]
        bids = made
        end = r.choice((0, 122, 123, 124))
        closing = None
        if end == 124:
            closing = add(auction, 124, 0, at=listed.stamp, value=sold.id)
        elif end:
            closing = add(auction, end, r.choice(bidders).id, at=listed.stamp, player=sold.id,
                          auction_stamp=listed.stamp, auction_id=listed.id, other=seller.id)
            # An auction with bids closes with its sale to the highest bidder; one without closes
            # unsold.
            if bids:
                closing.type, closing.club = 122, bids[-1].club
            elif end == 122:
                closing.type = 123
        auctions.append((listed, bids, closing))

    for club in [own] + r.sample(others, min(3, len(others))):
        listed = player_of(club)
        for _ in range(40):
            if listed is None or not (listed.id in offered or on_loan(listed)):
                break
            listed = player_of(club)
        listed = spare(club, listed)
        if listed is not None and not (listed.id in offered or on_loan(listed)):
            offered.add(listed.id)
            status = add(listing, 3, club.id, read=True, player=listed.id, status=r.randrange(0, 4),
                         price=r.randrange(0, 6000), message=r.choice(_MESSAGES))
            money.asking_price(status)
    if release is not None:
        named = {a.terms.get('player') for a in general} | {a.terms['value'] for a in general if a.type in (121, 126)}
        released = deal.man_of(own, fated | offered | named | deal.dealt(general), spare=True, lasting=True)
        if released is None:
            general.remove(release)
        else:
            release.terms['value'] = released.id
            fated.add(released.id)
    _own_proposals(world, general, ident, stamp)
    _market(world, money, ident, stamp, older, auction, listing, auctions, offered)
    deal.notices(general, auction + listing, fated | offered | deal.dealt(general))
    deal.friendly_weeks(general)
    _set_times(world, general + auction + listing, chains, auctions, stamp, older)
    general[:] = [a for a in general if a not in unfit]
    # What a club could do depends on what it knew when it acted: these read the times.
    deal.restrictions(general, auction)
    deal.requests_when_made(general)
    return own, general, auction, listing


def actions(world):
    """(own club, general, auction and listing actions) of the file: made once per world, so that
    the edge values' overlay (edge.py) can have them made before it changes what they were made
    from."""
    if getattr(world, '_pending_actions', None) is None:
        world._pending_actions = _actions(world)
    return world._pending_actions


def viewer(world):
    """The club whose manager has the file as it is (its own week, its restrictions): the first.
    The local server sends what the file holds of his to him alone."""
    return world.clubs[0]


def build(world):
    own, general, auction, listing = actions(world)
    f = RecordFile('QVACTM.RFC')
    for block in (general, auction, listing):
        f.i32(1)
        f.count(4, len(block))
        for a in block:
            f.begin()
            write_action(f, a, True)
            f.end()
    every = general + auction + listing
    facts = {'own': own.id, 'terms': sum((k + 1) * _term(a) for k, a in enumerate(every)),
             'unread': sum(1 for a in every if not a.read)}
    for name, block in (('general', general), ('auction', auction), ('listing', listing)):
        facts[name] = ','.join('%d:%d:%d' % (a.type, a.stamp, a.id) for a in block) or '-'
    return [(f, facts)]


def read(data):
    """[general, auction, listing]: the Actions of the three blocks of a pending-actions file's
    bytes; ValueError when they are not such a file."""
    blocks, at = [], 0
    for _ in range(3):
        if at + 8 > len(data):
            raise ValueError('the pending-actions file ends before its three blocks')
        marker, count = struct.unpack_from('<ii', data, at)
        at += 8
        if marker != 1 or not 0 <= count <= len(data):
            raise ValueError('a block with marker %d and %d actions' % (marker, count))
        block = []
        for _ in range(count):
            action, at = read_action(data, at, True)
            block.append(action)
        blocks.append(block)
    return blocks
