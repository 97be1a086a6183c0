"""The team details files "TD" + club id + ".RFC", one per club, each one record of fifteen
sections:

 1 tactic ratings: six nibble bytes (ratings 1-2, ..., 11-12), uint8 rating 13
 2 training schedule: nibble bytes (0, intensity 1), (2, 3), (4, 5), (6, 7); flag byte of tactic
   flags 1-8; flag byte of flags 9-10
 3 added ratings: uint8 count; int32 player, uint8 fitness, morale, adaptation, two bytes, mark
   count; nibble bytes of mark kinds (1, 2) and (3, 4); a flag byte
 4 rating changes: uint16 count; int32 player, uint8 week, uint8 season, int8 code
 5 youth players: uint8 count; int32 id, first and last name (1-byte length), uint16 nation,
   uint8 rating, potential, age, key skills 1-3, flag byte of the seven position flags, flag
   byte of the three markers
 6 scouts: uint8 count; the staff file's short form, then uint8 slot, int32 wage, uint8
   has-assignment [7 bytes of assignment], uint8 result count, results (int32 player, uint8 grade)
 7, 8 incoming and outgoing payments: int32 count; uint8 kind, int32 player, int32 club; kind 1
   uint8 percentage; kind 2 uint8 appearances and int32 amount
 9, 10 this week and this season: nine int32
 11 finances: int32 kept, int32 live TV, uint16 count of (uint8 period, int32 balance), uint16
    count of sponsors (uint16 id, four int32, uint8 expiry season), uint8 has-sponsor
 12 facilities: work-weeks byte of type 1, then level and work weeks of types 2-5 (signed)
 13 uint16 count of int32; 14, 15 uint16 count of uint8 (signed values)
"""

from .. import numbered
from ..encoding import RecordFile
from ..squads import squads
from .sqvf import write_short_staff


def _write(f, d):
    t = d.tactics
    for i in range(6):
        f.packed_byte(16, t[2 * i], t[2 * i + 1])
    f.u8(t[12])
    s = d.schedule
    f.packed_byte(16, 0, s[0])
    for i in (1, 3, 5):
        f.packed_byte(16, s[i], s[i + 1])
    f.flag_byte(*d.schedule_flags[:8])
    f.flag_byte(*d.schedule_flags[8:])

    f.count(1, len(d.added))
    for pid, fitness, morale, adaptation, a, b, marks, kinds, flags in d.added:
        f.i32(pid)
        for v in (fitness, morale, adaptation, a, b, marks):
            f.u8(v)
        f.packed_byte(16, kinds[0], kinds[1])
        f.packed_byte(16, kinds[2], kinds[3])
        f.u8(flags)

    f.count(2, len(d.changes))
    for pid, week, season, code in d.changes:
        f.i32(pid)
        f.u8(week)
        f.u8(season)
        f.i8(code)

    f.count(1, len(d.youth))
    for y in d.youth:
        f.i32(y.id)
        f.length_string(y.first)
        f.length_string(y.last)
        f.u16(y.nation)
        for v in (y.rating, y.potential, y.age) + tuple(y.keys):
            f.u8(v)
        f.flag_byte(*y.positions)
        f.flag_byte(*y.markers)

    f.count(1, len(d.scouts))
    for s in d.scouts:
        write_short_staff(f, s)
        f.u8(s.slot)
        f.i32(s.wage)
        f.u8(1 if s.assignment else 0)
        if s.assignment:
            f.raw(s.assignment)
        f.count(1, len(s.results))
        for pid, grade in s.results:
            f.i32(pid)
            f.u8(grade)

    for payments in (d.incoming, d.outgoing):
        f.count(4, len(payments))
        for kind, pid, club, value, amount in payments:
            f.u8(kind)
            f.i32(pid)
            f.i32(club)
            if kind == 1:
                f.u8(value)
            elif kind == 2:
                f.u8(value)
                f.i32(amount)

    for values in (d.this_week, d.this_season):
        for v in values:
            f.i32(v)

    f.i32(d.kept)
    f.i32(d.live_tv)
    f.count(2, len(d.balances))
    for period, balance in d.balances:
        f.u8(period)
        f.i32(balance)
    f.count(2, len(d.sponsors))
    for sid, fee, weekly, win, goal, expiry in d.sponsors:
        f.u16(sid)
        for v in (fee, weekly, win, goal):
            f.i32(v)
        f.u8(expiry)
    f.u8(1 if d.has_sponsor else 0)

    f.i8(d.work_weeks[0])
    for level, weeks in zip(d.levels, d.work_weeks[1:]):
        f.i8(level)
        f.i8(weeks)

    f.count(2, len(d.id_list))
    for v in d.id_list:
        f.i32(v)
    for values in (d.byte_list_a, d.byte_list_b):
        f.count(2, len(values))
        for v in values:
            f.u8(v & 0xFF)


def _facts(d):
    schedule = d.schedule if sum(d.schedule) <= 28 else [4, 4, 3, 3, 3, 3, 3]
    money = lambda v: sum(v[:5]) + v[8] - (v[5] + v[6] + v[7])  # noqa: E731
    return {
        'tactics': ' '.join(str(v) for v in d.tactics),
        'schedule': '%s %s %d' % (' '.join(str(v) for v in schedule),
                                  ''.join('1' if x else '0' for x in d.schedule_flags), sum(d.schedule) > 28),
        'added': '%d %d %d' % (len(d.added), sum(a[1] for a in d.added), sum(min(a[6], 8) for a in d.added)),
        'changes': '%d %d' % (len(d.changes), sum(c[3] for c in d.changes)),
        'youth': '%d %d %d' % (len(d.youth), sum(y.id for y in d.youth), sum(y.rating for y in d.youth)),
        'scouts': '%d %d %d %d' % (len(d.scouts), sum(len(s.results) for s in d.scouts),
                                   sum(1 for s in d.scouts if s.assignment), sum(s.wage for s in d.scouts)),
        'payments': '%d %d %d' % (len(d.incoming), len(d.outgoing),
                                  sum(p[4] for p in d.incoming + d.outgoing)),
        'money': '%d %d' % (money(d.this_week), money(d.this_season)),
        'finance': '%d %d %d %d' % (len(d.balances), len(d.sponsors),
                                    d.sponsors[0][0] if d.has_sponsor else 0, d.live_tv),
        'facilities': ' '.join(str(v) for v in d.levels + d.work_weeks),
        'lists': '%d %d %d %d' % (len(d.id_list), len(d.byte_list_a), len(d.byte_list_b), sum(d.byte_list_b)),
    }


def build(world):
    sq = squads(world)
    out = []
    for club in world.clubs:
        d = sq.details[club.id]
        f = RecordFile(numbered.name('TD', club.id))
        f.begin()
        _write(f, d)
        f.end()
        out.append((f, _facts(d)))
    return out
