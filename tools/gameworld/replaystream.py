"""The replay event stream of a played match, "MM" + n + ".TQV": the match of a plan (matchplay.py)
played second by second as the client's replay engine reads it.

The stream: the header event (120: club ids, both tactics, the 32 slots' player ids and position
codes), the kick-off cells (1), then per match second its events and a time event (16) moving
the event time on; the end event (255) closes it. Each second carries its immediate events first
and at most one event that acts at a sub-step (a receive, a duel, an outcome), so nothing it plans
is cut off by a second that freezes early; only the tiring (53) and distance (54) events of a
minute's last second come after it, and they act at once.

While it writes, the generator keeps what the replay engine will make of the stream: who has the
ball, possession and the third the ball is in at the end of every second, the shots, corners,
free kicks and cards, the score and who scored and assisted, and each player's shots, passes and
tackles as the viewer's player table counts them, where the viewer moves each player and so the
distance he covers, and his condition. That is the replay's account of the match (Account). Each
player's condition starts from his fitness and falls minute by minute while he plays; his distance
is what the viewer moves him plus distance events that make it a footballer's (matchplay draws
neither). The stream plays the plan's match facts exactly (matchplay._facts): its shots, corners,
fouls, offsides and tackles come at chosen moments and nowhere else, the open play between them
(passes, interceptions, throw-ins, clearances) leans towards the planned shares of possession and
of the thirds, and a few seconds of added time at the end of the last period make the shares
exact. So the played-match files carry the plan's facts whether or not a replay was made.

Coordinates are pitch units: x 0-112 goal line to goal line, y 0-74 across; the line codes 250
(x = 112), 251 (x = 0), 252 (y = 0) and 253 (y = 74) send the ball on over the line.
"""

import struct

from . import rng
from .matchplay import ON_FIELD, SIDE_PLAYERS, LINES, SCORING, most_shots
from .world import LINE_OF

LENGTH, WIDTH = 112, 74
HALF_TIME = 45 * 60
FULL_TIME = 90 * 60
EXTRA_HALF = 105 * 60
EXTRA_END = 120 * 60
CELEBRATION = 15
FAR_LINE, NEAR_LINE, LOW_LINE, HIGH_LINE = 250, 251, 252, 253
SUB_RECEIVE = 20
# The viewer's sub-steps a match second, a run's speed (pitch units a second) without a speed of
# its own, and the pitch units of one distance event.
SUB_STEPS = 25
RUN_SPEED = 3.0
DISTANCE_BONUS = 200


def slot_of(side, n):
    return side * 20 + n


def side_of(slot):
    return 1 if slot >= 20 else 0


