"""The two files the sign-up wizard receives: "QVGO.RFC" (the games with their leagues) and
"QVAVT.RFC" (every team of every game with its status), little-endian records to the end of the
file. Team status: 'A' available, 'R' reserved by a sign-up under way, 'T' taken."""

from gameworld.encoding import RecordFile


def game_overview(games):
    f = RecordFile('QVGO.RFC')
    for number in sorted(games):
        game = games[number]
        world = game.world
        f.begin()
        f.long_text(game.name, 4)
        f.i32(number)
        f.i32(world.season)
        f.i32(world.week)
        f.i32(len(world.leagues))
        for league in world.leagues:
            f.long_text(league.name, 4)
            f.i32(league.nation)
            f.i32(league.level + 1)
        f.end()
    return f.bytes()


def available_teams(games, status_of):
    """status_of(game number, club id) gives the team's status letter."""
    f = RecordFile('QVAVT.RFC')
    for number in sorted(games):
        game = games[number]
        for club in game.world.clubs:
            f.begin()
            f.long_text(club.name, 4)
            f.i32(number)
            f.i32(club.id)
            f.i16(club.league.nation)
            f.u8(game.division_of(club))
            f.u8(ord(status_of(number, club.id)))
            f.i32(club.league.id)
            f.i32(0)
            f.end()
    return f.bytes()
