"""The game world in memory: nations with leagues and cups, clubs and players.

Record families read what they need from here; nothing in this module knows a file layout.
"""

from . import ladder, rng

RESERVES_LEAGUE_ID = 9870005
EUROPEAN_NATION = 2009

# (leagues, divisions per nation, clubs per league (or per division, top first), players per club)
SIZES = {
    'tiny': (2, 1, 4, 20),
    'small': (6, 2, 10, 20),
    'large': (48, 3, 20, 25),
    # The league pages' world: three nations with a top division of 20 clubs over one of 16, the
    # play-offs of two of them, a national cup of format 2 and the European cups' knockout ties
    # under way, at a fixed season and week (see LEAGUE_WORLD).
    'medium': (6, 2, (20, 16), 20),
}

# The medium world's fixed point in time: the 36th week of the 6th season, when the league
# rounds before it are played, the cups' quarter-finals are played and their semi-finals still
# to come, and every play-off is still to come.
LEAGUE_WORLD = {'season': 6, 'week': 36}

# Nations that carry leagues, in the order worlds take them (numbers of the client's nation table).
LEAGUE_NATIONS = [55, 84, 130, 163, 62, 66, 124, 168, 152, 140, 17, 47, 10, 169, 68, 179, 143, 139,
                  46, 43, 154, 183, 82, 61, 192, 129, 26, 142, 76, 158, 159, 116, 77, 58, 96, 102, 65,
                  8, 11, 16, 22, 2, 104, 197, 45, 83, 103, 110]

POSITIONS = [1, 2, 3, 4, 5, 12, 13, 14, 22, 23, 24]

# The regions of the client's nation table (1 Eastern, 2 Northern, 3 Southern and 4 Western Europe,
# 5 Africa, 6 America, 7 Asia, 8 Oceania) with their nations: where a scout sent to a region looks.
REGION_NATIONS = {
    1: (16, 26, 46, 76, 116, 139, 142, 143, 158, 183),
    2: (47, 55, 58, 61, 77, 82, 96, 102, 129, 130, 152, 168, 192, 196),
    3: (2, 4, 22, 43, 68, 84, 104, 110, 140, 149, 154, 159, 163, 197),
    4: (10, 17, 62, 66, 101, 103, 117, 124, 169),
    5: (3, 5, 19, 23, 27, 29, 31, 33, 34, 35, 39, 40, 42, 48, 53, 56, 57, 59, 63, 64, 67, 71, 72, 89, 98, 99,
        100, 105, 106, 109, 112, 113, 119, 120, 121, 127, 128, 144, 150, 153, 155, 156, 161, 162, 165, 167, 173,
        175, 178, 182, 194, 195, 198),
    6: (6, 7, 12, 15, 18, 21, 24, 32, 36, 38, 41, 44, 49, 50, 52, 54, 69, 70, 73, 74, 75, 85, 114, 126, 134, 136,
        137, 145, 146, 147, 166, 177, 185, 186, 189, 190),
    7: (1, 8, 11, 13, 14, 20, 25, 28, 30, 37, 45, 51, 65, 78, 79, 80, 81, 83, 86, 87, 88, 91, 92, 93, 94, 95, 97,
        107, 108, 118, 123, 131, 132, 138, 141, 151, 157, 164, 170, 171, 172, 174, 179, 180, 184, 187, 191, 193),
    8: (9, 60, 90, 111, 115, 122, 125, 133, 135, 148, 160, 176, 181, 188),
}

_SYLLABLES = ['ar', 'ben', 'cor', 'dal', 'el', 'fin', 'gar', 'hol', 'is', 'jan', 'kel', 'lor', 'mon',
              'nor', 'ost', 'pel', 'quin', 'ros', 'sal', 'tor', 'ul', 'ven', 'wil', 'yor', 'zan']
_CLUB_WORDS = ['United', 'City', 'Athletic', 'Rovers', 'Wanderers', 'Albion', 'Town', 'FC', 'Sporting']


def _word(r, parts):
    return ''.join(r.choice(_SYLLABLES) for _ in range(parts)).capitalize()


class _Unique:
    """Names of one kind no two alike in the world: its players' (a squad list, a statistics list or
    a league's scorers never name two players the same: the lists show the first name's initial,
    which the syllables keep apart, and the last name), its clubs' and its competitions' (a table, a
    fixture list or a chooser never shows two clubs or two competitions by one name). A name
    already taken is drawn again (redraw(stream, syllables)) from a stream of its own, so the rest
    of the world stays as it was; after twenty draws the word drawn takes three syllables, past the
    two-syllable ones a world of some twenty thousand players would run out of."""

    def __init__(self, seed, stream):
        self.taken = set()
        self.r = rng.make(seed, stream)

    def name(self, drawn, redraw):
        tries = 0
        while drawn in self.taken:
            tries += 1
            drawn = redraw(self.r, 2 if tries < 20 else 3)
        self.taken.add(drawn)
        return drawn


