"""The competitions file "LQVF.RFC": one competition record after another (leagues, national cups,
the two European cups, and the European cup groups as leagues without details).

Competition record (little-endian; texts are short texts):
  int32 id; name, short name, abbreviation; uint16 nation; uint8 has details;
  with details: uint8 format, uint16 teams, int16 prize-money base, uint8 second format, uint8 cup;
    a cup: uint8 cup format;
    a league: uint8 legs, 6 x uint8 (promotion, promotion play-off, relegation, relegation play-off,
    two more), int16 wage level, 28 x int8 and 28 x int8 rating gradients;
  a league (also without details): uint8 level;
  biggest win and highest aggregate: (int32 home, int32 away, uint8, uint8, int16 stamp) each;
  most goals in a match: int32 player, int32 club, int32 opponent, uint16 goals, uint16 stamp;
  a league: 5 season records (int32 club, uint16 value, uint8 season), then the form table;
  the lists highest goal average, most clean sheets, leading scorers, highest average rating,
  all-time top scorers; each list: uint8 count (0-127), then (int32 id, int16 value) each;
  uint8 history count (unsigned, 0-255), then (uint8 season, int32 winner, int32 runner-up,
  int32 coded, int32 second, uint8 byte) each.

Facts: "competition.<n>" is the n-th record (0-based) as one line; see dump().
"""

from .. import careers, rng
from ..encoding import RecordFile
from ..history import history_of
from ..money import prize_base
from ..schedule import CUP_FINAL_ROUND
from ..season import season_of
from ..squads import player_competition_stats, squads
from ..world import EUROPEAN_NATION


class Undetailed:
    """A league the competitions file names without details, as it names the cup groups."""

    def __init__(self, cid, name, nation, level=0):
        self.id = cid
        self.name = name
        self.nation = nation
        self.level = level
        self.cup_format = 255


def _no_record():
    return [-1, -1, 0, 0, 0]


def _match_records(world, comp, kind):
    """Biggest win and highest aggregate of the competition over the seasons played: a league's
    matches of every past season (history.py) and a cup's finals, then this season's played
    matches. The biggest win has the widest margin (of those the most goals of the winner), the
    highest aggregate the most goals; of equal ones the first played. A club's own record matches
    (families/clubs.py) come from the same matches, so none lies beyond its competitions'."""
    s = season_of(world)
    h = history_of(world)
    matches = []    # (home, away, home goals, away goals, stamp), in the order played
    for season in h.seasons:
        if kind == 'league':
            for rnd, home, away, hg, ag in h.results.get((comp.id, season), ()):
                matches.append((home, away, hg, ag, season * 100 + s.week_of.get((comp.id, rnd), rnd)))
        elif kind == 'cup':
            final = h.finals.get((comp.id, season))
            if final is not None:
                rnd = CUP_FINAL_ROUND[comp.cup_format]
                week = s.week_of.get((comp.id, rnd), world.weeks_per_season)
                matches.append((final.winner.id, final.runner_up.id, final.goals[0], final.goals[1],
                                season * 100 + week))
    for f in sorted((f for f in s.fixtures_of(comp.id) if f.played() and f.home >= 0 and f.away >= 0),
                    key=lambda f: (s.played_week[f.number], f.number)):
        matches.append((f.home, f.away, f.home_goals, f.away_goals, world.season * 100 + s.played_week[f.number]))
    biggest, highest = _no_record(), _no_record()
    best_margin, best_total = (0, 0), -1
    for home, away, hg, ag, stamp in matches:
        margin = (abs(hg - ag), max(hg, ag))
        if hg != ag and margin > best_margin:
            best_margin, biggest = margin, [home, away, hg, ag, stamp]
        if hg + ag > best_total:
            best_total, highest = hg + ag, [home, away, hg, ag, stamp]
    return biggest, highest


def _lists(r, clubs, players, league):
    def entries(pool, n):
        return [(r.choice(pool).id, r.randrange(-100, 3000)) for _ in range(n)] if pool else []
    club_pool, player_pool = list(clubs), list(players)
    return [
        entries(club_pool, r.randrange(6)),                          # highest goal average
        entries(club_pool, 0 if not league else r.randrange(6)),     # most clean sheets
        entries(club_pool, min(len(club_pool), 6)) if league else [],  # form table
        entries(player_pool, r.randrange(11)),                       # leading scorers
        entries(player_pool, r.randrange(6)),                        # highest average rating
        entries(player_pool, r.randrange(11)),                       # all-time top scorers
    ]


