"""The turn sheets: the club's own sheet "TS" + club id + ".RFC" for most clubs, and the opponents'
last match sheets of the first club's week, "TS1.TQV" (full form) and "TS2.TQV" (short form).
"TS" + n + ".TQV" holds the last match sheet of the opponent of the club's n-th match of the week
(fixture-list order); opponent_sheets makes them for any club from the matches as played, which is
what a server hands each club.

 uint8 short form (0 = full form); full form: int32 club id, week, season; then sections, each one
 record, to the end of the file:
   1 a match: full form int32 match number, own club, opponent; then parts up to tag 8:
     2 line-up entry: int32 player, club, opponent, position, match number, slot (1-16), penalty rank
     5 team tactics: int8 mentality, aggression, passing, playing and attacking style, uint8 counter
       attack, offside trap, use playmaker, use target man, int32 captain, playmaker, target man,
       uint8 formation
     4 substitution: int32 trigger, substitute slot (12-16), replaced slot (1-11)
   20 training schedule: as in the team details file
   10 one action: uint8 type, uint16 turn stamp, int32 id, club id, time, then its terms:
     1 int32 player, player's club, fee, uint8 next-sale percentage, uint8 exchange count and int32
       ids, uint8 add-on appearances, int32 add-on fee, int32 wage, int32 signing-on fee, int16
       end season, message
     3 int32 player, uint8 status, int32 asking price, message
     15 int16 offer number; 50, 51 uint8 facility; 52, 53 int32 youth player
     54 int32 scout, uint8 slot, int32 wage, int32 signing-on fee, int16 end season
     55 int32 scout, uint8 slot; 56 the same and the seven assignment bytes
     110 uint16 count and int32 ids added, uint16 count and int32 ids removed
 A message is an unsigned 1-byte length and the bytes. TS2.TQV has an unknown section tag (7) in
 front of its section, which readers skip.
"""

from .. import matchplay, numbered, rng
from ..actions import Action, write_action
from ..encoding import RecordFile
from ..money import (add_on_fee, estimated_value, facility_increase_cost, fee_near, offered_wage,
                     scout_wage_demand, signing_on_fee)
from ..schedule import schedule
from ..season import season_of
from ..squads import retiring, squads
from . import matches as played_matches
from .clubs import balances, facility_change

# Position codes of slots 1-11 by the formation's lines (defenders, midfielders, attackers).
_LINES = {1: (3, 5, 2), 2: (3, 4, 3), 3: (3, 3, 4), 4: (4, 5, 1), 5: (4, 4, 2), 6: (4, 3, 3), 7: (4, 2, 4),
          8: (5, 4, 1), 9: (5, 3, 2)}
_DEFENCE = {3: (3, 3, 3), 4: (4, 3, 3, 2), 5: (4, 3, 3, 3, 2)}
_MIDFIELD = {2: (13, 13), 3: (13, 13, 13), 4: (14, 13, 13, 12), 5: (14, 13, 13, 13, 12)}
_ATTACK = {1: (23,), 2: (23, 23), 3: (23, 23, 23), 4: (24, 23, 23, 22)}
_CONDITION_CODES = (0, 12, 11, 20, 31, 32)
_MESSAGES = ['Available for the right price', 'Make us an offer', '', 'Must go before the deadline']


class Match:
    def __init__(self, number, club, opponent):
        self.number = number
        self.club = club
        self.opponent = opponent
        self.lineup = []        # (player, position, slot, rank)
        self.subs = []          # (trigger, substitute slot, replaced slot)
        self.tactics = None     # (nine bytes, captain, playmaker, target man, formation)


class Sheet:
    def __init__(self, name, short, club, week, season):
        self.name = name
        self.short = short
        self.club = club
        self.week = week
        self.season = season
        self.matches = []
        self.schedule = None    # (intensities, flags)
        self.actions = []
        self.unknown_tags = 0


def _week_fixtures(world):
    """Club id -> the club's fixtures of the current week: league, cup, then friendlies."""
    s = season_of(world)
    out = {}
    for f in s.league_fixtures + s.cup_fixtures:
        if s.week_of.get((f.competition, f.round)) == world.week:
            for cid in (f.home, f.away):
                out.setdefault(cid, []).append(f)
    for f in s.friendlies:
        if f.week == world.week and f.season == world.season:
            for cid in (f.home, f.away):
                out.setdefault(cid, []).append(f)
    return out


