"""The match schedule "MSCH.RFC": the week of every round of every competition, in calendar order
(a club's fixture list takes the file's order), each round of a competition in a week of its own.

Entry: int8 week, int32 competition, int8 round, uint8 all clubs, uint8 has second competition,
then int32 second competition only when that byte is non-zero: the host league, whose pages show
the competition's matches of that round as well (a promotion/relegation play-off, in which the
host's promotion place plays; no round its clubs do not play in).
"""

from ..encoding import RecordFile
from ..schedule import schedule


def build(world):
    f = RecordFile('MSCH.RFC')
    entries = schedule(world)
    # Position-weighted sum of the fields (second competition -1 when absent), for the readers' tests.
    checksum = 0
    for i, (week, comp, rnd, all_clubs, second) in enumerate(entries):
        f.begin()
        f.i8(week)
        f.i32(comp)
        f.i8(rnd)
        f.u8(all_clubs)
        f.u8(0 if second is None else 1)
        if second is not None:
            f.i32(second)
        f.end()
        checksum += (i + 1) * (week + 3 * comp + 5 * rnd + 7 * all_clubs +
                               11 * (second if second is not None else -1))
    first = entries[0]
    facts = {
        'records': len(entries),
        'checksum': checksum,
        'with_second': sum(1 for e in entries if e[4] is not None),
        'first_week': first[0],
        'first_competition': first[1],
        'first_round': first[2],
    }
    return [(f, facts)]
