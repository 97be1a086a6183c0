"""The digit stream of manager actions, written from the field table alone (not from the client's
code), so that the client and this server check each other.

An action is a dict: 'type' and the named fields of its type (below), plus 'id', 'club' and 'time'
where a tail is written or read. A record is the type in three digits, then its fields:
  N    counted integer: two digits giving the number of digits, then the value (0 up to 2**31-1)
  N16  a counted integer that fills a 16-bit field: 0 to 32767 (stamps, end seasons)
  D1, D2, D3   one, two or three digits; D3 carries a byte, 0 to 255
  M    message: three digits of length, then the bytes (kept as Latin-1 text, at most 255 bytes)
The tail is N id, N club id and the time in ten digits. The download marker never has a tail.
"""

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
ANSWERS = (ANSWER_APPROACH_TO_BUY, ANSWER_APPROACH_TO_LOAN, ANSWER_FRIENDLY_REQUEST)

INT32_MAX = 2 ** 31 - 1
MAX_COUNTED_DIGITS = 10
MESSAGE_LIMIT = 255
CONTRACT_SLOTS = 3

_CONTRACT = [('player', 'N'), ('wage', 'N'), ('signing_fee', 'N'), ('end_season', 'N16')]

LAYOUTS = {
    APPROACH_TO_BUY: [
        ('player', 'N'), ('player_club', 'N'), ('fee', 'N'), ('exchange1', 'N'), ('exchange2', 'N'),
        ('exchange3', 'N'), ('add_on_fee', 'N'), ('wage', 'N'), ('signing_fee', 'N'), ('end_season', 'N16'),
        ('next_sale', 'D3'), ('add_on_appearances', 'D3'), ('message', 'M')],
    APPROACH_TO_LOAN: [('player', 'N'), ('player_club', 'N'), ('loan_weeks', 'D3'), ('message', 'M')],
    SET_TRANSFER_STATUS: [('player', 'N'), ('status', 'D3'), ('asking_price', 'N'), ('message', 'M')],
    OFFER_OWN_PLAYER_CONTRACT: _CONTRACT,
    OFFER_FREE_PLAYER_CONTRACT: _CONTRACT,
    PUT_UP_FOR_AUCTION: [('player', 'N'), ('minimum_bid', 'N'), ('days', 'D2'), ('message', 'M')],
    AUCTION_BID: [
        ('player', 'N'), ('auction_stamp', 'N16'), ('auction_id', 'N'), ('other_club', 'N'),
        ('first_amount', 'N'), ('bid_amount', 'N'), ('late_fee', 'D2'), ('bid_flag', 'D1')],
    AUCTION_SOLD: [('player', 'N'), ('auction_stamp', 'N16'), ('auction_id', 'N'), ('other_club', 'N')],
    AUCTION_CLOSED: [('player', 'N'), ('auction_stamp', 'N16'), ('auction_id', 'N'), ('other_club', 'N')],
    WITHDRAW_APPROACH: [('approach_stamp', 'N16'), ('approach_id', 'N'), ('other_club', 'N'), ('player', 'N')],
    SERVER_APPROACH_UPDATE: [('approach_stamp', 'N16'), ('approach_id', 'N'), ('other_club', 'N'),
                             ('player', 'N')],
    REQUEST_FRIENDLY: [('opponent', 'N'), ('week', 'D3'), ('season', 'D3'), ('venue', 'D1')],
    REPORT_CHEATING: [('player', 'N'), ('first_club', 'N'), ('second_club', 'N'), ('message', 'M')],
    DOWNLOAD_MARKER: [('marker', 'N')],
}
for _value_type in (RELEASE_PLAYER, CLUB_CLOSING_NOTICE, CLUB_NOTICE, PLAYER_NOTICE, PLAYER_AUCTION_END_NOTICE,
                    PLAYER_NOTICE_B):
    LAYOUTS[_value_type] = [('value', 'N')]

# Answers have a shape that depends on their own fields; see _response_fields.
_RESPONSE_HEAD = [('approach_stamp', 'N16'), ('approach_id', 'N'), ('other_club', 'N'), ('kind', 'D3')]
_BUY_COUNTER = [('fee', 'N'), ('exchange1', 'N'), ('exchange2', 'N'), ('exchange3', 'N'), ('add_on_fee', 'N'),
                ('next_sale', 'D3'), ('add_on_appearances', 'D3')]

# The largest value of each form.
_LIMITS = {'N': INT32_MAX, 'N16': 32767, 'D1': 9, 'D2': 99, 'D3': 255}
# A marker number fills the 16-bit turn stamp.
_MARKER_LIMIT = 65535


class NeedMore(Exception):
    """The record is not yet whole: receive more bytes and decode again."""


class Malformed(Exception):
    """The bytes cannot be a record."""


def has_stream_form(action_type):
    return action_type in LAYOUTS or action_type in ANSWERS


# Encoding ------------------------------------------------------------------------------------
def _field(form, value, limit=None):
    if isinstance(value, bool) or not isinstance(value, int) and form != 'M':
        raise ValueError('%r is not a number' % (value,))
    if form == 'M':
        data = (value or '').encode('latin-1')
        if len(data) > 999:
            raise ValueError('a message of %d bytes' % len(data))
        return b'%03d' % len(data) + data
    top = limit if limit is not None else _LIMITS[form]
    if not 0 <= value <= top:
        raise ValueError('%d does not fit a %s field' % (value, form))
    if form.startswith('N'):
        digits = b'%d' % value
        return b'%02d' % len(digits) + digits
    return b'%0*d' % (int(form[1]), value)