def _by_position(players, formation, unavailable=frozenset()):
    """The players in slot order as a manager sets them out in the formation: a goalkeeper in
    goal, every other place a player of its position or a neighbouring one where the squad has
    one, those who can play first, the others on the bench (a goalkeeper first)."""
    players = [p for p in players if p.id not in unavailable] + [p for p in players if p.id in unavailable]
    keepers = [p for p in players if p.position == 1]
    by_code = {}
    for p in players:
        if p.position != 1:
            by_code.setdefault(p.position, []).append(p)
    pattern = matchplay._pattern(formation, tuple(sorted((code, len(g)) for code, g in by_code.items())))
    eleven = [keepers[0] if keepers else None] + [None] * 10
    for place in sorted(pattern):
        eleven[place + 1] = by_code[pattern[place]].pop(0)
    spare = [p for p in players if p.position != 1 and p not in eleven]
    # A squad short of a line: whoever is spare fills the gap.
    eleven = [p if p is not None else spare.pop(0) if spare else None for p in eleven]
    return [p for p in eleven if p is not None] + keepers[1:] + spare


def _match(r, number, club, opponent, unavailable=frozenset()):
    m = Match(number, club.id, opponent)
    formation = r.randrange(1, 10)
    d, mid, a = _LINES[formation]
    positions = (1,) + _DEFENCE[d] + _MIDFIELD[mid] + _ATTACK[a]
    # Sixteen of the squad: those injured or banned for the match past them when it has enough.
    squad = _by_position(club.players, formation, unavailable)[:16]
    ranks = list(range(1, len(squad) + 1))
    r.shuffle(ranks)
    for slot, (p, rank) in enumerate(zip(squad, ranks), 1):
        position = positions[slot - 1] if slot <= 11 else r.choice((0, p.position))
        m.lineup.append((p.id, position, slot, rank if r.random() < 0.8 else 16 + slot))
    benched = r.sample(range(12, 12 + max(0, len(squad) - 11)), min(r.randrange(0, 4), max(0, len(squad) - 11)))
    for substitute in benched:
        minute = r.randrange(25, 91)
        kind = r.randrange(0, 6)
        trigger = 200 + minute if kind == 0 else 20000 + 100 * minute + _CONDITION_CODES[kind]
        drawn = r.randrange(2, 12)
        # Like for like: the place that fits him best (his position, another of his line, the
        # neighbouring line on his side), the first from the drawn one on among equals.
        code = squad[substitute - 1].position
        order = list(range(drawn, 12)) + list(range(2, drawn))
        fits = [(matchplay.fit(code, positions[n - 1]), k, n) for k, n in enumerate(order)]
        replaced = min((f for f in fits if f[0] is not None), default=(0, 0, drawn))[2]
        m.subs.append((trigger, substitute, replaced))
    use_playmaker = r.random() < 0.5
    use_target = r.random() < 0.4
    ids = [p.id for p in squad[:11]] or [0]
    styles = [r.randrange(1, 6), r.randrange(1, 6), r.randrange(1, 4), r.randrange(1, 4), r.randrange(1, 4)]
    strategies = [int(r.random() < 0.3), int(r.random() < 0.3), int(use_playmaker), int(use_target)]
    m.tactics = (styles + strategies, r.choice(ids), r.choice(ids) if use_playmaker else 0,
                 r.choice(ids) if use_target else 0, formation)
    return m


def _assignment(r):
    return bytes([r.randrange(0, 9), r.randrange(0, 128), r.randrange(0, 128), r.randrange(0, 256),
                  r.randrange(0, 256), r.randrange(0, 256), r.randrange(0, 16)])


