"""Each nation's ladder of divisions: the places in which a division's clubs go up or down at the
end of a season, directly or through a play-off.

A top division promotes no club and the lowest (a nation's only one too) relegates none. Between
two divisions the upper one sends down as many clubs as the lower one sends up: its direct
relegation places are the lower division's direct promotion places, and one more for the winner of
a promotion play-off that the lower division plays among its places after the direct ones; a
relegation play-off pairs the upper division's relegation play-off places with the lower's
promotion play-off places, the winner of each tie playing in the upper division the next season.
Play-off places stand only where the season plays that play-off (the medium world's rules,
World._set_league_rules); the other worlds' divisions move clubs directly, as many as this module
draws from a stream of its own.
"""

from . import rng

# Places of a league: Competition.places.
PROMOTION, PROMOTION_PLAYOFF, RELEGATION, RELEGATION_PLAYOFF = range(4)


def ladders(world):
    """{nation: its leagues from the top division down}."""
    out = {}
    for lg in sorted(world.leagues, key=lambda lg: lg.level):
        out.setdefault(lg.nation, []).append(lg)
    return out


def _direct_moves(r, upper, lower):
    """The clubs that go down from the upper division and up from the lower one: a seventh to a
    fifth of the smaller division (two to four of twenty, one or two of ten), as football's leagues
    move them, and at least one."""
    clubs = min(len(upper.clubs), len(lower.clubs))
    least = max(1, clubs // 7)
    return least + r.randrange(max(least, clubs // 5) - least + 1)


def draw(world):
    """Gives every league without places of its own (Competition.places None) its places."""
    r = rng.make(world.seed, 'ladder')
    for divisions in ladders(world).values():
        if any(lg.places is not None for lg in divisions):
            continue
        for lg in divisions:
            lg.places = [0, 0, 0, 0]
        for upper, lower in zip(divisions, divisions[1:]):
            moves = _direct_moves(r, upper, lower)
            upper.places[RELEGATION] = moves
            lower.places[PROMOTION] = moves
