"""The replay event stream of a played match, "MM" + n + ".TQV": the match of a plan (matchplay.py)
played second by second as the client's replay engine reads it.

The stream: the header event (120: club ids, both tactics, the 32 slots' player ids and position
codes), the kick-off cells (1), then per match second its events and a time event (16) moving
the event time on; the end event (255) closes it. Each second carries its immediate events first
and at most one event that acts at a sub-step (a receive, a duel, an outcome), so nothing it plans
is cut off by a second that freezes early.

While it writes, the generator keeps what the replay engine will make of the stream: who has the
ball, possession and the third the ball is in at the end of every second, the shots, corners,
free kicks and cards, the score and who scored and assisted. That is the replay's account of the
match (Account), which the played-match files then carry, so the files agree with the replay.

Coordinates are pitch units: x 0-112 goal line to goal line, y 0-74 across; the line codes 250
(x = 112), 251 (x = 0), 252 (y = 0) and 253 (y = 74) send the ball on over the line.
"""

import struct

from . import rng
from .matchplay import ON_FIELD, SIDE_PLAYERS, LINES

LENGTH, WIDTH = 112, 74
HALF_TIME = 45 * 60
FULL_TIME = 90 * 60
EXTRA_HALF = 105 * 60
EXTRA_END = 120 * 60
CELEBRATION = 15
FAR_LINE, NEAR_LINE, LOW_LINE, HIGH_LINE = 250, 251, 252, 253
SUB_RECEIVE = 20


def slot_of(side, n):
    return side * 20 + n


def side_of(slot):
    return 1 if slot >= 20 else 0


class Account:
    """What the replay engine will have counted at the end of the stream."""

    def __init__(self):
        self.goals = [0, 0]
        self.shootout = [0, 0]
        self.shots_on = [0, 0]
        self.shots_off = [0, 0]
        self.woodwork = [0, 0]
        self.corners = [0, 0]
        self.free_kicks = [0, 0]
        self.penalties = [0, 0]
        self.offsides = [0, 0]
        self.restarts = [0, 0]
        self.sendings_off = [0, 0]
        self.bookings = [0, 0]
        self.possession_seconds = [0, 0]
        self.territory_seconds = [0, 0, 0]      # home third, middle third, away third
        self.goal_lines = []                    # (minute, side, scorer id or 0, assist id or 0)
        self.seconds = 0

    def possession(self):
        total = sum(self.possession_seconds)
        if total == 0:
            return [50, 50]
        home = self.possession_seconds[0] * 100 // total
        return [home, 100 - home]

    def territory(self):
        """Home third, middle third, away third."""
        total = sum(self.territory_seconds)
        if total == 0:
            return [0, 0, 0]
        home = self.territory_seconds[0] * 100 // total
        away = self.territory_seconds[2] * 100 // total
        return [home, 100 - home - away, away]