def encode(action, with_tail):
    """The record of the action; ValueError for a type without a stream form or a value its field
    cannot carry."""
    kind = action['type']
    if not has_stream_form(kind):
        raise ValueError('type %d has no stream form' % kind)
    out = b'%03d' % kind
    if kind in ANSWERS:
        out += _encode_response(action)
    else:
        for name, form in LAYOUTS[kind]:
            out += _field(form, action[name], _MARKER_LIMIT if kind == DOWNLOAD_MARKER else None)
    if with_tail and kind != DOWNLOAD_MARKER:
        out += _field('N', action['id']) + _field('N', action['club']) + _tail_time(action['time'])
    return out


def _tail_time(value):
    if not 0 <= value <= INT32_MAX:
        raise ValueError('time %d' % value)
    return b'%010d' % value


def _encode_response(action):
    kind = action['type']
    contracts = action.get('contracts', [])
    if len(contracts) > CONTRACT_SLOTS:
        raise ValueError('%d contracts' % len(contracts))
    out = b''.join(_field(form, action[name]) for name, form in _RESPONSE_HEAD)
    out += _field('D1', len(contracts)) + _field('D2', action['round']) + _field('M', action.get('message'))
    for contract in contracts:
        out += b''.join(_field(form, contract[name]) for name, form in _CONTRACT)
    if kind != ANSWER_FRIENDLY_REQUEST:
        out += _field('N', action['player']) + _field('N', action['player_club'])
        if action['kind'] == 3 and kind == ANSWER_APPROACH_TO_BUY:
            out += b''.join(_field(form, action[name]) for name, form in _BUY_COUNTER)
        elif action['kind'] == 3:
            out += _field('D3', action['loan_weeks'])
    return out


# Decoding ------------------------------------------------------------------------------------
class _Cursor:
    def __init__(self, data, at):
        self.data = data
        self.at = at

    def take(self, n):
        if len(self.data) < self.at + n:
            raise NeedMore()
        part = bytes(self.data[self.at:self.at + n])
        self.at += n
        return part

    def digits(self, n):
        part = self.take(n)
        if not (part.isdigit() and part.isascii()):
            raise Malformed('%r is not %d digits' % (part, n))
        return int(part)

    def field(self, form, limit=None):
        if form == 'M':
            # A longer message is consumed whole and cut, as the client keeps it.
            return self.take(self.digits(3))[:MESSAGE_LIMIT].decode('latin-1')
        if form.startswith('N'):
            count = self.digits(2)
            if not 1 <= count <= MAX_COUNTED_DIGITS:
                raise Malformed('a counted integer of %d digits' % count)
            value = self.digits(count)
        else:
            value = self.digits(int(form[1]))
        top = limit if limit is not None else _LIMITS[form]
        if value > top:
            raise Malformed('%d does not fit a %s field' % (value, form))
        return value


def decode(data, at=0, with_tail=True):
    """(action, position behind the record) of the record at data[at:]; NeedMore when it is not yet
    whole, Malformed when it cannot be a record."""
    c = _Cursor(data, at)
    kind = c.digits(3)
    if not has_stream_form(kind):
        raise Malformed('type %d has no stream form' % kind)
    action = {'type': kind}
    if kind in ANSWERS:
        _decode_response(c, action)
    else:
        for name, form in LAYOUTS[kind]:
            action[name] = c.field(form, _MARKER_LIMIT if kind == DOWNLOAD_MARKER else None)
    if with_tail and kind != DOWNLOAD_MARKER:
        action['id'] = c.field('N')
        action['club'] = c.field('N')
        action['time'] = c.digits(10)
        if action['time'] > INT32_MAX:
            raise Malformed('time %d' % action['time'])
    return action, c.at


def _decode_response(c, action):
    for name, form in _RESPONSE_HEAD:
        action[name] = c.field(form)
    count = c.field('D1')
    if count > CONTRACT_SLOTS:
        raise Malformed('%d contracts' % count)
    action['round'] = c.field('D2')
    action['message'] = c.field('M')
    action['contracts'] = [{name: c.field(form) for name, form in _CONTRACT} for _ in range(count)]
    if action['type'] == ANSWER_FRIENDLY_REQUEST:
        return
    action['player'] = c.field('N')
    action['player_club'] = c.field('N')
    if action['kind'] == 3 and action['type'] == ANSWER_APPROACH_TO_BUY:
        for name, form in _BUY_COUNTER:
            action[name] = c.field(form)
    elif action['kind'] == 3:
        action['loan_weeks'] = c.field('D3')


# The checksum the client compares ------------------------------------------------------------
def add_checksum(a, b):
    """Each operand above 2**28 is cut to its low 28 bits, then the two are added (32-bit wrap)."""
    a = a % (1 << 28) if a > (1 << 28) else a
    b = b % (1 << 28) if b > (1 << 28) else b
    total = (a + b) & 0xFFFFFFFF
    return total - (1 << 32) if total > INT32_MAX else total


def checksum_term(action):
    """A transfer listing sums its player, asking price, status and message length; others count 1."""
    if action['type'] != SET_TRANSFER_STATUS:
        return 1
    term = add_checksum(add_checksum(action['player'], action['asking_price']), action['status'])
    message = (action.get('message') or '').encode('latin-1')
    return add_checksum(term, len(message)) if message else term