def _actions(r, world, club, details, hire, money):
    out = []

    def add(kind, club_id, **terms):
        a = Action(kind, len(out) + 1, club_id, **terms)
        out.append(a)
        return a

    add(15, club.id, offer=r.randrange(1, 6))
    add(50, 0, facility=r.randrange(1, 6))
    if r.random() < 0.5:
        add(51, 0, facility=r.randrange(1, 6))
    for y in details.youth[:2]:
        add(r.choice((52, 53)), 0, youth=y.id)
    free = [slot for slot in range(1, 6) if slot not in {s.slot for s in details.scouts}]
    if free and hire:
        add(54, 0, scout=r.choice(hire).id, slot=free[0], wage=r.randrange(200, 4000), fee=r.randrange(0, 50),
            end=world.season + r.randrange(1, 4))
    if details.scouts:
        s = details.scouts[-1]
        add(56, 0, scout=s.id, slot=s.slot, assignment=_assignment(r))
        if len(details.scouts) > 1:
            add(55, 0, scout=details.scouts[0].id, slot=details.scouts[0].slot)
    pool = [p.id for p in r.sample(world.players, min(6, len(world.players)))]
    add(110, 0, added=pool[:3], removed=pool[3:])
    if club.players and r.random() < 0.6:
        p = r.choice(club.players)
        a = add(3, club.id, player=p.id, status=r.randrange(0, 4), price=r.randrange(0, 5000),
                message=r.choice(_MESSAGES))
        a.stamp = world.season * 100 + world.week
    others = [p for p in world.players if p.club is not club]
    if others and r.random() < 0.5:
        p = r.choice(others)
        exchange = [0, 0, 0]
        for k in range(r.randrange(0, 4)):
            exchange[r.randrange(0, 3)] = club.players[k].id if k < len(club.players) else 0
        add(1, club.id, player=p.id, player_club=p.club.id, fee=r.randrange(100, 9000), next_sale=r.randrange(0, 50),
            exchange=exchange, appearances=r.randrange(0, 30), add_on=r.randrange(0, 500),
            wage=r.randrange(100, 3000), signing=r.randrange(0, 100), end=world.season + r.randrange(1, 5),
            message=r.choice(_MESSAGES))
    out = money.scale(club, details, out, others)
    return out


