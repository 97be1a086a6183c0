"""The values the client's build and the server share, read from the one place that keeps them:
the peer-check number (tools/peer_number.txt) and the credential substitution
(tools/scramble_table.txt)."""

import os

TOOLS_DIR = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PLAIN_SET = '0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@'


def _setting_line(name):
    with open(os.path.join(TOOLS_DIR, name), encoding='ascii') as f:
        lines = [line.strip() for line in f if line.strip() and not line.startswith('#')]
    if len(lines) != 1:
        raise ValueError('%s must hold exactly one setting line' % name)
    return lines[0]


def peer_number():
    value = _setting_line('peer_number.txt')
    if len(value) != 6 or not value.isdigit():
        raise ValueError('peer_number.txt must hold six decimal digits')
    return value


class Substitution:
    """The credential substitution: scramble maps each of 0-9, a-z, A-Z and @ to its image,
    unscramble back; every other character stays as it is."""

    def __init__(self, table=None):
        table = table or _setting_line('scramble_table.txt')
        if len(table) != 63 or sorted(table) != sorted(PLAIN_SET):
            raise ValueError('scramble_table.txt must be a permutation of the 63 characters')
        self._forward = str.maketrans(PLAIN_SET, table)
        self._backward = str.maketrans(table, PLAIN_SET)

    def scramble(self, text):
        return text.translate(self._forward)

    def unscramble(self, text):
        return text.translate(self._backward)