class PlayerCounts:
    """One player's figures in the viewer's player table."""

    def __init__(self):
        self.on = self.off = self.blocked = 0
        self.passes = self.completed = 0
        self.tackles = self.won = self.fouls = self.interceptions = 0
        self.distance = 0.0         # pitch units covered on the field as the viewer moves him
        self.bonus = 0              # distance events (DISTANCE_BONUS units each)
        self.condition = 0          # at the final whistle

    def shots(self):
        return self.on + self.off + self.blocked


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
        self.added_time = 0                     # seconds played after the last period's end
        # Player id -> the viewer's player table counts: shots on target, off target, blocked,
        # passes, passes completed, tackles, fouls, interceptions.
        self.players = {}

    def player(self, pid):
        if pid not in self.players:
            self.players[pid] = PlayerCounts()
        return self.players[pid]

    def possession(self):
        total = sum(self.possession_seconds)
        if total == 0:
            return [50, 50]
        home = self.possession_seconds[0] * 100 // total
        return [home, 100 - home]

    def territory(self):
        """The thirds the home side and the away side attack in, and the middle: home third,
        middle third, away third."""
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
        # The players' motion as the viewer plays it (see settle): sub-steps moved so far, the
        # sub-step after which this second freezes, slot -> [x, y, target x, target y, speed,
        # sub-steps when last settled], the formation cells players walk back to after a goal.
        self.clock = 0
        self.freeze = None
        self.motion = {}
        self.home = {}
        self.goal_just_scored = False
        self.in_play = False        # a period is being played (the shoot-out and after are not)
        self.minute_work = None     # called at every minute's end while in play
        self.on_pass = None         # called with the passer's slot and whether it found his side

    # Bytes ----------------------------------------------------------------------------------
    def ev(self, op, *operands):
        self.events.append((len(self.data), op))
        self.data.append(op)
        for v in operands:
            self.data.append(v & 0xFF)

    def text(self, s):
        b = s.encode('latin-1', 'replace')[:32767]
        self.data += struct.pack('<h', len(b)) + b

    def delayed_event(self, sub=None):
        """A sub-step event; with sub, the viewer moves nobody for the rest of the second after
        that sub-step (an outcome, a duel, a loose ball)."""
        assert not self.delayed, 'two sub-step events in second %d' % self.t
        self.delayed = True
        if sub is not None:
            self.freeze = sub

    # Time -----------------------------------------------------------------------------------
    def advance(self, n):
        """Ends the current second and the n - 1 quiet ones after it."""
        if self.in_play and self.minute_work and (self.t + n) // 60 > self.t // 60:
            # This second's events are read before it plays: the minute's figures go with them.
            self.minute_work()
        moved = SUB_STEPS if self.freeze is None else self.freeze + 1
        self.clock += moved + SUB_STEPS * (n - 1)
        self.freeze = None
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
        if self.last_passer != -1 and not restart:
            counts = self.acc.player(self.occupant.get(self.last_passer, 0))
            counts.passes += 1
            completed = side_of(self.last_passer) == side_of(slot)
            if completed:
                counts.completed += 1
                self.assist = self.last_passer
            if self.on_pass:
                self.on_pass(self.last_passer, completed)
        self.last_passer = -1

    def _count_shot(self, kind):
        shooter = self._shooter()
        if shooter != -1:
            counts = self.acc.player(self.occupant.get(shooter, 0))
            setattr(counts, kind, getattr(counts, kind) + 1)

    def give(self, slot, restart=False):
        self.ev(17 if restart else 36, slot)
        self._take(slot, restart)
        if restart:
            self.goal_just_scored = False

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
        self.delayed_event(sub)
        self.ev(18 if won else 19, slot, sub)
        counts = self.acc.player(self.occupant.get(slot, 0))
        counts.tackles += 1
        counts.won += won
        if won:
            self._take(slot)

    def header_duel(self, slot, other, won, sub=15):
        self.delayed_event(sub)
        self.ev(20 if won else 21, slot, sub, other)
        self._take(slot if won else other)

    def run(self, slot, x, y, speed_byte=None):
        if speed_byte is None:
            self.ev(4, slot, x, y)
        else:
            self.ev(5, slot, x, y, speed_byte)
        self.set_target(slot, x, y, RUN_SPEED if speed_byte is None else speed_byte / 100.0, self.clock)

    # Motion -----------------------------------------------------------------------------------
    # The viewer moves every player on the field (slots 1-11 of a side) a sub-step at a time
    # towards his target: his larger axis at his speed (pitch units a second), the other in
    # proportion; what he covers is the distance in his player table. A second's events are read
    # before it plays, so a run starts at the second's first sub-step; after a sub-step's outcome,
    # duel or loose ball nobody moves for the rest of that second.
    def settle(self, slot, clock):
        """Moves the slot's player on to where the viewer has him after clock sub-steps."""
        m = self.motion.get(slot)
        if m is None:
            return
        if clock > m[5]:
            dx, dy = m[2] - m[0], m[3] - m[1]
            span = max(abs(dx), abs(dy))
            if span > 0.02:
                f = min(1.0, m[4] * (clock - m[5]) / (SUB_STEPS * span))
                acc = self.acc.player(self.occupant.get(slot, 0))
                acc.distance += f * (dx * dx + dy * dy) ** 0.5
                m[0] += f * dx
                m[1] += f * dy
            m[5] = clock
        return m

    def set_target(self, slot, x, y, speed, clock):
        if slot % 20 > ON_FIELD:
            return
        m = self.settle(slot, clock)
        if m is None:
            m = self.motion[slot] = [x, y, x, y, speed, clock]
        m[2], m[3], m[4] = x, y, speed

    def place_all(self):
        """The viewer puts the players on their formation cells at a period's start."""
        for slot, (x, y) in self.home.items():
            self.motion[slot] = [x, y, x, y, RUN_SPEED, self.clock]

    def walk_home(self, clock):
        """After a goal every player on the field walks back to his formation cell."""
        for slot, (x, y) in self.home.items():
            self.set_target(slot, x, y, RUN_SPEED, clock)

    def on_field_slots(self):
        return [slot for slot in self.home if self.occupant.get(slot, 0) != 0]

    def zone_to(self, zone):
        if zone != self.zone:
            self.ev(58 + zone)
            self.zone = zone

    # Outcomes -------------------------------------------------------------------------------
    def goal(self, sub=12):
        self.delayed_event(sub)
        self.ev(23, sub)
        p = self.possession
        if p not in (0, 1):
            return
        self.acc.goals[p] += 1
        if self.phase == 5:
            self.acc.shootout[p] += 1
            return
        self.goal_just_scored = True
        self.walk_home(self.clock + sub + 1)
        shooter = self._shooter()
        self.acc.shots_on[p] += 1
        self._count_shot('on')
        self.acc.goal_lines.append((self.event_minute(), p, self.occupant.get(shooter, 0) if shooter != -1 else 0,
                                    self.occupant.get(self.assist, 0) if self.assist != -1 else 0))
        self.paused = True
        self._clear_shooters()

    def save(self, x=0, y=0, sub=12):
        self.delayed_event(sub)
        self.ev(24, sub, x, y)
        p = self.possession
        self.acc.shots_on[0 if p == 0 else 1] += 1
        self._count_shot('on')
        keeper = 21 if p == 0 else 1
        self._take(keeper)
        self._clear_shooters()
        if x != 0 and y != 0:
            self.holder = -1

    def miss(self, x, y, sub=14):
        self.delayed_event(sub)
        self.ev(33, sub, x, y)
        p = self.possession
        if self._shooter() != -1:
            self.acc.shots_off[0 if p == 0 else 1] += 1
        self._count_shot('off')
        self.possession = 1 - p
        self._restart_placed()

    def woodwork(self, x, y, sub=12):
        self.delayed_event(sub)
        self.ev(34, sub, x, y)
        p = self.possession
        self.acc.shots_on[0 if p == 0 else 1] += 1
        self.acc.woodwork[p] += 1
        self._count_shot('on')
        self._clear_shooters()

    def blocked(self, slot, x, y, sub=6):
        self.delayed_event(sub)
        self.ev(25, sub, slot, x, y)
        self._count_shot('blocked')
        self._clear_shooters()
        self.possession = side_of(slot)

    def loose(self, slot, sub=6):
        self.delayed_event(sub)
        self.ev(26, sub, slot)
        self._take(slot)

    def corner(self, x, y, sub=4):
        self.delayed_event(sub)
        self.ev(32, sub, x, y)
        self.possession = 1 - self.possession
        self.acc.corners[self.possession] += 1
        self._restart_placed()

    def out_of_play(self, x, y, sub=15):
        self.delayed_event(sub)
        self.ev(31, sub, x, y)
        self.possession = 1 - self.possession
        self.acc.restarts[self.possession] += 1
        self._restart_placed()

    def foul(self, fouler, sub=8):
        self.delayed_event(sub)
        self.ev(22, sub, fouler)
        counts = self.acc.player(self.occupant.get(fouler, 0))
        counts.tackles += 1
        counts.fouls += 1
        self.acc.free_kicks[self.possession] += 1
        self._restart_placed()
        self.holder = -1

    def offside(self, x, y, sub=12):
        self.delayed_event(sub)
        self.ev(57, sub, x, y)
        self.acc.offsides[self.possession] += 1
        self.possession = 1 - self.possession
        self.acc.free_kicks[self.possession] += 1
        self._restart_placed()
        self.holder = -1

    def penalty(self, fouler, sub=10):
        self.delayed_event(sub)
        self.ev(38, sub, fouler)
        self.acc.player(self.occupant.get(fouler, 0)).tackles += 1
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
        m = self.settle(off, self.clock)
        self.occupant[on], self.occupant[off] = self.occupant[off], self.occupant[on]
        if m is not None:
            x, y = int(m[0]), int(m[1])
            self.motion[off] = [x, y, x, y, m[4], self.clock]

    def home_cell(self, slot, x, y):
        """The slot's formation cell (a substitute's, the place he came on in)."""
        self.ev(55, slot, x, y)
        self.home[slot] = (x, y)
        if self.goal_just_scored:
            self.set_target(slot, x, y, RUN_SPEED, self.clock)

    def report(self, kind, text):
        self.ev(44, kind)
        self.text(text)

    def script(self, minute, second, side, lines):
        self.ev(47, minute, second, side)
        for delay, line in lines:
            self.ev(48, delay)
            self.text(line)
        self.ev(49)