class _SheetMoney:
    """The sheets' money on the scale of the world, from streams of their own so that the rest of
    each sheet stays as drawn: a facility order that fits the club's means (one at most), a scout
    offered about his wage demand, an asking price about the player's value, and a bid about the
    player's value with the wage he asks, within half the club's funds after its facility work
    and the scout's signing-on fee (a player it can afford, else no bid; the other half is for
    the offers it has pending in the game, see qvactm.py). A man who will retire at the end of the
    season is neither bid for, offered in exchange nor put on the list."""

    def __init__(self, world, hire):
        self.world = world
        self.records = {rec.id: rec for rec in squads(world).records}
        self.scouts = {s.id: s for s in hire}
        self.funds = balances(world)

    def scale(self, club, details, actions, others):
        m = rng.make(self.world.seed, 'turnsheet-money-%d' % club.id)
        # Another man for one who will retire at the end of the season, drawn only then.
        veterans = rng.make(self.world.seed, 'turnsheet-veterans-%d' % club.id)
        funds = max(0, self.funds.get(club.id, 0)) // 2
        out = []
        ordered = False
        for a in actions:
            t = a.terms
            if a.type in (50, 51):
                # One facility order a sheet at most, by the club's means.
                if ordered or not self._facility(m, club, details, a, funds):
                    continue
                ordered = True
            if a.type == 50:
                kind = t['facility']
                level = details.levels[kind - 2] if 2 <= kind <= 5 and len(details.levels) >= kind - 1 else 1
                funds -= (facility_increase_cost(kind, level) + 999) // 1000
            elif a.type == 54:
                scout = self.scouts.get(t['scout'])
                demand = scout_wage_demand(scout.rating) if scout is not None else 1000
                t['wage'] = offered_wage(demand, 0.95 + 0.2 * m.random())
                t['fee'] = min(max(0, funds), signing_on_fee(demand, int(m.random() * 7)))
                funds -= t['fee']
            elif a.type == 3:
                rec = self.records.get(t['player'])
                if retiring(rec) and t['status'] in (1, 2):
                    rec = self._lasting(club, (), veterans)
                    if rec is None:
                        continue
                    t['player'] = rec.id
                if rec is not None:
                    t['price'] = fee_near(estimated_value(rec), 1.0 + 0.5 * m.random())
            elif a.type == 1:
                if not self._bid(m, t, others, funds):
                    continue
                for k, pid in enumerate(t['exchange']):
                    if retiring(self.records.get(pid)):
                        man = self._lasting(club, t['exchange'], veterans)
                        t['exchange'][k] = man.id if man is not None else 0
                funds -= t['fee'] + t['signing']
            out.append(a)
        for k, a in enumerate(out, 1):
            a.id = k
        return out

    def _facility(self, m, club, details, a, funds):
        """The sheet's facility order by the club's means (details.facility_plan): a club that
        builds raises a facility it can pay for, one that cuts lets one fall, none on a facility
        already changing; False drops the order."""
        plan = details.facility_plan
        if plan == 0:
            return False
        capacity = season_of(self.world).capacity[club.id]
        kind = facility_change(details, capacity, plan, m)
        if kind is None:
            return False
        if plan > 0:
            level = details.levels[kind - 2]
            if (facility_increase_cost(kind, level) + 999) // 1000 > funds:
                return False
        a.type = 50 if plan > 0 else 51
        a.terms['facility'] = kind
        return True

    def _lasting(self, club, taken, r):
        """A man of the club's own outside taken who will not retire at the end of the season (none
        on loan there), drawn from r (None when it has none)."""
        men = [self.records[p.id] for p in club.players
               if p.id in self.records and p.id not in taken and not retiring(self.records[p.id]) and
               not self.records[p.id].loan]
        return men[int(r.random() * len(men))] if men else None

    def _bid(self, m, t, others, funds):
        """A bid for the player drawn, or for another the club can afford: a fee of 0.9 to 1.3
        times his value, his wage demand or a little more, a signing-on fee of a few weeks of it
        and an add-on payment of a tenth to a quarter of the fee; False when it can afford none."""
        share, weeks = 0.9 + 0.4 * m.random(), 2 + int(m.random() * 9)

        def affordable(rec):
            return (rec is not None and rec.kind == 'normal' and not rec.loan and not retiring(rec) and
                    fee_near(estimated_value(rec), share) + signing_on_fee(rec.wage_asked, weeks) <= funds)
        rec = self.records.get(t['player'])
        if not affordable(rec):
            rec = None
            for _ in range(20 if others else 0):
                p = others[int(m.random() * len(others))]
                if affordable(self.records.get(p.id)):
                    rec = self.records[p.id]
                    t['player'], t['player_club'] = p.id, p.club.id
                    break
        if rec is None:
            return False
        t['fee'] = fee_near(estimated_value(rec), share)
        t['signing'] = signing_on_fee(rec.wage_asked, weeks)
        t['wage'] = offered_wage(rec.wage_asked, 1.0 + 0.15 * m.random())
        t['add_on'] = add_on_fee(t['fee'], 0.1 + 0.15 * m.random()) if t['appearances'] else 0
        return True


def _schedule(r):
    while True:
        intensities = [r.randrange(0, 8) for _ in range(7)]
        if sum(intensities) <= 28:
            return intensities, [r.random() < 0.4 for _ in range(10)]


# Writing ------------------------------------------------------------------------------------------
def _write(sheet):
    f = RecordFile(sheet.name)
    f.u8(1 if sheet.short else 0)
    if not sheet.short:
        f.i32(sheet.club)
        f.i32(sheet.week)
        f.i32(sheet.season)
    for _ in range(sheet.unknown_tags):
        f.u8(7)
    for m in sheet.matches:
        f.begin()
        f.u8(1)
        if not sheet.short:
            f.i32(m.number)
            f.i32(m.club)
            f.i32(m.opponent)
        for player, position, slot, rank in m.lineup:
            f.u8(2)
            for v in (player, m.club, m.opponent, position, m.number, slot, rank):
                f.i32(v)
        nine, captain, playmaker, target, formation = m.tactics
        f.u8(5)
        for v in nine:
            f.u8(v)
        for v in (captain, playmaker, target):
            f.i32(v)
        f.u8(formation)
        for trigger, substitute, replaced in m.subs:
            f.u8(4)
            for v in (trigger, substitute, replaced):
                f.i32(v)
        f.u8(8)
        f.end()
    if sheet.schedule:
        intensities, flags = sheet.schedule
        f.begin()
        f.u8(20)
        f.packed_byte(16, 0, intensities[0])
        for i in (1, 3, 5):
            f.packed_byte(16, intensities[i], intensities[i + 1])
        f.flag_byte(*flags[:8])
        f.flag_byte(*flags[8:])
        f.end()
    for a in sheet.actions:
        f.begin()
        f.u8(10)
        write_action(f, a, False)
        f.end()
    return f


