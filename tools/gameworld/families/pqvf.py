"""The players file "PQVF.RFC" (its packed form "PQVF.ZM" follows from the packing table).

Player: int32 id, last name and first name (1-byte length, no terminator), int16 club; a retired
player (club -5) ends here. Seven position flag bytes; a placeholder (negative id) ends here.
int8 age, int16 nation, 18 int8 skill slots, 5 uint8 form, int8 potential, int16 contract weeks,
int32 wage, uint8 years asked, int32 wage asked, uint8 on loan [int32 parent club, int16 weeks,
statistics], uint8 injury kind, int16 injury days, uint8 ban, uint8 unused, 3 int16 runs,
5 statistics, int16 history count, that many statistics in the history form.

Statistics: uint8 appearances, uint8 substitute appearances, int16 goals, int16 assists, uint8
man of the match, int16 bookings, uint8 sendings-off, int16 rating total, uint8 rated matches,
uint8 history flag; history: int32 fee, uint8 season, int16 club, flag byte of the two markers;
else uint8 wins, uint8 draws.
"""

import struct

from ..encoding import RecordFile
from ..squads import KEEPER_FREE_SLOTS, RETIRED_CLUB, squads


_COUNTERS = struct.Struct('<BBhhBhBhBB')
_HISTORY_TAIL = struct.Struct('<iBhB')
_SEASON_TAIL = struct.Struct('<BB')


def write_stats(f, s):
    # One pack per part: the large world holds some 180000 of these.
    f.raw(_COUNTERS.pack(s.apps, s.subs, s.goals, s.assists, s.motm, s.bookings, s.sendoffs,
                         s.rating_total, s.rated, 1 if s.history else 0))
    if s.history:
        f.raw(_HISTORY_TAIL.pack(s.fee, s.season, s.club, (1 if s.markers[0] else 0) | (2 if s.markers[1] else 0)))
    else:
        f.raw(_SEASON_TAIL.pack(s.wins, s.draws))


def write_player(f, p):
    f.begin()
    f.i32(p.id)
    f.length_string(p.last)
    f.length_string(p.first)
    f.i16(p.club)
    if p.club != RETIRED_CLUB:
        for flag in p.positions:
            f.u8(flag)
        if p.id >= 0:
            f.i8(p.age)
            f.i16(p.nation)
            f.raw(struct.pack('<18b', *p.skills))
            f.raw(struct.pack('<5B', *p.form))
            f.i8(p.potential)
            f.i16(p.contract_weeks)
            f.i32(p.wage)
            f.u8(p.years_asked)
            f.i32(p.wage_asked)
            f.u8(1 if p.loan else 0)
            if p.loan:
                f.i32(p.loan[0])
                f.i16(p.loan[1])
                write_stats(f, p.loan[2])
            f.u8(p.injury_kind)
            f.i16(p.injury_days)
            f.u8(p.ban)
            f.u8(p.unused)
            for v in p.runs:
                f.i16(v)
            for s in p.seasons:
                write_stats(f, s)
            f.count(2, len(p.history))
            for h in p.history:
                write_stats(f, h)
    f.end()


def checksum(records):
    """Position-weighted sum the readers' tests recompute from what they read."""
    total = 0
    for i, p in enumerate(records, 1):
        term = p.id + 3 * p.club
        if p.kind == 'placeholder':
            term += 37 * sum(flag * (k + 1) for k, flag in enumerate(p.positions))
        elif p.kind != 'retired':
            # Keepers' two free slots are not skills.
            skills = sum(p.skills) - (sum(p.skills[slot] for slot in KEEPER_FREE_SLOTS) if p.positions[0] else 0)
            term += (5 * skills + 7 * p.wage + 11 * len(p.history) + 13 * sum(h.fee for h in p.history) +
                     17 * p.seasons[0].goals + 19 * (p.loan[1] if p.loan else 0) + 23 * p.injury_days +
                     29 * p.ban + 31 * p.potential + 41 * p.seasons[3].apps)
        total += i * term
    return total


def build(world):
    sq = squads(world)
    f = RecordFile('PQVF.RFC')
    for p in sq.records:
        write_player(f, p)
    recs = sq.records
    loaned = next(p for p in recs if p.loan)
    injured = next(p for p in recs if p.injury_days > 0)
    retired = next(p for p in recs if p.kind == 'retired')
    placeholder = next((p for p in recs if p.kind == 'placeholder'), None)
    facts = {
        'records': len(recs),
        'retired': sum(1 for p in recs if p.kind == 'retired'),
        'placeholders': sum(1 for p in recs if p.kind == 'placeholder'),
        'free_agents': sum(1 for p in recs if p.kind == 'free'),
        'on_loan': sum(1 for p in recs if p.loan),
        'injured': sum(1 for p in recs if p.injury_days > 0),
        'banned': sum(1 for p in recs if p.ban > 0),
        'retiring': sum(1 for p in recs if p.potential == -2),
        'history_entries': sum(len(p.history) for p in recs),
        'loan_entries': sum(1 for p in recs for h in p.history if h.fee == -103),
        'checksum': checksum(recs),
        'first_name': '%s %s' % (recs[0].first, recs[0].last),
        'loaned': '%d %d %d %d' % (loaned.id, loaned.club, loaned.loan[0], loaned.loan[2].apps),
        'injury': '%d %d %d' % (injured.id, injured.injury_kind, injured.injury_days),
        'retired_id': retired.id,
    }
    if placeholder:
        facts['placeholder'] = '%d %d' % (placeholder.id, placeholder.club)
    return [(f, facts)]