def make(world, r, comp, kind):
    """The competitions file's record (a dict) of a league, a cup or a group (kind), its draws from
    the stream r."""
    s = season_of(world)
    c = {'id': comp.id, 'name': comp.name, 'nation': comp.nation, 'kind': kind}
    c['short'] = comp.name if kind == 'group' else comp.name.replace(' League ', ' L')
    c['abbr'] = ''.join(w[0] for w in comp.name.split())[:5].upper()
    if kind == 'group':
        clubs, players = [], []
    elif kind == 'league':
        clubs = comp.clubs
        players = [p for cl in clubs for p in cl.players]
    else:
        clubs = s.cup_entrants.get(comp.id, [])
        players = [p for cl in clubs for p in cl.players]
    c['details'] = 0 if kind == 'group' else 1
    c['cup'] = 1 if kind == 'cup' else 0
    c['format'] = r.randrange(4)
    c['teams'] = len(clubs)
    # The prize money on the world's scale (money.prize_base); the draw that once gave it stays,
    # so every other value comes out as before.
    c['base'] = 0 if kind == 'group' else prize_base(world, comp)
    if kind != 'group':
        r.randrange(4500)
    c['format2'] = r.randrange(4)
    c['cup_format'] = comp.cup_format if kind == 'cup' else 255
    c['legs'] = 2
    c['level'] = comp.level if kind != 'cup' else 255
    if kind == 'league':
        # The places are the nation's ladder's (ladder.py); their draws stay, so every other value
        # comes out as before, and the two bytes after them (no reader) are drawn as they were.
        drawn = [r.randrange(4), r.randrange(3), r.randrange(4), r.randrange(3), r.randrange(5), r.randrange(5)]
        c['places'] = list(comp.places) + drawn[4:]
        c['wage'] = 20 + r.randrange(300)
        c['gradients'] = [r.randrange(-20, 40) for _ in range(56)]
    else:
        c['places'] = [0] * 6
        c['wage'] = 0
        c['gradients'] = None
    c['biggest'], c['highest'] = _match_records(world, comp, kind)
    # The draws of the figures _derive replaces stay, so every other value comes out as before.
    if players:
        r.choice(players)
        r.choice(world.clubs[:max(1, len(world.clubs) - 1)])
        r.randrange(3)
        r.randrange(20)
    league = kind != 'cup'
    if league:
        for _ in range(5):
            if clubs:
                r.choice(clubs)
            r.randrange(120)
            r.randrange(world.season)
    _lists(r, clubs, players, league)
    history = []
    if clubs:
        for season in range(1, world.season):
            if len(clubs) > 1:
                r.sample(clubs, 2)
            if kind == 'league':
                if players:
                    r.choice(players)
                r.randrange(30)
            else:
                r.choice([0, 99, 403, 504])
                r.randrange(5)
                r.randrange(5)
    _derive(world, c, comp, kind, clubs)
    return c


def _descending(entries, count=None):
    """Entries (id, value) from the largest value down, ties in the order given; the first count."""
    ranked = sorted(entries, key=lambda e: -e[1])
    return ranked[:count] if count is not None else ranked


def match_goals_record(world, comp, clubs):
    """The competition's most goals in a match: this season's most by a player of its clubs (the
    matches as played), or, for a league, a past season's when more, three to five goals by a
    player whose career holds at least as many at his club that season, in a match of the league
    his club scored them in (a cup's past seasons hold only its finals, which no career tells goal
    by goal);
    [player, club, opponent, goals, stamp], or no holder. Made once per competition, for the clubs'
    own records stay within it."""
    cache = world.__dict__.setdefault('_match_goals_records', {})
    if comp.id in cache:
        return cache[comp.id]
    record = [-1, -1, -1, 0, 0]
    r = rng.make(world.seed, 'competition-records-%d' % comp.id)
    h = history_of(world)
    s = season_of(world)
    sq = squads(world)
    spells = careers.past_spells(world, sq)
    by_id = {x.id: x for x in world.clubs}
    scorers = [(rec, e) for x in world.clubs for rec, e in spells.get(x.id, ())
               if e.goals >= 3 and h.league_of(x, e.season) is comp]
    if scorers and len(clubs) > 1 and not comp.is_cup:
        rec, e = scorers[int(r.random() * len(scorers))]
        club = by_id[e.club]
        match = careers.match_in_season(h, club, e.season, min(3 + int(r.random() * 3), e.goals), r)
        if match:
            opponent, rnd, scored = match
            goals = min(3 + int(r.random() * 3), e.goals, scored)
            record = [rec.id, club.id, opponent, goals, e.season * 100 + s.week_of.get((comp.id, rnd), rnd)]
    for x in clubs:
        bests = sq.bests.get(x.id)
        this = bests.match_goals.get(comp.id) if bests else None
        if this and this[1] > record[3]:
            record = [this[0], x.id, this[2], this[1], this[3]]
    cache[comp.id] = record
    return record


