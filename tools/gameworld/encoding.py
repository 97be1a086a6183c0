"""Little-endian record-file encodings, with marks of where records and counts lie.

A RecordFile collects the bytes of one file. begin()/end() bracket each top-level record, and
every count or text length is noted, so that damage.py can make damaged variants of any file
without knowing its layout.
"""

import struct

_FORMATS = {('i', 1): '<b', ('u', 1): '<B', ('i', 2): '<h', ('u', 2): '<H', ('i', 4): '<i', ('u', 4): '<I'}
# Largest value a count or text length of each width may hold (signed unless stated).
COUNT_LIMITS = {(1, False): 127, (1, True): 255, (2, False): 32767, (2, True): 65535,
                (4, False): 0x7FFFFFFF, (4, True): 0xFFFFFFFF}


def _text_bytes(text):
    return text.encode('latin-1') if isinstance(text, str) else bytes(text)


class RecordFile:
    def __init__(self, name):
        self.name = name
        self.data = bytearray()
        self.records = []   # (start, end of first field, end)
        self.counts = []    # (offset, width, unsigned, record number)
        self._start = None
        self._first_end = None

    # Records ----------------------------------------------------------------------------------
    def begin(self):
        self._start = len(self.data)
        self._first_end = None

    def end(self):
        self.records.append((self._start, self._first_end or len(self.data), len(self.data)))
        self._start = None

    def _put(self, kind, width, value):
        self.data += struct.pack(_FORMATS[(kind, width)], value)
        if self._start is not None and self._first_end is None:
            self._first_end = len(self.data)

    # Fields -----------------------------------------------------------------------------------
    def i8(self, v): self._put('i', 1, v)
    def u8(self, v): self._put('u', 1, v)
    def i16(self, v): self._put('i', 2, v)
    def u16(self, v): self._put('u', 2, v)
    def i32(self, v): self._put('i', 4, v)
    def u32(self, v): self._put('u', 4, v)

    def raw(self, data):
        self.data += bytes(data)

    def count(self, width, n, unsigned=False):
        if not 0 <= n <= COUNT_LIMITS[(width, unsigned)]:
            raise ValueError('count %d does not fit %d bytes' % (n, width))
        self.counts.append((len(self.data), width, unsigned, len(self.records)))
        self._put('u', width, n)

    def short_text(self, text):
        """A count 0-127 that includes the terminating zero, then the bytes and the zero."""
        b = _text_bytes(text)[:126]
        self.count(1, len(b) + 1)
        self.raw(b + b'\0')

    def length_string(self, text, one_byte=True):
        """A 1- or 2-byte length without terminator, then the bytes; length 0 is no text."""
        b = _text_bytes(text or b'')[:127 if one_byte else 32767]
        self.count(1 if one_byte else 2, len(b))
        self.raw(b)

    def long_text(self, text, width):
        """A 2- or 4-byte count that includes the terminating zero."""
        b = _text_bytes(text)
        self.count(width, len(b) + 1)
        self.raw(b + b'\0')

    def flag_byte(self, *flags):
        """Flag n (1-8) in bit n-1."""
        self.u8(sum(1 << i for i, f in enumerate(flags[:8]) if f))

    def packed_byte(self, base, *values):
        """Base 16: two values 0-15, first in the low nibble; base 4: four values 0-3."""
        digits = 2 if base == 16 else 4
        vals = list(values[:digits]) + [0] * (digits - len(values[:digits]))
        if any(not 0 <= v < base for v in vals):
            raise ValueError('packed value out of range')
        self.u8(sum(v * base ** i for i, v in enumerate(vals)))

    def bytes(self):
        return bytes(self.data)
