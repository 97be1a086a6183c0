"""The binary form of one action, as the turn sheets and the pending-actions file hold it.

 uint8 type, uint16 turn stamp, int32 id, club id, time; the extended form (pending-actions file)
 adds a uint8 read flag; then the terms of the type (the file docstrings of ts.py and qvactm.py
 list them). A message is an unsigned 1-byte length and the bytes.
"""

import struct

# The action type codes.
APPROACH_TO_BUY = 1
APPROACH_TO_LOAN = 2
SET_TRANSFER_STATUS = 3
RELEASE_PLAYER = 4
OFFER_OWN_PLAYER_CONTRACT = 5
OFFER_FREE_PLAYER_CONTRACT = 6
PUT_UP_FOR_AUCTION = 7
AUCTION_BID = 8
ANSWER_APPROACH_TO_BUY = 10
ANSWER_APPROACH_TO_LOAN = 11
ANSWER_FRIENDLY_REQUEST = 12
ACCEPT_SPONSOR_OFFER = 15
WITHDRAW_APPROACH = 16
RAISE_FACILITY = 50
LOWER_FACILITY = 51
RELEASE_YOUTH_PLAYER = 52
PROMOTE_YOUTH_PLAYER = 53
HIRE_SCOUT = 54
RELEASE_SCOUT = 55
ASSIGN_SCOUT = 56
PURCHASE_DRAFT = 98
DOWNLOAD_MARKER = 99
REQUEST_FRIENDLY = 100
CHANGE_TRACKER = 110
REPORT_CHEATING = 111
CLUB_CLOSING_NOTICE = 119
CLUB_NOTICE = 120
PLAYER_NOTICE = 121
AUCTION_SOLD = 122
AUCTION_CLOSED = 123
PLAYER_AUCTION_END_NOTICE = 124
SERVER_APPROACH_UPDATE = 125
PLAYER_NOTICE_B = 126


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
    if a.type == APPROACH_TO_BUY:
        _buy_terms(f, t, True)
    elif a.type == APPROACH_TO_LOAN:
        f.i32(t['player'])
        f.i32(t['player_club'])
        f.u8(t['weeks'])
        write_message(f, t['message'])
    elif a.type == SET_TRANSFER_STATUS:
        f.i32(t['player'])
        f.u8(t['status'])
        f.i32(t['price'])
        write_message(f, t['message'])
    elif a.type in (RELEASE_PLAYER, CLUB_CLOSING_NOTICE, CLUB_NOTICE, PLAYER_NOTICE, PLAYER_AUCTION_END_NOTICE,
                    PLAYER_NOTICE_B):
        f.i32(t['value'])
    elif a.type in (OFFER_OWN_PLAYER_CONTRACT, OFFER_FREE_PLAYER_CONTRACT):
        f.i32(t['player'])
        f.i32(t['wage'])
        f.i32(t['signing'])
        f.i16(t['end'])
    elif a.type == PUT_UP_FOR_AUCTION:
        f.i32(t['player'])
        f.i32(t['minimum'])
        f.u8(t['days'])
        write_message(f, t['message'])
    elif a.type in (AUCTION_BID, AUCTION_SOLD, AUCTION_CLOSED):
        f.i32(t['player'])
        f.i16(t['auction_stamp'])
        f.i32(t['auction_id'])
        f.i32(t['other'])
        if a.type == AUCTION_BID:
            f.i32(t['amount'])
            f.i32(t['amount'])
            f.u8(t['late_fee'])
            f.u8(0)
    elif a.type in (ANSWER_APPROACH_TO_BUY, ANSWER_APPROACH_TO_LOAN, ANSWER_FRIENDLY_REQUEST):
        f.i16(t['approach_stamp'])
        f.i32(t['approach_id'])
        f.i32(t['other'])
        f.u8(t['kind'])
        if a.type != ANSWER_FRIENDLY_REQUEST:
            f.u8(t['round'])
        if a.type == ANSWER_APPROACH_TO_BUY:
            f.count(1, len(t['contracts']), unsigned=True)
            for pid, wage, signing, end in t['contracts']:
                f.i32(pid)
                f.i32(wage)
                f.i32(signing)
                f.i16(end)
        write_message(f, t['message'])
        if a.type != ANSWER_FRIENDLY_REQUEST:
            f.i32(t['player'])
            f.i32(t['player_club'])
            if t['kind'] == 3:
                if a.type == ANSWER_APPROACH_TO_BUY:
                    _buy_terms(f, t['counter'], False)
                else:
                    f.i32(t['player'])
                    f.i32(t['player_club'])
                    f.u8(t['counter']['weeks'])
                    write_message(f, t['counter']['message'])
    elif a.type == ACCEPT_SPONSOR_OFFER:
        f.i16(t['offer'])
    elif a.type in (WITHDRAW_APPROACH, SERVER_APPROACH_UPDATE):
        f.i16(t['approach_stamp'])
        f.i32(t['approach_id'])
        f.i32(t['other'])
        f.i32(t['player'])
    elif a.type in (RAISE_FACILITY, LOWER_FACILITY):
        f.u8(t['facility'])
    elif a.type in (RELEASE_YOUTH_PLAYER, PROMOTE_YOUTH_PLAYER):
        f.i32(t['youth'])
    elif a.type in (HIRE_SCOUT, RELEASE_SCOUT, ASSIGN_SCOUT):
        f.i32(t['scout'])
        f.u8(t['slot'])
        if a.type == HIRE_SCOUT:
            f.i32(t['wage'])
            f.i32(t['fee'])
            f.i16(t['end'])
        elif a.type == ASSIGN_SCOUT:
            f.raw(t['assignment'])
    elif a.type == REQUEST_FRIENDLY:
        f.u8(t['week'])
        f.u8(t['season'])
        f.u8(t['venue'])
        f.i32(t['opponent'])
    elif a.type == CHANGE_TRACKER:
        for ids in (t['added'], t['removed']):
            f.count(2, len(ids), unsigned=True)
            for pid in ids:
                f.i32(pid)
    elif a.type == REPORT_CHEATING:
        f.i32(t['player'])
        f.i32(t['first'])
        f.i32(t['second'])
        write_message(f, t['message'])