def _derive(world, c, comp, kind, clubs):
    """The records, the season records, the statistics lists and the history: from the matches
    of this season (season.py) and the seasons before it (history.py)."""
    s = season_of(world)
    h = history_of(world)
    sq = squads(world)
    league = kind != 'cup'
    c['most_goals'] = [-1, -1, -1, 0, 0]
    c['season_records'] = h.season_records(comp) if kind == 'league' else \
        ([(-1, 0, 0)] * 5 if league else [])
    c['lists'] = [[] for _ in range(6)]
    c['history'] = []
    if kind == 'group' or not clubs:
        return

    c['most_goals'] = match_goals_record(world, comp, clubs)

    # This season's lists from the competition's played matches.
    table = {x.id: [] for x in clubs}
    for f in s.fixtures_of(comp.id):
        if not f.played():
            continue
        week = s.played_week[f.number]
        for cid, gf, ga in ((f.home, f.home_goals, f.away_goals), (f.away, f.away_goals, f.home_goals)):
            if cid in table:
                table[cid].append((week, f.number, gf, ga))
    played = {cid: sorted(ms) for cid, ms in table.items() if ms}
    goal_average = [(cid, sum(m[2] for m in ms) * 1000 // len(ms)) for cid, ms in played.items()]
    c['lists'][0] = _descending(goal_average, 20)
    # Clean sheets: matches without a goal conceded, in a cup as in a league (extra time counts,
    # a shoot-out does not).
    clean = [(cid, sum(1 for m in ms if m[3] == 0)) for cid, ms in played.items()]
    c['lists'][1] = _descending([e for e in clean if e[1] > 0], 20)
    if league:
        # Points of each club's last five matches.
        form = []
        for x in clubs:
            last = played.get(x.id, [])[-5:]
            form.append((x.id, sum(3 if m[2] > m[3] else 1 if m[2] == m[3] else 0 for m in last)))
        c['lists'][2] = _descending(form) if played else []
    stats = player_competition_stats(world)
    scorers, ratings, all_time = [], [], {}
    for rec in (rec for x in clubs for rec in sq.records_of(x)):
        mine = stats.get((rec.id, comp.id))
        if mine:
            if mine.goals:
                scorers.append((rec.id, mine.goals))
            # Rated in at least half his club's matches of the competition.
            if mine.rated and 2 * mine.apps >= len(played.get(rec.club, ())):
                ratings.append((rec.id, mine.rating_total * 1000 // mine.rated))
            all_time[rec.id] = mine.goals
    # The seasons before, as the careers split each spell's goals (careers.fit_past): a league's
    # goals of every spell at a club of the league that season, a national cup's of every spell at
    # a club of its nation, a European cup's of every spell at a club in it that season (those of
    # players who have left too).
    spells = careers.past_spells(world, sq)
    if comp.nation != EUROPEAN_NATION:
        past = [x for x in world.clubs if x.league.nation == comp.nation]
    else:
        past = world.clubs
    for x in past:
        for rec, e in spells.get(x.id, ()):
            if league and h.league_of(x, e.season) is not comp:
                continue
            if league:
                goals = e.goals - e.cup_goals
            elif comp.nation != EUROPEAN_NATION:
                goals = e.cup_goals - e.continental_goals
            else:
                goals = e.continental_goals if e.continental_cup == comp.id else 0
            if goals:
                all_time[rec.id] = all_time.get(rec.id, 0) + goals
    c['lists'][3] = _descending(scorers, 10)
    c['lists'][4] = _descending(ratings, 10)
    c['lists'][5] = _descending([(pid, goals) for pid, goals in all_time.items() if goals], 10)

    # The seasons before: the league's final tables, the cup's finals.
    history = []
    for season in h.seasons:
        if kind == 'league':
            rows = h.tables.get((comp.id, season))
            if not rows:
                continue
            # The top scorer as his own career holds him: the club he scored for that season.
            scorer = sq.top_scorers.get((comp.id, season))
            history.append((season, rows[0].club.id, rows[1].club.id, scorer[0].id if scorer else -1,
                            scorer[1] if scorer else -1, scorer[2] if scorer else 0))
        else:
            final = h.finals.get((comp.id, season))
            if final is None:
                continue
            coded = {'normal': 0, 'extra': 99}.get(final.decided, final.shootout[0] * 100 + final.shootout[1])
            history.append((season, final.winner.id, final.runner_up.id, coded, final.goals[0], final.goals[1]))
    c['history'] = history


def _write(f, c):
    f.begin()
    f.i32(c['id'])
    f.short_text(c['name'])
    f.short_text(c['short'])
    f.short_text(c['abbr'])
    f.u16(c['nation'])
    f.u8(c['details'])
    if c['details']:
        f.u8(c['format'])
        f.u16(c['teams'])
        f.i16(c['base'])
        f.u8(c['format2'])
        f.u8(c['cup'])
        if c['cup']:
            f.u8(c['cup_format'])
        else:
            f.u8(c['legs'])
            for v in c['places']:
                f.u8(v)
            f.i16(c['wage'])
            for v in c['gradients']:
                f.i8(v)
    league = not c['cup']
    if league:
        f.u8(c['level'])
    for rec in (c['biggest'], c['highest']):
        f.i32(rec[0])
        f.i32(rec[1])
        f.u8(rec[2])
        f.u8(rec[3])
        f.i16(rec[4])
    mg = c['most_goals']
    f.i32(mg[0])
    f.i32(mg[1])
    f.i32(mg[2])
    f.u16(mg[3])
    f.u16(mg[4])
    if league:
        for club, value, season in c['season_records']:
            f.i32(club)
            f.u16(value)
            f.u8(season)
    order = [2] if league else []
    for k in order + [0, 1, 3, 4, 5]:
        entries = c['lists'][k]
        f.count(1, len(entries))
        for ident, value in entries:
            f.i32(ident)
            f.i16(value)
    f.count(1, len(c['history']), unsigned=True)
    for season, winner, runner, coded, second, byte in c['history']:
        f.u8(season)
        f.i32(winner)
        f.i32(runner)
        f.i32(coded)
        f.i32(second)
        f.u8(byte)
    f.end()


def dump(c):
    league = not c['cup']
    level = c['level']
    latest = -1
    best = None
    for h in c['history']:
        if best is None or h[0] > best:
            best, latest = h[0], h[1]
    grad = '%d:%d' % (c['gradients'][0], c['gradients'][55]) if c['gradients'] else '-'
    places = c['places']
    parts = [c['id'], c['name'], c['short'], c['abbr'], c['nation'], c['details'], c['teams'], c['base'],
             c['cup'], c['cup_format'], c['legs'], level,
             0 if level == 0 else places[0], 0 if level == 0 else places[1], places[2], places[3],
             c['wage'] * 100, grad,
             ':'.join(str(v) for v in c['biggest']), ':'.join(str(v) for v in c['highest']),
             ':'.join(str(v) for v in c['most_goals']),
             ';'.join('%d:%d:%d' % sr for sr in c['season_records']) if league else '',
             ';'.join(','.join('%d:%d' % e for e in lst) for lst in c['lists']),
             ';'.join('%d:%d:%d:%d:%d:%d' % h for h in c['history']),
             latest, (c['teams'] - 1) * c['legs']]
    return '|'.join(str(p) for p in parts)


def records(world):
    """The competitions file's records in file order (see make): made once per world, so that the
    edge values' overlay (edge.py) can change them before they are written."""
    if getattr(world, '_competition_records', None) is None:
        r = rng.make(world.seed, 'competitions')
        s = season_of(world)
        kinds = [(lg, 'league') for lg in world.leagues] + [(cup, 'cup') for cup in world.cups] + \
                [(g, 'group') for g in s.groups]
        world._competition_records = [make(world, r, comp, kind) for comp, kind in kinds]
    return world._competition_records


def build(world):
    f = RecordFile('LQVF.RFC')
    facts = {}
    for index, c in enumerate(records(world)):
        _write(f, c)
        facts['competition.%d' % index] = dump(c)
    facts['records'] = len(records(world))
    return [(f, facts)]