class _Writer:
    """The bytes, and the engine's state as the events written so far leave it."""

    def __init__(self, plan):
        self.plan = plan
        self.data = bytearray()
        self.events = []            # (offset, opcode)
        self.acc = Account()
        self.t = 0                  # the second whose events are being written
        self.phase = 1
        self.possession = -1
        self.paused = True
        self.zone = 2
        self.orientation = -1
        self.holder = -1
        self.last_passer = -1
        self.assist = -1
        self.shooter = -1
        self.other_shooter = -1
        self.occupant = {}          # slot -> player id
        for side, s in enumerate(plan.sides):
            for n in range(1, SIDE_PLAYERS + 1):
                self.occupant[slot_of(side, n)] = s.ids[n - 1]
        self.sent_off = set()       # slots
        self.delayed = False        # this second's sub-step event is written

    # Bytes ----------------------------------------------------------------------------------
    def ev(self, op, *operands):
        self.events.append((len(self.data), op))
        self.data.append(op)
        for v in operands:
            self.data.append(v & 0xFF)

    def text(self, s):
        b = s.encode('latin-1', 'replace')[:32767]
        self.data += struct.pack('<h', len(b)) + b

    def delayed_event(self):
        assert not self.delayed, 'two sub-step events in second %d' % self.t
        self.delayed = True

    # Time -----------------------------------------------------------------------------------
    def advance(self, n):
        """Ends the current second and the n - 1 quiet ones after it."""
        while n > 0:
            step = min(n, 255)
            if not self.paused:
                if self.possession in (0, 1):
                    self.acc.possession_seconds[self.possession] += step
                if self.zone == 2:
                    self.acc.territory_seconds[1] += step
                elif self.zone == 3 and self.orientation in (0, 1):
                    self.acc.territory_seconds[0 if self.orientation == 0 else 2] += step
                elif self.zone == 1:
                    self.acc.territory_seconds[2 if self.orientation == 0 else 0] += step
            self.ev(16, step)
            self.t += step
            n -= step
        self.delayed = False

    def event_minute(self, after_gap=1):
        """The event minute while this second plays: its time event has moved the clock on."""
        return (self.t + after_gap) // 60

    # Ball -----------------------------------------------------------------------------------
    def _credit_pass(self, slot, restart):
        self.assist = -1
        if self.last_passer != -1 and not restart and side_of(self.last_passer) == side_of(slot):
            self.assist = self.last_passer
        self.last_passer = -1

    def give(self, slot, restart=False):
        self.ev(17 if restart else 36, slot)
        self._take(slot, restart)

    def _take(self, slot, restart=False):
        self.paused = False
        self.holder = slot
        self.possession = side_of(slot)
        self._credit_pass(slot, restart)

    def kick(self, op, x, y):
        self.ev(op, x, y)
        if op != 37:
            self.last_passer = self.holder
        self.holder = -1

    def clear(self, op, x, y):
        self.ev(op, x, y)
        self.holder = -1

    def receive(self, slot, sub=SUB_RECEIVE):
        self.delayed_event()
        self.ev(3, slot, sub, 0xFF)
        self._take(slot)

    def shoot(self, second_kind, x, y):
        self.ev(7 if second_kind else 6, x, y)
        if second_kind:
            self.other_shooter = self.holder
        else:
            self.shooter = self.holder
        self.holder = -1

    def _clear_shooters(self):
        self.shooter = self.other_shooter = -1

    def _restart_placed(self):
        self._clear_shooters()
        self.last_passer = -1
        self.assist = -1
        self.paused = True

    def _shooter(self):
        return self.shooter if self.shooter != -1 else self.other_shooter

    def tackle(self, slot, won, sub=12):
        self.delayed_event()
        self.ev(18 if won else 19, slot, sub)
        if won:
            self._take(slot)

    def header_duel(self, slot, other, won, sub=15):
        self.delayed_event()
        self.ev(20 if won else 21, slot, sub, other)
        self._take(slot if won else other)

    def run(self, slot, x, y, speed_byte=None):
        if speed_byte is None:
            self.ev(4, slot, x, y)
        else:
            self.ev(5, slot, x, y, speed_byte)

    def zone_to(self, zone):
        if zone != self.zone:
            self.ev(58 + zone)
            self.zone = zone

    # Outcomes -------------------------------------------------------------------------------
    def goal(self, sub=12):
        self.delayed_event()
        self.ev(23, sub)
        p = self.possession
        if p not in (0, 1):
            return
        self.acc.goals[p] += 1
        if self.phase == 5:
            self.acc.shootout[p] += 1
            return
        shooter = self._shooter()
        self.acc.shots_on[p] += 1
        self.acc.goal_lines.append((self.event_minute(), p, self.occupant.get(shooter, 0) if shooter != -1 else 0,
                                    self.occupant.get(self.assist, 0) if self.assist != -1 else 0))
        self.paused = True
        self._clear_shooters()

    def save(self, x=0, y=0, sub=12):
        self.delayed_event()
        self.ev(24, sub, x, y)
        p = self.possession
        self.acc.shots_on[0 if p == 0 else 1] += 1
        keeper = 21 if p == 0 else 1
        self._take(keeper)
        self._clear_shooters()
        if x != 0 and y != 0:
            self.holder = -1

    def miss(self, x, y, sub=14):
        self.delayed_event()
        self.ev(33, sub, x, y)
        p = self.possession
        if self._shooter() != -1:
            self.acc.shots_off[0 if p == 0 else 1] += 1
        self.possession = 1 - p
        self._restart_placed()

    def woodwork(self, x, y, sub=12):
        self.delayed_event()
        self.ev(34, sub, x, y)
        p = self.possession
        self.acc.shots_on[0 if p == 0 else 1] += 1
        self.acc.woodwork[p] += 1
        self._clear_shooters()

    def blocked(self, slot, x, y, sub=6):
        self.delayed_event()
        self.ev(25, sub, slot, x, y)
        self._clear_shooters()
        self.possession = side_of(slot)

    def loose(self, slot, sub=6):
        self.delayed_event()
        self.ev(26, sub, slot)
        self._take(slot)

    def corner(self, x, y, sub=4):
        self.delayed_event()
        self.ev(32, sub, x, y)
        self.possession = 1 - self.possession
        self.acc.corners[self.possession] += 1
        self._restart_placed()

    def out_of_play(self, x, y, sub=15):
        self.delayed_event()
        self.ev(31, sub, x, y)
        self.possession = 1 - self.possession
        self.acc.restarts[self.possession] += 1
        self._restart_placed()

    def foul(self, fouler, sub=8):
        self.delayed_event()
        self.ev(22, sub, fouler)
        self.acc.free_kicks[self.possession] += 1
        self._restart_placed()
        self.holder = -1

    def offside(self, x, y, sub=12):
        self.delayed_event()
        self.ev(57, sub, x, y)
        self.acc.offsides[self.possession] += 1
        self.possession = 1 - self.possession
        self.acc.free_kicks[self.possession] += 1
        self._restart_placed()
        self.holder = -1

    def penalty(self, fouler, sub=10):
        self.delayed_event()
        self.ev(38, sub, fouler)
        self.acc.penalties[self.possession] += 1
        self._restart_placed()
        self.holder = -1

    # Cards, substitutions, texts --------------------------------------------------------------
    def book(self, slot):
        self.ev(39, slot)
        self.acc.bookings[side_of(slot)] += 1

    def send_off(self, slot):
        self.ev(40, slot)
        self.acc.sendings_off[side_of(slot)] += 1
        self.sent_off.add(slot)

    def substitute(self, on, off):
        self.ev(46, on, off)
        self.occupant[on], self.occupant[off] = self.occupant[off], self.occupant[on]

    def report(self, kind, text):
        self.ev(44, kind)
        self.text(text)

    def script(self, minute, second, side, lines):
        self.ev(47, minute, second, side)
        for delay, line in lines:
            self.ev(48, delay)
            self.text(line)
        self.ev(49)