# Reading -------------------------------------------------------------------------------------
class _Reader:
    def __init__(self, data, at):
        self.data = data
        self.at = at

    def _take(self, fmt, width):
        if self.at + width > len(self.data):
            raise ValueError('an action runs past the end of the file')
        (v,) = struct.unpack_from(fmt, self.data, self.at)
        self.at += width
        return v

    def i8(self): return self._take('<b', 1)
    def u8(self): return self._take('<B', 1)
    def i16(self): return self._take('<h', 2)
    def u16(self): return self._take('<H', 2)
    def i32(self): return self._take('<i', 4)

    def message(self):
        n = self.u8()
        if self.at + n > len(self.data):
            raise ValueError('a message runs past the end of the file')
        self.at += n
        return bytes(self.data[self.at - n:self.at]).decode('latin-1')


def _read_buy_terms(f, contract):
    t = {'player': f.i32(), 'player_club': f.i32(), 'fee': f.i32(), 'next_sale': f.u8()}
    filled = f.u8()
    if filled > 3:
        raise ValueError('%d exchange players' % filled)
    t['exchange'] = [f.i32() for _ in range(filled)] + [0] * (3 - filled)
    t['appearances'] = f.u8()
    t['add_on'] = f.i32()
    if contract:
        t['wage'] = f.i32()
        t['signing'] = f.i32()
        t['end'] = f.i16()
    t['message'] = f.message()
    return t


def read_action(data, at, extended):
    """(Action, position behind it) of the binary form at data[at:], as write_action writes it;
    ValueError when the bytes cannot be one."""
    f = _Reader(data, at)
    code, stamp, ident, club, time = f.u8(), f.u16(), f.i32(), f.i32(), f.i32()
    read = bool(f.u8()) if extended else False
    t = {}
    if code == APPROACH_TO_BUY:
        t = _read_buy_terms(f, True)
    elif code == APPROACH_TO_LOAN:
        t = {'player': f.i32(), 'player_club': f.i32(), 'weeks': f.u8(), 'message': f.message()}
    elif code == SET_TRANSFER_STATUS:
        t = {'player': f.i32(), 'status': f.u8(), 'price': f.i32(), 'message': f.message()}
    elif code in (RELEASE_PLAYER, CLUB_CLOSING_NOTICE, CLUB_NOTICE, PLAYER_NOTICE, PLAYER_AUCTION_END_NOTICE,
                  PLAYER_NOTICE_B):
        t = {'value': f.i32()}
    elif code in (OFFER_OWN_PLAYER_CONTRACT, OFFER_FREE_PLAYER_CONTRACT):
        t = {'player': f.i32(), 'wage': f.i32(), 'signing': f.i32(), 'end': f.i16()}
    elif code == PUT_UP_FOR_AUCTION:
        t = {'player': f.i32(), 'minimum': f.i32(), 'days': f.u8(), 'message': f.message()}
    elif code in (AUCTION_BID, AUCTION_SOLD, AUCTION_CLOSED):
        t = {'player': f.i32(), 'auction_stamp': f.i16(), 'auction_id': f.i32(), 'other': f.i32()}
        if code == AUCTION_BID:
            t['amount'] = f.i32()
            f.i32()
            t['late_fee'] = f.u8()
            f.u8()
    elif code in (ANSWER_APPROACH_TO_BUY, ANSWER_APPROACH_TO_LOAN, ANSWER_FRIENDLY_REQUEST):
        t = {'approach_stamp': f.i16(), 'approach_id': f.i32(), 'other': f.i32(), 'kind': f.u8()}
        if code != ANSWER_FRIENDLY_REQUEST:
            t['round'] = f.u8()
        if code == ANSWER_APPROACH_TO_BUY:
            t['contracts'] = [(f.i32(), f.i32(), f.i32(), f.i16()) for _ in range(f.u8())]
        t['message'] = f.message()
        if code != ANSWER_FRIENDLY_REQUEST:
            t['player'] = f.i32()
            t['player_club'] = f.i32()
            if t['kind'] == 3:
                if code == ANSWER_APPROACH_TO_BUY:
                    t['counter'] = _read_buy_terms(f, False)
                else:
                    f.i32()
                    f.i32()
                    t['counter'] = {'weeks': f.u8(), 'message': f.message()}
    elif code in (WITHDRAW_APPROACH, SERVER_APPROACH_UPDATE):
        t = {'approach_stamp': f.i16(), 'approach_id': f.i32(), 'other': f.i32(), 'player': f.i32()}
    elif code == REQUEST_FRIENDLY:
        t = {'week': f.u8(), 'season': f.u8(), 'venue': f.u8(), 'opponent': f.i32()}
    elif code == REPORT_CHEATING:
        t = {'player': f.i32(), 'first': f.i32(), 'second': f.i32(), 'message': f.message()}
    else:
        raise ValueError('no reader for action type %d' % code)
    return Action(code, ident, club, stamp=stamp, time=time, read=read, **t), f.at
