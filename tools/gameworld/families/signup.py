"""The two sign-up files: "QVGO.RFC" (every game with its season, week and leagues) and "QVAVT.RFC"
(every team of every game with its status), records to the end of the file. The local game server
sends them with its own games and team statuses through game_overview() and available_teams();
the generated world writes them for itself as game 1.

Game: int32 name length (the terminating zero counted), the name and its zero; int32 game number,
season, week; int32 league count; per league its name (int32 length with the zero, the bytes and
the zero), int32 nation, int32 division (divisions count from 1 within a nation).
Team: int32 name length with the zero, the name and its zero; int32 game number; int32 club id;
int16 nation; uint8 division; uint8 status ('A' available, 'R' reserved by a sign-up under way,
'T' taken); int32 league id; int32 0.

Facts of "QVGO": "records", "first" (name|number|season|week|leagues), "countries" (nation:
divisions in the order of their first league). Facts of "QVAVT": "records", "available", "first"
(name|club|nation|division|status), "first_country" (teams of the first club's nation, and those
available).
"""

from .. import rng
from ..encoding import RecordFile

GENERATED_GAME = 1


def division_of(club):
    return club.league.level + 1


def game_overview(games):
    """games: (number, name, world) in the order to write."""
    f = RecordFile('QVGO.RFC')
    for number, name, world in games:
        f.begin()
        f.long_text(name, 4)
        f.i32(number)
        f.i32(world.season)
        f.i32(world.week)
        f.i32(len(world.leagues))
        for league in world.leagues:
            f.long_text(league.name, 4)
            f.i32(league.nation)
            f.i32(league.level + 1)
        f.end()
    return f


def available_teams(games, status_of):
    """games as above; status_of(game number, club id) gives the team's status letter."""
    f = RecordFile('QVAVT.RFC')
    for number, _name, world in games:
        for club in world.clubs:
            f.begin()
            f.long_text(club.name, 4)
            f.i32(number)
            f.i32(club.id)
            f.i16(club.league.nation)
            f.u8(division_of(club))
            f.u8(ord(status_of(number, club.id)))
            f.i32(club.league.id)
            f.i32(0)
            f.end()
    return f


def build(world):
    r = rng.make(world.seed, 'signup')
    status = {c.id: r.choice('AAAAART') for c in world.clubs}
    games = [(GENERATED_GAME, world.name, world)]
    overview = game_overview(games)
    teams = available_teams(games, lambda _number, cid: status[cid])

    countries = []
    for league in world.leagues:
        for entry in countries:
            if entry[0] == league.nation:
                entry[1] += 1
                break
        else:
            countries.append([league.nation, 1])
    overview_facts = {
        'records': 1,
        'first': '%s|%d|%d|%d|%d' % (world.name, GENERATED_GAME, world.season, world.week, len(world.leagues)),
        'countries': ' '.join('%d:%d' % (n, d) for n, d in countries),
    }
    first = world.clubs[0]
    nation = [c for c in world.clubs if c.league.nation == first.league.nation]
    team_facts = {
        'records': len(world.clubs),
        'available': sum(1 for c in world.clubs if status[c.id] == 'A'),
        'first': '%s|%d|%d|%d|%s' % (first.name, first.id, first.league.nation, division_of(first), status[first.id]),
        'first_country': '%d %d' % (len(nation), sum(1 for c in nation if status[c.id] == 'A')),
    }
    return [(overview, overview_facts), (teams, team_facts)]