# Facts --------------------------------------------------------------------------------------------
def _action_term(a):
    t = a.terms
    if a.type == 15:
        return t['offer']
    if a.type in (50, 51):
        return t['facility']
    if a.type in (52, 53):
        return t['youth']
    if a.type == 54:
        return t['scout'] + t['slot'] + t['wage'] + t['fee'] + t['end']
    if a.type == 55:
        return t['scout'] + t['slot']
    if a.type == 56:
        w = t['assignment']
        return t['scout'] + t['slot'] + w[0] + sum(bin(b).count('1') for b in w[1:])
    if a.type == 110:
        return sum(t['added']) - sum(t['removed'])
    if a.type == 3:
        return t['player'] + t['status'] + t['price'] + len(t['message'])
    if a.type == 1:
        return t['player'] + t['player_club'] + t['fee'] + sum(t['exchange']) + t['wage']
    return 0


def _facts(sheet):
    lineups = [e for m in sheet.matches for e in m.lineup]
    subs = [s for m in sheet.matches for s in m.subs]
    tactics = 0
    for m in sheet.matches:
        nine, captain, playmaker, target, _ = m.tactics
        tactics += sum(w * v for w, v in zip((1, 2, 3, 5, 7, 11, 13, 17, 19), nine)) + captain + playmaker + target
    if sheet.schedule:
        intensities, flags = sheet.schedule
        schedule = '%s %s' % (' '.join(str(v) for v in intensities), ''.join('1' if x else '0' for x in flags))
    else:
        schedule = 'none'
    header = (1, -1, -1, -1) if sheet.short else (0, sheet.club, sheet.week, sheet.season)
    return {
        'header': '%d %d %d %d' % header,
        'matches': ';'.join('%d %d %d %d %d' % (m.number if not sheet.short else 0,
                                                m.opponent if not sheet.short else 0,
                                                len(m.lineup), len(m.subs), m.tactics[4])
                            for m in sheet.matches) or '-',
        'lineup_sum': sum(p * slot + 7 * position + 3 * rank for p, position, slot, rank in lineups),
        'subs_sum': sum(trigger + 100 * sub + replaced for trigger, sub, replaced in subs),
        'tactics_sum': tactics,
        'schedule': schedule,
        'actions': ','.join(str(a.type) for a in sheet.actions) or '-',
        'action_sum': sum((k + 1) * _action_term(a) for k, a in enumerate(sheet.actions)),
        'skipped': sheet.unknown_tags,
    }


def sheets(world):
    """The turn sheets of the clubs and the opponents' last match sheets, in file order: made once
    per world, so that the edge values' overlay (edge.py) can have them made before it changes
    what they were made from."""
    if getattr(world, '_turn_sheets', None) is None:
        world._turn_sheets = _sheets(world)
    return world._turn_sheets


def build(world):
    return [(_write(sheet), _facts(sheet)) for sheet in sheets(world)]


def _sheets(world):
    r = rng.make(world.seed, 'turnsheets')
    sq = squads(world)
    fixtures = _week_fixtures(world)
    # The injured and the banned, whom a manager leaves out where he can.
    unavailable = frozenset(rec.id for rec in sq.records if rec.kind == 'normal' and (rec.injury_days > 0 or rec.ban > 0))
    money = _SheetMoney(world, sq.hire)
    out = []
    for index, club in enumerate(world.clubs):
        # Some managers have not saved a sheet this week.
        if index % 5 == 4:
            continue
        sheet = Sheet(numbered.name('TS', club.id), index == 3, club.id, world.week, world.season)
        for f in fixtures.get(club.id, []):
            sheet.matches.append(_match(r, f.number, club, f.away if f.home == club.id else f.home, unavailable))
        if index % 2 == 0:
            sheet.schedule = _schedule(r)
        sheet.actions = _actions(r, world, club, sq.details[club.id], sq.hire, money)
        out.append(sheet)

    # The opponents of the first club's matches of the week, else its league mates.
    first = world.clubs[0]
    by_id = {c.id: c for c in world.clubs}
    opponents = [f.away if f.home == first.id else f.home for f in fixtures.get(first.id, [])]
    opponents = [by_id[c] for c in opponents if c in by_id]
    opponents += [c for c in first.league.clubs if c is not first]
    for n, short in ((1, False), (2, True)):
        opponent = opponents[(n - 1) % len(opponents)] if opponents else first
        sheet = Sheet(numbered.name('TS', n, 'TQV'), short, opponent.id, world.week - 1, world.season)
        sheet.matches.append(_match(r, 10000 + n, opponent, first.id, unavailable))
        sheet.unknown_tags = 1 if short else 0
        out.append(sheet)
    return out