# Kilometres a player runs in 90 minutes, by line (goalkeeper, defence, midfield, attack), and
# the condition points he loses a minute (an outfield player more the less fit he started).
_RUNNING = ((4.4, 5.6), (9.4, 10.6), (10.2, 11.6), (9.4, 10.8))
_TIRING = ((0.06, 0.1), (0.16, 0.22), (0.18, 0.24), (0.17, 0.23))
_TIRING_UNFIT = 0.004
METRES_A_UNIT = 0.914
LOWEST_CONDITION = 35
# Off the ball: how far a player's cell follows the ball along the pitch, how far a side pushes
# up on the ball (and drops off without it), and the chance per move that a goalkeeper moves.
_FOLLOW = 0.6
_PUSH = 5
_KEEPER_MOVES = 0.2
# Who does what in open play, by line (goalkeeper, defence, midfield, attack).
# The goalkeeper's weight as a receiver counts only when the ball is deep in his own half.
_RECEIVING = (1.3, 1.0, 1.2, 0.85)
_WINNING_BACK = (0.05, 1.3, 1.0, 0.35)
_LOOSE = (0.1, 1.0, 1.2, 0.6)
_TACKLING = (0.0, 1.3, 1.0, 0.35)
_FOULING = (0.0, 1.2, 1.0, 0.6)
_HEADING = (0.0, 0.8, 0.7, 1.3)
# Open play: the chance per move that the side on the ball loses it at its planned share of
# possession, and how much each second above (or below) that share adds (or takes).
_LOSE = 0.03
_LOSE_PER_SECOND = 0.005
# Of the passes that go to the other side, the share a player of it cuts out. A side cuts out
# some 5-25 passes a match: a number for each side drawn about 12 and kept to 8-20, which its
# interceptions follow within two or three (every pass to it is cut out while it is more than two
# behind that pace over the minutes played, none while it is more than two ahead); a man cuts out
# seven at most.
_CUT_OUT = 0.22
_INTERCEPTIONS = (12.0, 3.5, 8, 20)
_INTERCEPTIONS_LEEWAY = 2
_MOST_INTERCEPTIONS = 7
# The chance per move that the man on the ball passes it (else he carries it on), and the chance
# that a pass of open play goes astray to the other side, by the passer's line.
_PASS = 0.27
_PASS_FAILS = (0.16, 0.08, 0.14, 0.24)
# The share of its passes each line completes over a match, by the passer's line (goalkeeper,
# defence, midfield, attack; a goalkeeper's long balls go as the chance has them): a pass of open
# play goes astray, or finds its man, whenever the other would take the line's passes more than
# two away from that share, so a side's forwards complete fewer of theirs than its defenders in
# every match.
_COMPLETED = (None, 0.86, 0.8, 0.7)
_COMPLETED_LEEWAY = 2
# A planned moment waits at most this long for its side to have the ball.
_WAIT_FOR_THE_BALL = 90
# A foul planned for a card is due this many seconds before it at the latest (it may wait for the
# ball and for the moments before it).
_FOUL_BEFORE_CARD = 120
# A planned moment of play waits this long clear of a goal's build-up.
_CLEAR_OF_GOAL = 25
# A line's home cells, pitch units out from the goal line the side defends: goalkeeper, defence,
# midfield, attack; every line in the side's own half. The viewer's Formations tab draws each man at
# his home cell, 6 px a unit, a goalkeeper 12 px infield and the others 30 px back towards their own
# goal, his last name centred under his disc; so its neighbouring lines stand 72, 84 and 84 px
# apart and the two sides' forwards 132 px, room for two of the widest last names (three
# syllables, 65 px in the tab's font) side by side.
_LINE_DEPTHS = (3, 22, 36, 50)
# The progress a side on the ball keeps within its own third, the middle and its attacking third.
_THIRD_SPAN = ((0.06, 0.3), (0.36, 0.64), (0.7, 0.9))
# The kinds of the thirds as the replay engine credits them: 0 the third the home side attacks,
# 1 the middle, 2 the third the away side attacks.