# The lines of a side by position code: goalkeeper 0, defence 1, midfield 2, attack 3.
LINE_OF = {1: 0, 2: 1, 3: 1, 4: 1, 5: 1, 12: 2, 13: 2, 14: 2, 22: 3, 23: 3, 24: 3}
# A squad of sixteen or more holds what a manager fields a side and a bench from: two or three
# goalkeepers, and defenders, midfielders and attackers enough for any formation with cover.
_LEAST_OF_LINE = (2, 6, 5, 3)
_MOST_KEEPERS = 3
_CENTRAL_OF_LINE = (1, 3, 13, 23)


def _shape_squad(players):
    """Moves players beyond the first eleven (who cover every position code) from the lines with
    most to spare to the lines short of players, to the line's central place; squads under sixteen
    stay as drawn."""
    if len(players) < 16:
        return
    extras = players[len(POSITIONS):]

    def count(line):
        return sum(1 for p in players if LINE_OF[p.position] == line)

    def move(line_from, line_to):
        p = [q for q in extras if LINE_OF[q.position] == line_from][-1]
        p.position = _CENTRAL_OF_LINE[line_to]

    while count(0) > _MOST_KEEPERS:
        move(0, max((1, 2, 3), key=lambda line: _LEAST_OF_LINE[line] - count(line)))
    for line in range(4):
        while count(line) < _LEAST_OF_LINE[line]:
            donors = [d for d in range(4) if d != line and count(d) > _LEAST_OF_LINE[d]
                      and any(LINE_OF[q.position] == d for q in extras)]
            move(max(donors, key=lambda d: (count(d) - _LEAST_OF_LINE[d], -d)), line)


class Competition:
    def __init__(self, cid, name, nation, is_cup, level=0, cup_format=255, teams=0):
        self.id = cid
        self.name = name
        self.nation = nation
        self.is_cup = is_cup
        self.level = level
        self.cup_format = cup_format
        self.teams = teams
        self.clubs = []
        # Promotion, promotion play-off, relegation and relegation play-off places (ladder.py).
        self.places = None
        # A league's play-off: None, 'promotion' (its places after the automatic ones meet in
        # semi-finals over two legs and a final) or 'relegation' (its relegation play-off place
        # meets the lower division's promotion play-off place over two legs; the lower division's
        # pages show the ties too).
        self.playoff = None
        self.lower = None

    def league_rounds(self, legs=2):
        return (len(self.clubs) - 1) * legs


class Club:
    def __init__(self, cid, name, league):
        self.id = cid
        self.name = name
        self.league = league
        self.players = []


class Player:
    def __init__(self, pid, name, club, nation, position, age):
        self.id = pid
        self.name = name
        self.club = club
        self.nation = nation
        self.position = position
        self.age = age