# The opponents' last match sheets of any club -------------------------------------------------
def own_fixtures_of_week(world, club):
    """The club's fixtures of the current week in the order of its fixture list (the order of the
    client's match sheets): league and cup fixtures in the order the schedule names their rounds,
    then its friendlies of the week in file order."""
    s = season_of(world)
    order = {}
    for index, (wk, comp, rnd, all_clubs, second) in enumerate(schedule(world)):
        if all_clubs or comp == club.league.id or second == club.league.id:
            order.setdefault((comp, rnd), index)
    mine = [f for f in s.league_fixtures + s.cup_fixtures
            if club.id in (f.home, f.away) and s.week_of.get((f.competition, f.round)) == world.week]
    mine.sort(key=lambda f: order.get((f.competition, f.round), len(order)))
    friendlies = [f for f in s.friendlies
                  if club.id in (f.home, f.away) and f.week == world.week and f.season == world.season]
    return mine + friendlies


def last_match(world, club):
    """(fixture, week) of the club's last played match of the season, the last of its latest
    week's; None before its first."""
    s = season_of(world)
    weeks = [s.played_week.get(f.number) for f in s.league_fixtures + s.cup_fixtures
             if club.id in (f.home, f.away) and f.played()]
    weeks += [f.week for f in s.friendlies
              if club.id in (f.home, f.away) and f.played() and f.season == world.season]
    weeks = [w for w in weeks if w is not None and w < world.week]
    if not weeks:
        return None
    week = max(weeks)
    played = played_matches.own_week_fixtures(world, club, week)
    return (played[-1], week) if played else None


def _played_sheet(world, club, clubs):
    """The club's sheet of its last match: its line-up, tactics and substitutions as the match was
    played (the plan the played-match files and the replays show); header only when it has not
    played yet this season."""
    last = last_match(world, club)
    if last is None:
        return Sheet('', False, club.id, world.week - 1, world.season)
    fx, week = last
    sheet = Sheet('', False, club.id, week, world.season)
    plan = matchplay.plan_of(world, fx, clubs)
    index = 0 if plan.sides[0].club_id == club.id else 1
    side = plan.sides[index]
    m = Match(fx.number, club.id, plan.sides[1 - index].club_id)
    # The penalty takers' order is the manager's; any order of the players on the sheet will do.
    r = rng.make(world.seed, 'lastsheet/%d/%d' % (fx.number, club.id))
    filled = [slot for slot, pid in enumerate(side.ids, 1) if pid != 0]
    ranks = list(range(1, len(filled) + 1))
    r.shuffle(ranks)
    for slot, rank in zip(filled, ranks):
        m.lineup.append((side.ids[slot - 1], side.positions[slot - 1], slot, rank))
    m.subs = [(200 + sub.minute, sub.on_slot, sub.off_slot) for sub in plan.subs if sub.side == index]
    m.tactics = side.tactics
    sheet.matches.append(m)
    return sheet


def opponent_sheets(world, club):
    """[(file name, bytes)] "TS" + n + ".TQV" for each of the club's matches of the week: the last
    match sheet of that match's opponent."""
    clubs = {c.id: c for c in world.clubs}
    out = []
    for n, fx in enumerate(own_fixtures_of_week(world, club), 1):
        opponent = clubs.get(fx.away if fx.home == club.id else fx.home)
        if opponent is None:
            continue
        out.append((numbered.name('TS', n, 'TQV'), _write(_played_sheet(world, opponent, clubs)).bytes()))
    return out
