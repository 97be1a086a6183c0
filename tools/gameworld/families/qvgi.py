"""The game-info file "QVGI.RFC"."""

import calendar
import struct

from .. import rng
from ..encoding import RecordFile

MIN_VERSION = (1, 7, 2)
# A game week runs a calendar week: the week's turn opens this long before its deadline.
GAME_WEEK_SECONDS = 7 * 86400


def deadline_of(seed):
    """The generated deadline (seconds since 1970, UTC): a Wednesday at 18:00 UTC in the summer of
    the year, so a time zone with summer time shows the difference between UTC and local clock
    time."""
    return calendar.timegm((2024, 6, 5, 18, 0, 0)) + GAME_WEEK_SECONDS * (seed % 10)


def clock_of(seed):
    """The game's "now" as generated: the opening of the current week's turn, a game week before
    its deadline. What the world holds that happened in time (the market's actions) lies before it;
    the local server moves it with the deadline it sets."""
    return deadline_of(seed) - GAME_WEEK_SECONDS


def build(world):
    r = rng.make(world.seed, 'qvgi')
    f = RecordFile('QVGI.RFC')
    deadline = deadline_of(world.seed)
    kept = r.randrange(1, 1 << 20)
    info = [r.randrange(100), world.season, world.week, r.randrange(100), r.randrange(100),
            r.randrange(100), world.weeks_per_season, deadline]
    first = [r.randrange(-20, 40) for _ in range(28)]
    second = [r.randrange(-20, 40) for _ in range(28)]
    flags = [0, 0, 1, 0]  # submitted, unsubmitted changes, show the viewer, download required

    f.begin()
    for v in MIN_VERSION:
        f.i16(v)
    f.long_text(world.name, 4)
    f.i32(kept)
    for v in info:
        f.i32(v)
    for v in flags:
        f.u8(v)
    for v in first + second:
        f.i8(v)
    f.end()

    facts = {
        'name': world.name,
        'season': world.season,
        'week': world.week,
        'weeks_per_season': world.weeks_per_season,
        'deadline': deadline,
        'clock': clock_of(world.seed),
        'min_version': '%d.%d.%d' % MIN_VERSION,
        'gradient_first_0': first[0],
        'gradient_second_27': second[27],
    }
    return [(f, facts)]


def with_deadline(data, deadline):
    """The game-info file data with another deadline (seconds since 1970, UTC): the last of the
    eight values after the name and the kept int32."""
    data = bytearray(data)
    versions = 2 * len(MIN_VERSION)
    (name_length,) = struct.unpack_from('<i', data, versions) if len(data) >= versions + 4 else (-1,)
    at = versions + 4 + name_length + 4 + 7 * 4
    if name_length < 0 or at + 4 > len(data):
        raise ValueError('it is too short for a game-info file')
    struct.pack_into('<i', data, at, deadline)
    return bytes(data)
