"""The news files "N" + club id + ".RFC", one per club: items to the end of the file.

Item: int32 id; uint8 kind; uint8 second code; int16 headline length (the terminating zero
counted), the headline and its zero; int16 story length and the story with its zero; uint8 unread
flag (1 unread, 0 read). Stories may carry the link markup "(=(" key ")" shown text ")".

A club's file tells, oldest first (the page shows the file's last item at the top): its latest
league and cup results, this season's transfers that brought players in or took them away (those
of the data file), the injured and the banned players of its squad, the board's view of its league
position and a prospect of its youth academy. Each story names the clubs and players it is about
with links to them (a youth player has no page: his club is linked); every week it names is one
the season has reached. Items of earlier weeks are read, those of the last and the current week
unread. The kind codes: 10 an injury, 11 a ban, 95 the board's warning (their own icons); 1 a
result, 2 a transfer, 3 the board, 5 the youth academy.

With edge news (a test world's option) the first club's first story is longer than a 1-byte
length holds (its text forty times); the first club's last item links a club, a manager and a
player, and carries a link without an id, one whose id overflows 32 bits and, at its end, one
whose span is never closed; and the third club's file is empty.

Facts: "items", "unread", "first" (id|kind|headline of the first item) and "checksum", a
position-weighted sum of id, kind, second code, headline and story lengths and flag.
"""

from .. import ladder, numbered, rng
from ..encoding import RecordFile
from ..history import history_of
from ..schedule import CUP_FINAL_ROUND
from ..season import AWAY_GOALS, EXTRA_TIME, GROUP_ROUNDS, PENALTIES, season_of
from ..squads import squads
from . import datafile

RESULT, TRANSFER, BOARD, YOUTH, INJURY, BAN, BOARD_WARNING = 1, 2, 3, 5, 10, 11, 95
# Transfer fees the data file gives that are no sale: a loan, none.
_LOAN_FEE, _NO_FEE = -103, -99
_RESULTS_TOLD = 3
_TRANSFERS_TOLD = 3

# The injury kinds 110-127 as the client names them.
_INJURIES = ['groin strain', 'thigh strain', 'hamstring strain', 'calf strain', 'ankle sprain',
             'ankle fracture', 'foot fracture', 'Achilles tendonitis', 'virus', 'knee injury', 'broken leg',
             'fractured finger', 'fractured thumb', 'fractured hand', 'dislocated shoulder', 'shoulder injury',
             'back injury', 'broken toe']
_NUMBERS = ['no', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven',
            'twelve']
_ROLES = ['goalkeeper', 'defender', 'midfielder', 'forward']


def _club(c):
    return '(=(L%d)%s)' % (c.id, c.name)


def _player(p):
    return '(=(S%d)%s)' % (p.id, p.name)


def _number(n):
    return _NUMBERS[n] if 0 <= n < len(_NUMBERS) else str(n)


def _grouped(n):
    """Digits in groups of three parted by spaces, as the pages show money."""
    text = str(abs(n))
    groups = []
    while text:
        groups.insert(0, text[-3:])
        text = text[:-3]
    return ('-' if n < 0 else '') + ' '.join(groups)


def _euro(thousands):
    return '%s euro' % _grouped(thousands * 1000)


def _ordinal(n):
    suffix = 'th' if 10 <= n % 100 <= 20 else {1: 'st', 2: 'nd', 3: 'rd'}.get(n % 10, 'th')
    return '%d%s' % (n, suffix)


def _a(words):
    """The words after the article their first sound takes: 'a groin strain', 'an ankle sprain',
    'an Achilles tendonitis', 'an 18-year-old defender'."""
    first = words.split(' ', 1)[0].split('-', 1)[0]
    if first.isdigit():
        vowel = first[0] == '8' or (len(first) % 3 == 2 and first[:2] in ('11', '18'))
    else:
        vowel = first[:1].lower() in 'aeiou' and not first.lower().startswith(('eu', 'one', 'uni', 'use', 'usu'))
    return '%s %s' % ('an' if vowel else 'a', words)


def _aged(age, what):
    """'a 24-year-old defender', 'an 18-year-old defender'."""
    return _a('%d-year-old %s' % (age, what))


