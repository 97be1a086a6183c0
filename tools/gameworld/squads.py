"""The squads of a world in detail: every player's record as the players file holds it (with
retired players, placeholders and free agents besides the clubs' squads), the clubs' youth
players, scouts and private details, and the staff offered for hire.

Computed once per world (squads(world)) and shared by the families that write these files.
Nothing here knows a byte layout.
"""

import heapq
import operator

from . import careers, rng

# Skill slots in the players file's order (f1-f18, 0-based).
SLOTS = 18
TEMPERAMENT_SLOT = 11
KEEPER_FREE_SLOTS = (6, 9)

# Position flags: goalkeeper, defender, midfielder, attacker, left, centre, right.
_ROLE_OF = {1: 0, 2: 1, 3: 1, 4: 1, 5: 1, 12: 2, 13: 2, 14: 2, 22: 3, 23: 3, 24: 3}
_SIDE_OF = {2: 6, 3: 5, 4: 4, 5: 5, 12: 6, 13: 5, 14: 4, 22: 6, 23: 5, 24: 4}

RETIRED_CLUB = -5
NO_CLUB = -1
RETIRING_POTENTIAL = -2
# The shirt sponsors' ids, a range as Python gives it: the client's table of their names.
SPONSOR_IDS = (1, 71)
FIRST_PLACEHOLDER_ID = -9900001


class Stats:
    """One season slot (wins and draws) or one career-history entry (fee, season, club, markers)."""

    def __init__(self, history=False):
        self.apps = self.subs = self.goals = self.assists = self.motm = 0
        # Of a past season's goals, those in the national cup (careers.fit_past); not in the file.
        self.cup_goals = 0
        # Of those, the ones in a European cup (the cup's id in continental_cup).
        self.continental_goals = 0
        self.continental_cup = -1
        self.bookings = self.sendoffs = self.rating_total = self.rated = 0
        self.wins = self.draws = 0
        self.history = history
        self.fee = -1
        self.season = 0
        self.club = -1
        self.markers = (False, False)


class PlayerRecord:
    def __init__(self, pid, first, last, club):
        self.id = pid
        self.first = first
        self.last = last
        self.club = club
        self.kind = 'normal'    # normal, retired, placeholder, free
        self.positions = [0] * 7
        self.age = 0
        self.nation = 0
        self.skills = [0] * SLOTS
        self.form = [255] * 5
        self.potential = 0
        self.contract_weeks = 0
        self.wage = 0
        self.years_asked = 0
        self.wage_asked = 0
        self.loan = None        # (parent club id, weeks left, Stats)
        self.injury_kind = 0
        self.injury_days = 0
        self.ban = 0
        self.sent_off = None    # the match his ban is for: (week, opponent id, competition id)
        self.unused = 0
        # Scoring run, run without scoring (a keeper's runs of clean sheets and of goals against),
        # consecutive starts: careers.sequences.
        self.runs = (0, 0, 0)
        self.seasons = []       # league, cup, non-competitive, season total, fifth
        self.history = []


class YouthRecord:
    def __init__(self, yid, first, last):
        self.id = yid
        self.first = first
        self.last = last
        self.nation = 0
        self.rating = self.potential = self.age = 0
        self.keys = (255, 255, 255)
        self.positions = [0] * 7
        self.markers = (False, False, False)


class ScoutRecord:
    def __init__(self, sid, first, last):
        self.id = sid
        self.first = first
        self.last = last
        self.nation = 0
        self.rating = self.age = self.extra = 0
        self.slot = 0
        self.wage = 0
        self.assignment = None  # seven bytes
        self.results = []       # (player id, grade)


class ClubDetails:
    """What a club's team details file holds."""

    def __init__(self, club):
        self.club = club
        self.tactics = []
        self.schedule = []
        self.schedule_flags = []
        self.added = []         # (player id, fitness, morale, adaptation, a, b, marks, kinds, flags)
        self.changes = []       # (player id, week, season, code)
        self.youth = []
        self.scouts = []
        self.incoming = []      # (kind, player, club, value byte, amount)
        self.outgoing = []
        self.this_week = []
        self.this_season = []
        self.kept = 0
        self.live_tv = 0
        self.balances = []      # (period, balance)
        self.sponsors = []      # (id, fee, weekly, win, goal, expiry season)
        self.has_sponsor = False
        self.levels = []        # facility types 2-5
        self.work_weeks = []    # facility types 1-5
        self.facility_plan = 0  # 1 the club builds, -1 it cuts, 0 neither (families/clubs.py)
        self.id_list = []
        self.byte_list_a = []
        self.byte_list_b = []


class Squads:
    def __init__(self):
        self.records = []       # the players file, in order
        self.details = {}       # club id -> ClubDetails
        self.hire = []          # the staff file
        self.by_competition = {}  # (player id, competition id) -> Stats of this season
        self.bests = {}         # club id -> careers.ClubBests of this season
        self.top_scorers = {}   # (league id, past season) -> (record, club id, goals)
        self.positions = {}     # club id -> league positions this season, week by week
        self.transfers = None   # the listed transfer sections (transfers.draw)
        self._of_club = None

    def records_of(self, club):
        """The club's own players (not the retired, placeholders or free agents), in file order."""
        if self._of_club is None:
            self._of_club = {}
            for rec in self.records:
                if rec.kind == 'normal':
                    self._of_club.setdefault(rec.club, []).append(rec)
        return self._of_club.get(club.id, [])


_SYLLABLES = ['ba', 'ko', 'ri', 'sen', 'ta', 'mo', 'lu', 'dra', 'vin', 'ek', 'ol', 'stra', 'ne', 'pi',
              'gor', 'hal', 'ju', 'mer', 'qui', 'zo']