class _Match:
    """Plays a plan into a writer."""

    def __init__(self, world, plan, clubs):
        self.plan = plan
        self.r = rng.make(world.seed, 'replay/%d' % plan.fixture.number)
        # Which passes to the other side a player cuts out (the viewer counts those), apart from
        # the match's other draws.
        self.cut_out = rng.make(world.seed, 'interceptions/%d' % plan.fixture.number)
        mean, spread, low, high = _INTERCEPTIONS
        self.cut_target = [max(low, min(high, self.cut_out.gauss(mean, spread))) for _ in (0, 1)]
        self.cuts = [0, 0]
        self.length = EXTRA_END if plan.extra_time else FULL_TIME
        # Per side, per line of the passer's place: [passes completed, passes].
        self.line_passes = [[[0, 0] for _ in range(4)] for _ in (0, 1)]
        self.w = _Writer(plan)
        self.w.on_pass = self.count_pass
        self.clubs = clubs
        self.period = 1
        self.progress = 0.5         # of the side on the ball towards the goal it attacks, 0-1
        self.cells = {}             # slot -> home cell of this period
        self.goal_seconds = {}
        self.corner_kick = False    # the next move of the side on the ball is a corner's cross
        self.card_seconds = []      # (second, card) of the plan's cards, in the order shown
        self.on_seconds = {}        # player id -> the second a substitute comes on
        self.restart_at = 0         # a dead ball is played again from this second on
        self.restart_keeper = False  # by the goalkeeper (a goal kick)
        self.steps = []             # the rest of a planned moment, one step a second
        self.pending = []           # (due second, kind, side, detail) of the planned moments to come
        facts = plan.facts
        self.share = [facts['possession'][0] / 100.0, facts['possession'][1] / 100.0]
        # Over extra time a player's passes stay what a match's are.
        self.pass_rate = _PASS * (0.8 if plan.extra_time else 1.0)
        self.shots_of = {}          # player id -> shots taken, his goals among them
        for g in plan.goals:
            self.shots_of[g.scorer] = self.shots_of.get(g.scorer, 0) + 1
        self._outfield = None       # per side the outfield slots on the field (outfield)
        self.world = world
        self.run_rate = {}          # player id -> pitch units a second his distance run comes to
        self.tire_rate = {}         # player id -> condition points a minute he loses
        self.tired = {}             # player id -> condition lost and not yet counted
        self.tired_at = {}          # player id -> the second his tiring was last counted to
        self.on_since = {}          # player id -> the second a substitute came on
        self.third_share = [v / 100.0 for v in facts['territory']]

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
        if self._outfield is None:
            w = self.w
            self._outfield = [[slot_of(k, n) for n in range(2, ON_FIELD + 1)
                               if slot_of(k, n) not in w.sent_off and w.occupant[slot_of(k, n)] != 0]
                              for k in (0, 1)]
        slots = self._outfield[side]
        return [q for q in slots if q not in exclude] if exclude else list(slots)

    def line_of_slot(self, slot):
        """The line of the place the slot stands for (a substitute takes the place he comes on in)."""
        side = self.plan.sides[side_of(slot)]
        return LINE_OF.get(side.positions[slot % 20 - 1], 2)

    def pick(self, side, weights, exclude=(), keeper=False):
        """A player of the side by the weight of his line; the goalkeeper too when keeper."""
        slots = self.outfield(side, exclude)
        if keeper and slot_of(side, 1) not in exclude:
            slots = [slot_of(side, 1)] + slots
        if not slots:
            return slot_of(side, 1)
        w = [weights[self.line_of_slot(s) if s % 20 != 1 else 0] for s in slots]
        if weights is _RECEIVING:
            w = self.share_out(slots, w)
        if sum(w) <= 0:
            return self.r.choice(slots)
        return self.r.choices(slots, w)[0]

    def share_out(self, slots, weights):
        """The weights of who receives a pass leant towards the outfield players who have passed
        least for their minutes on the field: every one of them takes part, none runs the game."""
        rates = {}
        for s in slots:
            if s % 20 != 1:
                pid = self.w.occupant[s]
                counts = self.w.acc.players.get(pid)
                minutes = max(10.0, (self.w.t - self.on_since.get(pid, 0)) / 60.0)
                rates[s] = (counts.passes if counts else 0) / minutes
        if not rates:
            return weights
        mean = sum(rates.values()) / len(rates)
        return [wt * ((mean + 0.1) / (rates[s] + 0.1)) ** 1.5 if s in rates else wt for s, wt in zip(slots, weights)]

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

    def zone_of_kind(self, kind):
        """The zone code (1 near, 2 middle, 3 far end) of a third's kind."""
        if kind == 1:
            return 2
        home_far = self.w.orientation == 0
        return (3 if home_far else 1) if kind == 0 else (1 if home_far else 3)

    def progress_of_kind(self, side, kind):
        """The progress of the side on the ball at the centre of a third's kind (the home side's
        attacking third, the middle, the away side's attacking third)."""
        if kind == 1:
            return 0.5
        return 0.83 if (kind == 0) == (side == 0) else 0.17

    def kick_off_cells(self):
        """Home cells of this period for slots 1-11 and 21-31: each side in its own half, facing
        the other: a line's places run from its left to its right as it attacks (a formation's
        slots go left to right), so a side attacking the far goal has its left at y 0 (the top of
        the viewer's pitch) and one attacking the near goal at y 74."""
        cells = []
        for side in (0, 1):
            d, m, a = LINES[self.plan.sides[side].formation]
            keeper, back, middle, front = _LINE_DEPTHS
            xs = [keeper] + [back] * d + [middle] * m + [front] * a
            ys = [37] + [round(WIDTH * (i + 1) / (d + 1)) for i in range(d)] + \
                 [round(WIDTH * (i + 1) / (m + 1)) for i in range(m)] + [round(WIDTH * (i + 1) / (a + 1)) for i in range(a)]
            far = self.attacks_far(side)
            for n in range(ON_FIELD):
                x, y = (xs[n], ys[n]) if far else (LENGTH - xs[n], WIDTH - ys[n])
                self.cells[slot_of(side, n + 1)] = (x, y)
                cells += [x, y]
        return cells

    def goal_cell(self, side):
        return (FAR_LINE if self.attacks_far(side) else NEAR_LINE), self.r.randrange(33, 42)

    # Steering ---------------------------------------------------------------------------------
    def excess(self, side):
        """Seconds the side has had the ball above its planned share so far."""
        held = self.w.acc.possession_seconds
        return held[side] - self.share[side] * sum(held)

    def kind_at(self, side, progress):
        """The third's kind the ball is in at the progress of the side on the ball."""
        third = 0 if progress < 1 / 3 else 2 if progress > 2 / 3 else 1
        if third == 1:
            return 1
        return 0 if (third == 2) == (side == 0) else 2

    def next_progress(self, side, keep):
        """Where the side on the ball takes it next: into the neighbouring third furthest behind its
        planned share (the thirds' shares so kept close to the plan all along), else on within the
        third it is in. keep: the chance it stays in its third all the same."""
        a = self.progress
        here = self.kind_at(side, a)
        counted = self.w.acc.territory_seconds
        total = sum(counted)
        near = [k for k in range(3) if abs(k - here) <= 1]
        wanted = max(near, key=lambda k: (self.third_share[k] * total - counted[k], k == here))
        if wanted == here or self.r.random() < keep:
            low, high = _THIRD_SPAN[0 if a < 1 / 3 else 2 if a > 2 / 3 else 1]
            return max(low, min(high, a + self.r.uniform(-0.05, 0.06)))
        centre = self.progress_of_kind(side, wanted)
        low, high = _THIRD_SPAN[0 if centre < 1 / 3 else 2 if centre > 2 / 3 else 1]
        return self.r.uniform(low, high)

    # Pieces of play ---------------------------------------------------------------------------
    def runs(self, count):
        """Players off the ball move with the play: each to a cell about his formation cell
        shifted towards the ball (the side on the ball pushing up, the other dropping off), now
        and then a goalkeeper off his line as the ball comes near."""
        r = self.r
        bx = self.ball_x()
        on_ball = self.w.possession
        for _ in range(count):
            side = r.randrange(2)
            choices = self.outfield(side)
            if not choices:
                continue
            slot = r.choice(choices)
            hx, hy = self.cells.get(slot, (LENGTH // 2, WIDTH // 2))
            push = _PUSH if side == on_ball else -_PUSH
            if not self.attacks_far(side):
                push = -push
            x = max(1, min(LENGTH - 1, int(hx + (bx - LENGTH / 2) * _FOLLOW + push + r.randrange(-6, 7))))
            y = max(1, min(WIDTH - 1, hy + r.randrange(-10, 11)))
            if r.random() < 0.1:
                self.w.run(slot, x, y, r.randrange(60, 128))
            else:
                self.w.run(slot, x, y)
        if r.random() < _KEEPER_MOVES:
            side = r.randrange(2)
            keeper = slot_of(side, 1)
            if keeper not in self.w.sent_off and self.w.occupant.get(keeper):
                # Off his line by a part of how near the ball is to his goal.
                near = bx if self.attacks_far(side) else LENGTH - bx
                out = 2 + int(max(0.0, 1 - near / (0.6 * LENGTH)) * 14) + r.randrange(0, 3)
                x = out if self.attacks_far(side) else LENGTH - out
                self.w.run(keeper, x, WIDTH // 2 + r.randrange(-7, 8))

    def pass_line(self, slot):
        return 0 if slot % 20 == 1 else self.line_of_slot(slot)

    def count_pass(self, slot, completed):
        tally = self.line_passes[side_of(slot)][self.pass_line(slot)]
        tally[0] += completed
        tally[1] += 1

    def pass_fails(self, slot, progress):
        """Whether the pass of open play of the slot's player goes to the other side: by a chance
        more for a forward (or a goalkeeper's long ball) than for a defender, more in the attacking
        third; for certain, or never, where the other would take his line's passes past its share
        (_COMPLETED)."""
        line = self.pass_line(slot)
        share = _COMPLETED[line]
        if share is not None:
            done, passes = self.line_passes[side_of(slot)][line]
            if done + 1 - share * (passes + 1) > _COMPLETED_LEEWAY:
                return True
            if done - share * (passes + 1) < -_COMPLETED_LEEWAY:
                return False
        return self.r.random() < _PASS_FAILS[line] + (0.06 if progress > 2 / 3 else -0.03 if progress < 1 / 3 else 0.0)

    def pass_cell(self):
        return self.ball_x(), self.r.randrange(4, WIDTH - 4)

    def pass_to(self, mate, fast=False):
        x, y = self.pass_cell()
        self.w.kick(9 if fast else 8, x, y)
        self.w.receive(mate)

    def intercept(self, slot):
        """The holder's pass goes to slot, a player of the other side: now and then one he cuts
        out (an interception), else a pass that was his to collect. The side's interceptions keep
        to its pace (_INTERCEPTIONS); a man who has cut out his most makes no more."""
        x, y = self.pass_cell()
        self.w.kick(8, x, y)
        side = side_of(slot)
        counts = self.w.acc.player(self.w.occupant.get(slot, 0))
        pace = self.cut_target[side] * min(1.0, self.w.t / float(self.length))
        chance = 1.0 if self.cuts[side] < pace - _INTERCEPTIONS_LEEWAY else \
            0.0 if self.cuts[side] > pace + _INTERCEPTIONS_LEEWAY else _CUT_OUT
        if self.cut_out.random() < chance and counts.interceptions < _MOST_INTERCEPTIONS:
            self.w.ev(62, slot)
            counts.interceptions += 1
            self.cuts[side] += 1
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

    def dead_ball(self, wait, keeper=False):
        """The ball is dead: it is played again after wait seconds (by the goalkeeper: a goal kick)."""
        self.restart_at = self.w.t + wait
        self.restart_keeper = keeper

    def take_restart(self):
        w = self.w
        side = w.possession if w.possession in (0, 1) else 0
        if self.restart_keeper and slot_of(side, 1) not in w.sent_off:
            taker = slot_of(side, 1)
        else:
            taker = self.pick(side, _RECEIVING)
        w.give(taker)

    def beat(self):
        """One move of open play: nothing the match facts count but possession and the thirds."""
        w, r = self.w, self.r
        self.runs(r.randrange(2, 5))
        if w.paused:
            if w.t >= self.restart_at:
                self.take_restart()
            return
        if w.holder == -1:
            # The ball runs loose: the side below its share of the ball is the likelier to win it.
            home_first = self.excess(0) < self.excess(1)
            side = (0 if home_first else 1) if r.random() < 0.7 else r.randrange(2)
            slot = self.pick(side, _LOOSE)
            if side != w.possession:
                self.progress = 1 - self.progress
            w.loose(slot)
            self.track_zone()
            return
        side = side_of(w.holder)
        other = 1 - side
        mates = self.outfield(side, exclude=(w.holder,))
        opponents = self.outfield(other)
        if not mates or not opponents:
            return
        if self.corner_kick:
            self.corner_kick = False
            self.corner_cross(side)
            return
        a = self.progress
        lose = min(0.3, max(0.004, _LOSE + _LOSE_PER_SECOND * self.excess(side)))
        roll = r.random()
        if roll < lose:
            kind = r.random()
            if kind < 0.35:
                self.intercept(self.pick(other, _WINNING_BACK, keeper=a > 0.8))
            elif kind < 0.85 or a >= 0.35:
                # Out for a throw-in to the other side.
                x = self.ball_x()
                line = r.choice((LOW_LINE, HIGH_LINE))
                w.kick(8, x, line)
                w.out_of_play(x, 0 if line == LOW_LINE else WIDTH)
                self.progress = 1 - self.progress
                self.dead_ball(r.randrange(4, 10))
            else:
                far = self.attacks_far(side)
                w.clear(29, LENGTH - 30 if far else 30, r.randrange(10, WIDTH - 10))
                self.progress = 0.6
        elif roll < lose + self.pass_rate:
            self.progress = self.next_progress(side, 0.2)
            mate = self.pick(side, _RECEIVING, exclude=(w.holder,), keeper=self.progress < 0.3)
            if self.pass_fails(w.holder, a):
                self.intercept(self.pick(other, _WINNING_BACK, keeper=self.progress > 0.8))
            else:
                self.pass_to(mate, fast=r.random() < 0.3)
        else:
            # He carries the ball on.
            self.progress = self.next_progress(side, 0.6)
            w.run(w.holder, self.ball_x(), r.randrange(6, WIDTH - 6))
        self.track_zone()

    def corner_cross(self, side):
        """A corner's cross meets a header: the attacker's goes nowhere, the defender's clears."""
        w, r = self.w, self.r
        far = self.attacks_far(side)
        w.kick(10, LENGTH - 8 if far else 8, r.randrange(28, 47))
        attacker, defender = self.pick(side, _HEADING), self.pick(1 - side, _HEADING)
        won = r.random() < 0.4
        w.header_duel(attacker, defender, won)
        self.progress = 0.8 if won else 0.15

    # Planned moments ---------------------------------------------------------------------------
    def plan_moments(self, periods):
        """The shots (but the goals), corners, fouls, offsides and tackles of the plan's facts, each
        at a second of its own spread over the match."""
        r, plan = self.r, self.plan
        facts, play = plan.facts, plan.play
        moments = []
        for s in (0, 1):
            goals = sum(1 for g in plan.goals if g.side == s)
            saves = facts['shots_on'][s] - goals - facts['woodwork'][s]
            corners = facts['corners'][s]
            for kind, count, to_corner in (('save', saves, 0.3), ('woodwork', facts['woodwork'][s], 0.0),
                                           ('miss', facts['shots_off'][s], 0.0), ('blocked', play.blocked[s], 0.5)):
                for _ in range(count):
                    corner = corners > 0 and r.random() < to_corner
                    corners -= corner
                    moments.append(('shot', s, (kind, corner)))
            moments += [('corner', s, None)] * corners
            moments += [('foul', s, None)] * play.fouls[s]
            moments += [('offside', s, None)] * play.offsides[s]
            given_away = sum(1 for g in plan.goals if g.side != s and g.penalty)
            by_goal = sum(1 for g in plan.goals if g.side == s and not g.penalty and g.assist is None)
            moments += [('tackle', s, True)] * (play.won[s] - by_goal)
            moments += [('tackle', s, False)] * (play.tackles[s] - play.won[s] - play.fouls[s] - given_away)
        r.shuffle(moments)
        spans = [(start + 30, end - 30) for _, start, end in periods]
        length = sum(b - a for a, b in spans)
        goal_windows = [(self.goal_second(g) - _CLEAR_OF_GOAL, self.goal_second(g) + CELEBRATION + 5)
                        for g in plan.goals]
        out = []
        for kind, side, detail in moments:
            for _ in range(20):
                at = r.randrange(length)
                for a, b in spans:
                    if at < b - a:
                        at += a
                        break
                    at -= b - a
                if not any(a <= at < b for a, b in goal_windows):
                    break
            out.append((at, kind, side, detail))
        out.sort(key=lambda m: m[0])
        self.pending = self.fouls_before_cards(out, periods)

    def fouls_before_cards(self, moments, periods):
        """The moments with a foul of the side before each of its cards, while its man is on the
        field (foul() gives each to the man booked for it): the earliest foul of the side not yet
        taken after he came on and two minutes before the card, else the side's latest one not
        taken brought forward to two minutes before the card (or just after he came on)."""
        moments = [list(m) for m in moments]
        taken = set()
        for card_at, card in self.card_seconds:
            on_at = self.on_seconds.get(card.player, 0)
            fouls = [m for m in moments if m[1] == 'foul' and m[2] == card.side and id(m) not in taken]
            if not fouls:
                continue
            fit = [m for m in fouls if on_at < m[0] < card_at - _FOUL_BEFORE_CARD]
            if not fit:
                start = next((a for _, a, b in periods if a <= card_at < b), 0)
                fit = fouls[-1:]
                fit[0][0] = max(start + 5, on_at + 5, card_at - _FOUL_BEFORE_CARD)
            taken.add(id(fit[0]))
        return sorted((tuple(m) for m in moments), key=lambda m: m[0])

    def steps_of(self, kind, side, detail):
        """The seconds of a planned moment, each a function."""
        if kind == 'shot':
            return [lambda: self.attack(side, 0.72), lambda: self.to_shooter(side),
                    lambda: self.shot(side, *detail)] + ([lambda: self.corner(side)] if detail[1] else [])
        if kind == 'corner':
            return [lambda: self.attack(side, 0.8), lambda: self.cross_cleared(side), lambda: self.corner(side)]
        if kind == 'foul':
            return [lambda: self.attack(1 - side, None), lambda: self.foul(side)]
        if kind == 'offside':
            return [lambda: self.attack(side, 0.7), lambda: self.offside(side)]
        return [lambda: self.attack(1 - side, None), lambda: self.tackle(side, detail)]

    def can_start(self, t, end, goal, keys, count, force=False):
        """A planned moment of count seconds can start now: the ball is in play with the side it
        needs (or the moment has waited long enough for it), and neither a goal's build-up, a
        card, a substitution nor the period's end falls within it."""
        if self.w.paused or self.corner_kick or not self.pending or self.pending[0][0] > t:
            return False
        due, kind, side, _ = self.pending[0]
        on_ball = side if kind in ('shot', 'corner', 'offside') else 1 - side
        if self.w.possession != on_ball and t < due + _WAIT_FOR_THE_BALL and not force:
            return False
        if t + count + 3 > end:
            return False
        if goal is not None and self.goal_second(goal) - _CLEAR_OF_GOAL <= t + count:
            return False
        return not any(t <= k <= t + count + 1 for k in keys)

    def attack(self, side, progress):
        """The side has the ball (at the progress given)."""
        w = self.w
        if w.holder == -1 or side_of(w.holder) != side:
            self.take_possession(side, self.pick(side, _RECEIVING))
        if progress is not None:
            self.progress = progress
        self.runs(2)
        self.track_zone()

    def shots_left(self, slot):
        """Whether the man in the slot may shoot again: his goals and shots so far short of the
        most a man of his place takes in a match (matchplay.most_shots)."""
        pid = self.w.occupant[slot]
        side = self.plan.sides[side_of(slot)]
        return self.shots_of.get(pid, 0) < most_shots(self.world, pid, side.positions[slot % 20 - 1])

    def to_shooter(self, side):
        w, r = self.w, self.r
        # By line, and less for each shot he has had; a man who has had his shots has no more
        # (any who has some left when no line weighs).
        slots = self.outfield(side)
        weights = [SCORING[self.line_of_slot(s)] * 0.7 ** self.shots_of.get(w.occupant[s], 0) * self.shots_left(s)
                   for s in slots]
        if slots and sum(weights) > 0:
            shooter = r.choices(slots, weights)[0]
        else:
            shooter = r.choice([s for s in slots if self.shots_left(s)] or slots or [self.pick(side, SCORING)])
        self.shots_of[w.occupant[shooter]] = self.shots_of.get(w.occupant[shooter], 0) + 1
        self.runs(2)
        if w.holder != shooter:
            if w.holder != -1 and side_of(w.holder) == side:
                self.pass_to(shooter)
            else:
                self.take_possession(side, shooter)
        self.progress = 0.86
        self.track_zone()

    def shot(self, side, outcome, corner):
        w, r = self.w, self.r
        if w.holder == -1 or side_of(w.holder) != side:
            raise AssertionError('match %d: a shot without the ball' % self.plan.fixture.number)
        far = self.attacks_far(side)
        if outcome == 'miss':
            x, y = (FAR_LINE if far else NEAR_LINE), r.choice((r.randrange(20, 32), r.randrange(43, 55)))
        else:
            x, y = self.goal_cell(side)
        w.shoot(False, x, y)
        if outcome == 'save':
            if corner:
                w.save(LENGTH - 3 if far else 3, r.choice((20, 54)))
            else:
                w.save()
            self.progress = 0.05
        elif outcome == 'miss':
            w.miss(LENGTH - 6 if far else 6, WIDTH // 2)
            self.progress = 0.05
            self.dead_ball(r.randrange(6, 13), keeper=True)
        elif outcome == 'blocked':
            w.blocked(self.pick(1 - side, _TACKLING), LENGTH - 15 if far else 15, r.randrange(20, 55))
            self.progress = 0.15
        else:
            w.woodwork(LENGTH - 10 if far else 10, r.randrange(25, 50))
        self.track_zone()

    def cross_cleared(self, side):
        """The side's cross is headed away by a defender."""
        w, r = self.w, self.r
        if w.holder == -1 or side_of(w.holder) != side:
            raise AssertionError('match %d: a cross without the ball' % self.plan.fixture.number)
        far = self.attacks_far(side)
        w.kick(10, LENGTH - 8 if far else 8, r.randrange(28, 47))
        w.header_duel(self.pick(1 - side, _HEADING), self.pick(side, _HEADING), True)
        self.progress = 0.1

    def corner(self, side):
        """Out for a corner to the side: the ball goes off whoever has it."""
        w, r = self.w, self.r
        if w.holder != -1:
            far = self.attacks_far(side)
            w.clear(29, LENGTH - 1 if far else 1, r.choice((2, WIDTH - 2)))
        if w.possession == side:
            raise AssertionError('match %d: a corner to the side on the ball' % self.plan.fixture.number)
        far = self.attacks_far(side)
        w.corner(LENGTH - 1 if far else 1, r.choice((1, WIDTH - 1)))
        self.progress = 0.95
        self.corner_kick = True
        self.dead_ball(r.randrange(8, 15))

    def foul(self, side):
        """A player of the side fouls the other side's man on the ball: a free kick. A player
        of the side to be booked or sent off later who has not fouled yet commits it (the one whose
        card comes first), so every card follows a foul of its man."""
        w, r = self.w, self.r
        w.foul(self.booked_next(side) or self.pick(side, _FOULING))
        self.dead_ball(r.randrange(5, 12))

    def booked_next(self, side):
        """The slot of the side's player on the field whose card is still to come and who has
        committed no foul yet, the first card's (else one already booked without a foul); None
        when there is none."""
        w = self.w
        # A foul held up past its card goes to the man booked without one.
        for upcoming in (True, False):
            for at, card in self.card_seconds:
                if card.side != side or (at < w.t) == upcoming or w.acc.player(card.player).fouls:
                    continue
                slot = next((q for q, pid in w.occupant.items() if pid == card.player and side_of(q) == side and
                             (q % 20) <= ON_FIELD and q not in w.sent_off), None)
                if slot is not None:
                    return slot
        return None

    def offside(self, side):
        w, r = self.w, self.r
        x, y = self.pass_cell()
        w.kick(9, x, y)
        w.offside(x, y)
        self.progress = 1 - self.progress
        self.dead_ball(r.randrange(5, 10))

    def tackle(self, side, won):
        w = self.w
        w.tackle(self.pick(side, _TACKLING), won)
        if won:
            self.progress = 1 - self.progress
        self.track_zone()

    # The match --------------------------------------------------------------------------------
    def write(self):
        w, plan, r = self.w, self.plan, self.r
        fx = plan.fixture
        self.header()
        self.period_start(1, 0)
        w.ev(52, *self.kick_off_conditions())
        w.minute_work = self.minute
        w.in_play = True
        goals = list(plan.goals)
        immediates = self.immediates()
        periods = [(1, 0, HALF_TIME), (2, HALF_TIME, FULL_TIME)]
        if plan.extra_time:
            periods += [(3, FULL_TIME, EXTRA_HALF), (4, EXTRA_HALF, EXTRA_END)]
        self.plan_moments(periods)
        for period, start, end in periods:
            if period > 1:
                self.period_start(period, start)
            period_goals = [g for g in goals if start <= self.goal_second(g) < end]
            self.play(end, period_goals, immediates)
        last_end = periods[-1][2]
        self.added_time()
        w.acc.added_time = w.t - last_end
        self.minute()
        w.in_play = False
        if plan.shootout:
            self.shoot_out()
        self.final_whistle()
        w.advance(1)
        w.ev(255)
        # The replay's own account must be the plan's.
        lines = [(minute, side, scorer, assist) for minute, side, scorer, assist in w.acc.goal_lines]
        wanted = [(g.minute, g.side, g.scorer, g.assist or 0) for g in plan.goals]
        assert lines == wanted, 'match %d: goals %r, planned %r' % (fx.number, lines, wanted)
        counted = {
            'shots_on': w.acc.shots_on, 'shots_off': w.acc.shots_off, 'woodwork': w.acc.woodwork,
            'corners': w.acc.corners, 'free_kicks': w.acc.free_kicks, 'penalties': w.acc.penalties,
            'possession': w.acc.possession(), 'territory': w.acc.territory(), 'sendings_off': w.acc.sendings_off,
            'bookings': w.acc.bookings,
        }
        assert counted == plan.facts, 'match %d: facts %r, planned %r' % (fx.number, counted, plan.facts)
        w.acc.seconds = w.t
        return bytes(w.data), w.acc, w.events

    def kick_off_conditions(self):
        """Every slot's condition at kick-off (the header's order): the player's fitness as his
        club's details give it; and each player's pace of running and of tiring."""
        from .squads import fitness_of
        fitness = fitness_of(self.world)
        r = rng.make(self.world.seed, 'running/%d' % self.plan.fixture.number)
        out = []
        for side, s in enumerate(self.plan.sides):
            for n, (pid, code) in enumerate(zip(s.ids, s.positions), 1):
                start = fitness.get(pid, 95) if pid else 0
                out.append(start)
                if not pid:
                    continue
                line = LINE_OF.get(code, 2)
                low, high = _RUNNING[line]
                self.run_rate[pid] = r.uniform(low, high) * 1000 / (METRES_A_UNIT * FULL_TIME)
                self.tire_rate[pid] = r.uniform(*_TIRING[line]) + (_TIRING_UNFIT if line else 0) * (100 - start)
                self.tired[pid] = 0.0
                self.w.acc.player(pid).condition = start
        return out

    def minute(self):
        """At a minute's end: every player on the field tires by his pace, and his distance run is
        made up to his pace of running with distance events, for the running the replay does not
        draw (the viewer adds DISTANCE_BONUS pitch units each)."""
        w = self.w
        for slot in w.on_field_slots():
            if slot in w.sent_off:
                continue
            pid = w.occupant[slot]
            if pid not in self.run_rate:
                continue
            counts = w.acc.player(pid)
            w.settle(slot, w.clock)
            # The viewer counts a substitute's minutes from the whole minute he came on in.
            wanted = self.run_rate[pid] * (w.t + 1 - self.on_since.get(pid, 0) // 60 * 60)
            while counts.distance + (counts.bonus + 0.5) * DISTANCE_BONUS <= wanted:
                w.ev(54, slot)
                counts.bonus += 1
            self.tired[pid] += self.tire_rate[pid] * (w.t + 1 - self.tired_at.get(pid, self.on_since.get(pid, 0))) / 60.0
            self.tired_at[pid] = w.t + 1
            while self.tired[pid] >= 1:
                self.tired[pid] -= 1
                if counts.condition > LOWEST_CONDITION:
                    w.ev(53, slot)
                    counts.condition -= 1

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
        w.home = dict(self.cells)
        w.place_all()
        kicker_side = 0 if period in (1, 3) else 1
        kicker = slot_of(kicker_side, ON_FIELD) if slot_of(kicker_side, ON_FIELD) not in w.sent_off else \
            (self.outfield(kicker_side) or [slot_of(kicker_side, 1)])[0]
        names = {1: 'Kick-off', 2: 'Second half', 3: 'Extra time', 4: 'Second half of extra time'}
        w.script(start // 60, start % 60, kicker_side, [(0, names[period])])
        self.progress = 0.5
        w.give(kicker, restart=True)
        w.zone_to(2)
        self.corner_kick = False
        self.steps = []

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
                if kind == 'card':
                    self.card_seconds.append((60 * item.minute + within, item))
                else:
                    self.on_seconds[self.plan.sides[item.side].ids[item.on_slot - 1]] = 60 * item.minute + within
        self.card_seconds.sort(key=lambda c: c[0])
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
                    self._outfield = None
                    w.report(2, '%s is sent off' % self.name(slot))
                else:
                    w.book(slot)
                    w.report(1, '%s is booked' % self.name(slot))
            else:
                on, off = slot_of(item.side, item.on_slot), slot_of(item.side, item.off_slot)
                on_name, off_name = self.name(on), self.name(off)
                self.on_since[w.occupant[on]] = w.t
                w.substitute(on, off)
                self._outfield = None
                w.home_cell(off, *self.cells.get(off, (LENGTH // 2, WIDTH // 2)))
                w.report(4, '%s replaces %s' % (on_name, off_name))

    def play(self, end, goals, immediates, flush=False):
        """Plays to the second end: the goals in their seconds, the cards and substitutions in
        theirs, the planned moments as they fall due, open play between. With flush it plays on
        past end until every planned moment is played."""
        w, r = self.w, self.r
        keys = sorted(s for s in immediates if w.t <= s < end)
        while w.t < end or (flush and (self.pending or self.steps)):
            t = w.t
            if t in immediates:
                self.do_immediates(immediates.pop(t))
            goal = goals[0] if goals else None
            g = self.goal_second(goal) if goal else None
            gap = None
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
            elif self.steps:
                self.steps.pop(0)()
                gap = 1
            elif self.pending and self.can_start(t, end if not flush else t + 1000, goal, keys,
                                                 len(self.steps_of(*self.pending[0][1:])), flush):
                _, kind, side, detail = self.pending.pop(0)
                self.steps = self.steps_of(kind, side, detail)
                self.steps.pop(0)()
                gap = 1
            else:
                self.beat()
            if gap is None:
                gap = r.randrange(1, 4)
            stops = [t + gap] + ([end] if end > t else []) + [s for s in keys if s > t] + \
                ([k for k in (g - 3, g - 2, g - 1, g) if k > t] if goal else [])
            w.advance(max(1, min(stops) - t))
            keys = [s for s in keys if s > t]

    def added_time(self):
        """Plays what is left of the planned moments, then as many seconds more as the planned
        shares of possession and of the thirds need to come out exact, and the ball goes dead."""
        w, r = self.w, self.r
        self.play(w.t, [], {}, flush=True)
        while w.paused:
            # A dead ball is played again before the shares are made up.
            self.restart_at = w.t
            self.beat()
            w.advance(1)
        extra = self.shootout_seconds()
        held = [w.acc.possession_seconds[s] + sum(extra[s]) for s in (0, 1)]
        thirds = [w.acc.territory_seconds[k] + extra[0][k] + extra[1][k] for k in range(3)]
        cells = _make_up(self.plan.facts, held, thirds)
        for (side, kind), seconds in cells:
            self.hold(side, kind, seconds)
        # The ball goes out and the referee ends the period.
        x = self.ball_x()
        if w.holder != -1:
            w.kick(8, x, LOW_LINE)
        w.out_of_play(x, 0)
        w.advance(1)

    def hold(self, side, kind, seconds):
        """The side keeps the ball for the seconds in the third of the kind."""
        w, r = self.w, self.r
        self.progress = self.progress_of_kind(side, kind)
        if w.holder == -1 or side_of(w.holder) != side:
            self.take_possession(side, self.pick(side, _RECEIVING))
        w.zone_to(self.zone_of_kind(kind))
        step = min(seconds, r.randrange(2, 5))
        w.advance(step)
        seconds -= step
        while seconds > 0:
            mate = self.pick(side, _RECEIVING, exclude=(w.holder,))
            self.runs(1)
            self.pass_to(mate)
            step = min(seconds, r.randrange(2, 5))
            w.advance(step)
            seconds -= step

    def shootout_seconds(self):
        """[side][third kind] -> the seconds the shoot-out will count: the second of each goal."""
        out = [[0, 0, 0], [0, 0, 0]]
        for side, scored in self.plan.shootout:
            out[side][1] += int(scored)
        return out

    def kick_off_after_goal(self, side):
        w = self.w
        kicker = slot_of(side, ON_FIELD) if slot_of(side, ON_FIELD) not in w.sent_off else \
            (self.outfield(side) or [slot_of(side, 1)])[0]
        self.progress = 0.5
        w.give(kicker, restart=True)
        w.zone_to(2)
        self.corner_kick = False

    def approach(self, goal):
        """Three seconds before a goal the scoring side has the ball."""
        side = goal.side
        scorer = self.slot_of_player(goal.scorer)
        first = self.slot_of_player(goal.assist) if goal.assist else \
            self.r.choice(self.outfield(side, exclude=(scorer,)) or [scorer])
        self.runs(2)
        self.corner_kick = False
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
        """The kicks in turn: a goal, or a kick wide (the match facts count no shot of a shoot-out);
        after each the ball is dead until the next."""
        w, r = self.w, self.r
        w.ev(45, 5)
        w.phase = 5
        w.zone_to(2)
        w.script(w.t // 60, w.t % 60, 0, [(0, 'Penalty shoot-out')])
        takers = [self.outfield(0) or [1], self.outfield(1) or [21]]
        kicks = [0, 0]
        for side, scored in self.plan.shootout:
            w.advance(5)
            taker = takers[side][kicks[side] % len(takers[side])]
            kicks[side] += 1
            w.give(taker)
            x, y = self.goal_cell(side)
            if scored:
                w.shoot(False, x, y)
                w.goal(10)
            else:
                w.kick(8, x, r.choice((25, 49)))
                w.miss(x, y, sub=10)
            w.advance(1)
            if scored:
                # Out of the net: a dead ball, the shooter no longer the shooter.
                w.out_of_play(x, y)

    def final_whistle(self):
        w = self.w
        w.script(w.t // 60, w.t % 60, 0, [(0, 'Full time')])
        for slot, pid in sorted(w.occupant.items()):
            rating = self.plan.ratings.get(pid)
            if rating is None:
                continue
            for _ in range(abs(rating - 6)):
                w.ev(50 if rating > 6 else 51, slot)


def _make_up(facts, held, thirds):
    """[((side, third kind), seconds)]: the fewest seconds more on the ball, by side and third,
    after which the shares of possession and of the thirds come out as the facts have them
    (percentages truncated as the replay engine takes them)."""
    home, near, far = facts['possession'][0], facts['territory'][0], facts['territory'][2]
    now = held[0] + held[1]
    for total in range(now, now + 100000):
        h = max(held[0], -(-home * total // 100))
        if h > min(total - held[1], ((home + 1) * total - 1) // 100):
            continue
        a = max(thirds[0], -(-near * total // 100))
        c = max(thirds[2], -(-far * total // 100))
        if a > ((near + 1) * total - 1) // 100 or c > ((far + 1) * total - 1) // 100:
            continue
        if total - a - c < thirds[1]:
            continue
        rows = [h - held[0], total - h - held[1]]
        columns = [a - thirds[0], total - a - c - thirds[1], c - thirds[2]]
        break
    else:
        raise AssertionError('no shares to make up')
    # North-west corner: every row and column filled in order.
    out = []
    i = j = 0
    while i < 2 and j < 3:
        n = min(rows[i], columns[j])
        if n > 0:
            out.append(((i, j), n))
        rows[i] -= n
        columns[j] -= n
        if rows[i] == 0:
            i += 1
        else:
            j += 1
    return out


def stream_of(world, plan, clubs):
    """(bytes, Account, events) of the plan's replay stream; events are (offset, opcode)."""
    return _Match(world, plan, clubs).write()
