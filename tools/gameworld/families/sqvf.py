"""The staff file "SQVF.RFC": an int32 count, then that many scouts in the short form: int32 id,
first and last name (1-byte length, no terminator), int16 nation, uint8 rating, uint8 age, uint8
further byte.
"""

from ..encoding import RecordFile
from ..squads import squads


def write_short_staff(f, s):
    f.i32(s.id)
    f.length_string(s.first)
    f.length_string(s.last)
    f.i16(s.nation)
    f.u8(s.rating)
    f.u8(s.age)
    f.u8(s.extra)


def build(world):
    hire = squads(world).hire
    f = RecordFile('SQVF.RFC')
    f.count(4, len(hire))
    for s in hire:
        f.begin()
        write_short_staff(f, s)
        f.end()
    facts = {
        'records': len(hire),
        'checksum': sum((i + 1) * (s.id + 3 * s.rating + 5 * s.age + 7 * s.extra + 11 * s.nation)
                        for i, s in enumerate(hire)),
        'first': '%d %s %s' % (hire[0].id, hire[0].first, hire[0].last),
    }
    return [(f, facts)]