def _name(r, parts):
    return ''.join(r.choice(_SYLLABLES) for _ in range(parts)).capitalize()


def _flags_of(position, r):
    flags = [0] * 7
    flags[_ROLE_OF[position]] = 1
    if position != 1:
        flags[_SIDE_OF[position]] = 1
        # Some players cover a neighbouring line or side as well.
        if r.random() < 0.2:
            role = _ROLE_OF[position]
            flags[role + 1 if role < 3 else role - 1] = 1
        if r.random() < 0.2:
            flags[r.choice((4, 5, 6))] = 1
    return flags


# Injuries by kind (the players file's codes 110-127): how often each befalls a footballer
# (muscle strains and sprains most, fractures seldom) and how many days it keeps him out, most of
# them near the shortest. A knee injury is now and then a torn ligament, out for the best part of
# a season.
_INJURIES = {
    110: (10, 5, 35),       # groin strain
    111: (12, 5, 35),       # thigh strain
    112: (14, 7, 49),       # hamstring strain
    113: (9, 5, 35),        # calf strain
    114: (12, 5, 42),       # ankle sprain
    115: (1, 56, 120),      # ankle fracture
    116: (2, 42, 100),      # foot fracture
    117: (3, 10, 60),       # Achilles tendonitis
    118: (8, 2, 10),        # virus
    119: (8, 7, 60),        # knee injury
    120: (1, 90, 240),      # broken leg
    121: (2, 7, 21),        # fractured finger
    122: (1, 14, 35),       # fractured thumb
    123: (1, 21, 42),       # fractured hand
    124: (2, 21, 70),       # dislocated shoulder
    125: (3, 10, 42),       # shoulder injury
    126: (5, 5, 35),        # back injury
    127: (2, 14, 35),       # broken toe
}
_INJURY_KINDS = sorted(_INJURIES)
_INJURY_WEIGHTS = [_INJURIES[k][0] for k in _INJURY_KINDS]
_TORN_LIGAMENT = (0.1, 150, 270)


def _injury(r):
    """(kind, days) of an injury as football knows them."""
    kind = r.choices(_INJURY_KINDS, _INJURY_WEIGHTS)[0]
    _, shortest, longest = _INJURIES[kind]
    if kind == 119 and r.random() < _TORN_LIGAMENT[0]:
        shortest, longest = _TORN_LIGAMENT[1:]
    return kind, shortest + int((longest - shortest) * r.random() ** 2 + 0.5)


def _upto(r, n):
    """A draw 0..n (randrange is slow for the large world's hundreds of thousands of records)."""
    return int(r.random() * (n + 1))


