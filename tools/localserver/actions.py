"""The digit stream of manager actions, written from the field table alone (not from the client's
code), so that the client and this server check each other.

An action is a dict: 'type' and the named fields of its type (below), plus 'id', 'club' and 'time'
where a tail is written or read. A record is the type in three digits, then its fields:
  N    counted integer: two digits giving the number of digits, then the value (0 up to 2**31-1)
  N16  a counted integer that fills a 16-bit field: 0 to 32767 (stamps, end seasons)
  D1, D2, D3   one, two or three digits; D3 carries a byte, 0 to 255
  M    message: three digits of length, then the bytes (kept as Latin-1 text, at most 255 bytes)
The tail is N id, N club id and the time in ten digits. The type-99 marker never has a tail.
"""

INT32_MAX = 2 ** 31 - 1
MAX_COUNTED_DIGITS = 10
MESSAGE_LIMIT = 255
CONTRACT_SLOTS = 3

_CONTRACT = [('player', 'N'), ('wage', 'N'), ('signing_fee', 'N'), ('end_season', 'N16')]

LAYOUTS = {
    1: [('player', 'N'), ('player_club', 'N'), ('fee', 'N'), ('exchange1', 'N'), ('exchange2', 'N'),
        ('exchange3', 'N'), ('add_on_fee', 'N'), ('wage', 'N'), ('signing_fee', 'N'), ('end_season', 'N16'),
        ('next_sale', 'D3'), ('add_on_appearances', 'D3'), ('message', 'M')],
    2: [('player', 'N'), ('player_club', 'N'), ('loan_weeks', 'D3'), ('message', 'M')],
    3: [('player', 'N'), ('status', 'D3'), ('asking_price', 'N'), ('message', 'M')],
    5: _CONTRACT,
    6: _CONTRACT,
    7: [('player', 'N'), ('minimum_bid', 'N'), ('days', 'D2'), ('message', 'M')],
    8: [('player', 'N'), ('auction_stamp', 'N16'), ('auction_id', 'N'), ('other_club', 'N'),
        ('first_amount', 'N'), ('bid_amount', 'N'), ('late_fee', 'D2'), ('bid_flag', 'D1')],
    122: [('player', 'N'), ('auction_stamp', 'N16'), ('auction_id', 'N'), ('other_club', 'N')],
    123: [('player', 'N'), ('auction_stamp', 'N16'), ('auction_id', 'N'), ('other_club', 'N')],
    16: [('approach_stamp', 'N16'), ('approach_id', 'N'), ('other_club', 'N'), ('player', 'N')],
    125: [('approach_stamp', 'N16'), ('approach_id', 'N'), ('other_club', 'N'), ('player', 'N')],
    100: [('opponent', 'N'), ('week', 'D3'), ('season', 'D3'), ('venue', 'D1')],
    111: [('player', 'N'), ('first_club', 'N'), ('second_club', 'N'), ('message', 'M')],
    99: [('marker', 'N')],
}
for _value_type in (4, 119, 120, 121, 124, 126):
    LAYOUTS[_value_type] = [('value', 'N')]

# Answers (10 to 12) have a shape that depends on their own fields; see _response_fields.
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
    return action_type in LAYOUTS or 10 <= action_type <= 12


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
    if 10 <= kind <= 12:
        out += _encode_response(action)
    else:
        for name, form in LAYOUTS[kind]:
            out += _field(form, action[name], _MARKER_LIMIT if kind == 99 else None)
    if with_tail and kind != 99:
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
    if kind != 12:
        out += _field('N', action['player']) + _field('N', action['player_club'])
        if action['kind'] == 3 and kind == 10:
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
    if 10 <= kind <= 12:
        _decode_response(c, action)
    else:
        for name, form in LAYOUTS[kind]:
            action[name] = c.field(form, _MARKER_LIMIT if kind == 99 else None)
    if with_tail and kind != 99:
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
    if action['type'] == 12:
        return
    action['player'] = c.field('N')
    action['player_club'] = c.field('N')
    if action['kind'] == 3 and action['type'] == 10:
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
    if action['type'] != 3:
        return 1
    term = add_checksum(add_checksum(action['player'], action['asking_price']), action['status'])
    message = (action.get('message') or '').encode('latin-1')
    return add_checksum(term, len(message)) if message else term