def _role(position):
    """The line of a position code: 1 goalkeeper, 2-5 defence, 12-14 midfield, 22-24 attack."""
    return _ROLES[0 if position == 1 else 1 if position < 10 else 2 if position < 20 else 3]


def _duration(days):
    """How long an injury lasts, in the words of the player's page."""
    if days <= 7:
        return 'one week'
    if days <= 62:
        return '%s weeks' % _number((days + 6) // 7)
    return '%s months' % _number(days // 28)


class _Story:
    """One item; order places the stories of one week (results first, the academy last)."""

    def __init__(self, week, order, kind, headline, story):
        self.week = week
        self.order = order
        self.kind = kind
        self.headline = headline
        self.story = story


# Results ------------------------------------------------------------------------------------
def _stage(ctx, f):
    """Where the match stood: (stage, text), the stage one of 'league', 'group', 'first leg',
    'second leg', 'knockout' and 'final'; the text 'round 12 of the Elfin League 1', 'the first leg
    of a tie in the Ostor Cup' and the like."""
    comp = ctx.comps.get(f.competition)
    if comp is None:
        return 'league', 'a match'
    second = ctx.fixtures.get(f.number + 100)
    if f.two_legged:
        stage = 'second leg'
    elif second is not None and second.two_legged and (second.home, second.away) == (f.away, f.home):
        stage = 'first leg'
    else:
        stage = 'knockout'
    legs = 'the %s of a tie in ' % stage if stage != 'knockout' else ''
    if not comp.is_cup:
        if f.round > 90:
            if stage == 'knockout':
                return 'final', 'the play-off final of the %s' % comp.name
            return stage, '%sthe play-offs of the %s' % (legs, comp.name)
        return 'league', 'round %d of the %s' % (f.round, comp.name)
    if f.round == CUP_FINAL_ROUND.get(comp.cup_format):
        return 'final', 'the final of the %s' % comp.name
    if comp.id in ctx.season.cup_groups and f.round <= GROUP_ROUNDS:
        return 'group', 'the group stage of the %s' % comp.name
    return stage, '%sthe %s' % (legs, comp.name)


def _result(ctx, f, club, r):
    s = ctx.season
    home = f.home == club.id
    other = s.club(f.away if home else f.home)
    gf, ga = (f.home_goals, f.away_goals) if home else (f.away_goals, f.home_goals)
    week = s.played_week[f.number]
    venue = 'on neutral ground' if f.neutral else 'at home' if home else 'away'
    stage, where = _stage(ctx, f)
    if gf > ga:
        text = '%s beat %s %d-%d %s in %s in week %d.' % (_club(club), _club(other), gf, ga, venue, where, week)
        if gf - ga >= 3:
            text += r.choice([' It was one-way traffic from the first whistle.',
                              ' The visitors never found a way back into the match.' if home else
                              ' The home crowd had little to cheer.'])
    elif gf == ga:
        text = '%s drew %d-%d with %s %s in %s in week %d.' % (_club(club), gf, ga, _club(other), venue, where, week)
    else:
        text = '%s lost %d-%d to %s %s in %s in week %d.' % (_club(club), gf, ga, _club(other), venue, where, week)
    if f.two_legged:
        ag, aa = (f.home_aggregate, f.away_aggregate) if home else (f.away_aggregate, f.home_aggregate)
        text += ' That left the tie at %d-%d on aggregate.' % (ag, aa)
    winner = s.club(f.winner())
    if winner and stage in ('second leg', 'knockout', 'final'):
        how = ''
        if f.kind == EXTRA_TIME:
            how = ' after extra time'
        elif f.kind == PENALTIES:
            # The shoot-out as the story's club saw it, or as the winner did in a final.
            side = club if stage != 'final' else winner
            pens = (f.home_penalties, f.away_penalties) if side.id == f.home else (f.away_penalties, f.home_penalties)
            how = ' on penalties (%d-%d)' % pens
        elif f.kind == AWAY_GOALS:
            how = ' on away goals'
        if stage == 'final':
            text += ' %s won the %s%s.' % (_club(winner), 'play-off final' if where.startswith('the play-off') else 'cup', how)
        elif winner is club:
            text += ' They went through%s.' % how
        else:
            text += ' They went out%s.' % how
    home_club, away_club = s.club(f.home), s.club(f.away)
    headline = '%s %d-%d %s' % (home_club.name, f.home_goals, f.away_goals, away_club.name)
    return _Story(week, 0, RESULT, headline, text)


def _played_by_club(s):
    """Per club its played league and cup matches, oldest first."""
    out = {}
    for f in sorted(s.played_fixtures(), key=lambda f: (s.played_week[f.number], f.number)):
        if s.club(f.home) and s.club(f.away):
            out.setdefault(f.home, []).append(f)
            out.setdefault(f.away, []).append(f)
    return out


# Transfers ----------------------------------------------------------------------------------
def _season_transfers(world):
    """Per club, this season's transfers of the data file in and out: (week, player, seller,
    buyer, fee in thousands, flags), each player's latest move only, and only a sale to the club he
    plays for now (the players file's club) from another club the world knows."""
    # The data file's own sections, so that the stories and the transfer pages tell the same moves.
    sections = datafile.season_transfer_sections(world)
    players = {p.id: p for p in world.players}
    clubs = {c.id: c for c in world.clubs}
    latest = {}
    for week, season, items in sections:
        for pid, seller, buyer, fee, flags in items:
            latest[pid] = (week, season, seller, buyer, fee, flags)
    by_club = {}
    by_league = {}
    for pid, (week, season, seller, buyer, fee, flags) in latest.items():
        p = players.get(pid)
        if (season != world.season or week >= world.week or p is None or p.club.id != buyer
                or seller not in clubs or seller == buyer or fee in (_LOAN_FEE, _NO_FEE) or fee < 0):
            continue
        move = (week, p, clubs[seller], clubs[buyer], fee, flags)
        by_club.setdefault(buyer, []).append(move)
        by_club.setdefault(seller, []).append(move)
        by_league.setdefault(clubs[buyer].league.id, []).append(move)
    for moves in list(by_club.values()) + list(by_league.values()):
        moves.sort(key=lambda m: (m[0], m[1].id))
    return by_club, by_league


def _price(fee, flags):
    if fee == 0:
        return 'on a free transfer'
    text = 'for %s' % _euro(fee)
    if flags & 2:
        text += ' at auction'
    elif flags & 1:
        text += ' in an exchange deal'
    return text


def _transfer(club, move, r):
    week, p, seller, buyer, fee, flags = move
    who = 'the %d-year-old %s' % (p.age, _role(p.position))
    if buyer is club:
        headline = '%s sign %s' % (club.name, p.name)
        text = '%s have signed %s from %s %s in week %d.' % (_club(club), _player(p), _club(seller),
                                                            _price(fee, flags), week)
        text += r.choice([' The manager expects %s to go straight into the first team.' % who,
                          ' The club hopes %s will settle in quickly.' % who])
    else:
        headline = '%s leaves for %s' % (p.name, buyer.name)
        text = '%s has left %s for %s, who signed %s %s in week %d.' % (_player(p), _club(club), _club(buyer),
                                                                       who, _price(fee, flags), week)
    return _Story(week, 1, TRANSFER, headline, text)


def _league_transfer(club, moves):
    """The dearest signing of a club of the league, for a club that made none itself."""
    if not moves:
        return None
    week, p, seller, buyer, fee, flags = max(moves, key=lambda m: (m[4], m[0], m[1].id))
    text = ('Elsewhere in the %s, %s signed %s from %s %s in week %d.'
            % (club.league.name, _club(buyer), _player(p), _club(seller), _price(fee, flags), week))
    return _Story(week, 1, TRANSFER, '%s sign %s' % (buyer.name, p.name), text)


# The squad ----------------------------------------------------------------------------------
def _squad_news(world, club, records):
    out = []
    players = {p.id: p for p in club.players}
    for rec in records:
        p = players.get(rec.id)
        if p is None:
            continue
        if rec.injury_days > 0:
            name = _INJURIES[rec.injury_kind - 110] if 110 <= rec.injury_kind <= 127 else 'injury'
            text = ('%s is out with %s picked up in training. The medical staff of %s said in week %d that '
                    'the %d-year-old %s will miss about %s.' % (_player(p), _a(name), _club(club), world.week, p.age,
                                                                _role(p.position), _duration(rec.injury_days)))
            out.append(_Story(world.week, 2, INJURY, 'Injury: %s out for %s' % (p.name, _duration(rec.injury_days)),
                              text))
        if rec.ban > 0:
            matches = 'match' if rec.ban == 1 else '%s matches' % _number(rec.ban)
            text = ('%s is banned for the next %s of %s, the league confirmed in week %d.'
                    % (_player(p), matches, _club(club), world.week))
            opponent = next((c for c in world.clubs if rec.sent_off and c.id == rec.sent_off[1]), None)
            if opponent is not None:
                text = ('%s, sent off against %s in week %d, is banned for the next %s of %s.'
                        % (_player(p), _club(opponent), rec.sent_off[0], matches, _club(club)))
            out.append(_Story(world.week, 3, BAN, '%s banned for %s' % (p.name, 'one ' + matches if rec.ban == 1
                                                                             else matches), text))
    return out


def _expectation(world, h, club, size):
    """The place the board expects of the club, and what it expects it of: last season's place
    (the middle of the table when the club has no past season), raised towards the club's level
    (its average place of the last three seasons in its league) when that stood higher, and to the
    top quarter for the holder of a trophy; a club promoted last season is expected to stay up, a
    club relegated to go straight back up. (place, sentence) with the sentence as the story tells
    it."""
    last = world.season - 1
    row = h.row(club, last)
    if row is None:
        return (size + 1) // 2, ''
    league = club.league
    # The seasons in a row it has played in its league, up to three.
    rows = []
    for season in range(last, last - 3, -1):
        if h.row(club, season) is None or h.league_of(club, season) is not league:
            break
        rows.insert(0, h.row(club, season))
    moved = h.league_of(club, last)
    if moved is not league:
        up = moved.level > league.level
        places = league.places
        expected = max(1, size - places[ladder.RELEGATION] - places[ladder.RELEGATION_PLAYOFF]) if up else \
            max(1, places[ladder.PROMOTION])
    else:
        expected = min(row.position, (sum(x.position for x in rows) + len(rows) - 1) // len(rows))
    comps = {c.id: c for c in world.competitions()}
    held = [comps[cid].name for season, cid, won in h.honours_of(club) if season == last and won and cid in comps
            and comps[cid].is_cup]
    if held:
        expected = min(expected, max(1, size // 4))
    finish = 'were champions' if row.position == 1 else 'finished %s' % _ordinal(row.position)
    before = ''
    if moved is not league:
        where = 'were champions of' if row.position == 1 else 'finished %s in' % _ordinal(row.position)
        finish = '%s the %s and %s' % (where, moved.name, 'won promotion' if up else 'were relegated')
    elif expected < row.position:
        # The club's level: the places of the seasons before, which raised what is expected.
        before = ', after %s the season%s before' % (' and '.join(_ordinal(x.position) for x in reversed(rows[:-1])),
                                                    's' if len(rows) > 2 else '')
    won = '%s and won the %s' % (',' if before or moved is not league else '', ' and the '.join(held)) if held else ''
    sentence = 'Last season they %s%s%s.' % (finish, before, won)
    return expected, sentence


def _aim(expected, size):
    """What the board asks of a club expected in that place."""
    if expected <= 1:
        return 'the title'
    if expected <= max(3, size // 4):
        return 'a top-%d finish' % expected
    if expected <= size // 2:
        return 'a place in the top half'
    return 'a safe place in the table'


def _cup_runs(s, club):
    """The cups the club is still in (a match of its own still to play) and those it went out of
    (every match of its own played, and the final, if it reached it, lost)."""
    alive, out = [], []
    by_cup = {}
    for f in s.cup_fixtures:
        if club.id in (f.home, f.away):
            by_cup.setdefault(f.competition, []).append(f)
    for cup_id, fixtures in sorted(by_cup.items()):
        if any(not f.played() for f in fixtures):
            alive.append(cup_id)
        elif not any(f.neutral and f.round == max(x.round for x in fixtures) and f.winner() == club.id
                     and not f.two_legged and f.round > GROUP_ROUNDS for f in fixtures):
            out.append(cup_id)
    return alive, out


def _board(world, s, club, played):
    """The board's view of the club's season: its league place against the place expected of it
    (_expectation), its recent league form and its cup runs. Delighted well above what it
    expected, at the top or on a fine run; satisfied near it; concerned below it; worried (a
    warning) well below it or on a run of defeats. The story says what the board weighed."""
    league = club.league
    table = s.standings(league)
    matches = [f for f in played if f.competition == league.id and f.round <= 90]
    if not matches or club not in table:
        return None
    place = table.index(club) + 1
    results = []
    for f in matches:
        gf, ga = (f.home_goals, f.away_goals) if f.home == club.id else (f.away_goals, f.home_goals)
        results.append(3 if gf > ga else 1 if gf == ga else 0)
    points = sum(results)
    played = len(matches)
    size = len(table)
    # The leaders are named within the first sentence, so that every "they" after it is the club's.
    text = ('After %s league %s %s stand %s of %d in the %s with %d %s%s.'
            % (_number(played), 'match' if played == 1 else 'matches', _club(club), _ordinal(place), size,
               league.name, points, 'point' if points == 1 else 'points',
               ', behind the leaders %s' % _club(table[0]) if place > 1 else ''))
    expected, last_season = _expectation(world, history_of(world), club, size)
    # The last results: the run they end with (of defeats, or without one) and the last five's points.
    lost = results[-1] == 0
    run = 0
    for x in reversed(results):
        if (x == 0) != lost:
            break
        run += 1
    form = sum(results[-5:])
    alive, out = _cup_runs(s, club)
    cups = {c.id: c.name for c in world.cups}
    score = (expected - place) * 10.0 / size + (form - 1.4 * min(5, len(results))) / 3.0
    if lost and run >= 3:
        score -= run
    if not lost and run >= 4:
        score += 1
    score += 0.5 * len(alive) - 0.5 * len(out)
    bottom = place > size - max(1, size // 4)
    if not bottom and (score >= 2.5 or (place == 1 and expected > 1)):
        mood, kind = 'delighted with', BOARD
    elif place <= expected or (score >= -1.0 and not (bottom and expected <= size // 2)):
        mood, kind = 'satisfied with', BOARD
    elif score >= -4.0:
        mood, kind = 'concerned by', BOARD
    else:
        mood, kind = 'worried by', BOARD_WARNING
    # Last season's place is the board's bearing too, whatever the club's level before it: a club
    # standing more than a quarter of the table above it pleases the board, one as far below it on a
    # run of three defeats or more does not.
    last = history_of(world).row(club, world.season - 1)
    if history_of(world).league_of(club, world.season - 1) is not league:
        last = None
    if last is not None and 4 * (last.position - place) > size and mood in ('concerned by', 'worried by'):
        mood, kind = 'satisfied with', BOARD
    if last is not None and 4 * (place - last.position) > size and lost and run >= 3 and \
            mood in ('delighted with', 'satisfied with'):
        mood, kind = 'concerned by', BOARD
    # What the board weighed.
    if last_season:
        text += ' ' + last_season
    if lost and run >= 2:
        text += ' They have lost their last %s league matches.' % _number(run)
    elif not lost and run >= 4:
        text += ' They are unbeaten in %s league matches.' % _number(run)
    if alive:
        text += ' They are still in the %s.' % ' and the '.join(cups[c] for c in alive if c in cups)
    if out:
        text += ' They %s out of the %s.' % ('went' if alive else 'are', ' and the '.join(cups[c] for c in out if c in cups))
    aim = _aim(expected, size)
    if mood == 'delighted with':
        text += (' The board said in week %d that it is delighted and will back the manager in the transfer'
                 ' market.' % world.week)
    elif mood == 'satisfied with':
        text += ' The board said in week %d that it is satisfied with the progress towards %s.' % (world.week, aim)
    elif mood == 'concerned by':
        text += (' The board said in week %d that it expected more and looks for %s by the end of the season.'
                 % (world.week, aim))
    else:
        text += (' The board said in week %d that it expects a far better run of results before the end of the'
                 ' season.' % world.week)
    return _Story(world.week, 4, kind, 'Board %s %s place' % (mood, _ordinal(place)), text)


def _youth(world, club, details):
    if not details or not details.youth:
        return None
    best = max(details.youth, key=lambda y: (y.potential, y.id))
    role = next((_ROLES[i] for i in range(4) if best.positions[i]), 'player')
    name = '%s %s' % (best.first, best.last)
    text = ('The youth academy of %s has a new name to watch: %s, %s. The coaches said in week %d '
            'that he has the most promise of the academy\'s %s.'
            % (_club(club), name, _aged(best.age, role), world.week,
               'players' if len(details.youth) > 1 else 'intake'))
    return _Story(world.week, 5, YOUTH, 'Academy prospect: %s' % name, text)


# The file -----------------------------------------------------------------------------------
def _items(r, world, club, index, ctx):
    edge = world.edge_news
    if edge and index == 2:
        return []
    s = season_of(world)
    played = ctx.played.get(club.id, [])
    stories = [_result(ctx, f, club, r) for f in played[-_RESULTS_TOLD:]]
    stories += [_transfer(club, m, r) for m in ctx.transfers.get(club.id, [])[-_TRANSFERS_TOLD:]]
    if club.id not in ctx.transfers:
        stories.append(_league_transfer(club, ctx.league_transfers.get(club.league.id)))
    stories += _squad_news(world, club, ctx.records_of.get(club.id, []))
    stories += [_board(world, s, club, played), _youth(world, club, ctx.details.get(club.id))]
    stories = [st for st in stories if st]
    stories.sort(key=lambda st: (st.week, st.order))
    items = []
    for k, st in enumerate(stories):
        story = st.story
        if edge and index == 0 and k == 0:
            story = (story + ' ') * 40
        items.append((club.id * 100 + k + 1, st.kind, 0, st.headline, story, 1 if st.week >= world.week - 1 else 0))
    if edge and index == 0 and len(world.clubs) > 1:
        items.append((club.id * 100 + 99, 5, 0, 'Links (=(L%d)%s) in the headline' % (world.clubs[1].id,
                                                                                    world.clubs[1].name),
                      _linked_story(world), 1))
    return items


def _linked_story(world):
    other = world.clubs[1]
    manager = next((m for m in season_of(world).managers if m.name), None)
    player = other.players[0] if other.players else None
    story = 'Talks with (=(L%d)%s) went on.-NL-' % (other.id, other.name)
    if manager:
        story += 'Their manager (=(M%d)%s) spoke. ' % (manager.id, manager.name)
    if player:
        story += 'Their player (=(S%d)%s) was named. ' % (player.id, player.name)
    return story + 'Nobody (=(S)without an id) and (=(S99999999999)an id too long) and (=(L%d)an open end' % other.id


class _Context:
    """What every club's file draws on, gathered once per world."""

    def __init__(self, world):
        s = season_of(world)
        self.season = s
        self.comps = {c.id: c for c in world.competitions()}
        self.fixtures = {f.number: f for f in s.league_fixtures + s.cup_fixtures}
        self.played = _played_by_club(s)
        self.transfers, self.league_transfers = _season_transfers(world)
        sq = squads(world)
        self.details = sq.details
        self.records_of = {}
        for rec in sq.records:
            if rec.kind == 'normal':
                self.records_of.setdefault(rec.club, []).append(rec)


def build(world):
    r = rng.make(world.seed, 'news')
    ctx = _Context(world)
    out = []
    for index, club in enumerate(world.clubs):
        f = RecordFile(numbered.name('N', club.id))
        items = _items(r, world, club, index, ctx)
        checksum = 0
        for n, (nid, kind, second, headline, story, unread) in enumerate(items, 1):
            f.begin()
            f.i32(nid)
            f.u8(kind)
            f.u8(second)
            f.long_text(headline, 2)
            f.long_text(story, 2)
            f.u8(unread)
            f.end()
            checksum += n * (nid + 3 * kind + 5 * second + 7 * len(headline) + 11 * len(story) + 13 * unread)
        facts = {
            'items': len(items),
            'unread': sum(i[5] for i in items),
            'checksum': checksum,
            'first': '%d|%d|%s' % (items[0][0], items[0][1], items[0][3]) if items else '-',
        }
        out.append((f, facts))
    return out