def _season_stats(r, scale, attacker):
    s = Stats()
    s.apps = _upto(r, scale)
    s.subs = _upto(r, scale // 4)
    s.goals = _upto(r, scale // 2 if attacker else scale // 8)
    s.assists = _upto(r, scale // 4)
    s.motm = _upto(r, scale // 8)
    s.bookings = _upto(r, scale // 4)
    s.sendoffs = _upto(r, 2)
    s.rated = s.apps + s.subs // 2
    s.rating_total = s.rated * 4 + _upto(r, s.rated * 5)
    s.wins = _upto(r, s.apps)
    s.draws = _upto(r, s.apps - s.wins)
    return s


def _total(parts):
    t = Stats()
    for p in parts:
        t.apps += p.apps
        t.subs += p.subs
        t.goals += p.goals
        t.assists += p.assists
        t.motm += p.motm
        t.bookings += p.bookings
        t.sendoffs += p.sendoffs
        t.rating_total += p.rating_total
        t.rated += p.rated
        t.wins += p.wins
        t.draws += p.draws
    return t


def _fill_player(rec, r, world, position, age, nation, attacker_scale=30):
    rec.positions = _flags_of(position, r)
    rec.age = age
    rec.nation = nation
    keeper = rec.positions[0] == 1
    quality = r.randrange(30, 86)
    rec.skills = [max(1, min(99, quality - 15 + _upto(r, 30))) for _ in range(SLOTS)]
    if keeper:
        for slot in KEEPER_FREE_SLOTS:
            rec.skills[slot] = r.randrange(1, 11)
    rec.skills[TEMPERAMENT_SLOT] = r.randrange(2, 48)
    rec.form = [40 + _upto(r, 59) if r.random() < 0.7 else 255 for _ in range(5)]
    rec.potential = r.randrange(quality, 100)
    rec.contract_weeks = r.randrange(0, 209)
    rec.wage = r.randrange(30, 3500) * 10
    rec.years_asked = r.randrange(1, 5)
    rec.wage_asked = rec.wage + r.randrange(0, 500) * 10
    rec.runs = (r.randrange(0, 8), r.randrange(0, 8), r.randrange(-2, 30))
    attacker = rec.positions[3] == 1
    league = _season_stats(r, attacker_scale, attacker)
    cup = _season_stats(r, 6, attacker)
    friendly = _season_stats(r, 4, attacker)
    rec.seasons = [league, cup, friendly, _total([league, cup, friendly]), _season_stats(r, 4, attacker)]


def _former_career_draws(r, rec, clubs, with_loan):
    """The draws the careers were once made of from the squads' stream, taken as they were so the
    rest of the squads comes out as before (the careers come from a stream of their own:
    careers.career_path)."""
    entry = 13      # a history entry's draws: its counters, its markers
    r.randrange(0, 5)
    steps = r.randrange(0, 4)
    for _ in range(steps):
        r.choice(clubs)
        r.randrange(1, 5000)
        r.choice((0, 1, 2))
        _skip(r, entry)
    if with_loan:
        r.choice(clubs)
        r.randrange(1, 3000)
        _skip(r, 3 * entry)
    if rec.club > 0 and (steps or with_loan or r.random() < 0.5):
        r.randrange(1, 9000)
        r.choice((0, 1))
        _skip(r, entry)


def _skip(r, draws):
    for _ in range(draws):
        r.random()


def _career(r, paths, world, rec, clubs, with_loan):
    """The career before this season (careers.career_path): a player on loan here has his spell at
    the parent club end with the loan, a free agent one spell at the club that released him."""
    _former_career_draws(r, rec, clubs, with_loan)
    if rec.kind == 'free':
        released = clubs[int(paths.random() * len(clubs))].id
        return careers.career_path(paths, world, rec, released, clubs, one_club=True)
    home = rec.loan[0] if rec.loan else rec.club
    history = careers.career_path(paths, world, rec, home, clubs, with_loan=with_loan)
    if rec.loan:
        if history:
            history[-1].fee = careers.LOAN_FEE
        else:
            history.append(careers.history_entry(home, world.season, careers.LOAN_FEE))
    return history


# The skills a youth player of each role (goalkeeper, defender, midfielder, attacker) is known
# for, as skill indexes (0-16 outfield, 17-27 goalkeeping).
_KEY_SKILLS_OF_ROLE = (
    (18, 21, 19, 25, 26, 22, 17, 27, 20, 24, 23),
    (2, 1, 16, 8, 9, 5, 6),
    (3, 0, 12, 13, 10, 15, 7, 11),
    (4, 9, 11, 5, 12, 0),
)
NO_KEY_SKILL = 255


def _youth_keys(r, role):
    """One to three different key skills of the role, the rest none."""
    count = 1 + (r.random() < 0.5) + (r.random() < 0.25)
    return tuple(r.sample(_KEY_SKILLS_OF_ROLE[role], count)) + (NO_KEY_SKILL,) * (3 - count)


# Of the boys an academy brings on, this share are of its club's nation; the rest come from
# anywhere, as a first team's foreign players do.
_HOME_YOUTH = 0.9


def youth_player(r, world, yid, nation):
    """A youth player of an academy of a club of the nation (id negative), his draws from the
    stream r."""
    y = YouthRecord(yid, _name(r, 1), _name(r, 2))
    # Whether he is a local boy comes from a stream of its own, so the rest of his draws and the
    # academy's after him come out as before.
    abroad = r.randrange(1, 199)
    y.nation = nation if rng.make(world.seed, 'youth-nation-%d' % yid).random() < _HOME_YOUTH else abroad
    y.rating = r.randrange(20, 61)
    y.potential = r.randrange(y.rating, 91)
    y.age = r.randrange(14, 19)
    # The key skills follow the position (below); their old draws stay, so the rest of the
    # details come out as before.
    r.randrange(0, 28)
    for _ in range(2):
        if r.random() < 0.5:
            r.randrange(0, 28)
    position = r.choice((1, 2, 3, 4, 12, 13, 14, 22, 23, 24))
    y.positions = _flags_of(position, r)
    y.markers = (r.random() < 0.3, r.random() < 0.2, r.random() < 0.2)
    y.keys = _youth_keys(rng.make(world.seed, 'youth-keys-%d' % yid), _ROLE_OF[position])
    return y


def _assignment(r):
    region = r.randrange(0, 9)
    positions = r.randrange(0, 128)
    ages = r.randrange(0, 128)
    skills = [r.randrange(0, 256), r.randrange(0, 256), r.randrange(0, 256), r.randrange(0, 16)]
    return bytes([region, positions, ages] + skills)


def _scout(r, sid):
    s = ScoutRecord(sid, _name(r, 1), _name(r, 2))
    s.nation = r.randrange(1, 199)
    s.rating = r.randrange(1, 100)
    s.age = r.randrange(25, 66)
    s.extra = r.randrange(0, 10)
    return s


# An assignment's position flags: goalkeeper, defender, midfielder, attacker (its lines), then
# right, centre and left (its sides); the player's flags that answer each (his order: goalkeeper ..
# attacker, left, centre, right).
_ASKED_POSITIONS = (0, 1, 2, 3, 6, 5, 4)
_LINES, _SIDES, _GOALKEEPER = 0x0f, 0x70, 0x01
# An assignment's age bands: under 20, 20-22, 23-25, 26-28, 29-31, 32-34, over 34.
_AGE_BANDS = 7
# The skill list's outfield and goalkeeping skills an assignment may tick.
_ASKED_SKILLS = 28


def age_band(age):
    """The band (0-6) of an assignment's age flags that a man of the age falls in."""
    return 0 if age < 20 else min(_AGE_BANDS - 1, (age - 20) // 3 + 1)


def _send_scouts(world, sq):
    """Every club scout's findings. One with an assignment recommends men of other clubs of its
    region (region 0 the club's own nation), who play one of its lines and one of its sides where
    it ticks any ("Attacker" and "Left": a left-sided attacker; a goalkeeper, on no side, answers
    "Goalkeeper" whatever sides are ticked) and are of one of its age bands
    where it ticks any; the best at the skills it ticks first (at his layout's skills among them,
    else his average rating), each man once; as many as he was drawn to find, or as many as fit
    when fewer do, the higher grades to the better men. One without an assignment keeps of what he
    was drawn to have found the men of other clubs, each once, the higher grades to the better
    men."""
    from .money import average_rating, skill, skill_slot
    from .world import REGION_NATIONS
    men = {rec.id: rec for rec in sq.records if rec.kind == 'normal'}
    # (nation, age band) -> (man, his positions as an assignment's flags, his skills by index).
    by_nation_band = {}
    for rec in men.values():
        flags = sum(1 << bit for bit, mine in enumerate(_ASKED_POSITIONS) if rec.positions[mine])
        skills = tuple(skill(rec, k) for k in range(_ASKED_SKILLS))
        by_nation_band.setdefault((rec.nation, age_band(rec.age)), []).append((rec, flags, skills))

    def others(rec, club):
        # A man lent out by the club is still its own.
        return rec.club != club.id and not (rec.loan and rec.loan[0] == club.id)

    def asked_skill(man, asked, counted):
        # The other layout's skills read 0: the mean is over the ticked skills of his own layout.
        count = counted[man[0].positions[0]]
        return sum(asked(man[2])) / count if count else average_rating(man[0]) / 1000.0

    for club in world.clubs:
        d = sq.details.get(club.id)
        for s in d.scouts if d else ():
            drawn = s.results
            if s.assignment is None:
                seen, kept = set(), []
                for pid, grade in drawn:
                    rec = men.get(pid)
                    if rec is not None and others(rec, club) and pid not in seen:
                        seen.add(pid)
                        kept.append((rec, grade))
                # His grades rise with the men's ratings, as an assigned scout's do.
                by_rating = sorted((rec for rec, _ in kept), key=lambda rec: (-average_rating(rec), rec.id))
                grades = sorted((grade for _, grade in kept), reverse=True)
                s.results = [(rec.id, grade) for rec, grade in zip(by_rating, grades)]
                continue
            region, positions, ages = s.assignment[0], s.assignment[1], s.assignment[2]
            skills = int.from_bytes(s.assignment[3:7], 'little')
            ticked = [k for k in range(_ASKED_SKILLS) if skills >> k & 1]
            # How many of the ticked skills an outfield player and a goalkeeper have.
            counted = [sum(1 for k in ticked if skill_slot(keeper, k) >= 0) for keeper in (0, 1)]
            # (An itemgetter of one index gives the value, not a sequence of it.)
            asked = operator.itemgetter(*ticked) if len(ticked) > 1 else lambda values: [values[k] for k in ticked]
            lines, sides = positions & _LINES, positions & _SIDES
            nations = (club.league.nation,) if region == 0 else REGION_NATIONS.get(region, ())
            bands = [b for b in range(_AGE_BANDS) if ages >> b & 1] or range(_AGE_BANDS)
            # A goalkeeper plays no wing: he answers "Goalkeeper" whatever sides are ticked beside it.
            keepers = positions & _GOALKEEPER
            fit = [man for nation in nations for band in bands for man in by_nation_band.get((nation, band), ())
                   if (not lines or man[1] & lines) and (not sides or man[1] & (sides | keepers))
                   and others(man[0], club)]
            best = heapq.nsmallest(len(drawn), fit, key=lambda man: (-asked_skill(man, asked, counted), man[0].id))
            grades = sorted((grade for _, grade in drawn), reverse=True)
            s.results = [(man[0].id, grade) for man, grade in zip(best, grades)]


# The team details' change codes: a magnitude of 10 is the overall rating, 11 the
# potential, any other a skill (never 0, which has no sign).
RATING_CHANGE = 10
POTENTIAL_CHANGE = 11
_OUTFIELD_CHANGE_SKILLS = (1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16)
_KEEPER_CHANGE_SKILLS = (6, 7, 12, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27)
# The weeks of training the details go back.
_TRAINING_WEEKS = 20


def _training(world, club, squad, development, prospects=False):
    """The club's rating changes (player id, week, season, code), oldest first, over the last
    twenty weeks. Some players develop, each in one direction, by age and by the development
    marks the player pages show (development: player id -> marks): a young player mostly rises,
    the more surely the more marks he has (with many, never falls); a player at his peak rises
    now and then and falls now and then; a veteran mostly declines. A skill change in some of
    those weeks, and with every third one his overall rating moves the same way (with the first,
    now and then the potential of a young player rising or a veteran falling). Only weeks already
    trained: every change is at least a week old. prospects (the marks following the players'
    prospects, _development_from_prospects): a young player with any marks never falls, one at his
    peak the less often the more he has."""
    r = rng.make(world.seed, 'training-%d' % club.id)
    dated = []      # (weeks ago, player id, code)
    for rec in squad:
        marks = min(8, development.get(rec.id, 0))
        if rec.age < 24:
            up, down = 0.35 + 0.06 * marks, max(0.0, 0.12 - 0.02 * marks)
            if prospects and marks:
                down = 0.0
        elif rec.age < 30:
            up, down = 0.2 + 0.03 * marks, 0.15
            if prospects:
                down = max(0.03, 0.15 - 0.02 * marks)
        else:
            up, down = 0.02 + 0.01 * marks, 0.45
        draw = r.random()
        if draw >= up + down:
            continue
        sign = 1 if draw < up else -1
        skills = _KEEPER_CHANGE_SKILLS if rec.positions[0] else _OUTFIELD_CHANGE_SKILLS
        changed = 0
        for ago in sorted(r.sample(range(1, _TRAINING_WEEKS + 1), 2 + r.randrange(7)), reverse=True):
            dated.append((ago, rec.id, sign * r.choice(skills)))
            changed += 1
            if changed % 3 == 0:
                dated.append((ago, rec.id, sign * RATING_CHANGE))
                # A young player's prospects rise, a veteran's fade.
                if changed == 3 and (rec.age < 24 if sign > 0 else rec.age >= 30) and \
                        rec.potential != RETIRING_POTENTIAL and r.random() < 0.3:
                    dated.append((ago, rec.id, sign * POTENTIAL_CHANGE))
    changes = []
    for ago, pid, code in sorted(dated, key=lambda c: -c[0]):
        week, season = world.week - ago, world.season
        while week < 1:
            week += world.weeks_per_season
            season -= 1
        if season >= 1:
            changes.append((pid, week, season, code))
    return changes


def _development_marks(rec):
    """A player's development marks (0-8) from his prospects: none when his potential is no
    higher than his rating, else more the further he has to go and the younger he is."""
    from .money import average_rating
    if rec.potential == RETIRING_POTENTIAL:
        return 0
    room = rec.potential - average_rating(rec) // 1000
    if room <= 0:
        return 0
    return min(8, (room + 2) // 3 + (2 if rec.age <= 20 else 1 if rec.age < 24 else 0))


def _development_from_prospects(world, sq, by_club):
    """Each club's development marks from its players' prospects on the game's scale (after the
    money scale set skills and potential), and the training the marks lead to: the rating changes
    and the home page's development by week."""
    for club in world.clubs:
        d = sq.details[club.id]
        squad = by_club.get(club.id, [])
        ids = {rec.id: rec for rec in squad}
        d.added = [a[:6] + (_development_marks(ids[a[0]]),) + a[7:] if a[0] in ids else a for a in d.added]
        d.changes = _training(world, club, squad, {a[0]: a[6] for a in d.added}, prospects=True)
        d.byte_list_b = _development_by_week(world, d.changes)


def _development_by_week(world, changes):
    """The home page's player development: the squad's net skill changes of each week of this
    season trained so far (weeks 1 to the one before the current week)."""
    net = [0] * max(0, world.week - 1)
    for _pid, week, season, code in changes:
        if season == world.season and 1 <= week < world.week and abs(code) not in (RATING_CHANGE, POTENTIAL_CHANGE):
            net[week - 1] += 1 if code > 0 else -1
    return net


def _fitness(draw):
    """A player's fitness (%) from a draw of 50-100: a squad between matches is fit, most players
    above 90, the least fit in the upper seventies. The replays start each player's condition here
    (replaystream.py)."""
    u = (draw - 50) / 50.0
    return int(round(100 - 22 * u * u))


def fitness_of(world):
    """Player id -> his fitness as his club's details give it."""
    sq = squads(world)
    if getattr(sq, '_fitness', None) is None:
        sq._fitness = {a[0]: a[1] for d in sq.details.values() for a in d.added}
    return sq._fitness


# The youth players of a club's academy at least (their ids leave room for nine).
_LEAST_ACADEMY = 6


def _details(r, world, club, index, players_by_club):
    d = ClubDetails(club)
    d.tactics = [r.randrange(0, 16) for _ in range(13)]
    if index == 1:
        # Stored above the limit of 28: the client falls back to the defaults.
        d.schedule = [5, 5, 5, 5, 5, 2, 2]
    elif index == 2:
        d.schedule = [4, 4, 4, 4, 4, 4, 4]
    else:
        d.schedule = [r.randrange(1, 5) for _ in range(7)]
    d.schedule_flags = [r.random() < 0.4 for _ in range(10)]

    squad = players_by_club.get(club.id, [])
    for n, p in enumerate(squad):
        marks = r.randrange(0, 9)
        if index == 0 and n == 1:
            marks = 12     # beyond the row of eight
        d.added.append((p.id, _fitness(r.randrange(50, 101)), r.randrange(20, 101), r.randrange(0, 101),
                        r.randrange(0, 256), r.randrange(0, 256), marks,
                        tuple(r.randrange(0, 16) for _ in range(4)), r.randrange(0, 256)))
    # The rating changes come from the club's training (_training); the draws they were made of
    # before stay, so the rest of the details come out as before.
    for _ in range(r.randrange(3, 20) if squad else 0):
        r.randrange(0, 20)
        r.choice((10, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17))
        r.choice(squad)
        r.choice((1, -1))
    d.changes = _training(world, club, squad, {added[0]: added[6] for added in d.added})

    youth_count = 0 if index == 2 else r.randrange(1, 7)
    # Youth players have negative ids: the reserves and the match files name them so.
    d.youth = [youth_player(r, world, -(club.id * 10 + k + 1), club.league.nation) for k in range(youth_count)]
    # The reserve side is the first team's fringe and the academy: an academy holds the youth
    # players (from a stream of its own) who make up a side with the fringe of a week, so that
    # the first team's regulars seldom have to.
    academy = rng.make(world.seed, 'academy/%d' % club.id)
    while len(d.youth) < _LEAST_ACADEMY:
        d.youth.append(youth_player(academy, world, -(club.id * 10 + len(d.youth) + 1), club.league.nation))

    slots = r.sample(range(1, 6), r.randrange(0, 6) if index != 0 else 3)
    for k, slot in enumerate(slots):
        s = _scout(r, 900000 + club.id * 10 + k)
        s.slot = slot
        s.wage = r.randrange(200, 5000)
        if index == 0 and k == 0:
            s.assignment = None
        elif r.random() < 0.6 or (index == 0 and k == 1):
            s.assignment = _assignment(r)
        s.results = [(r.choice(world.players).id, r.randrange(1, 6)) for _ in range(r.randrange(0, 7))]
        d.scouts.append(s)

    def payments():
        out = []
        for _ in range(r.randrange(0, 4)):
            kind = r.choice((1, 2, 3))
            out.append((kind, r.choice(world.players).id, r.choice(world.clubs).id,
                        r.randrange(5, 51) if kind == 1 else r.randrange(5, 40) if kind == 2 else 0,
                        r.randrange(10, 2000) if kind == 2 else 0))
        return out
    d.incoming = payments()
    d.outgoing = payments()
    if index == 0:
        d.incoming += [(1, squad[0].id, 2, 25, 0), (2, squad[1].id, 3, 20, 750), (3, squad[2].id, 4, 0, 0)]
        # The first club owes a next-sale share and an add-on fee too: every summary list has rows.
        d.outgoing += [(1, squad[3].id, 5, 30, 0), (2, squad[4].id, 6, 15, 500)]

    d.this_week = [r.randrange(0, 500) for _ in range(5)] + [r.randrange(100, 600), r.randrange(10, 90),
                                                             r.randrange(0, 900), r.randrange(0, 900)]
    d.this_season = [v * world.week for v in d.this_week]
    d.kept = r.randrange(0, 1 << 20)
    d.live_tv = r.randrange(0, 11)
    d.balances = [(w, r.randrange(-5000, 50000)) for w in range(1, world.week + 1)]
    d.sponsors = [(r.randrange(*SPONSOR_IDS), r.randrange(0, 5000), r.randrange(0, 200), r.randrange(0, 50),
                   r.randrange(0, 20), world.season + r.randrange(0, 3)) for _ in range(r.randrange(0, 5))]
    d.has_sponsor = bool(d.sponsors) and r.random() < 0.7
    d.levels = [r.randrange(1, 21), r.randrange(1, 21), r.randrange(0, 21), r.randrange(1, 21)]
    d.work_weeks = [r.choice((0, 0, -1, 4)), r.choice((0, 0, 2, 3, -1))] + [r.choice((0, 1, -1)) for _ in range(3)]
    d.id_list = [r.choice(world.players).id for _ in range(r.randrange(0, 4))]
    d.byte_list_a = [r.randrange(1, len(club.league.clubs) + 1) for _ in range(world.week)]
    for _ in range(world.week):
        r.randrange(-5, 6)
    d.byte_list_b = _development_by_week(world, d.changes)
    return d


def _loan_parent(clubs, ci):
    """The club that lent the last player of the ci-th club's squad to it: the club after it."""
    return clubs[(ci + 1) % len(clubs)].id if len(clubs) > 1 else clubs[ci].id


def loan_parents(world):
    """Player id -> the club he is on loan from (the last player of every squad of twelve or more,
    see _build), known before the squads are made: the match plans keep a player out of his
    parent club's matches."""
    if getattr(world, '_loan_parents', None) is None:
        clubs = world.clubs
        world._loan_parents = {c.players[-1].id: _loan_parent(clubs, ci) for ci, c in enumerate(clubs)
                               if len(c.players) >= 12 and _loan_parent(clubs, ci) != c.id}
    return world._loan_parents


# The youngest a player ends his career at.
RETIRING_AGE = 33


def weeks_left(world):
    """The weeks of the season after the current one, the current one in its last week: what a
    contract that ends with the season has left (the contract dialog's reckoning), and the longest
    loan the loan dialog offers."""
    return max(1, world.weeks_per_season - world.week)


def retire(rec, world):
    """The player says he will retire at the end of the season: his contract runs to its end at
    the latest, and he asks for no more than a year (the least the contract dialog's "wants a ...
    year contract" can say)."""
    rec.potential = RETIRING_POTENTIAL
    rec.contract_weeks = min(rec.contract_weeks, weeks_left(world))
    rec.years_asked = min(rec.years_asked, 1)


def retiring(rec):
    return rec is not None and rec.potential == RETIRING_POTENTIAL


def _retiring(world, squad):
    """The squad's oldest player of RETIRING_AGE or more (none when it has none) says he will
    retire at the end of the season; a player on loan here is his parent club's to speak for."""
    old = [rec for rec in squad if rec.age >= RETIRING_AGE and not rec.loan]
    if old:
        retire(max(old, key=lambda rec: rec.age), world)


def _loan_weeks(world, rec, drawn):
    """The weeks a loan has to run as the squads draw them (the transfers fit them to the week the
    loan was made in: transfers.loan_run): as drawn, unless that is past the end of the man's
    contract with his parent club, where it ends within the contract (drawn from a stream of its
    own); a man out of contract is lent to the end of the loan on a contract that long."""
    if drawn <= rec.contract_weeks:
        return drawn
    if rec.contract_weeks < 2:
        rec.contract_weeks = drawn
        return drawn
    return 1 + int(rng.make(world.seed, 'loan-weeks/%d' % rec.id).random() * rec.contract_weeks)


def _build(world):
    r = rng.make(world.seed, 'squads')
    # The careers from a stream of their own.
    paths = rng.make(world.seed, 'career-paths')
    sq = Squads()
    clubs = world.clubs
    records = []
    next_extra = 5000000
    placeholder = FIRST_PLACEHOLDER_ID
    for ci, club in enumerate(clubs):
        squad = club.players
        for n, p in enumerate(squad):
            first, last = p.name.split(' ', 1)
            rec = PlayerRecord(p.id, first, last, club.id)
            _fill_player(rec, r, world, p.position, p.age, p.nation)
            special = len(squad) - 1 - n if len(squad) >= 12 else -1
            if special == 0:
                # On loan here from another club.
                parent = _loan_parent(clubs, ci)
                rec.loan = (parent, _loan_weeks(world, rec, r.randrange(1, 30)),
                            _season_stats(r, 10, rec.positions[3] == 1))
            elif special == 1:
                # The kind and its length from a stream of their own (the draws stay, so the rest of
                # the world comes out as before).
                r.randrange(110, 128)
                r.randrange(1, 300)
                rec.injury_kind, rec.injury_days = _injury(rng.make(world.seed, 'injury/%d' % rec.id))
            elif special == 2:
                # The bans follow from the sendings-off of the matches played (careers.bans); the
                # draw that once gave one stays, so the rest of the world comes out as before.
                r.randrange(1, 4)
            rec.history = _career(r, paths, world, rec, clubs, with_loan=special == 4)
            records.append(rec)
        _retiring(world, records[-len(squad):] if squad else [])
        if ci % 3 == 0:
            first, last = _name(r, 1), _name(r, 2)
            rec = PlayerRecord(next_extra, first, last, RETIRED_CLUB)
            rec.kind = 'retired'
            next_extra += 1
            records.append(rec)
        if ci % 4 == 1:
            rec = PlayerRecord(placeholder, _name(r, 1), _name(r, 2), club.id)
            rec.kind = 'placeholder'
            rec.positions = _flags_of(r.choice((1, 3, 13, 23)), r)
            placeholder -= 1
            records.append(rec)
    for _ in range(max(2, len(clubs) // 10)):
        rec = PlayerRecord(next_extra, _name(r, 1), _name(r, 2), NO_CLUB)
        rec.kind = 'free'
        next_extra += 1
        _fill_player(rec, r, world, r.choice((1, 3, 13, 23)), r.randrange(20, 36), r.randrange(1, 199))
        rec.contract_weeks = 0
        # Without a club he has played no match this season (the draws stay, so the rest of the
        # world comes out as before).
        rec.seasons = [Stats() for _ in rec.seasons]
        rec.history = _career(r, paths, world, rec, clubs, with_loan=False)
        records.append(rec)
    sq.records = records

    by_club = {}
    for rec in records:
        if rec.kind == 'normal':
            by_club.setdefault(rec.club, []).append(rec)
    for ci, club in enumerate(clubs):
        sq.details[club.id] = _details(r, world, club, ci, by_club)
    # The players the club has loaned out: those on loan from it (the drawn ids were anyone's).
    for club in clubs:
        sq.details[club.id].id_list = [rec.id for rec in records if rec.loan and rec.loan[0] == club.id]
    # Skills, wages and the club's money on the game's scale, from streams of their own.
    from . import money
    money.fill(world, sq)
    # The line-ups (matchplay) pick by ability, and the squads are not finished yet.
    world._ability = {rec.id: money.average_rating(rec) for rec in records if rec.kind == 'normal'}
    _development_from_prospects(world, sq, by_club)

    for k in range(max(6, len(clubs) // 3)):
        s = _scout(r, 700000 + k)
        sq.hire.append(s)
    money.rate_hire(world, sq)
    _season_figures(world, sq)
    _send_scouts(world, sq)
    return sq


def _match_plans(world, s):
    """{fixture number: plan} of every played league, cup and friendly match: the line-ups,
    goals, cards and ratings the played-match files, the week's goals and the replays have."""
    from . import matchplay
    clubs = {c.id: c for c in world.clubs}
    fixtures = s.played_fixtures() + [f for f in s.friendlies if f.played()]
    return {f.number: matchplay.plan_of(world, f, clubs) for f in fixtures
            if f.home in clubs and f.away in clubs}


def _competition_stats(squad, matches, plans):
    """The squad's figures in one competition, summed from the plans of the club's matches there:
    a start for each of the first eleven, a substitute appearance for who came on, the goals,
    assists, cards and match ratings, man of the match for the match's best rating, and the
    result for everybody who played. A Stats per player of the squad."""
    index = {rec.id: k for k, rec in enumerate(squad)}
    out = [Stats() for _ in squad]
    for f, _, home, gf, ga, _ in matches:
        plan = plans.get(f.number)
        if plan is None:
            continue
        side = 0 if home else 1
        ids = plan.sides[side].ids
        played = set(i for i in ids[:11] if i)
        for k in (index.get(i) for i in ids[:11]):
            if k is not None:
                out[k].apps += 1
        for sub in plan.subs:
            if sub.side == side:
                pid = ids[sub.on_slot - 1]
                played.add(pid)
                if pid in index:
                    out[index[pid]].subs += 1
        for g in plan.goals:
            if g.side != side:
                continue
            if g.scorer in index:
                out[index[g.scorer]].goals += 1
            if g.assist in index:
                out[index[g.assist]].assists += 1
        for card in plan.cards:
            if card.side == side and card.player in index:
                st = out[index[card.player]]
                if card.red:
                    st.sendoffs += 1
                else:
                    st.bookings += 1
        if plan.ratings:
            best = max(plan.ratings, key=lambda pid: (plan.ratings[pid], -pid))
            if best in index and best in played:
                out[index[best]].motm += 1
        for pid in played:
            k = index.get(pid)
            if k is None:
                continue
            st = out[k]
            if pid in plan.ratings:
                st.rated += 1
                st.rating_total += plan.ratings[pid]
            st.wins += gf > ga
            st.draws += gf == ga
    return out


def _season_figures(world, sq):
    """This season's league, cup and non-competitive figures and the current sequences of every
    squad player from the plans of his club's matches (the same line-ups, goals and cards the match
    files show), and the past seasons' career entries from the seasons history played
    (careers.fit_past). The draws above stay, so the rest of the world comes out as before. Keeps
    each player's figures by competition for the competitions file's lists, and each club's bests
    of this season for its records."""
    from .season import season_of
    s = season_of(world)
    by_club = {}
    for rec in sq.records:
        if rec.kind == 'normal':
            by_club.setdefault(rec.club, []).append(rec)
    friendlies = {}
    for f in s.friendlies:
        if f.played():
            for home, cid in ((True, f.home), (False, f.away)):
                gf, ga = (f.home_goals, f.away_goals) if home else (f.away_goals, f.home_goals)
                friendlies.setdefault(cid, []).append((f, False, home, gf, ga, f.week))
    sq.by_competition = {}
    plans = _match_plans(world, s)
    for club in world.clubs:
        squad = by_club.get(club.id, [])
        if not squad:
            continue
        per_comp = {}
        for m in s.club_matches(club):
            per_comp.setdefault(m[0].competition, []).append(m)
        comps = sorted(per_comp)
        for comp in comps:
            for rec, st in zip(squad, _competition_stats(squad, per_comp[comp], plans)):
                sq.by_competition[(rec.id, comp)] = st
        careers.bans(world, squad, club, s.club_matches(club), plans)
        cups = [comp for comp in comps if comp != club.league.id]
        own = friendlies.get(club.id, [])
        _hurt_in_training(world, squad, s.club_matches(club) + own, plans)
        figures = _competition_stats(squad, own, plans) if own else None
        for k, rec in enumerate(squad):
            rec.seasons[0] = sq.by_competition.get((rec.id, club.league.id)) or Stats()
            rec.seasons[1] = _total([sq.by_competition[(rec.id, comp)] for comp in cups])
            rec.seasons[2] = figures[k] if figures else Stats()
            rec.seasons[3] = _total(rec.seasons[:3])
    # The current sequences and form from the same matches; a player without a club has none.
    sq.bests = {}
    for club in world.clubs:
        sq.bests[club.id] = careers.sequences(world, by_club.get(club.id, []), club, s.club_matches(club), plans)
        _form(by_club.get(club.id, []), s.club_matches(club), plans)
    for rec in sq.records:
        if rec.kind == 'free':
            rec.runs = (0, 0, 0)
            rec.form = [255] * 5
    _position_graphs(world, s, sq)
    # The careers' fees on the money scale; the moves of the listed weeks in the careers of the
    # players they move.
    from . import transfers
    transfers.career_fees(world, sq)
    sq.transfers = transfers.draw(world, sq, transfers.first_appearances(world, s, plans))
    careers.spread_keepers(world, sq.records)
    transfers.future_payments(world, sq)
    _adaptation(world, sq)
    careers.fit_past(world, sq)


def _hurt_in_training(world, squad, matches, plans):
    """The squad's injury of this week is one picked up in training: a player who played in
    none of the club's matches of last week (the one the replay shows) gets it in place of one who
    did, so the news of his injury never follows a match he played to its end unhurt; where every
    fit man played (two matches in the week), nobody was hurt."""
    week = world.week - 1
    played = set()
    for f, _, home, _, _, wk in matches:
        plan = plans.get(f.number)
        if wk != week or plan is None:
            continue
        played.update(plan.played(0 if home else 1))
    for rec in squad:
        if rec.injury_days <= 0 or rec.id not in played:
            continue
        spare = next((o for o in reversed(squad) if o.id not in played and o.injury_days <= 0 and not o.loan
                      and not o.ban and o.potential != RETIRING_POTENTIAL), None)
        if spare is not None:
            spare.injury_kind, spare.injury_days = rec.injury_kind, rec.injury_days
        rec.injury_kind, rec.injury_days = 0, 0


def _form(squad, matches, plans):
    """Each player's form: his ratings in the last five league and cup matches he played for the
    club, the latest in the first byte; an empty byte (255) for each match short of five."""
    played = {rec.id: [] for rec in squad}
    for f, *_ in matches:
        plan = plans.get(f.number)
        for pid, rating in (plan.ratings.items() if plan else ()):
            if pid in played:
                played[pid].append(rating)
    for rec in squad:
        latest = played[rec.id][::-1][:5]
        rec.form = latest + [255] * (5 - len(latest))


def _adaptation(world, sq):
    """The team details' adaptation of every player from his time at the club (careers.adaptation);
    a test world keeps the one drawn."""
    r = rng.make(world.seed, 'adaptation')
    listed = {}
    for week, season, moves in sq.transfers or ():
        for pid, _, buyer, _, _ in moves:
            listed[pid] = (week, season)
    records = {rec.id: rec for rec in sq.records if rec.kind == 'normal'}
    for club in world.clubs:
        d = sq.details.get(club.id)
        if d is None:
            continue
        for k, added in enumerate(d.added):
            rec = records.get(added[0])
            if rec is not None and rec.club == club.id:
                d.added[k] = added[:3] + (careers.adaptation(world, rec, club, listed, r),) + added[4:]


def _position_graphs(world, s, sq):
    """Each club's league position week by week up to the current week (the team details' first
    byte list): the table after the league matches played by then. Keeps in sq.positions the
    positions of the weeks from the club's first league match on, for its highest and lowest
    position this season."""
    from .season import _count, _rank
    for lg in world.leagues:
        table = {c.id: [0, 0, 0, 0, 0] for c in lg.clubs}
        by_week = {}
        for f in s.fixtures_of(lg.id):
            if f.played() and f.round <= 90:
                by_week.setdefault(s.played_week[f.number], []).append(f)
        graphs = {c.id: [] for c in lg.clubs}
        for week in range(1, world.week + 1):
            for f in by_week.get(week, ()):
                _count(table, f)
            for position, c in enumerate(_rank(lg.clubs, table), 1):
                graphs[c.id].append(position)
                if table[c.id][0]:
                    sq.positions.setdefault(c.id, []).append(position)
        for c in lg.clubs:
            d = sq.details.get(c.id)
            if d is not None:
                d.byte_list_a = graphs[c.id][:len(d.byte_list_a)]


def player_competition_stats(world):
    """{(player id, competition id): Stats} of this season."""
    return squads(world).by_competition


def ability_of(world):
    """Player id -> the average rating (thousandths) of each club's player."""
    if getattr(world, '_ability', None) is None:
        squads(world)
    return world._ability


def squads(world):
    if not hasattr(world, '_squads'):
        world._squads = _build(world)
    return world._squads
