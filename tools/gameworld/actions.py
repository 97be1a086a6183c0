"""The binary form of one action, as the turn sheets and the pending-actions file hold it.

 uint8 type, uint16 turn stamp, int32 id, club id, time; the extended form (pending-actions file)
 adds a uint8 read flag; then the terms of the type (the file docstrings of ts.py and qvactm.py
 list them). A message is an unsigned 1-byte length and the bytes.
"""


class Action:
    def __init__(self, code, ident, club, stamp=0, time=0, read=False, **terms):
        self.type = code
        self.stamp = stamp
        self.id = ident
        self.club = club
        self.time = time
        self.read = read
        self.terms = terms


def write_message(f, text):
    b = text.encode('latin-1')
    f.count(1, len(b), unsigned=True)
    f.raw(b)


def _buy_terms(f, t, contract):
    f.i32(t['player'])
    f.i32(t['player_club'])
    f.i32(t['fee'])
    f.u8(t['next_sale'])
    filled = max([k + 1 for k, pid in enumerate(t['exchange']) if pid] or [0])
    f.count(1, filled, unsigned=True)
    for pid in t['exchange'][:filled]:
        f.i32(pid)
    f.u8(t['appearances'])
    f.i32(t['add_on'])
    if contract:
        f.i32(t['wage'])
        f.i32(t['signing'])
        f.i16(t['end'])
    write_message(f, t['message'])


def write_action(f, a, extended):
    t = a.terms
    f.u8(a.type)
    f.u16(a.stamp)
    f.i32(a.id)
    f.i32(a.club)
    f.i32(a.time)
    if extended:
        f.u8(1 if a.read else 0)
    if a.type == 1:
        _buy_terms(f, t, True)
    elif a.type == 2:
        f.i32(t['player'])
        f.i32(t['player_club'])
        f.u8(t['weeks'])
        write_message(f, t['message'])
    elif a.type == 3:
        f.i32(t['player'])
        f.u8(t['status'])
        f.i32(t['price'])
        write_message(f, t['message'])
    elif a.type in (4, 119, 120, 121, 124, 126):
        f.i32(t['value'])
    elif a.type in (5, 6):
        f.i32(t['player'])
        f.i32(t['wage'])
        f.i32(t['signing'])
        f.i16(t['end'])
    elif a.type == 7:
        f.i32(t['player'])
        f.i32(t['minimum'])
        f.u8(t['days'])
        write_message(f, t['message'])
    elif a.type in (8, 122, 123):
        f.i32(t['player'])
        f.i16(t['auction_stamp'])
        f.i32(t['auction_id'])
        f.i32(t['other'])
        if a.type == 8:
            f.i32(t['amount'])
            f.i32(t['amount'])
            f.u8(t['late_fee'])
            f.u8(0)
    elif a.type in (10, 11, 12):
        f.i16(t['approach_stamp'])
        f.i32(t['approach_id'])
        f.i32(t['other'])
        f.u8(t['kind'])
        if a.type != 12:
            f.u8(t['round'])
        if a.type == 10:
            f.count(1, len(t['contracts']), unsigned=True)
            for pid, wage, signing, end in t['contracts']:
                f.i32(pid)
                f.i32(wage)
                f.i32(signing)
                f.i16(end)
        write_message(f, t['message'])
        if a.type != 12:
            f.i32(t['player'])
            f.i32(t['player_club'])
            if t['kind'] == 3:
                if a.type == 10:
                    _buy_terms(f, t['counter'], False)
                else:
                    f.i32(t['player'])
                    f.i32(t['player_club'])
                    f.u8(t['counter']['weeks'])
                    write_message(f, t['counter']['message'])
    elif a.type == 15:
        f.i16(t['offer'])
    elif a.type in (16, 125):
        f.i16(t['approach_stamp'])
        f.i32(t['approach_id'])
        f.i32(t['other'])
        f.i32(t['player'])
    elif a.type in (50, 51):
        f.u8(t['facility'])
    elif a.type in (52, 53):
        f.i32(t['youth'])
    elif a.type in (54, 55, 56):
        f.i32(t['scout'])
        f.u8(t['slot'])
        if a.type == 54:
            f.i32(t['wage'])
            f.i32(t['fee'])
            f.i16(t['end'])
        elif a.type == 56:
            f.raw(t['assignment'])
    elif a.type == 100:
        f.u8(t['week'])
        f.u8(t['season'])
        f.u8(t['venue'])
        f.i32(t['opponent'])
    elif a.type == 110:
        for ids in (t['added'], t['removed']):
            f.count(2, len(ids), unsigned=True)
            for pid in ids:
                f.i32(pid)
    elif a.type == 111:
        f.i32(t['player'])
        f.i32(t['first'])
        f.i32(t['second'])
        write_message(f, t['message'])