class _Match:
    """Plays a plan into a writer."""

    def __init__(self, world, plan, clubs):
        self.plan = plan
        self.r = rng.make(world.seed, 'replay/%d' % plan.fixture.number)
        self.w = _Writer(plan)
        self.clubs = clubs
        self.period = 1
        self.progress = 0.5         # of the side on the ball towards the goal it attacks, 0-1
        self.corner_taken = False
        self.cells = {}             # slot -> home cell of this period
        self.goal_seconds = {}
        self.corner_pending = False

    # Who is where -----------------------------------------------------------------------------
    def name(self, slot):
        pid = self.w.occupant.get(slot, 0)
        for s in self.plan.sides:
            if pid in s.names:
                return s.names[pid]
        return 'No. %d' % (slot % 20)

    def slot_of_player(self, pid):
        for slot, occupant in self.w.occupant.items():
            if occupant == pid and (slot % 20) <= ON_FIELD:
                return slot
        raise AssertionError('player %d is not on the field' % pid)

    def outfield(self, side, exclude=()):
        return [slot_of(side, n) for n in range(2, ON_FIELD + 1)
                if slot_of(side, n) not in self.w.sent_off and slot_of(side, n) not in exclude
                and self.w.occupant[slot_of(side, n)] != 0]

    def attacks_far(self, side):
        home_far = self.period in (1, 3)
        return home_far if side == 0 else not home_far

    def ball_x(self):
        side = self.w.possession if self.w.possession in (0, 1) else 0
        x = self.progress * LENGTH if self.attacks_far(side) else (1 - self.progress) * LENGTH
        return max(1, min(LENGTH - 1, int(x)))

    def track_zone(self):
        x = self.ball_x()
        self.w.zone_to(1 if x < LENGTH / 3 else 3 if x > 2 * LENGTH / 3 else 2)

    def kick_off_cells(self):
        """Home cells of this period for slots 1-11 and 21-31: each side in its own half."""
        cells = []
        for side in (0, 1):
            d, m, a = LINES[self.plan.sides[side].formation]
            xs = [3] + [18] * d + [36] * m + [50] * a
            ys = [37] + [round(WIDTH * (i + 1) / (d + 1)) for i in range(d)] + \
                 [round(WIDTH * (i + 1) / (m + 1)) for i in range(m)] + [round(WIDTH * (i + 1) / (a + 1)) for i in range(a)]
            near = self.attacks_far(side)
            for n in range(ON_FIELD):
                x = xs[n] if near else LENGTH - xs[n]
                self.cells[slot_of(side, n + 1)] = (x, ys[n])
                cells += [x, ys[n]]
        return cells

    def goal_cell(self, side):
        return (FAR_LINE if self.attacks_far(side) else NEAR_LINE), self.r.randrange(33, 42)

    # Pieces of play ---------------------------------------------------------------------------
    def runs(self, count):
        bx = self.ball_x()
        for _ in range(count):
            side = self.r.randrange(2)
            choices = self.outfield(side)
            if not choices:
                continue
            slot = self.r.choice(choices)
            hx, hy = self.cells.get(slot, (LENGTH // 2, WIDTH // 2))
            x = max(1, min(LENGTH - 1, int(hx + (bx - LENGTH / 2) * 0.5 + self.r.randrange(-4, 5))))
            y = max(1, min(WIDTH - 1, hy + self.r.randrange(-8, 9)))
            if self.r.random() < 0.2:
                self.w.run(slot, x, y, self.r.randrange(60, 128))
            else:
                self.w.run(slot, x, y)

    def pass_cell(self):
        return self.ball_x(), self.r.randrange(4, WIDTH - 4)

    def pass_to(self, mate, fast=False):
        x, y = self.pass_cell()
        self.w.kick(9 if fast else 8, x, y)
        self.w.receive(mate)

    def intercept(self, slot):
        """The holder's pass goes to slot, a player of the other side."""
        x, y = self.pass_cell()
        self.w.kick(8, x, y)
        self.w.ev(62, slot)
        self.w.receive(slot)
        self.progress = 1 - self.progress

    def take_possession(self, side, slot):
        """slot of side gets the ball now, however the ball is."""
        w = self.w
        if w.holder != -1 and side_of(w.holder) != side:
            self.intercept(slot)
        elif w.holder != -1 and w.holder != slot:
            self.pass_to(slot)
        elif w.holder == -1:
            if w.possession != side:
                self.progress = 1 - self.progress
            w.give(slot)

    def beat(self):
        """One second of open play."""
        w, r = self.w, self.r
        self.runs(r.randrange(2, 5))
        if w.paused:
            side = w.possession if w.possession in (0, 1) else 0
            taker = r.choice(self.outfield(side) or [slot_of(side, 1)])
            w.give(taker)
            return
        if w.holder == -1:
            if self.corner_taken:
                self.corner_taken = False
                side = w.possession
                w.corner(*self.corner_cell(side))
                self.corner_pending = True
                return
            side = r.randrange(2)
            slot = r.choice(self.outfield(side) or [slot_of(side, 1)])
            if side != w.possession:
                self.progress = 1 - self.progress
            w.loose(slot)
            return
        side = side_of(w.holder)
        other = 1 - side
        mates = self.outfield(side, exclude=(w.holder,))
        opponents = self.outfield(other)
        if self.corner_pending and mates and opponents:
            self.corner_pending = False
            self.cross(side, mates, opponents)
            return
        if not mates or not opponents:
            return
        a = self.progress
        roll = r.random()
        if a > 0.7 and roll < 0.07:
            self.shot(side, opponents)
        elif a > 0.7 and roll < 0.1:
            self.cross(side, mates, opponents)
        elif roll < 0.2:
            self.progress = min(0.95, a + r.uniform(-0.03, 0.05))
            bx = self.ball_x()
            w.run(w.holder, bx, r.randrange(6, WIDTH - 6))
        elif roll < 0.3:
            self.intercept(r.choice(opponents))
        elif roll < 0.36:
            self.progress = 1 - self.progress
            w.tackle(r.choice(opponents), True)
        elif roll < 0.38:
            w.tackle(r.choice(opponents), False)
        elif roll < 0.405:
            x = self.ball_x()
            line = r.choice((LOW_LINE, HIGH_LINE))
            w.kick(8, x, line)
            w.out_of_play(x, 0 if line == LOW_LINE else WIDTH)
            self.progress = 1 - self.progress
        elif roll < 0.413:
            w.foul(r.choice(opponents))
        elif roll < 0.42 and a > 0.55:
            x, y = self.pass_cell()
            w.kick(9, x, y)
            w.offside(x, y)
            self.progress = 1 - self.progress
        elif roll < 0.44 and a < 0.3:
            far = self.attacks_far(side)
            w.clear(29, LENGTH - 20 if far else 20, r.randrange(10, WIDTH - 10))
            self.progress = 0.6
        else:
            self.progress = max(0.05, min(0.92, a + r.uniform(-0.06, 0.16)))
            self.pass_to(r.choice(mates), fast=r.random() < 0.3)
        self.track_zone()

    def corner_cell(self, defending):
        far = not self.attacks_far(defending)
        return (LENGTH - 1 if far else 1), self.r.choice((1, WIDTH - 1))

    def shot(self, side, opponents):
        w, r = self.w, self.r
        x, y = self.goal_cell(side)
        w.shoot(False, x, y)
        roll = r.random()
        far = self.attacks_far(side)
        if roll < 0.4:
            if r.random() < 0.3:
                w.save(LENGTH - 8 if far else 8, r.randrange(20, 55))
            else:
                w.save()
            self.progress = 0.05
        elif roll < 0.75:
            w.miss(LENGTH - 6 if far else 6, WIDTH // 2)
            self.progress = 0.05
        elif roll < 0.95:
            w.blocked(r.choice(opponents), LENGTH - 15 if far else 15, r.randrange(20, 55))
            self.progress = 0.15
            self.corner_taken = r.random() < 0.5
        else:
            w.woodwork(LENGTH - 10 if far else 10, r.randrange(25, 50))

    def cross(self, side, mates, opponents):
        w, r = self.w, self.r
        far = self.attacks_far(side)
        w.kick(10, LENGTH - 8 if far else 8, r.randrange(28, 47))
        won = r.random() < 0.45
        attacker, defender = r.choice(mates), r.choice(opponents)
        w.header_duel(attacker, defender, won)
        if not won:
            self.progress = 0.1
        else:
            self.progress = 0.93

    # The match --------------------------------------------------------------------------------
    def write(self):
        w, plan, r = self.w, self.plan, self.r
        fx = plan.fixture
        self.header()
        self.period_start(1, 0)
        conditions = [r.randrange(90, 101) for _ in range(2 * SIDE_PLAYERS)]
        w.ev(52, *conditions)
        goals = list(plan.goals)
        immediates = self.immediates()
        periods = [(1, 0, HALF_TIME), (2, HALF_TIME, FULL_TIME)]
        if plan.extra_time:
            periods += [(3, FULL_TIME, EXTRA_HALF), (4, EXTRA_HALF, EXTRA_END)]
        for period, start, end in periods:
            if period > 1:
                self.period_start(period, start)
            period_goals = [g for g in goals if start <= self.goal_second(g) < end]
            self.play(end, period_goals, immediates)
        if plan.shootout:
            self.shoot_out()
        self.final_whistle()
        w.advance(1)
        w.ev(255)
        # The replay's own account must be the plan's.
        lines = [(minute, side, scorer, assist) for minute, side, scorer, assist in w.acc.goal_lines]
        wanted = [(g.minute, g.side, g.scorer, g.assist or 0) for g in plan.goals]
        assert lines == wanted, 'match %d: goals %r, planned %r' % (fx.number, lines, wanted)
        w.acc.seconds = w.t
        return bytes(w.data), w.acc, w.events

    def header(self):
        w, plan = self.w, self.plan
        fx = plan.fixture
        w.events.append((len(w.data), 120))
        w.data.append(120)
        w.data += struct.pack('<iii', fx.number, fx.home, fx.away)
        w.data += bytes((fx.kind & 0xFF, int(fx.neutral)))
        w.data += struct.pack('<iiii', fx.attendance, 0, 0, 0)
        w.data += struct.pack('<8h', *([0] * 8))
        for s in plan.sides:
            nine, captain, playmaker, target, formation = s.tactics
            w.data += bytes(v & 0xFF for v in nine) + struct.pack('<iiiB', captain, playmaker, target, formation)
        for s in plan.sides:
            for pid, position in zip(s.ids, s.positions):
                w.data += struct.pack('<ib', pid, position)

    def period_start(self, period, start):
        w = self.w
        self.period = period
        cells = self.kick_off_cells()
        if period > 1:
            w.ev(45, period)
        w.ev(1, *cells)
        w.orientation = 0 if cells[0] < cells[22] else 1
        kicker_side = 0 if period in (1, 3) else 1
        kicker = slot_of(kicker_side, ON_FIELD) if slot_of(kicker_side, ON_FIELD) not in w.sent_off else \
            (self.outfield(kicker_side) or [slot_of(kicker_side, 1)])[0]
        names = {1: 'Kick-off', 2: 'Second half', 3: 'Extra time', 4: 'Second half of extra time'}
        w.script(start // 60, start % 60, kicker_side, [(0, names[period])])
        self.progress = 0.5
        w.give(kicker, restart=True)
        w.zone_to(2)
        self.corner_taken = self.corner_pending = False

    def goal_second(self, goal):
        """Mostly a second inside the goal's minute; every third goal of a match falls in the
        last second of the minute before, whose time event moves the event minute to the goal's."""
        if id(goal) not in self.goal_seconds:
            within = self.r.randrange(8, 51)
            last_second = self.plan.goals.index(goal) % 3 == 1
            self.goal_seconds[id(goal)] = 60 * goal.minute - 1 if last_second else 60 * goal.minute + within
        return self.goal_seconds[id(goal)]

    def immediates(self):
        """second -> [(kind, item)] for the cards and substitutions, each in its minute; in a
        goal's minute before the play that leads to the goal."""
        goal_minutes = {g.minute for g in self.plan.goals}
        out = {}
        for kind, items in (('card', self.plan.cards), ('sub', self.plan.subs)):
            for item in items:
                within = self.r.randrange(0, 5) if item.minute in goal_minutes else self.r.randrange(0, 56)
                out.setdefault(60 * item.minute + within, []).append((kind, item))
        return out

    def do_immediates(self, items):
        w = self.w
        for kind, item in items:
            if kind == 'card':
                slot = self.slot_of_player(item.player)
                if item.red:
                    if w.holder == slot:
                        mates = self.outfield(side_of(slot), exclude=(slot,))
                        if mates:
                            w.give(mates[0])
                    w.send_off(slot)
                    w.report(2, '%s is sent off' % self.name(slot))
                else:
                    w.book(slot)
                    w.report(1, '%s is booked' % self.name(slot))
            else:
                on, off = slot_of(item.side, item.on_slot), slot_of(item.side, item.off_slot)
                on_name, off_name = self.name(on), self.name(off)
                w.substitute(on, off)
                w.ev(55, off, *self.cells.get(off, (LENGTH // 2, WIDTH // 2)))
                w.report(4, '%s replaces %s' % (on_name, off_name))

    def play(self, end, goals, immediates):
        w, r = self.w, self.r
        keys = sorted(s for s in immediates if w.t <= s < end)
        while w.t < end:
            t = w.t
            if t in immediates:
                self.do_immediates(immediates.pop(t))
            goal = goals[0] if goals else None
            g = self.goal_second(goal) if goal else None
            if goal and t == g - 3:
                self.approach(goal)
            elif goal and t == g - 2:
                self.prepare(goal)
            elif goal and t == g - 1:
                self.set_up(goal)
            elif goal and t == g:
                self.score(goal)
                goals.pop(0)
                w.advance(1)
                rest = min(CELEBRATION - 1, end - w.t)
                if rest > 0:
                    w.advance(rest)
                if w.t < end:
                    self.kick_off_after_goal(1 - goal.side)
                continue
            else:
                self.beat()
            stops = [end] + [s for s in keys if s > t] + ([k for k in (g - 3, g - 2, g - 1, g) if k > t] if goal else [])
            gap = min([t + r.randrange(1, 4)] + stops) - t
            w.advance(max(1, gap))
            keys = [s for s in keys if s > t]

    def kick_off_after_goal(self, side):
        w = self.w
        kicker = slot_of(side, ON_FIELD) if slot_of(side, ON_FIELD) not in w.sent_off else \
            (self.outfield(side) or [slot_of(side, 1)])[0]
        self.progress = 0.5
        w.give(kicker, restart=True)
        w.zone_to(2)
        self.corner_taken = self.corner_pending = False

    def approach(self, goal):
        """Three seconds before a goal the scoring side has the ball."""
        side = goal.side
        scorer = self.slot_of_player(goal.scorer)
        first = self.slot_of_player(goal.assist) if goal.assist else \
            self.r.choice(self.outfield(side, exclude=(scorer,)) or [scorer])
        self.runs(2)
        if self.w.holder != first:
            self.take_possession(side, first)
        self.progress = 0.75
        self.track_zone()

    def prepare(self, goal):
        w, r = self.w, self.r
        side = goal.side
        scorer = self.slot_of_player(goal.scorer)
        self.runs(2)
        if goal.penalty:
            w.penalty(r.choice(self.outfield(1 - side) or [slot_of(1 - side, 1)]))
        elif goal.assist:
            assister = self.slot_of_player(goal.assist)
            if w.holder != assister:
                self.take_possession(side, assister)
        else:
            # Nobody assists: the scorer wins the ball back from the other side.
            w.kick(8, *self.pass_cell())
            w.receive(r.choice(self.outfield(1 - side) or [slot_of(1 - side, 1)]))
        self.progress = 0.85
        self.track_zone()

    def set_up(self, goal):
        w = self.w
        scorer = self.slot_of_player(goal.scorer)
        if goal.penalty:
            w.give(scorer)
        elif goal.assist:
            self.pass_to(scorer)
        else:
            w.tackle(scorer, True)
        self.progress = 0.9
        self.track_zone()

    def score(self, goal):
        w = self.w
        x, y = self.goal_cell(goal.side)
        name = self.name(self.slot_of_player(goal.scorer))
        club = self.clubs.get(self.plan.sides[goal.side].club_id)
        w.shoot(False, x, y)
        w.goal()
        minute, second = (w.t + 1) // 60, (w.t + 1) % 60
        w.script(minute, second, goal.side, [(0, 'GOAL'), (3, '%s scores for %s' % (name, club.name if club else '-'))])
        w.report(4, 'Goal: %s' % name)
        self.progress = 0.5

    def shoot_out(self):
        w, r = self.w, self.r
        w.ev(45, 5)
        w.phase = 5
        w.script(w.t // 60, w.t % 60, 0, [(0, 'Penalty shoot-out')])
        takers = [self.outfield(0) or [1], self.outfield(1) or [21]]
        kicks = [0, 0]
        for side, scored in self.plan.shootout:
            w.advance(6)
            taker = takers[side][kicks[side] % len(takers[side])]
            kicks[side] += 1
            w.give(taker)
            x, y = self.goal_cell(side)
            w.shoot(False, x, y)
            if scored:
                w.goal(10)
            else:
                w.save(sub=10)

    def final_whistle(self):
        w = self.w
        w.script(w.t // 60, w.t % 60, 0, [(0, 'Full time')])
        for slot, pid in sorted(w.occupant.items()):
            rating = self.plan.ratings.get(pid)
            if rating is None:
                continue
            for _ in range(abs(rating - 6)):
                w.ev(50 if rating > 6 else 51, slot)


def stream_of(world, plan, clubs):
    """(bytes, Account, events) of the plan's replay stream; events are (offset, opcode)."""
    return _Match(world, plan, clubs).write()