class World:
    def __init__(self, seed, size, week_matches=0, longest_names=False, edge_values=False, edge_news=False):
        if size not in SIZES:
            raise ValueError('unknown size %r' % size)
        self.seed = seed
        self.size = size
        # Whether the world carries the values no season produces that the tests of the readers'
        # and pages' edges need, laid over it once its seasons are made (edge.py); without them
        # every figure follows from the seasons played.
        self.edge_values = edge_values
        # At least this many matches for the first club in the current week: friendlies make up
        # what the league and the cups leave (0: the season as it falls).
        self.week_matches = week_matches
        # The news files' edge values for the tests that need them (see families/news.py): never
        # in a game a manager plays.
        self.edge_news = edge_news
        r = rng.make(seed, 'world')
        league_count, divisions, clubs_per_league, players_per_club = SIZES[size]
        self.name = 'Generated League %d' % seed
        self.season = 2 + r.randrange(5)
        self.leagues = []
        self.cups = []
        self.clubs = []
        self.players = []

        nations = LEAGUE_NATIONS[:max(1, league_count // divisions)]
        competition_names = _Unique(seed, 'competition-names')
        # Competition id 1 names the friendlies: the client opens it as their results, and their
        # match numbers (10001 on) and played matches ("MF1.RFC") are its. The leagues take ids
        # from 11 in every world.
        next_league = 11
        for nation in nations:
            for level in range(divisions):
                if len(self.leagues) >= league_count:
                    break
                name = competition_names.name('%s League %d' % (_word(r, 2), level + 1),
                                              lambda u, parts: '%s League %d' % (_word(u, parts), level + 1))
                lg = Competition(next_league, name, nation, False, level=level)
                next_league += 1
                self.leagues.append(lg)
        for i, nation in enumerate(nations):
            # The medium world's first national cup runs over eight rounds (format 2).
            cup_format = 2 if size == 'medium' and i == 0 else 1
            name = competition_names.name('%s Cup' % _word(r, 2),
                                          lambda u, parts: '%s Cup' % _word(u, parts))
            self.cups.append(Competition(100 + i, name, nation, True, cup_format=cup_format))
        self.cups.append(Competition(200, 'Continental Champions Cup', EUROPEAN_NATION, True, cup_format=4))
        self.cups.append(Competition(201, 'Continental Shield', EUROPEAN_NATION, True, cup_format=5))

        rounds = max(lg.league_rounds() for lg in self._with_clubs(r, clubs_per_league))
        # Room for the league rounds around the cup weeks (every fifth week); the cups' rounds
        # fit in as well, each in a week of its own (see schedule.py).
        self.weeks_per_season = rounds + rounds // 4 + 4
        self.week = 1 + r.randrange(self.weeks_per_season)
        if self.week == 1 and not edge_values:
            # A game stands after its season's opening week at the earliest, so that its managers
            # have last week's matches to replay. A test world may stand in it (the friendlies
            # page's weeks of a whole season): which week it is shapes the season as it is played,
            # so it is no value an overlay could lay over it (edge.py).
            self.week = 2
        if size == 'medium':
            self.season, self.week = LEAGUE_WORLD['season'], LEAGUE_WORLD['week']
            self._set_league_rules()
        ladder.draw(self)

        next_player = 1000
        names = _Unique(seed, 'player-names')
        for club in self.clubs:
            for _ in range(players_per_club):
                p = Player(next_player, names.name('%s %s' % (_word(r, 1), _word(r, 2)),
                                           lambda u, parts: '%s %s' % (_word(u, 1), _word(u, parts))), club,
                           club.league.nation if r.random() < 0.8 else r.randrange(1, 199),
                           r.choice(POSITIONS), 17 + r.randrange(18))
                next_player += 1
                club.players.append(p)
                self.players.append(p)
            # Every squad covers every position code.
            for p, position in zip(club.players, POSITIONS):
                p.position = position
            _shape_squad(club.players)
        if longest_names:
            self._lengthen_names()

    def _lengthen_names(self):
        """The longest names the records carry (a short text holds 126 characters, a player's first
        and last name 127 each) for every club and the first club's players, so that tests see every
        place such a name is drawn (a club's wherever the season's moves and bids take it)."""
        for n, club in enumerate(self.clubs):
            club.name = ('%s Wolstenholme-Kabange Athletic Football and Social Club of the Northern '
                         'Counties ' % club.name * 4)[:125].rstrip() + str(n % 10)
            club.name = club.name[:126]
        for n, p in enumerate(self.leagues[0].clubs[0].players):
            last = ('Wolstenholme-Kabange%d ' % n * 8)[:127].rstrip()
            p.name = 'Ezekiel %s' % last

    def _set_league_rules(self):
        by_key = {(lg.nation, lg.level): lg for lg in self.leagues}
        first, second, third = LEAGUE_NATIONS[:3]
        # One ladder a nation (ladder.py): the first's second division sends up two and the winner
        # of its play-off, the second's moves three each way, the third's two each way and the
        # winner of the play-off between the top division's 18th and the second's 3rd.
        rules = {
            (first, 0): ([0, 0, 3, 0], None),
            (first, 1): ([2, 4, 0, 0], 'promotion'),
            (second, 0): ([0, 0, 3, 0], None),
            (second, 1): ([3, 0, 0, 0], None),
            (third, 0): ([0, 0, 2, 1], 'relegation'),
            (third, 1): ([2, 1, 0, 0], None),
        }
        for key, (places, playoff) in rules.items():
            lg = by_key.get(key)
            if lg is None:
                continue
            lg.places = places
            lg.playoff = playoff
            lg.lower = by_key.get((key[0], key[1] + 1))

    def _with_clubs(self, r, clubs_per_league):
        next_club = 1
        names = _Unique(self.seed, 'club-names')
        for lg in self.leagues:
            count = clubs_per_league[lg.level] if isinstance(clubs_per_league, tuple) else clubs_per_league
            lg.teams = count
            for _ in range(count):
                name = names.name('%s %s' % (_word(r, 2), r.choice(_CLUB_WORDS)),
                                  lambda u, parts: '%s %s' % (_word(u, parts), u.choice(_CLUB_WORDS)))
                c = Club(next_club, name, lg)
                next_club += 1
                lg.clubs.append(c)
                self.clubs.append(c)
        return self.leagues

    def competitions(self):
        return self.leagues + self.cups
