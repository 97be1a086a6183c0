"""A reader of the turn-sheet file, written from the file's layout alone (not from the client's
code), so that a sheet the client submits is checked by an independent reading.

 uint8 short form (0 = full form); full form: int32 club id, week, season; then tagged sections to
 the end of the file: 1 a match (full form: int32 match number, own club, opponent; then tagged
 parts up to tag 8: 2 a line-up entry of seven int32, 4 a substitution of three int32, 5 the team
 tactics of 22 bytes), 10 one action in the short binary form, 20 the training schedule (six
 bytes); any other section or part tag is one byte that is skipped.

An action in the short binary form: uint8 type, uint16 turn stamp, int32 id, club id, time, then
the terms of its type (TERMS below; a message is an unsigned 1-byte length and the bytes).
"""

import struct


class Malformed(Exception):
    """The bytes are not a whole turn sheet."""


TACTICS_BYTES = 22
SCHEDULE_BYTES = 6
SCOUT_ASSIGNMENT_BYTES = 7


class _Reader:
    def __init__(self, data):
        self.data = data
        self.at = 0

    def left(self):
        return len(self.data) - self.at

    def take(self, n):
        if self.left() < n:
            raise Malformed('the sheet ends inside a record (%d of %d bytes left)' % (self.left(), n))
        part = self.data[self.at:self.at + n]
        self.at += n
        return part

    def u8(self):
        return self.take(1)[0]

    def u16(self):
        return struct.unpack('<H', self.take(2))[0]

    def i16(self):
        return struct.unpack('<h', self.take(2))[0]

    def i32(self):
        return struct.unpack('<i', self.take(4))[0]

    def message(self):
        return self.take(self.u8())


def _buy_terms(r, contract):
    r.i32(), r.i32(), r.i32()        # player, player's club, fee
    r.u8()                           # next-sale percentage
    for _ in range(r.u8()):          # exchange players
        r.i32()
    r.u8(), r.i32()                  # add-on appearances, add-on fee
    if contract:
        r.i32(), r.i32(), r.i16()    # wage, signing-on fee, end season
    r.message()


def _loan_terms(r):
    r.i32(), r.i32(), r.u8()
    r.message()


def _answer(r, kind_of_type):
    r.i16(), r.i32(), r.i32()        # approach stamp, approach id, other club
    kind = r.u8()
    if kind_of_type != 12:
        r.u8()                       # round
    if kind_of_type == 10:
        for _ in range(r.u8()):
            r.i32(), r.i32(), r.i32(), r.i16()
    r.message()
    if kind_of_type != 12:
        r.i32(), r.i32()             # player, player's club
        if kind == 3:
            if kind_of_type == 10:
                _buy_terms(r, False)
            else:
                _loan_terms(r)


def _ids(r):
    for _ in range(r.u16()):
        r.i32()


TERMS = {
    1: lambda r: _buy_terms(r, True),
    2: _loan_terms,
    3: lambda r: (r.i32(), r.u8(), r.i32(), r.message()),
    5: lambda r: (r.i32(), r.i32(), r.i32(), r.i16()),
    7: lambda r: (r.i32(), r.i32(), r.u8(), r.message()),
    8: lambda r: (r.i32(), r.i16(), r.i32(), r.i32(), r.i32(), r.i32(), r.u8(), r.u8()),
    10: lambda r: _answer(r, 10),
    11: lambda r: _answer(r, 11),
    12: lambda r: _answer(r, 12),
    15: lambda r: r.i16(),
    16: lambda r: (r.i16(), r.i32(), r.i32(), r.i32()),
    50: lambda r: r.u8(),
    52: lambda r: r.i32(),
    54: lambda r: (r.i32(), r.u8(), r.i32(), r.i32(), r.i16()),
    55: lambda r: (r.i32(), r.u8()),
    56: lambda r: (r.i32(), r.u8(), r.take(SCOUT_ASSIGNMENT_BYTES)),
    100: lambda r: (r.u8(), r.u8(), r.u8(), r.i32()),
    110: lambda r: (_ids(r), _ids(r)),
    111: lambda r: (r.i32(), r.i32(), r.i32(), r.message()),
    122: lambda r: (r.i32(), r.i16(), r.i32(), r.i32()),
}
for _value_type in (4, 119, 120, 121, 124, 126):
    TERMS[_value_type] = lambda r: r.i32()
TERMS[6] = TERMS[5]
TERMS[51] = TERMS[50]
TERMS[53] = TERMS[52]
TERMS[123] = TERMS[122]
TERMS[125] = TERMS[16]


def read_action(r):
    start = r.at
    kind = r.u8()
    stamp, ident, club, when = r.u16(), r.i32(), r.i32(), r.i32()
    terms = TERMS.get(kind)
    if terms is None:
        raise Malformed('an action of type %d has no binary form' % kind)
    terms(r)
    return {'type': kind, 'stamp': stamp, 'id': ident, 'club': club, 'time': when,
            'bytes': bytes(r.data[start:r.at])}


def _match(r, full):
    match = {'number': 0, 'club': 0, 'opponent': 0, 'lineup': 0, 'substitutions': 0}
    if full:
        match['number'], match['club'], match['opponent'] = r.i32(), r.i32(), r.i32()
    while True:
        tag = r.u8()
        if tag == 8:
            return match
        if tag == 2:
            r.take(7 * 4)
            match['lineup'] += 1
        elif tag == 4:
            r.take(3 * 4)
            match['substitutions'] += 1
        elif tag == 5:
            r.take(TACTICS_BYTES)


def read(data):
    """The sheet's header, matches and actions; Malformed when it is not whole."""
    r = _Reader(bytes(data))
    if r.left() < 1:
        raise Malformed('an empty sheet')
    sheet = {'short': r.u8() != 0, 'club': -1, 'week': -1, 'season': -1, 'matches': [], 'actions': [],
             'schedule': False}
    if not sheet['short']:
        sheet['club'], sheet['week'], sheet['season'] = r.i32(), r.i32(), r.i32()
    while r.left():
        tag = r.u8()
        if tag == 1:
            sheet['matches'].append(_match(r, not sheet['short']))
        elif tag == 10:
            sheet['actions'].append(read_action(r))
        elif tag == 20:
            r.take(SCHEDULE_BYTES)
            sheet['schedule'] = True
    return sheet
